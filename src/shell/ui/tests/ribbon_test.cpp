// The ribbon's quick-access toolbar: the right-click menu of a command, links that outlive
// their command, and hidden items; large buttons whose labels are never cut, and groups of
// small buttons stacked so that a tab of many commands fits the window whole.
#include "shell/ui/ribbon.h"

#include "support/ribbon_layout_check.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qarn::shell {
namespace {

QAction* named(QWidget* owner, const char* name)
{
    auto* a = new QAction(QString::fromLatin1(name), owner);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

TEST(RibbonQuickAccess, MenuAddsAndRemovesCommands)
{
    QWidget owner;
    TRibbon ribbon(&owner);
    QAction* save = named(&owner, "actSave");
    QAction* exit = named(&owner, "actExit");
    auto* unnamed = new QAction(QStringLiteral("No name"), &owner);
    ribbon.SetQuickAccessActions({save});
    int changes = 0;
    QObject::connect(&ribbon, &TRibbon::quickAccessChanged, [&] { ++changes; });

    struct Step {
        QAction* action;
        const char* offered;
        QStringList after;
    };
    const Step steps[] = {
        {exit, "Add to Quick Access Toolbar", {"actSave", "actExit"}},
        {save, "Remove from Quick Access Toolbar", {"actExit"}},
        {save, "Add to Quick Access Toolbar", {"actExit", "actSave"}},
    };
    for (const Step& s : steps) {
        std::unique_ptr<QMenu> menu(ribbon.CreateQuickAccessMenu(s.action, &owner));
        ASSERT_TRUE(menu);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions()[0]->text(), QString::fromLatin1(s.offered));
        menu->actions()[0]->trigger();
        QStringList now;
        for (auto* a : ribbon.QuickAccessActions())
            now << a->objectName();
        EXPECT_EQ(now, s.after);
    }
    EXPECT_EQ(changes, 3);
    // Stored by name, so a command without one cannot be kept there.
    EXPECT_EQ(ribbon.CreateQuickAccessMenu(unnamed, &owner), nullptr);
    ribbon.AddToQuickAccess(exit); // already there
    EXPECT_EQ(ribbon.QuickAccessActions().size(), 2u);
}

TEST(RibbonQuickAccess, LinksKeepTheirPlaceWhenTheCommandIsFreedAndHiddenItemsStayHidden)
{
    QWidget owner;
    TRibbon ribbon(&owner);
    owner.show();
    QAction* first = named(&owner, "actFirst");
    QAction* gone = named(&owner, "actGone");
    QAction* last = named(&owner, "actLast");
    ribbon.SetQuickAccessItems({{first, true}, {gone, true}, {last, false}});
    delete gone;
    const auto links = ribbon.QuickAccessLinks();
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0], (TQATItem{"actFirst", true}));
    EXPECT_FALSE(links[1].has_value());
    EXPECT_EQ(links[2], (TQATItem{"actLast", false}));
    EXPECT_TRUE(ribbon.QuickAccessBar()->widgetForAction(first)->isVisible());
    EXPECT_FALSE(ribbon.QuickAccessBar()->widgetForAction(last)->isVisible());
}

TEST(RibbonQuickAccess, GroupButtonsOfferTheMenuAndTheHelpButtonSignals)
{
    QWidget owner;
    TRibbon ribbon(&owner);
    const int tab = ribbon.AddTab(QStringLiteral("Home"));
    TRibbonGroup* group = ribbon.AddGroup(tab, QStringLiteral("Client"));
    QAction* save = named(&owner, "actSave");
    QToolButton* button = group->AddSmallButton(save);
    QAction* asked = nullptr;
    QObject::connect(group, &TRibbonGroup::buttonContextMenu, [&](QAction* a, const QPoint&) { asked = a; });
    emit button->customContextMenuRequested(QPoint(1, 1));
    EXPECT_EQ(asked, save);
    bool help = false;
    QObject::connect(&ribbon, &TRibbon::helpClicked, [&] { help = true; });
    ribbon.HelpButton()->click();
    EXPECT_TRUE(help);
    EXPECT_TRUE(ribbon.HelpButton()->toolTip().contains(QStringLiteral("Help for using Larkspur Income Navigator")));
}

