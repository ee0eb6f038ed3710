// Monthly distribution values: capping, roll-forward, totals, year questions and the summary.
#include "engine/act_retire_months.h"

#include "core/owned_value_list.h"
#include "support/engine_test_values.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using qarn::core::EncodeDate;
using test::M;
using test::Today;

namespace {
using RT = TRetireAccountRequestType;

// Jan-Mar 2027 at 1 % a month from 1,000.00.
void fillQuarter(TActRetireMonths& m)
{
    m.AddMonth(1.0, 0, M(1000), 70, EncodeDate(2027, 1, 31));
    m.AddMonth(1.01, 10, M(1010), 70.08, EncodeDate(2027, 2, 28));
    m.AddMonth(1.01, 10.10, M(1020.10), 70.17, EncodeDate(2027, 3, 31));
}
} // namespace

TEST(ActRetireMonths, IncDistCapsAtBalanceAndRollsLaterMonthsForward)
{
    TActRetireMonths m;
    fillQuarter(m);
    EXPECT_EQ(m.Items(1).Days(), 28);
    m.Items(0).IncDist(RT::rartUnrestrictedNeed, M(300), true, false);
    EXPECT_EQ(m.Items(0).Balance(), M(700));
    EXPECT_EQ(m.Items(1).Interest(), M(7));
    EXPECT_EQ(m.Items(1).Balance(), M(707));
    EXPECT_EQ(m.Items(2).Interest(), M(7.07));
    EXPECT_EQ(m.Items(2).Balance(), M(714.07));

    TActRetireMonth& last = m.Items(2);
    last.SetBalance(M(300));
    last.IncDist(RT::rartRequired, M(500), true, false);
    EXPECT_EQ(last.Dist(RT::rartRequired), M(300));
    EXPECT_EQ(last.Balance(), Money());
    // Without adjusting, only the distribution grows.
    last.IncDist(RT::rartRequired, M(5), false, false);
    EXPECT_EQ(last.Dist(RT::rartRequired), M(305));
    EXPECT_EQ(last.Balance(), Money());
}

TEST(ActRetireMonths, EstMaxDistLeavesEnoughForLaterDistributions)
{
    TActRetireMonths m;
    fillQuarter(m);
    EXPECT_EQ(m.EstMaxDist(0, {}), M(1000));
    // March takes 500.00: taking 509.85 in January leaves exactly 500.00 grown into March.
    m.Items(2).SetDistNoBalanceAdj(RT::rartRequired, M(500));
    m.Items(2).SetBalance(M(520.10));
    EXPECT_EQ(m.EstMaxDist(0, {}), M(509.85));
    EXPECT_EQ(m.GetMaximumWithdrawal(0), M(509.85));
}

TEST(ActRetireMonths, TotalsAreLazyAndClearNotifies)
{
    int cleared = 0;
    TActRetireMonths m(nullptr, [&](TActRetireMonths&) { ++cleared; });
    fillQuarter(m);
    m.Items(1).SetDistNoBalanceAdj(RT::rartGuaranteedAdj, M(40));
    EXPECT_EQ(m.Items(1).TotalDist(), Money());
    EXPECT_EQ(m.Items(1).DistsExcept({}), M(40));
    EXPECT_FALSE(m.HasDist());
    m.Items(2).SetDistNoBalanceAdj(RT::rartRequired, M(25));
    EXPECT_FALSE(m.HasDist()); // totals current until the list changes
    m.UpdateTotals();
    EXPECT_TRUE(m.HasDist());
    EXPECT_EQ(m.FirstDistDate(), EncodeDate(2027, 3, 31));
    EXPECT_EQ(m.TotalDist(), M(25));
    EXPECT_EQ(m.InitialBalance(), M(1000));
    EXPECT_EQ(m.BalanceStartDate(), EncodeDate(2027, 1, 31));
    m.Clear();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(m.FirstDistDate(), DateTime(-1.0));
    EXPECT_FALSE(m.HasBalance());
    EXPECT_FALSE(m.HasDist());
    EXPECT_EQ(m.InitialBalance(), Money());
}

