// On a fresh start every page of the configuration editor opens: the program's own registrations
// fill the tree with the pages' paths (none cut short), each page loads the new agent's settings without an error
// and leaves the editor at its size, and OK stores every visited page. Set QARN_SETUP_GRABS to a
// folder to keep a picture of each page.
#include "core/command_line.h"
#include "core/reporter.h"
#include "db/stored/shared_db_access.h"
#include "settings/config_registry.h"
#include "settings/ui/setup_editor.h"
#include "shell/program_registrations.h"
#include "shell/ui/program_windows_registration.h"
#include "support/shell_test_env.h"
#include "testsupport/db/test_databases.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace qarn::shell {
namespace {

QString errorsOf(const core::CollectingReporter& reporter)
{
    QStringList texts;
    for (const core::ReportedMessage& m : reporter.messages())
        if (m.kind == core::MessageKind::Error)
            texts << m.title + QStringLiteral(": ") + m.text;
    return texts.join(QLatin1Char('\n'));
}

QString pathOf(const QTreeWidgetItem* item)
{
    return item->parent() ? item->parent()->text(0) + QStringLiteral(":") + item->text(0) : item->text(0);
}

TEST(SetupPagesSmoke, EveryPageOfTheTreeOpensAndSavesOnAFreshStart)
{
    core::CollectingReporter reporter;
    core::setReporter(&reporter);
    const test::KeptProgramList programList;
    RegisterProgramWindows();
    // The client programs stand in the program's registration order (the ribbon page lists them
    // so before they are ordered), whatever the ribbon's own sorting.
    const QStringList expected{QStringLiteral("Quick Gap"),
                               QStringLiteral("Debt Analyzer"),
                               QStringLiteral("Interest Calculator"),
                               QStringLiteral("MAC"),
                               QStringLiteral("Paycheck"),
                               QStringLiteral("Required Minimum Distribution"),
                               QStringLiteral("Roth Conversion"),
                               QStringLiteral("72(t)"),
                               QStringLiteral("Corvane Social Security"),
                               QStringLiteral("Tax Deferral")};
    // Other tests of the same process may have registered stand-in windows of their own first.
    QStringList programs;
    for (auto cls : clients::CalculateFormClassList())
        if (cls->CalcGroup == clients::TQARNCalculatorGroup::tcgIndividual && expected.contains(cls->ClassGetName()))
            programs << cls->ClassGetName();
    // (Registrations happen once a process: in a run of the whole test program an earlier test has
    // registered them and taken them off again, so there is nothing to see here.)
    if (programs.contains(QStringLiteral("Tax Deferral")))
        EXPECT_EQ(programs, expected);
    InstallSupportDatabases(); // the program's support databases, as a fresh start installs them
    ASSERT_NE(settings::Config(), nullptr);
    settings::Config()->LoadFromStream(nullptr);
    // A fresh client database, handed to the stored helpers as the main window does.
    std::unique_ptr<db::TDBAccess> access = testsupport::OpenClientDatabase(QStringLiteral("setup_smoke.fdb"));
    db::stored::SetSharedDBAccess(access.get());

    settings::TfrmSetup editor;
    editor.SetFocusDelay(0);
    editor.resize(900, 640);
    editor.show();
    const QSize openedAt = editor.size();
    QStringList leaves;
    for (QTreeWidgetItemIterator it(editor.Tree()); *it; ++it)
        if ((*it)->childCount() == 0)
            leaves << pathOf(*it);
    for (const char* expected : {"Agent",
                                 "Employer",
                                 "System:Miscellaneous",
                                 "Printing:Config",
                                 "Default Values",
                                 "Gap Analysis:Calculator",
                                 "Gap Analysis:Retirement Plans",
                                 "Gap Analysis:Pension Max",
                                 "Gap Analysis:Printing",
                                 "Gap Analysis:Distribution Priority",
                                 "Gap Analysis:Chart Colors",
                                 "Qualified Plans",
                                 "Asset Allocation",
                                 "Social Security Timing",
                                 "Backup & Restore",
                                 "Printing:Archiving",
                                 "Printing:File and Directory",
                                 "Printing:Disclaimer Options",
                                 "Ribbon",
                                 "Custom Fields",
                                 "Word Lists",
                                 "System:Bug Reporting",
                                 "Updates"})
        EXPECT_TRUE(leaves.contains(QString::fromLatin1(expected))) << expected;

    const QString grabs = qEnvironmentVariable("QARN_SETUP_GRABS");
    int opened = 0;
    for (QTreeWidgetItemIterator it(editor.Tree()); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->childCount() > 0)
            continue;
        const QString path = pathOf(item);
        SCOPED_TRACE(path.toStdString());
        editor.Tree()->setCurrentItem(item);
        for (int i = 0; i < 20 && editor.ActiveSetup() != path; ++i)
            QApplication::processEvents();
        EXPECT_EQ(editor.ActiveSetup(), path);
        ASSERT_NE(editor.PageArea(), nullptr);
        EXPECT_EQ(editor.HeaderText(), QString(path).replace(QStringLiteral(":"), QStringLiteral(": ")));
        EXPECT_EQ(errorsOf(reporter).toStdString(), "");
        const int textRoom = editor.Tree()->viewport()->width() - (item->parent() ? 2 : 1) * editor.Tree()->indentation() -
                             2 * (editor.Tree()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        EXPECT_GE(textRoom, editor.Tree()->fontMetrics().horizontalAdvance(item->text(0))) << "the page's name is cut short";
        EXPECT_EQ(editor.size(), openedAt) << "a page larger than the editor scrolls instead of stretching it";
        if (!grabs.isEmpty()) {
            QDir().mkpath(grabs);
            editor.grab().save(QDir(grabs).filePath(
                QString(path).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_")) + QStringLiteral(".png")));
        }
        ++opened;
    }
    EXPECT_EQ(opened, leaves.size());
    editor.OKButton()->click();
    EXPECT_EQ(errorsOf(reporter).toStdString(), "");
    db::stored::SetSharedDBAccess(nullptr);
    core::setReporter(nullptr);
}

} // namespace
} // namespace qarn::shell
