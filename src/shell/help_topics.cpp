#include "shell/help_topics.h"

#include <QHash>

namespace qarn::shell {

int MainWindowHelpContext(bool ribbonHasFocus, const QString& activeTabCaption)
{
    if (ribbonHasFocus)
        return help::RibbonFocused;
    const QString tab = activeTabCaption.trimmed();
    if (tab.compare(QLatin1String("Home"), Qt::CaseInsensitive) == 0)
        return help::HomeTab;
    if (tab.compare(QLatin1String("Setup"), Qt::CaseInsensitive) == 0)
        return help::SetupTab;
    if (tab.compare(QLatin1String("Quick Tools"), Qt::CaseInsensitive) == 0)
        return help::QuickToolsTab;
    if (tab.compare(QLatin1String("Appearance"), Qt::CaseInsensitive) == 0)
        return help::AppearanceTab;
    return help::MainWindow;
}

QString HelpContentsPage() { return QStringLiteral("qrc:/help/index.html"); }

QString HelpPageForContext(int context)
{
    // The windows and pages that have a topic of their own; everything else opens the contents.
    static const QHash<int, QString> pages = {
        {help::MainWindow, QStringLiteral("main_window.html")},
        {help::RibbonFocused, QStringLiteral("main_window.html")},
        {help::HomeTab, QStringLiteral("ribbon_home.html")},
        {help::SetupTab, QStringLiteral("ribbon_setup.html")},
        {help::QuickToolsTab, QStringLiteral("ribbon_quick_tools.html")},
        {help::AppearanceTab, QStringLiteral("ribbon_appearance.html")},
        {1046, QStringLiteral("client_file.html")},  // new and modify client
        {1044, QStringLiteral("client_file.html")},  // load client
        {1043, QStringLiteral("client_file.html")},  // delete client
        {34000, QStringLiteral("client_file.html")}, // quick note
        {44900, QStringLiteral("setup.html")},       // agent page
        {68400, QStringLiteral("setup.html")},       // system page
        {47600, QStringLiteral("setup.html")},       // printing page
        {38000, QStringLiteral("setup.html")},       // word lists
        {25800, QStringLiteral("setup.html")},       // custom fields
        {2100, QStringLiteral("setup.html")},        // tools menu
        {1042, QStringLiteral("backup.html")},       // backup window
        {1200, QStringLiteral("backup.html")},       // restore window
        {25600, QStringLiteral("backup.html")},      // backup settings page
    };
    const auto it = pages.constFind(context);
    return it == pages.constEnd() ? HelpContentsPage() : QStringLiteral("qrc:/help/") + it.value();
}

} // namespace qarn::shell