// Six large program buttons in a window with room for the ribbon but not for their labels on
// one line: each label is whole (two words or more over two lines), the button as wide as its
// widest line, and the second line above the group's caption.
TEST(RibbonLargeButtons, LabelsAreWrappedNotElided)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* ribbon = new TRibbon(&window);
    layout->addWidget(ribbon);
    TRibbonGroup* group = ribbon->AddGroup(ribbon->AddTab(QStringLiteral("Home")), QStringLiteral("Client Programs"));
    struct Case {
        const char* caption;
        int lines;
    };
    const Case cases[] = {{"Quick Gap", 2},       {"Corvane Social Security", 2}, {"Paycheck", 1},
                          {"Roth Conversion", 2}, {"Interest Calculator", 2},     {"Required Minimum Distribution", 2}};
    QPixmap icon(32, 32);
    icon.fill(Qt::darkBlue);
    for (const Case& c : cases) {
        auto* a = new QAction(QIcon(icon), QString::fromLatin1(c.caption), &window);
        group->AddLargeButton(a);
    }
    window.resize(window.sizeHint().width(), 200);
    window.show();
    QApplication::processEvents();
    const QLabel* caption = nullptr;
    for (const QLabel* l : group->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Client Programs"))
            caption = l;
    ASSERT_TRUE(caption);
    for (int i = 0; i < group->ButtonCount(); ++i) {
        const QToolButton* b = group->Button(i);
        const Case& c = cases[i];
        SCOPED_TRACE(c.caption);
        const QStringList lines = b->text().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines.join(QLatin1Char(' ')), QString::fromLatin1(c.caption));
        EXPECT_GE(b->width(), b->sizeHint().width());
        for (const QString& line : lines)
            EXPECT_LE(b->fontMetrics().horizontalAdvance(line), b->width());
        EXPECT_LE(b->mapTo(group, QPoint(0, b->height())).y(), caption->mapTo(group, QPoint(0, 0)).y());
    }
    test::ExpectTabLaidOutWhole(*ribbon, {group});
    // A screen narrower than the whole ribbon can still hold the window.
    EXPECT_LT(window.minimumSizeHint().width(), window.sizeHint().width());
}

// The support staff's Debug tab: some twenty small commands in four groups, stacked three
// high, fit a 1600 pixel wide window with every label whole and every button clear of the
// others (in one row they needed twice that and overlapped).
TEST(RibbonSmallButtons, StackedGroupsFitTheWindowWhole)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* ribbon = new TRibbon(&window);
    layout->addWidget(ribbon);
    const int tab = ribbon->AddTab(QStringLiteral("Debug"));
    const std::vector<std::pair<const char*, std::vector<const char*>>> groups = {
        {"Debug", {"In Debug Mode", "Support Active", "Hide Debug Menu"}},
        {"Screen Size", {"800 x 600", "1024 x 768", "1280 x 720"}},
        {"Pension Plans",
         {"From File", "From Resource", "Load Pension File", "Reset Pension Plan Connection", "Free Managed Pension Plans"}},
        {"Tools",
         {"Clear All Personal Data", "Erase All SSNs from DB", "Show Script Log...", "Free Report Dialog", "Save all Exceptions to File",
          "Save Config", "Auto-Backup", "Raise Exception", "Clear Asset Allocation Questionnaires", "Show Splash", "Open DB Folder",
          "Clear DB Config Settings on Exit"}},
    };
    std::vector<TRibbonGroup*> shown;
    for (const auto& [caption, labels] : groups) {
        TRibbonGroup* group = ribbon->AddGroup(tab, QString::fromLatin1(caption));
        group->SetSmallButtonRows(3);
        for (const char* label : labels)
            group->AddSmallButton(new QAction(QString::fromLatin1(label), &window));
        shown.push_back(group);
    }
    auto* sizeField = new QLineEdit;
    sizeField->setFixedWidth(90);
    shown[1]->AddWidget(sizeField);
    window.setMinimumSize(400, 300); // as the main window's: its layout may not widen it
    window.resize(1600, 200);
    window.show();
    QApplication::processEvents();
    EXPECT_LE(window.sizeHint().width(), 1600);
    test::ExpectTabLaidOutWhole(*ribbon, shown);
    // Three buttons to a column: the fourth starts the next one.
    const TRibbonGroup* pension = shown[2];
    EXPECT_EQ(pension->Button(3)->y(), pension->Button(0)->y());
    EXPECT_GT(pension->Button(3)->x(), pension->Button(2)->x() + pension->Button(2)->width() - 1);
    EXPECT_GT(pension->Button(2)->y(), pension->Button(1)->y());
}

} // namespace
} // namespace qarn::shell
