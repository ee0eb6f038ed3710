// The defined-contribution account on the sample 401(k) plans: contributions and the employer
// match pay date by pay date up to retirement, the payout after it, and the Roth side account.
#include "support/pension_household.h"

#include "engine/cash_calc_retire_balance.h"
#include "engine/pension/dc_account.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using namespace qarn::engine::test;
using namespace qarn::plans;

namespace {
struct Saver {
    qarn::core::FixedClock clock{EncodeDate(2026, 6, 15)};
    TRetireActMgr mgr;
    TServicePerson client{&mgr, TClientSpouse::csClient};
    std::unique_ptr<TDCAccount> act;
    explicit Saver(int aPlanID)
    {
        client.SetDOB(EncodeDate(1966, 1, 15));
        client.SetDOE(EncodeDate(2011, 1, 1));
        client.SetPayPerYear(12);
        client.SetPayrollIncome(M(7500));
        client.SetRetireAgeInt(62);
        client.SetRetireMonth(1);
        client.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
        client.SetRetireLifeExpectAgeData(90);
        act = std::make_unique<TDCAccount>(&mgr, &client);
        act->SetPlan(PensionPlanData().GetFreshPensionPlan(aPlanID));
    }
    int payDates() { return static_cast<int>(TCashCalcRetireBalance::AccumDates(client).size()) - 1; }
};
} // namespace

// The IRS safe-harbor basic match (irs.gov, "401(k) Plan Fix-It Guide" / safe harbor 401(k) plans:
// 100% of the first 3% of pay deferred and 50% of the next 2%) gives 4% of pay to an employee who
// defers 5% or more; the sample plan adds a 2% non-matching contribution.
TEST(DCAccount, ElectiveDeferralAndSafeHarborMatchAccumulate)
{
    Saver s(427);
    s.act->SetElectivePercent(6);
    const int n = s.payDates();
    ASSERT_GT(n, 12);
    const Money balance = s.act->RetireActBalance();
    // No growth: every pay date adds 6% of 7,500 from the employee and 4% + 2% from the employer.
    EXPECT_EQ(balance, M(n * (450 + 300 + 150.0)));
    EXPECT_EQ(s.act->ContributingPaychecksPerYear(), 12);
    EXPECT_EQ(s.act->ContribValuePic(), QStringLiteral("6%"));
    EXPECT_TRUE(s.act->HasContrib());
    EXPECT_EQ(s.act->DollarContribCalc(), M(450));

    // Deferring 2%: the match is 100% of that 2% only.
    Saver low(427);
    low.act->SetElectivePercent(2);
    EXPECT_EQ(low.act->RetireActBalance(), M(n * (150 + 150 + 150.0)));

    // A starting balance grows with the rate of return.
    Saver grow(427);
    grow.act->SetElectivePercent(0);
    grow.act->SetActBalance(M(100000));
    grow.act->SetAccumROR(5);
    const Money grown = grow.act->RetireActBalance();
    EXPECT_GT(grown, M(100000 + n * 150.0));
}

TEST(DCAccount, ContributionMethodsAndTheirWording)
{
    Saver s(427);
    s.act->SetContribMethod(TRetireActDepMethod::radmDollar);
    s.act->SetContribValue(300);
    EXPECT_EQ(s.act->ElectiveDollar(), M(300));
    EXPECT_EQ(s.act->ContribValuePic(), QStringLiteral("$300"));
    s.act->SetContribMethod(TRetireActDepMethod::radmMaximum);
    EXPECT_EQ(s.act->ContribValuePic(), QStringLiteral("Maximum"));
    EXPECT_TRUE(s.act->HasContrib());
    // The maximum method defers the year's employee limit over the year's paychecks.
    const Money max = s.act->RetireActBalance();
    Saver pct(427);
    pct.act->SetElectivePercent(6);
    EXPECT_GT(max, pct.act->RetireActBalance());
}

