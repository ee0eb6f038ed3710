// Interest calculator rows, balances, year summaries and the input solvers.
#include "calculators/interest/int_calc_class.h"

#include "core/money_literal.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qarn::calculators::interest;
using qarn::core::Money;

namespace {
using qarn::core::M;

TIntCalcClass account(double years, int perYear, double deposit, double rate)
{
    TIntCalcClass c;
    c.CurrentValue = M(10000);
    c.NumYears = years;
    c.DepPerYear = perYear;
    c.DepValue = M(deposit);
    c.IntRate = rate;
    return c;
}
} // namespace

TEST(IntCalc, ZeroYearsLeavesThePresentValue)
{
    auto c = account(0, 12, 100, 6);
    EXPECT_DOUBLE_EQ(c.CalcDeposits(true, true), 10000);
    EXPECT_EQ(c.Deposits().Count(), 1);
    EXPECT_EQ(c.FutureValue, M(10000));
}

TEST(IntCalc, RowsAndPeriodicRates)
{
    auto c = account(2.5, 4, 100, 6);
    c.CalcDeposits(true, true);
    EXPECT_EQ(c.Deposits().Count(), 11);
    auto d = account(2.3, 1, 100, 6);
    d.CalcDeposits(true, true);
    ASSERT_EQ(d.Deposits().Count(), 4);
    EXPECT_NEAR(d.Deposits()[3].FracOfPeriod(), 0.3, 1e-9);
    EXPECT_EQ(d.Deposits()[3].Deposit(), Money());
    d.DepOccur = TDepositsOccur::doBeginningOfPeriod;
    d.CalcDeposits(true, true);
    EXPECT_EQ(d.Deposits()[3].Deposit(), M(100));
    // 12 a year at 6 %: the periodic rate is 1.06^(1/12) - 1.
    auto m = account(1, 12, 0, 6);
    m.CalcDeposits(true, true);
    const double r = std::pow(1.06, 1.0 / 12) - 1;
    EXPECT_EQ(m.Deposits()[1].Interest(), Money::fromDouble(qarn::core::MoneyRound(10000 * r)));
    // No deposits per year: one period a year at the full rate, no deposits.
    auto z = account(2, 0, 500, 10);
    EXPECT_DOUBLE_EQ(z.CalcDeposits(true, true), 12100);
}

TEST(IntCalc, DepositIncreasesAndTaxes)
{
    auto c = account(3, 1, 100, 0);
    c.DepIncMethod = TIntCalcDepIncMethod::dtIncPercent;
    c.DepIncValue = 3;
    c.CalcDeposits(true, true);
    EXPECT_EQ(c.Deposits()[2].Deposit(), M(103));
    EXPECT_EQ(c.Deposits()[3].Deposit(), M(106.09));
    c.DepIncMethod = TIntCalcDepIncMethod::dtIncDollar;
    c.DepIncValue = 25;
    c.CalcDeposits(true, true);
    EXPECT_EQ(c.Deposits()[3].Deposit(), M(150));
    auto t = account(1, 1, 0, 0);
    t.CurrentValue = M(1001);
    t.IntRate = 1; // interest 10.01
    t.TaxRate = 25;
    t.CalcDeposits(true, true);
    EXPECT_EQ(t.Deposits()[1].Interest(), M(10.01));
    EXPECT_EQ(t.Deposits()[1].Taxes(), M(2.50));
}

TEST(IntCalc, YearRowsSummarisePeriods)
{
    auto c = account(2, 12, 100, 6);
    c.CalcDeposits(true, true);
    ASSERT_EQ(c.Years().Count(), 3);
    Money interest;
    for (int i = 1; i <= 12; ++i)
        interest += c.Deposits()[i].Interest();
    EXPECT_EQ(c.Years()[1].Interest(), interest);
    EXPECT_EQ(c.Years()[1].EndBalance(), c.Deposits()[12].EndBalance());
    EXPECT_EQ(c.Years()[2].StartBalance(), c.Deposits()[13].StartBalance());
}

