// A plan choice on the store's lists: filled from the list, the choice kept over a rebuild, and
// the ellipsis button leading to the custom plan's editor or to the plan-list setup page; long
// plan names whole in the drop-down.
#include "clients/ui/plan_pick_combo.h"

#include "plans/custom_pension_plans.h"
#include "settings/register_settings_classes.h"
#include "support/client_db.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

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

// A style that opens the list only as wide as the closed box elided long plan names mid-name.
TEST(PlanPickCombo, TheDropDownShowsLongPlanNamesWhole)
{
    settings::registerSettingsClasses();
    auto access = test::OpenClientDatabase(QStringLiteral("plan_pick_combo_width.fdb"));
    TdmMaster store(*access);
    ASSERT_TRUE(store.LoginAgent(false, false, {}, {}));
    const QString name = QStringLiteral("Acme Manufacturing Employees' Savings and Retirement 401(k) Plan");
    const int custom = plans::TdmCustomPensionPlans(*access, [] { return 0; }).CreatePlan(name, true, {});
    store.UpdatePensionPlanList();
    TPlanPickCombo pick(store, TdmMaster::TPlanPickList::PensionPlansNoFed);
    std::unique_ptr<QStyle> narrow(QStyleFactory::create(QStringLiteral("Windows")));
    QComboBox* combo = pick.Combo();
    combo->setStyle(narrow.get());
    pick.Refill();
    pick.resize(200, pick.sizeHint().height());
    pick.show();
    QApplication::processEvents();
    combo->showPopup();
    QApplication::processEvents();
    const int row = combo->findData(custom);
    ASSERT_GE(row, 0);
    QAbstractItemView* view = combo->view();
    EXPECT_GE(view->viewport()->width(), view->sizeHintForIndex(combo->model()->index(row, 0)).width());
    combo->hidePopup();
    combo->setStyle(nullptr);
}

} // namespace
} // namespace qarn::clients
