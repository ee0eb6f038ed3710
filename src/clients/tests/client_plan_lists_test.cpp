// The store's plan pick lists: built-in plans by the plan settings joined with the visible
// custom plans, federal plans in none, and where each list's ellipsis button leads.
#include "clients/client_data_store.h"
#include "plans/custom_pension_plans.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"
#include "settings/register_settings_classes.h"
#include "support/client_db.h"

#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

using List = TdmMaster::TPlanPickList;

class ClientPlanListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings::registerSettingsClasses();
        access = test::OpenClientDatabase(QStringLiteral("plan_lists.fdb"));
        store = std::make_unique<TdmMaster>(*access);
        ASSERT_TRUE(store->LoginAgent(false, false, {}, {}));
        ASSERT_NE(settings::Config(), nullptr);
        pension = settings::Config()->GetAs<settings::TPensionConfig>(QStringLiteral("PENSION_CONFIG"));
        ASSERT_NE(pension, nullptr);
    }
    const plans::TPlanPickItem* find(List list, int id) const
    {
        for (const plans::TPlanPickItem& i : store->PlanPickList(list))
            if (i.PlanID == id)
                return &i;
        return nullptr;
    }

    std::unique_ptr<db::TDBAccess> access;
    std::unique_ptr<TdmMaster> store;
    settings::TPensionConfig* pension = nullptr;
    test::AnsweringReporter reporter;
    test::ReporterScope scope{reporter};
};

TEST_F(ClientPlanListsTest, ListsFollowThePlanSettingsAndTheVisibleCustomPlans)
{
    EXPECT_TRUE(store->PlanPickList(List::PensionPlansNoFed).empty());
    plans::TdmCustomPensionPlans custom(*access, [this] { return store->AgentID(); });
    const int shown = custom.CreatePlan(QStringLiteral("Acme 401(k)"), true, QString());
    const int hidden = custom.CreatePlan(QStringLiteral("Old Plan"), false, QString());
    pension->ShowAllPlans = false;
    pension->SetShowPlanIDS({426});
    pension->SetShowStateIDs({35});
    pension->AppendPlanNameWithID = true;
    int fired = 0;
    store->OnPensionPlanListChanged = [&] { ++fired; };
    store->UpdatePensionPlanList();
    EXPECT_EQ(fired, 1);

    // Ohio's state plan (DB) is in all four lists; the chosen 401(k) and the custom plan in the
    // general lists only; nothing the settings leave out, no hidden custom plan, no federal plan.
    for (List l : {List::PensionPlansNoFed, List::PensionPlansWithFed, List::DBPlansNoFed, List::DBPlansWithFed})
        ASSERT_NE(find(l, 183), nullptr) << static_cast<int>(l);
    EXPECT_TRUE(find(List::PensionPlansNoFed, 183)->Text.endsWith(QLatin1String(" [183]")));
    for (List l : {List::PensionPlansNoFed, List::PensionPlansWithFed}) {
        ASSERT_NE(find(l, 426), nullptr);
        ASSERT_NE(find(l, shown), nullptr);
        EXPECT_EQ(find(l, shown)->Text, QStringLiteral("Acme 401(k)"));
        EXPECT_EQ(store->PlanPickList(l).size(), 3u);
    }
    EXPECT_EQ(find(List::DBPlansNoFed, 426), nullptr);
    EXPECT_EQ(find(List::DBPlansWithFed, shown), nullptr);
    EXPECT_EQ(find(List::PensionPlansWithFed, hidden), nullptr);
    EXPECT_EQ(store->mdPensionPlansNoFed().size(), 3u);

    pension->ShowAllPlans = true;
    pension->AppendPlanNameWithID = false;
    store->UpdatePensionPlanList();
    EXPECT_EQ(find(List::PensionPlansNoFed, 183)->Text.contains(QLatin1Char('[')), false);
    for (int federal : {439, 440, 441})
        for (List l : {List::PensionPlansNoFed, List::PensionPlansWithFed, List::DBPlansNoFed, List::DBPlansWithFed})
            EXPECT_EQ(find(l, federal), nullptr);
    EXPECT_GT(store->PlanPickList(List::PensionPlansNoFed).size(), 10u);
}

TEST_F(ClientPlanListsTest, TheEllipsisButtonOpensTheCustomPlanOrTheSetupPage)
{
    struct Case {
        List list;
        bool imageCombo;
        QVariant value;
        int editedPlan; // -1: the setup page opens
    } cases[] = {
        {List::PensionPlansNoFed, true, QVariant(10000004), 10000004},
        {List::PensionPlansWithFed, true, QVariant(10000004), 10000004},
        {List::DBPlansNoFed, true, QVariant(10000004), -1},
        {List::DBPlansWithFed, true, QVariant(10000004), -1},
        {List::PensionPlansNoFed, false, QVariant(10000004), -1},
        {List::PensionPlansNoFed, true, QVariant(183), -1},
        {List::PensionPlansNoFed, true, QVariant(QStringLiteral("10000004")), -1},
        {List::PensionPlansNoFed, true, QVariant(), -1},
    };
    for (const Case& c : cases) {
        int edited = -1;
        QString setup = QStringLiteral("none");
        store->OnEditCustomRetirePlan = [&](int id) { edited = id; };
        store->OnShowSetup = [&](const QString& name, const QString& details) { setup = name + details; };
        store->PlanPickEllipsisClick(c.list, c.imageCombo, c.value);
        EXPECT_EQ(edited, c.editedPlan) << static_cast<int>(c.list) << c.value.toString().toStdString();
        EXPECT_EQ(setup, c.editedPlan < 0 ? QStringLiteral("Gap Analysis:Retirement Plans") : QStringLiteral("none"));
    }
    store->OnEditCustomRetirePlan = nullptr;
    store->OnShowSetup = nullptr;
    store->PlanPickEllipsisClick(List::PensionPlansNoFed, true, QVariant(10000004)); // nothing assigned: nothing happens
}

} // namespace
} // namespace qarn::clients