TEST(IntCalc, SolvesRateAndReportsTheUpperLimit)
{
    auto c = account(10, 0, 0, 0);
    c.FutureValue = M(10000 * std::pow(1.05, 10));
    QString err;
    const double rate = c.CalcField(TIntCalcCalculateInterestField::cifInterestRate, err).toDouble();
    EXPECT_TRUE(err.isEmpty());
    EXPECT_NEAR(rate, 5.0, 0.0002);
    c.FutureValue = M(10000 * std::pow(1.13, 10));
    EXPECT_DOUBLE_EQ(c.CalcField(TIntCalcCalculateInterestField::cifInterestRate, err).toDouble(), 0.0);
    EXPECT_FALSE(err.isEmpty());
    c.FutureValue = M(5000);
    c.CalcField(TIntCalcCalculateInterestField::cifInterestRate, err);
    EXPECT_EQ(err,
              QStringLiteral(
                  "Unable to perform calculation: even with an interest rate of 0%, the balance will exceed the desired Future Value."));
}

TEST(IntCalc, SolvesALoanPaymentLikeTheAmortizationFormula)
{
    // A 10,000 loan over 3 years, 12 payments a year at an effective 6 %, balloon 0.
    TIntCalcClass loan;
    loan.CalcType = TIntCalcType::ictDist;
    loan.IsLoan = true;
    loan.CurrentValue = M(10000);
    loan.NumYears = 3;
    loan.DepPerYear = 12;
    loan.IntRate = 6;
    loan.FutureValue = Money();
    QString err;
    const double payment = loan.CalcField(TIntCalcCalculateInterestField::cifAmountOfDeposit, err).toDouble();
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    const double r = std::pow(1.06, 1.0 / 12) - 1;
    EXPECT_NEAR(payment, 10000 * r / (1 - std::pow(1 + r, -36)), 0.02);
    EXPECT_NEAR(loan.FutureValue.toDouble(), 0.0, 1.0);
}

TEST(IntCalc, SolvesDepositsPerYearAndGuardsItsPreconditions)
{
    auto c = account(5, 12, 100, 5);
    c.CalcDeposits(true, true);
    const Money target = c.FutureValue;
    c.DepPerYear = 1;
    QString err;
    EXPECT_EQ(c.CalcField(TIntCalcCalculateInterestField::cifNumDepPerYear, err).toInt(), 12);
    EXPECT_EQ(c.FutureValue, target);
    c.DepValue = Money();
    c.CalcField(TIntCalcCalculateInterestField::cifNumDepPerYear, err);
    EXPECT_TRUE(err.startsWith(QStringLiteral("Can not calculate number of deposits per year when deposit value is zero.\r")));
    c.DepPerYear = 0;
    c.CalcField(TIntCalcCalculateInterestField::cifAmountOfDeposit, err);
    EXPECT_TRUE(err.startsWith(QStringLiteral("Deposits per Year must be greater then zero.")));
    c.DepIncMethod = TIntCalcDepIncMethod::dtLevel;
    c.CalcField(TIntCalcCalculateInterestField::cifDepositInc, err);
    EXPECT_EQ(err, QStringLiteral("Calculation of increase value method not support for this contribution increase method."));
}

TEST(IntCalc, OutOfRangeBalanceStopsThePass)
{
    auto c = account(99, 0, 0, 1000);
    c.CurrentValue = M(1000000);
    c.FutureValue = M(1);
    c.CalcDeposits(true, true);
    EXPECT_EQ(c.ErrorMsg(), QStringLiteral("Future value outside of range. Unable to perform calculation."));
    EXPECT_EQ(c.FutureValue, M(1));
}

TEST(IntCalc, DepositsPerYearSolveReturnsTheNearerCount)
{
    auto c = account(3, 6, 100, 5);
    const double six = c.CalcDeposits(true, true);
    c.DepPerYear = 7;
    const double seven = c.CalcDeposits(true, true);
    c.DepPerYear = 1;
    c.FutureValue = Money::fromDouble(six + (seven - six) * 0.3); // nearer to six
    QString err;
    EXPECT_EQ(c.CalcField(TIntCalcCalculateInterestField::cifNumDepPerYear, err).toInt(), 6);
    EXPECT_EQ(c.DepPerYear, 6);
    c.FutureValue = Money::fromDouble(six + (seven - six) * 0.8);
    EXPECT_EQ(c.CalcField(TIntCalcCalculateInterestField::cifNumDepPerYear, err).toInt(), 7);
}
