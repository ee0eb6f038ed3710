// What every pension account shares: its plan's identity and names, the elective percent, the
// scripted end of service and the comparison rows plan scripts publish; the owning list of a
// person's further plan accounts.
#include "engine/pension/pension_accounts.h"
#include "support/pension_household.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using namespace qarn::engine::test;
using namespace qarn::plans;

TEST(PensionAccount, IdentityAndNames)
{
    Household h(183);
    TDBAccount bare(&h.mgr, &h.client);
    EXPECT_EQ(bare.PlanID(), -1);
    EXPECT_EQ(bare.ActID(), 0);
    EXPECT_FALSE(bare.IsCustomPlan());
    for (const auto& [id, custom] : {std::pair{9999999, false}, std::pair{10000000, true}}) {
        auto plan = std::make_unique<TDBPlan>();
        plan->PlanID = id;
        bare.SetPlan(std::move(plan));
        EXPECT_EQ(bare.IsCustomPlan(), custom) << id;
    }

    EXPECT_EQ(h.act->ActID(), 183);
    EXPECT_EQ(h.act->UniqueName(), QStringLiteral("TDBAccount_0"));
    const QString name = h.plan().PlanName;
    EXPECT_EQ(h.act->ActName(1), QStringLiteral("Client: ") + name);
    EXPECT_EQ(h.act->ActShortName(0), h.plan().PlanShortName());
    h.act->SetCustomPlanName(QStringLiteral("My pension"));
    EXPECT_EQ(h.act->ActName(0), name); // the plan does not allow custom naming
    h.plan().AllowCustomNaming = true;
    EXPECT_EQ(h.act->ActName(0), QStringLiteral("My pension"));
}

TEST(PensionAccount, SettersChangeOnlyOnARealDifference)
{
    Household h(183);
    h.act->FAS();
    ASSERT_FALSE(h.act->Dirty());
    h.act->SetElectivePercent(0.00005);
    EXPECT_FALSE(h.act->Dirty());
    h.act->SetElectivePercent(5);
    EXPECT_TRUE(h.act->Dirty());
    EXPECT_DOUBLE_EQ(h.act->ElectiveFraction(), 0.05);

    h.act->SetScriptedYOSEndDate(EncodeDate(2027, 3, 1) + 0.25);
    const DateTime before = h.act->ScriptedYOSEndDate();
    h.act->SetScriptedYOSEndDate(EncodeDate(2027, 3, 1) + 0.75); // same day: kept as it was
    EXPECT_EQ(h.act->ScriptedYOSEndDate(), before);
    EXPECT_EQ(h.act->SeparationDate(), before);
}

TEST(PensionAccount, ComparisonsGroupByConsecutiveCategories)
{
    TPensionComparisons c;
    c.Add(3, QStringLiteral("A"), QStringLiteral("t1"), QStringLiteral("1"));
    c.Add(1, QStringLiteral("a"), QStringLiteral("t2"), QStringLiteral("2"));
    c.Add(2, QStringLiteral("B"), QStringLiteral("t3"), QStringLiteral("3"));
    TPensionComparison* last = c.Add(4, QStringLiteral("A"), QStringLiteral("t4"), QStringLiteral("4"));
    EXPECT_EQ(c.CategoryCount(), 3);
    EXPECT_EQ(c.Category(2), QStringLiteral("A"));
    EXPECT_EQ(c.Category(3), QString());
    EXPECT_EQ(c.CategoryIdx(last), 2);
    EXPECT_EQ(c.Add(1, QStringLiteral("Z"), QStringLiteral("t"), QStringLiteral("v")), c.ByID(1)); // replaced, not added
    EXPECT_EQ(c.Count(), 4);
    c.Sort();
    EXPECT_EQ(c.Items(0).ID, 1);
    EXPECT_EQ(TPensionComparisons().CategoryIdx(nullptr), -1);
}

TEST(PensionAccounts, OwnsItsAccountsAndAnswersByPosition)
{
    Household h(183);
    TPensionAccounts list(&h.mgr);
    EXPECT_EQ(list.ActMgr(), &h.mgr);
    EXPECT_TRUE(list.IsEmpty());
    TPensionAccount& a = list.Add(std::make_unique<TDBAccount>(&h.mgr, &h.client));
    const TRetireAccount* const added = &a;
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(&list.Items(0), &a);
    EXPECT_TRUE(h.mgr.IsValidAct(&a));
    EXPECT_THROW(list.Items(1), qarn::core::EListError);
    EXPECT_THROW(list.Items(-1), qarn::core::EListError);
    // Freeing the list frees its accounts, and they leave the manager's list.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(h.mgr.IsValidAct(added));
}