TEST(ActRetireMonths, DateAndYearQuestions)
{
    TActRetireMonths m;
    m.AddMonth(1.0, 0, M(500), 65, EncodeDate(2026, 11, 30));
    m.AddMonth(1.0, 0, M(600), 65, EncodeDate(2026, 12, 31));
    m.AddMonth(1.0, 0, M(700), 65, EncodeDate(2027, 1, 31));
    m.Items(1).DepositFunds(qarn::plans::radtTransfer, M(100));
    m.Items(2).SetDistNoBalanceAdj(RT::rartRequired, M(30));
    EXPECT_EQ(m.BalanceForDate(EncodeDate(2026, 12, 31) + 0.75), M(700)); // time of day ignored
    EXPECT_EQ(m.BalanceForDate(EncodeDate(2026, 12, 15)), Money());
    EXPECT_EQ(m.BalanceForDate(EncodeDate(2027, 2, 28)), Money());
    EXPECT_EQ(m.EOYBalance(2026), M(700));
    EXPECT_EQ(m.EOYBalance(2027), M(700));
    EXPECT_EQ(m.EOYBalance(2020), M(500)); // before the months: the first month
    EXPECT_EQ(m.TotalDepForYear(2026), M(100));
    EXPECT_EQ(m.AvgDepForYear(2026), M(50));
    EXPECT_EQ(m.TotalDistsForYear(2027), M(30));
    EXPECT_EQ(m.TotalDistsForYear(2030), Money());
    EXPECT_EQ(m.YTDWithdrawals(2027), M(30));
    EXPECT_EQ(m.DepositedToAct(TRetireMoneyType::rmtRetireAverage, EncodeDate(2027, 1, 31)), M(100));
    EXPECT_EQ(m.IndexOfDate(EncodeDate(2026, 12, 31)), 1);
    EXPECT_TRUE(m.DateInRange(EncodeDate(2026, 12, 1)));
    EXPECT_THROW(m.DepositFundsByDate(EncodeDate(2026, 12, 30), false, 0, M(1)), qarn::core::EListError);
    EXPECT_THROW(m.ClearBalances(EncodeDate(2030, 1, 31)), qarn::core::EListError);
    m.ClearBalances(EncodeDate(2026, 12, 31));
    EXPECT_EQ(m.Items(0).Balance(), M(500));
    EXPECT_EQ(m.Items(2).Balance(), Money());
}

TEST(ActRetireMonths, AnnualSummarySumsFlowsAndCompoundsRates)
{
    TActRetireMonths m;
    m.AddMonth(1.0, 0, M(1000), 65, EncodeDate(2026, 11, 30));
    m.AddMonth(1.01, 10, M(990), 65, EncodeDate(2026, 12, 31));
    m.AddMonth(1.02, 19.80, M(1009.80), 65, EncodeDate(2027, 1, 31));
    m.Items(0).SetDistNoBalanceAdj(RT::rartRequired, M(5));
    m.Items(1).SetDistNoBalanceAdj(RT::rartRequired, M(20));
    m.Items(1).AssessFee(1.0); // 1 % of 990.00
    TActRetireMonths annual;
    m.AnnualizeValues(annual);
    ASSERT_EQ(annual.Count(), 2);
    const TActRetireMonth& y2026 = annual.Items(0);
    EXPECT_EQ(y2026.Date(), EncodeDate(2026, 12, 31));
    EXPECT_EQ(y2026.Dist(RT::rartRequired), M(25));
    EXPECT_EQ(y2026.Interest(), M(10));
    EXPECT_EQ(y2026.Fee(), M(9.90));
    EXPECT_EQ(y2026.Balance(), M(980.10));
    EXPECT_DOUBLE_EQ(y2026.MonthlyRate(), 1.01);
    EXPECT_DOUBLE_EQ(annual.Items(1).MonthlyRate(), 1.02);
    EXPECT_EQ(annual.Items(1).Days(), 31);

    TActRetireMonths copy;
    copy.Assign(m);
    EXPECT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.Items(2).Balance(), M(1009.80));
    EXPECT_THROW(copy.Items(3), qarn::core::EListError);
}
