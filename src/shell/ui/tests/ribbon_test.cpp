// The ribbon's quick-access toolbar: the right-click menu of a command, links that outlive
// their command, and hidden items.
#include "shell/ui/ribbon.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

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

} // namespace
} // namespace qarn::shell
