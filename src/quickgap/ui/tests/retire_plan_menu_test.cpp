// The visible-plans menu of the Quick Gap plan editors: its layout from a plan catalogue, the
// settings it edits and which of its parts are enabled.
#include "core/states.h"
#include "plans/store/plan_catalogue.h"
#include "quickgap/ui/retire_plan_menu_mgr.h"
#include "settings/pension_config.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

using plans::TPensionPlanCategory;
using plans::TPensionPlanCountry;
using plans::TPensionPlanType;

class RetirePlanMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        texas = core::StateIDByText(QStringLiteral("TX"));
        ohio = core::StateIDByText(QStringLiteral("OH"));
        catalogue.Add(501, QStringLiteral("Teacher Retirement System of Texas"), true, TPensionPlanCountry::ppcUS,
                      TPensionPlanCategory::ppcState, texas, TPensionPlanType::pptDB, 0, 0, 0, {});
        catalogue.Add(502, QStringLiteral("Texas County & District"), true, TPensionPlanCountry::ppcUS,
                      TPensionPlanCategory::ppcRegionalPublic, texas, TPensionPlanType::pptDB, 0, 0, 0, {});
        catalogue.Add(601, QStringLiteral("Ohio Public Employees"), true, TPensionPlanCountry::ppcUS, TPensionPlanCategory::ppcState, ohio,
                      TPensionPlanType::pptDB, 0, 0, 0, {});
        config.ShowAllPlans = true;
        config.SetShowStateIDs({0, 100});
        config.SetShowPlanIDS({});
        mgr.InitMenu(&menu, catalogue);
        mgr.PrepareForPopup();
    }
    static bool enabled(QMenu* aMenu) { return aMenu->menuAction()->isEnabled(); }

    int texas = 0, ohio = 0;
    plans::TPensionPlanAbstracts catalogue;
    settings::TPensionConfig config{nullptr};
    QMenu menu;
    TRetirePlanMenuMgr mgr{nullptr, false, config};
};

TEST_F(RetirePlanMenuTest, LaysOutStatesTheirPlansAndTheOtherGroupsWithoutFederalPlans)
{
    const QList<QAction*> top = menu.actions();
    ASSERT_EQ(top.size(), 5);
    EXPECT_EQ(top[0]->text(), QStringLiteral("Visible Retirement Plans"));
    EXPECT_EQ(top[1]->text(), QStringLiteral("Show All Plans"));
    EXPECT_EQ(top[2]->text(), QStringLiteral("States"));
    EXPECT_EQ(top[3]->text(), QStringLiteral("Plans by State"));
    EXPECT_EQ(top[4]->text(), QStringLiteral("Other Plans"));
    EXPECT_EQ(mgr.StatesMenu()->actions().size(), 51) << "the fifty states and Washington DC";
    EXPECT_EQ(mgr.StateAction(48)->text(), QStringLiteral("Washington DC"));
    ASSERT_NE(mgr.PlanAction(502), nullptr);
    EXPECT_EQ(mgr.PlanAction(502)->text(), QStringLiteral("Texas County && District")) << "the ampersand is shown, not a mnemonic";
    EXPECT_EQ(mgr.StatePlansMenu(texas)->actions().size(), 2);
    EXPECT_EQ(mgr.FedPlans(), nullptr);
    QStringList others;
    for (QAction* a : mgr.OtherPlansMenu()->actions())
        others << a->text();
    EXPECT_EQ(others, (QStringList{QStringLiteral("Private Plans"), QStringLiteral("Generic Plans")}));
    // Building again does nothing.
    mgr.InitMenu(&menu, catalogue);
    EXPECT_EQ(menu.actions().size(), 5);
}

TEST_F(RetirePlanMenuTest, ClicksEditTheSettingsAndFollowTheEnablingRule)
{
    EXPECT_TRUE(mgr.AllVisible()->isChecked());
    EXPECT_TRUE(mgr.PrivatePlans()->isChecked());
    for (QMenu* m : {mgr.StatesMenu(), mgr.PlansByStateMenu(), mgr.OtherPlansMenu()})
        EXPECT_FALSE(enabled(m)) << "all plans shown: nothing to pick";
    mgr.PrepareForPopup();
    EXPECT_FALSE(mgr.DataChanged()) << "opening changes nothing";

    mgr.AllVisible()->trigger();
    EXPECT_FALSE(config.ShowAllPlans);
    EXPECT_TRUE(mgr.DataChanged());
    for (QMenu* m : {mgr.StatesMenu(), mgr.PlansByStateMenu(), mgr.OtherPlansMenu()})
        EXPECT_TRUE(enabled(m));
    EXPECT_EQ(config.ShowStateIDs(), (QList<int>{0})) << "no federal item here: a stored 100 is dropped at the next apply";

    mgr.StateAction(texas)->trigger();
    EXPECT_FALSE(enabled(mgr.StatePlansMenu(texas))) << "a checked state shows all its plans";
    EXPECT_TRUE(enabled(mgr.StatePlansMenu(ohio)));
    mgr.PlanAction(601)->trigger();
    mgr.GenericPlans()->trigger();
    EXPECT_EQ(config.ShowStateIDs(), (QList<int>{texas, 0, 101})) << "states in menu order, then the other groups";
    EXPECT_EQ(config.ShowPlanIDS(), (QList<int>{601}));
    mgr.StateAction(texas)->trigger();
    EXPECT_TRUE(enabled(mgr.StatePlansMenu(texas)));

    // The check states follow the settings when the menu opens again.
    config.SetShowPlanIDS({501});
    mgr.PrepareForPopup();
    EXPECT_TRUE(mgr.PlanAction(501)->isChecked());
    EXPECT_FALSE(mgr.PlanAction(601)->isChecked());
}

} // namespace
} // namespace qarn::quickgap
