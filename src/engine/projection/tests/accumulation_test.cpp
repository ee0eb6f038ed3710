// The reference household's projection accumulates the spouse's 401(k) pay date by pay date to
// retirement through the plan's accumulators; the distribution phase starts from what they reach.
#include "core/date_helpers.h"
#include "engine/pre_retire_values.h"
#include "support/reference_household.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using namespace qarn::engine::test;
using qarn::core::Money;

TEST(ReferenceHouseholdAccumulation, The401kAccumulatesToTheSpousesRetirement)
{
    ReferenceHousehold h;
    TRetireSavingValues& v = h.values();
    ASSERT_GT(v.MonthlyValues().Count(), 0);
    TDCAccount* dc = h.calcs->Spouse().DCAct();
    ASSERT_NE(dc, nullptr);
    const TPreRetireBalances& rows = dc->PreRetireValues().ItemizedValues();
    ASSERT_GT(rows.Count(), 12 * 17);
    EXPECT_EQ(rows.Items(0).Date(), qarn::core::Clock::today());
    EXPECT_EQ(rows.Items(rows.Count() - 1).Date(), h.calcs->Spouse().RetireDate());
    // A whole year: 6% deferred, the safe-harbor match (4% of pay for 6% deferred) and the 2%
    // non-matching contribution on the same pay.
    Money ee, er;
    int paychecks = 0;
    for (int i = 1; i < rows.Count(); ++i)
        if (qarn::core::YearOf(rows.Items(i).Date()) == 2030)
            ee += rows.Items(i).EEContrib(), er += rows.Items(i).ERContrib(), ++paychecks;
    EXPECT_EQ(paychecks, 12);
    EXPECT_GT(ee, Money());
    EXPECT_NEAR(er.toDouble(), ee.toDouble(), 0.01 * paychecks);
    // What the accumulators reach is the balance the payout starts from.
    const TDCPreTaxAccumulator& acc = dc->Accumulator();
    EXPECT_EQ(dc->RetireActBalance(), acc.TotalAccumBalance());
    EXPECT_GT(acc.TotalAccumBalance(), Dollars(150000));
    EXPECT_EQ(dc->PreRetireValues().AnnualValues().Count() > 0, true);
}

TEST(ReferenceHouseholdAccumulation, ARemovedPlanAccountLeavesTheProjection)
{
    ReferenceHousehold h;
    TRetirePerson& spouse = h.calcs->Spouse();
    auto* four57 = dynamic_cast<TDCAccount*>(spouse.AddPlanAccount(426));
    ASSERT_NE(four57, nullptr);
    four57->SetActBalance(Dollars(20000));
    four57->SetElectivePercent(3);
    ASSERT_EQ(spouse.PlanAccountCount(), 1);
    const TRetireAccounts& registered = h.calcs->ActMgr().Accounts();
    ASSERT_TRUE(registered.Contains(four57));
    ASSERT_TRUE(registered.Contains(&four57->RothAct()));
    const int before = registered.Count();
    ASSERT_GT(h.values().MonthlyValues().Count(), 0);

    spouse.ClearPlanAccounts();
    EXPECT_EQ(spouse.PlanAccountCount(), 0);
    EXPECT_EQ(registered.Count(), before - 2);
    EXPECT_EQ(spouse.DCAct(), dynamic_cast<TDCAccount*>(spouse.Pension()));
    // The projection runs again on what is left; clearing an empty list is harmless.
    EXPECT_GT(h.values().MonthlyValues().Count(), 0);
    spouse.ClearPlanAccounts();
    EXPECT_EQ(registered.Count(), before - 2);
}
