// Debt schedules, plan loans, the loanable amount, the cash split and both plans of a typical case.
#include "calculators/debt_minimizer/debt_minimizer.h"

#include "core/clock.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qarn::calculators::debt_minimizer;
using qarn::core::EncodeDate;
using qarn::core::FixedClock;

TEST(DebtSchedule, OnePaymentAndTooLowPayments)
{
    FixedClock clock(EncodeDate(2026, 3, 10));
    TDebtAccount one(true, TDebtAccountType::datVisa, 500, 12, 1000);
    ASSERT_EQ(one.Months.Count(), 2);
    EXPECT_DOUBLE_EQ(one.NumPayments, 0.5);
    EXPECT_EQ(one.EndDate, EncodeDate(2026, 3, 31));
    EXPECT_EQ(one.StartDate, EncodeDate(2026, 2, 28));
    TDebtAccount low(true, TDebtAccountType::datVisa, 100000, 24, 100);
    EXPECT_DOUBLE_EQ(low.NumPayments, -1);
    EXPECT_DOUBLE_EQ(low.InterestPaid, 0);
    TDebtAccount empty(true, TDebtAccountType::datOther, 0, 10, 100);
    EXPECT_DOUBLE_EQ(empty.NumPayments, -1);
    EXPECT_EQ(empty.Months.Count(), 0);
}

TEST(DebtSchedule, FiveHundredPaymentsAtMost)
{
    FixedClock clock(EncodeDate(2026, 3, 10));
    TDebtAccount ok(true, TDebtAccountType::datOther, 500, 0, 1);
    EXPECT_DOUBLE_EQ(ok.NumPayments, 500);
    TDebtAccount tooLong(true, TDebtAccountType::datOther, 501, 0, 1);
    EXPECT_DOUBLE_EQ(tooLong.NumPayments, -1);
}

TEST(DebtSchedule, BalanceBetweenRowsIsInterpolated)
{
    FixedClock clock(EncodeDate(2026, 3, 10));
    TDebtAccount d(true, TDebtAccountType::datVisa, 1000, 0, 100);
    EXPECT_DOUBLE_EQ(d.BalanceByDate(EncodeDate(2026, 3, 31)), 900);
    EXPECT_DOUBLE_EQ(d.BalanceByDate(EncodeDate(2026, 4, 15)), 900 - std::round(15.0 * 100 / 30 * 100) / 100);
    EXPECT_DOUBLE_EQ(d.BalanceByDate(EncodeDate(2020, 1, 1)), 0);
}

TEST(TSALoan, ZeroRateAndSinglePayment)
{
    TTSALoan level(EncodeDate(2026, 1, 31), 1, 12, 1200, 0);
    EXPECT_DOUBLE_EQ(level.Payment, 100);
    EXPECT_DOUBLE_EQ(level.TotalInterest(), 0);
    EXPECT_EQ(level.EndDate, EncodeDate(2027, 1, 31));
    TTSALoan once(EncodeDate(2026, 1, 31), 1, 1, 1000, 5);
    ASSERT_EQ(once.Payments.size(), 2u);
    EXPECT_EQ(once.EndDate, EncodeDate(2026, 12, 31));
    EXPECT_NEAR(once.TotalInterest(), 1000 * (std::pow(1.05, 334.0 / 365) - 1), 0.01);
    // Hand-worked plan-loan payment: 10,000 over 5 years monthly at an effective 5 %.
    TTSALoan typical(EncodeDate(2026, 1, 31), 5, 12, 10000, 5);
    const double p = std::pow(1.05, 1.0 / 12) - 1;
    EXPECT_DOUBLE_EQ(typical.Payment, std::round(p * 10000 / (1 - std::pow(1 + p, -60)) * 100) / 100);
}

TEST(LoanPlan, LoanableAmountFollowsThePlanLoanRule)
{
    FixedClock clock(EncodeDate(2026, 3, 10));
    TDebtMinimizer m(QStringLiteral("403(b)"), 5, 180);
    m.SetLoanablePercent(50);
    EXPECT_DOUBLE_EQ(m.Proposed.loanable(15000), 7500);
    EXPECT_DOUBLE_EQ(m.Proposed.loanable(8000), 4000);
    m.SetLoanablePercent(90);
    EXPECT_DOUBLE_EQ(m.Proposed.loanable(15000), 10000);  // the 10,000 floor
    EXPECT_DOUBLE_EQ(m.Proposed.loanable(150000), 50000); // the 50,000 cap
    EXPECT_DOUBLE_EQ(m.Proposed.loanable(8000), 7200);
}

TEST(LoanPlan, SplitGrossesUpTheDeposit)
{
    FixedClock clock(EncodeDate(2026, 3, 10));
    TDebtMinimizer m(QStringLiteral("403(b)"), 5, 180);
    m.SetTaxBracket(28);
    m.SetPercentIncreaseToTSA(100);
    auto s = m.Proposed.split(72, 0);
    EXPECT_DOUBLE_EQ(s.deposit, 100);
    EXPECT_DOUBLE_EQ(s.income, 0);
    m.SetPercentIncreaseToTSA(0);
    s = m.Proposed.split(72, 0);
    EXPECT_DOUBLE_EQ(s.deposit, 0);
    EXPECT_DOUBLE_EQ(s.income, 72);
    s = m.Proposed.split(50, 80);
    EXPECT_DOUBLE_EQ(s.income, -30);
}

TEST(DebtMinimizer, ProposedPlanPaysTheDebtsOffWithALoan)
{
    FixedClock clock(EncodeDate(2026, 3, 10));
    TDebtMinimizer m(QStringLiteral("403(b)"), 5, 180);
    m.BeginUpdate();
    m.SetTSABalance(100000);
    m.SetTSAMonthlyDeposit(200);
    m.SetTSARate(6);
    m.SetLoanRate(5);
    m.SetLoanBaseRate(5);
    m.SetLoanablePercent(50);
    m.SetTaxBracket(25);
    m.SetPercentIncreaseToTSA(50);
    m.Debts.Add(TDebtAccountType::datVisa, 3000, 18, 100);
    m.Debts.Add(TDebtAccountType::datDiscover, 2000, 20, 80);
    m.Changed();
    m.EndUpdate();

    ASSERT_EQ(m.Proposed.TSALoans.Count(), 1);
    const TTSALoan& loan = m.Proposed.TSALoans[0];
    EXPECT_EQ(loan.StartDate, EncodeDate(2026, 3, 31));
    ASSERT_GT(m.Proposed.Actions.Count(), 0);
    EXPECT_EQ(m.Proposed.Actions[0].TimePeriod, QStringLiteral("Immediately"));
    EXPECT_TRUE(m.Proposed.Actions[0].Description.startsWith(QStringLiteral("Take a loan against your 403(b) account of $")));
    EXPECT_TRUE(m.Proposed.Actions[0].Description.contains(QStringLiteral("Visa and Discover accounts")));
    EXPECT_GE(m.EndDate(), loan.EndDate);
    EXPECT_LT(m.EndDate() - loan.EndDate, 32);
    EXPECT_EQ(m.Proposed.Actions[m.Proposed.Actions.Count() - 1].Description.left(30), QStringLiteral("Your 1st 403(b) loan will be p"));

    EXPECT_EQ(m.Current.TSALoans.Count(), 0);
    ASSERT_EQ(m.Current.Actions.Count(), 2);
    EXPECT_TRUE(m.Current.Actions[0].Description.startsWith(QStringLiteral("Your Discover loan will be paid off. ")));
    EXPECT_LT(m.Proposed.TotalInterest(), m.Current.TotalInterest());
}
