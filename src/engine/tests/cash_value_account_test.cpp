// The balance-bearing account: growth, payout methods month by month, extra requests, RMDs and
// the settings that override an account's own payout choices.
#include "engine/cash_value_account.h"

#include "core/clock.h"
#include "support/engine_test_values.h"
#include "support/test_cash_account.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qarn::engine;
using qarn::core::EncodeDate;
using test::M;
using test::RunMonths;
using test::Today;
using test::TTestCashAccount;
using RPM = TRetirePayoutMethod;

namespace {
struct Household {
    qarn::core::FixedClock clock{EncodeDate(2026, 6, 15)};
    TRetireActMgr mgr;
    TRetirePersonBase client{&mgr, TClientSpouse::csClient};
    Household()
    {
        client.SetDOB(EncodeDate(1962, 1, 10));
        client.SetRetireAgeInt(65);
        client.SetRetireMonth(1); // 31 January 2027
        client.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
        client.SetRetireLifeExpectAgeData(95);
    }
};
} // namespace

TEST(CashValueAccount, AnnuityOf200000AtRate6PaysTwelveHundred)
{
    Household h;
    TTestCashAccount a(&h.mgr, &h.client, 6, RPM::rpmAnnuitize);
    a.balance = M(200000);
    const auto paid = RunMonths(a, h.client, 6);
    EXPECT_EQ(a.MonthlyPayout(), M(1200));
    EXPECT_EQ(paid[0], Money()); // the retirement month itself pays nothing
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(paid[i], M(1200)) << i;
        EXPECT_EQ(a.MonthlyValues().Items(i).Balance(), Money());
        EXPECT_EQ(a.MonthlyValues().Items(i).MonthlyRate(), 1.0);
    }
    EXPECT_FALSE(a.AllowReRequest());
    Money left;
    EXPECT_EQ(a.ReRequestFunds(TRetireAccountRequestType::rartUnrestrictedNeed, EncodeDate(2027, 4, 30), M(100), 0, left, nullptr),
              Money());
}

TEST(CashValueAccount, GrowthTableByDayCountAndYearKind)
{
    Household h;
    TTestCashAccount a(&h.mgr, &h.client, 5, RPM::rpmInterest);
    EXPECT_NEAR(a.GrowthFactor(31, true), std::pow(1.05, 31.0 / 366.0), 1e-14);
    EXPECT_NEAR(a.GrowthFactor(1, false), std::pow(1.05, 1.0 / 365.0), 1e-15);
    EXPECT_NEAR(a.GrowthFactor(400, false), std::pow(1.05, 400.0 / 365.0), 1e-12);
    a.SetPayoutROR(0);
    EXPECT_DOUBLE_EQ(a.GrowthFactor(30, false), 1.0);
    a.balance = M(1000);
    RunMonths(a, h.client, 2);
    EXPECT_EQ(a.MonthlyValues().Items(1).Interest(), Money());
    EXPECT_EQ(a.MonthlyValues().Items(1).MonthlyRate(), 1.0);
}

// A level payout from a growing balance runs out in the month the annuity formula gives: with
// i = 1.06^(1/12) - 1, 100,000 pays 1,000 a month for -ln(1 - i B / P) / ln(1 + i) = 137.4 months.
TEST(CashValueAccount, LevelPayoutEndsWhenTheAnnuityFormulaSays)
{
    struct Case {
        double ror, balance, payout;
    } cases[] = {{6, 100000, 1000}, {0, 10000, 1000}, {4, 250000, 2500}};
    for (const Case& c : cases) {
        Household h;
        TTestCashAccount a(&h.mgr, &h.client, c.ror, RPM::rpmDollarFlat);
        a.SetPayoutDollar(M(c.payout));
        a.balance = M(c.balance);
        const auto paid = RunMonths(a, h.client, 400);
        const double i = std::pow(1 + c.ror / 100, 1.0 / 12) - 1;
        const double n = i > 0 ? -std::log(1 - i * c.balance / c.payout) / std::log(1 + i) : c.balance / c.payout;
        const int fullPayments = static_cast<int>(std::floor(n + 1e-9));
        int full = 0, last = 0;
        for (int k = 1; k < static_cast<int>(paid.size()); ++k) {
            if (paid[k] == M(c.payout))
                ++full;
            if (paid[k] > Money())
                last = k;
        }
        EXPECT_EQ(full, fullPayments) << c.ror;
        EXPECT_EQ(last, static_cast<int>(std::ceil(n - 1e-9))) << c.ror;
        EXPECT_EQ(a.MonthlyValues().Items(last).Balance(), Money());
    }
}