TEST(DCAccount, PaysOutAfterRetirement)
{
    Saver s(427);
    s.act->SetElectivePercent(6);
    s.act->Payout().SetPayoutMethod(TRetirePayoutMethod::rpmAnnuitize);
    s.act->Payout().SetPayoutROR(6);
    const Money balance = s.act->RetireActBalance();
    TRetireMonthContext c;
    c.Person = &s.client;
    DateTime prev = qarn::core::PrevMonthLastDay(s.client.RetireDate());
    DateTime d = s.client.RetireDate();
    std::vector<Money> paid;
    for (int i = 0; i < 3; ++i, prev = d, d = qarn::core::NextMonthLastDay(d)) {
        c.Init(d, prev);
        s.act->BeginMonth(c);
        double taxable = 0;
        paid.push_back(s.act->RequestFunds(c, taxable));
    }
    // Annuitising pays PayoutROR per 1,000 of the balance each month after the start.
    EXPECT_EQ(paid[1], Cents(balance.toExtended() * 6 / 1000));
    EXPECT_EQ(&s.act->MonthlyValues(), &s.act->Payout().MonthlyValues());
    EXPECT_FALSE(s.act->AllowReRequest());
    // The payout part is no account of the projection of its own.
    EXPECT_EQ(s.client.Accounts().IndexOf(&s.act->Payout()), -1);
    EXPECT_GE(s.client.Accounts().IndexOf(s.act.get()), 0);
}

TEST(DCAccount, RothSideAccountOnlyWhereThePlanHasOne)
{
    Saver s(427);
    EXPECT_FALSE(s.act->DCPlan()->HasRothAct());
    s.act->RothAct().SetElectivePercent(4);
    EXPECT_FALSE(s.act->RothAct().Active());
    EXPECT_EQ(s.act->RothAct().UniqueName(), QStringLiteral("TDCRothAccount_0"));

    Saver r(427);
    r.act->DCPlan()->StoredHasRothAct = true;
    ASSERT_TRUE(r.act->DCPlan()->HasRothAct());
    r.act->SetElectivePercent(3);
    r.act->RothAct().SetElectivePercent(3);
    const int n = r.payDates();
    // Asked on its own, the Roth account runs its owner's calculation.
    EXPECT_EQ(r.act->RothAct().RetireBalance(), M(n * 225.0));
    EXPECT_TRUE(r.act->RothAct().Active());
    // The match follows the pre-tax deferral of 3%: 3% of pay, plus the 2% non-matching.
    EXPECT_EQ(r.act->RetireActBalance(), M(n * (225 + 225 + 150.0)));
    r.act->SetAllowRothAct(false);
    EXPECT_FALSE(r.act->RothAct().Active());

    // Both on the maximum: the pre-tax share of the maximum is split off.
    EXPECT_FALSE(r.act->RequiresPreTaxPercentOfMax());
    r.act->SetAllowRothAct(true);
    r.act->SetContribMethod(TRetireActDepMethod::radmMaximum);
    r.act->RothAct().SetContribMethod(TRetireActDepMethod::radmMaximum);
    EXPECT_TRUE(r.act->RequiresPreTaxPercentOfMax());
    r.act->SetPreTaxPercentOfMax(60);
    EXPECT_DOUBLE_EQ(r.act->RothAct().RothPercentOfMax(), 40);
}

TEST(DCAccount, SkippedPaychecksLeaveFewerContributingPaychecks)
{
    Saver s(427);
    s.client.SetPayPerYear(26);
    s.act->DCPlan()->EEContrib().SkipPaycheckDepSchedule().Add(3);
    s.act->DCPlan()->EEContrib().SkipPaycheckDepSchedule().Add(16);
    s.act->RetireActBalance();
    EXPECT_EQ(s.act->ContributingPaychecksPerYear(), 24);
    for (int i = 0; i < 30; ++i)
        s.act->DCPlan()->EEContrib().SkipPaycheckDepSchedule().Add(100 + i);
    s.act->Changed();
    s.act->RetireActBalance();
    EXPECT_EQ(s.act->ContributingPaychecksPerYear(), 1);
}
