// The pay projection's year records: numbering, totals of the accounts, the running total of
// distributions, and the cost-of-waiting comparison with the row without delay.
#include "paycheck/pay_projection_years.h"

#include <gtest/gtest.h>

using namespace qarn::paycheck;
using qarn::core::Money;

namespace {
Money D(double d) { return Money::fromDouble(d); }
} // namespace

TEST(PayProjectionYears, YearsAreNumberedAndTotalled)
{
    TPayProjAccumYears years;
    EXPECT_EQ(years.Add(45, {})->Year, 0);
    years.Add(46, {});
    TPayProjAccumYear* third = years.Add(47, {});
    EXPECT_EQ(third->Year, 2);
    EXPECT_EQ(third->Age, 47);
    third->TSA.SetValues(D(100), D(50), D(100), D(50), D(160));
    EXPECT_EQ(third->TotalDeposit(), D(150));
    EXPECT_EQ(third->TSA.AccumTtlDep(), D(150));
    third->Four57Roth.SetValues(D(20), D(20), D(21));
    third->Other.SetValues(D(0), D(0), D(1000));
    EXPECT_EQ(third->TotalDeposit(), D(170));
    EXPECT_EQ(third->TotalBalance(), D(1181));

    TPayProjDistYears dist;
    TPayProjDistYear* d = dist.Add(3, 68, {}, D(12000));
    d->TSA.SetValues(D(4000), D(50000));
    d->Other.SetValues(D(1000), D(9000));
    EXPECT_EQ(d->AccumDist(), D(12000));
    EXPECT_EQ(d->TotalDist(), D(5000));
    EXPECT_EQ(d->TotalBalance(), D(59000));
}

TEST(PayProjectionYears, CostOfWaitingComparesWithTheRowWithoutDelay)
{
    TPayPrjoCTWYears rows;
    TPayPrjoCTWYear* first = rows.Add(0, D(100000), D(800));
    EXPECT_EQ(first->BalanceDollarChange(), Money());
    TPayPrjoCTWYear* wait = rows.Add(5, D(80000), D(600));
    EXPECT_EQ(wait->BalanceDollarChange(), D(20000));
    EXPECT_EQ(wait->BalancePercentChange(), D(20));
    EXPECT_EQ(wait->PayoutDollarChange(), D(200));
    EXPECT_DOUBLE_EQ(wait->PayoutPercentChange(), 25);
    TPayPrjoCTWYear* longer = rows.Add(10, D(66666.67), D(500));
    EXPECT_EQ(longer->BalancePercentChange(), D(33.3333)); // to 4 decimals

    TPayPrjoCTWYears empty;
    empty.Add(0, Money(), Money());
    TPayPrjoCTWYear* later = empty.Add(2, D(5000), D(10));
    EXPECT_EQ(later->BalancePercentChange(), Money::fromUnits(-1));
    EXPECT_DOUBLE_EQ(later->PayoutPercentChange(), -1);
    EXPECT_EQ(later->BalanceDollarChange(), D(-5000));
}
