// A plan choice on the store's lists: filled from the list, the choice kept over a rebuild, and
// the ellipsis button leading to the custom plan's editor or to the plan-list setup page.
#include "clients/ui/plan_pick_combo.h"
#include "support/client_db.h"

#include "plans/custom_pension_plans.h"
#include "settings/register_settings_classes.h"

#include <QComboBox>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

TEST(PlanPickCombo, OffersTheListAndItsEllipsisOpensThePlanOrTheSetup)
{
    settings::registerSettingsClasses();
    auto access = test::OpenClientDatabase(QStringLiteral("plan_pick_combo.fdb"));
    TdmMaster store(*access);
    ASSERT_TRUE(store.LoginAgent(false, false, {}, {}));
    const int custom = plans::TdmCustomPensionPlans(*access, [] { return 0; }).CreatePlan(QStringLiteral("Acme 401(k)"), true, {});
    store.UpdatePensionPlanList();
    int edited = -1;
    QString setup;
    store.OnEditCustomRetirePlan = [&](int id) { edited = id; };
    store.OnShowSetup = [&](const QString& name, const QString&) { setup = name; };

    TPlanPickCombo general(store, TdmMaster::TPlanPickList::PensionPlansNoFed);
    EXPECT_EQ(general.Combo()->count(), static_cast<int>(store.PlanPickList(TdmMaster::TPlanPickList::PensionPlansNoFed).size()));
    general.SetPlanID(custom);
    EXPECT_EQ(general.PlanID(), custom);
    general.EllipsisButton()->click();
    EXPECT_EQ(edited, custom);
    general.Refill();
    EXPECT_EQ(general.PlanID(), custom);
    general.SetPlanID(183);
    general.EllipsisButton()->click();
    EXPECT_EQ(setup, QStringLiteral("Gap Analysis:Retirement Plans"));

    TPlanPickCombo db(store, TdmMaster::TPlanPickList::DBPlansNoFed);
    EXPECT_EQ(db.Combo()->findData(custom), -1);
    EXPECT_GE(db.Combo()->findData(183), 0);
}

} // namespace
} // namespace qarn::clients