TEST(CashValueAccount, PercentDollarCOLAAndFees)
{
    Household h;
    h.mgr.Settings().SetRetireCOLA(3);
    TTestCashAccount pct(&h.mgr, &h.client, 0, RPM::rpmPercentOfAct);
    pct.SetPayoutPercent(12); // 1 % a month
    pct.balance = M(10000);
    auto paid = RunMonths(pct, h.client, 3);
    EXPECT_EQ(paid[1], M(100));
    EXPECT_EQ(paid[2], M(99));

    TTestCashAccount cola(&h.mgr, &h.client, 0, RPM::rpmDollarCOLA);
    cola.SetPayoutDollar(M(1000));
    cola.balance = M(100000);
    paid = RunMonths(cola, h.client, 26);
    EXPECT_EQ(paid[1], M(1000));  // February 2027
    EXPECT_EQ(paid[12], M(1000)); // January 2028: the first 1 February has not come again
    EXPECT_EQ(paid[13], M(1030)); // February 2028
    EXPECT_EQ(paid[25], M(1060.90));

    TTestCashAccount fee(&h.mgr, &h.client, 0, RPM::rpmInterest);
    fee.balance = M(50000);
    fee.SetAnnualFeeSource([](DateTime) { return 1.0; });
    RunMonths(fee, h.client, 12); // through December 2027
    EXPECT_EQ(fee.MonthlyValues().Items(11).Fee(), M(500));
    EXPECT_EQ(fee.MonthlyValues().Items(11).Balance(), M(49500));
}

TEST(CashValueAccount, ExtraRequestsByKindAndUpdatedBalances)
{
    Household h;
    TTestCashAccount a(&h.mgr, &h.client, 6, RPM::rpmInterest);
    a.balance = M(100000);
    RunMonths(a, h.client, 4);
    Money left;
    using RT = TRetireAccountRequestType;
    // Interest only: the restricted need takes no more than the growth above the starting balance.
    const Money growth = a.MonthlyValues().Items(1).Balance() - M(100000);
    EXPECT_EQ(a.ReRequestFunds(RT::rartRestrictedNeed, EncodeDate(2027, 2, 28), M(5000), 0, left, nullptr), growth);
    EXPECT_EQ(left, M(100000));
    EXPECT_EQ(a.ReRequestFunds(RT::rartRestrictedNeed, EncodeDate(2027, 2, 28), M(5000), 0, left, nullptr), Money());
    TRetireUpdatedBalances updated;
    EXPECT_EQ(a.ReRequestFunds(RT::rartUnrestrictedNeed, EncodeDate(2027, 2, 28), M(1000), 0, left, &updated), M(1000));
    EXPECT_EQ(left, M(99000));
    ASSERT_EQ(updated.Count(), 2);
    EXPECT_EQ(updated.Items(0).Date, EncodeDate(2027, 3, 31));
    EXPECT_EQ(updated.Items(0).Balance, a.MonthlyValues().Items(2).Balance());
    EXPECT_EQ(a.MonthlyValues().Items(2).Balance(), M(99000) + a.MonthlyValues().Items(2).Interest());
    EXPECT_EQ(a.ReRequestFunds(RT::rartRMDRequirements, EncodeDate(2027, 2, 28), M(1000), 0, left, nullptr), Money());   // none due
    EXPECT_EQ(a.ReRequestFunds(RT::rartUnrestrictedNeed, EncodeDate(2026, 12, 31), M(1000), 0, left, nullptr), Money()); // before
}

TEST(CashValueAccount, SurvivorReductionAfterTheOwnersDeath)
{
    Household h;
    TRetirePersonBase spouse(&h.mgr, TClientSpouse::csSpouse);
    spouse.SetDOB(EncodeDate(1964, 5, 1));
    spouse.SetRetireAgeInt(60);
    spouse.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
    spouse.SetRetireLifeExpectAgeData(99);
    h.client.SetSpouse(&spouse);
    spouse.SetSpouse(&h.client);
    h.client.SetRetireLifeExpectAgeData(66); // dies early 2028
    TTestCashAccount a(&h.mgr, &h.client, 6, RPM::rpmAnnuitize);
    a.SetAnnuityReduceMethod(TAnnuitySurvivorReduceMethod::asrmOwnerDemise);
    a.SetAnnuityReduceValue(50);
    a.balance = M(100000);
    std::vector<Money> paid;
    DateTime prev = h.client.RetireDate();
    for (DateTime d = prev; d <= EncodeDate(2028, 6, 30); d = qarn::core::NextMonthLastDay(d, 1)) {
        TRetireMonthContext c;
        c.Person = &h.client;
        c.Init(d, prev);
        a.BeginMonth(c);
        double t;
        paid.push_back(a.RequestFunds(c, t));
        prev = d;
    }
    EXPECT_DOUBLE_EQ(a.SurvivorFactor(), 0.5);
    EXPECT_EQ(paid[1], M(600));
    EXPECT_EQ(paid.back(), M(300));
}

