// The balances a defined-benefit plan carries (the sample cash-balance plan): accumulation inside
// the DB account's calculation, the pay dates the adjustment hook is set for, a fixed income, and
// the cash account the DB benefit is taken from.
#include "support/pension_household.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using namespace qarn::engine::test;
using namespace qarn::plans;
using F = TCashActScriptFreq;

TEST(DBCashAccount, AccumulatesInsideTheDBAccountsCalculation)
{
    Household h(350);
    h.client.fixedRetireYOS = 15;
    TDBCashAccount& cash = h.act->CashActNoCalc();
    EXPECT_TRUE(cash.Active());
    EXPECT_TRUE(cash.ActHasAccumu());
    EXPECT_EQ(cash.Name(), QStringLiteral("Cash Balance Account"));
    EXPECT_EQ(cash.ParentAccount(), h.act.get());
    EXPECT_FALSE(cash.IsStandalone());
    // The hypothetical account credited with interest: 100,000 at 4% until retirement.
    cash.ActBalance = M(100000);
    cash.Accum().SetROR(4);
    cash.InterestCredit = TInterestCredit::icAnnually;
    // Asked on its own, the cash account makes its DB account calculate.
    cash.Calculate();
    EXPECT_FALSE(h.act->Dirty());
    const Money balance = cash.RetireBalance();
    EXPECT_GT(balance, M(100000));
    EXPECT_LT(balance, M(100000 * 1.04 * 1.04));
    EXPECT_EQ(h.act->ReducingCashAccount(), nullptr);
    // A plan without a retirement balance has no active cash account.
    Household db(183);
    EXPECT_FALSE(db.act->CashActNoCalc().Active());
    EXPECT_FALSE(db.act->CashActNoCalc().Visible());
}

TEST(DBCashAccount, HookPayDates)
{
    struct Case {
        F freq;
        double value;
        std::vector<int> numbers; // running numbers of the pay dates 1..12 that match
    };
    const Case cases[] = {
        {F::casfEveryN, 4.9, {4, 8, 12}},
        {F::casfEveryN, 0.5, {}},
        {F::casfOnce, 7, {7}},
        {F::casfPaymentInYear, 2, {2}},
        {F::casfEveryTime, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {F::casfOnAge, 62.25, {3}},
        {F::casfNever, 0, {}},
    };
    for (const auto& c : cases) {
        std::vector<int> hit;
        for (int n = 1; n <= 12; ++n) {
            TAccumDate d;
            d.Number = n;
            d.PaycheckNo = n;
            d.PrevAge = 62 + (n - 1) / 12.0;
            d.Age = 62 + n / 12.0;
            if (TCashActScriptEvent{c.freq, c.value}.Matches(d))
                hit.push_back(n);
        }
        EXPECT_EQ(hit, c.numbers) << static_cast<int>(c.freq) << " " << c.value;
    }
    TCashActScriptevents events;
    events.Add(F::casfOnce, 3);
    events.Add(F::casfOnce, 3.00001);
    EXPECT_EQ(events.Count(), 1);
    EXPECT_TRUE(events.HasEventType(F::casfOnce));
}

TEST(DBCashAccount, FixedIncomeAndCustomGrowth)
{
    TDBCashActFixedIncome f;
    f.IsFixedIncome = true;
    f.Income = M(1000);
    f.Changes.AddAgeChange(70, M(1200));
    EXPECT_EQ(f.IncomeFor(EncodeDate(2030, 1, 31), 66, 1), M(1000));
    EXPECT_EQ(f.IncomeFor(EncodeDate(2034, 1, 31), 70, 5), M(1200));
    EXPECT_EQ(f.IncomeFor(EncodeDate(2036, 1, 31), 72, 7), M(1200));

    Household h(350);
    TDBCashAccount& cash = h.act->CashActNoCalc();
    cash.SetCustomPayoutROR(12);
    EXPECT_NEAR(cash.CustomGrowthFactor(), 1.009489, 1e-6);
    cash.Invalidate();
    EXPECT_DOUBLE_EQ(cash.CustomGrowthFactor(), 1);
}

TEST(DBCashAccount, TheDBBenefitIsTakenOffTheReducingCashAccount)
{
    Household h(350);
    // The benefit is set by hand here: without the plan's own credits script, which names the
    // projection's person.
    h.plan().CustomPensionCalcs().Clear();
    h.client.fixedRetireYOS = 15;
    h.retireAt(65, 1); // unreduced at 65 with 3 years
    h.act->SetPrePenaltyValue(M(12000));
    h.plan().CashAct.ShowLumpSumPayoutOptions = true;
    TDBCashAccount& cash = h.act->CashActNoCalc();
    cash.SetUseForRetireIncome(true);
    cash.ReduceBalanceWithDist = true;
    h.act->Changed();
    h.act->FAS();
    ASSERT_EQ(h.act->ReducingCashAccount(), &cash);
    // Each month's benefit comes off the cash balance as a guaranteed adjustment.
    cash.SetRetireBalance(M(50000));
    TRetireMonthContext c;
    c.Person = &h.client;
    DateTime prev = qarn::core::PrevMonthLastDay(h.client.RetireDate()), d = h.client.RetireDate();
    Money paid;
    for (int i = 0; i < 3; ++i, prev = d, d = qarn::core::NextMonthLastDay(d)) {
        c.Init(d, prev);
        cash.BeginMonth(c);
        double taxable = 0;
        paid = paid + h.act->RequestFunds(c, taxable);
    }
    EXPECT_EQ(paid, M(2000));
    EXPECT_EQ(cash.MonthlyValues().Last()->Dist(TRetireAccountRequestType::rartGuaranteedAdj), M(1000));
    EXPECT_EQ(cash.MonthlyValues().Last()->Balance(), M(48000));

    // A second reducing account makes every calculation fail with the fixed text.
    TDBCashAccount& other = h.act->CashActs().Add(7, QStringLiteral("Lump sum"));
    EXPECT_EQ(&h.act->CashActs().Add(7, QStringLiteral("again")), &other);
    EXPECT_EQ(h.act->CashActs().ByName(QStringLiteral("LUMP SUM")), &other);
    other.SetUseForRetireIncome(true);
    other.ReduceBalanceWithDist = true;
    h.act->Changed();
    try {
        h.act->FAS();
        FAIL() << "no exception";
    } catch (const qarn::core::EQARNError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to handle more than one cash account that reduces the balance due to DB "
                                              "plan reduction."));
    }
    EXPECT_TRUE(h.act->Dirty());
}