TEST(CashValueAccount, RequiredDistributionsAndDefaults)
{
    Household h;
    h.client.SetDOB(EncodeDate(1950, 3, 1));
    h.client.SetRetireAgeInt(77);
    h.client.SetRetireMonth(6); // 30 June 2027, RMDs long since due
    TTestCashAccount a(&h.mgr, &h.client, 5, RPM::rpmInterest);
    a.rmdMethod = qarn::plans::rarmRMD;
    a.balance = M(300000);
    EXPECT_EQ(a.RetireBalance(), M(300000));
    EXPECT_TRUE(a.HasRMDMoney());
    const Money due = a.RMDDue();
    Money left;
    RunMonths(a, h.client, 3);
    EXPECT_EQ(a.ReRequestFunds(TRetireAccountRequestType::rartRMDRequirements, EncodeDate(2027, 7, 31), M(1000000), 0, left, nullptr), due);
    EXPECT_FALSE(a.HasRMDMoney());
    EXPECT_EQ(a.calculateCount, 1);

    h.client.SetRetireMonth(12); // retiring in December: no RMD is left for the retirement year
    a.RetireBalance();
    EXPECT_EQ(a.RMDDue(), Money());

    h.mgr.Settings().UseDefaultPayoutMethod = true;
    h.mgr.Settings().DefaultPayoutMethod = RPM::rpmAnnuitize;
    h.mgr.Settings().UseDefaultPayoutRORFlag = true;
    h.mgr.Settings().DefaultAnnuityRate = 7;
    h.mgr.Settings().DefaultPayoutROR = 4;
    EXPECT_EQ(a.PayoutMethod(), RPM::rpmAnnuitize);
    EXPECT_EQ(a.PayoutROR(), 7);
    h.mgr.Settings().DefaultPayoutMethod = RPM::rpmInterest;
    EXPECT_EQ(a.PayoutROR(), 4);
    h.mgr.Settings().UseDefaultPayoutMethod = false;
    EXPECT_EQ(a.PayoutROR(), 5);
}

TEST(CashValueAccount, UnknownPayoutMethodIsRefused)
{
    Household h;
    TTestCashAccount a(&h.mgr, &h.client, 5, RPM::rpmTSPAnnuity);
    a.Calculate();
    try {
        a.CalcPayout(M(100));
        FAIL();
    } catch (const qarn::core::EQARNError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Undefined retirement payout method in TCashValueAccount: rpmTSPAnnuity"));
    }
}

TEST(CashValueAccount, JanuaryRMDIsTakenByExtraRequestsOrAtTheYearEnd)
{
    Household h;
    h.client.SetDOB(EncodeDate(1950, 3, 1));
    h.client.SetRetireAgeInt(77);
    h.client.SetRetireMonth(12); // 31 December 2027: nothing due for the retirement year
    TTestCashAccount a(&h.mgr, &h.client, 5, RPM::rpmInterest);
    a.rmdMethod = qarn::plans::rarmRMD;
    a.balance = M(400000);
    RunMonths(a, h.client, 2); // December 2027 and January 2028
    EXPECT_EQ(a.MonthlyValues().Items(0).Balance(), M(400000));
    const Money december = a.MonthlyValues().Items(0).Balance();
    TRMDCalcClass rmd;
    const double eoyAge = qarn::core::CalculateAge(h.client.DOB(), EncodeDate(2028, 12, 31));
    const Money expected = rmd.QuickCalcRMD(1950, eoyAge, december);
    ASSERT_GT(expected, Money());
    EXPECT_EQ(a.RMDDue(), expected);
    // What is still due at the year end is paid as the year-end distribution.
    Money left;
    const Money part = M(1000);
    EXPECT_EQ(a.ReRequestFunds(TRetireAccountRequestType::rartRMDRequirements, EncodeDate(2028, 1, 31), part, 0, left, nullptr), part);
    EXPECT_EQ(a.GetEOYRMDDist(EncodeDate(2028, 1, 31)), expected - part);
    EXPECT_EQ(a.MonthlyValues().Last()->Dist(TRetireAccountRequestType::rartEOYRMD), expected - part);
    EXPECT_EQ(a.GetEOYRMDDist(EncodeDate(2028, 1, 31)), Money());
}

TEST(CashValueAccount, AttachedGrowthSourceReplacesTheTable)
{
    Household h;
    TTestCashAccount a(&h.mgr, &h.client, 5, RPM::rpmInterest);
    ISeqOfReturn& seq = a;
    seq.SetPeriodGrowthSource([](DateTime from, DateTime to, DateTime) { return 1.0 + (to - from) / 10000.0; });
    EXPECT_FALSE(a.MonthlyValues().UsesFixedDistROR);
    a.balance = M(10000);
    RunMonths(a, h.client, 2); // January to February 2027: 28 days
    EXPECT_DOUBLE_EQ(a.MonthlyValues().Items(1).MonthlyRate(), 1.0028);
    EXPECT_EQ(a.MonthlyValues().Items(1).Interest(), M(28));
    seq.SetPeriodGrowthSource({});
    EXPECT_TRUE(a.MonthlyValues().UsesFixedDistROR);
    IRetireActDistOptions& options = a;
    EXPECT_EQ(options.DistOptionsAccount(), &a);
    EXPECT_EQ(options.RetireBalance(), M(10000));
    EXPECT_EQ(options.ActID(), -1);
}
