// The 72(t) methods in both directions.
#include "calculators/t72/seventy2t_calc.h"

#include "core/clock.h"
#include "core/money_literal.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qarn::calculators::t72;
using qarn::core::EncodeDate;
using qarn::core::FixedClock;
using qarn::core::Money;

namespace {
using qarn::core::M;
}

class Seventy2Test : public ::testing::Test {
protected:
    FixedClock clock{EncodeDate(2025, 4, 15)};
    TSeventy2Calc calc;
    void SetUp() override
    {
        calc.SetDOB(EncodeDate(1970, 7, 1));
        calc.SetDistAmount(M(100000));
        calc.SetIntRate(5);
    }
};

TEST_F(Seventy2Test, IncomeFromBalance)
{
    EXPECT_FLOAT_EQ(calc.LifeExpect(), 31.6f);
    EXPECT_EQ(calc.DistByLifeExpect(), M(3164.56));
    // Hand-worked amortization: 100,000 x 0.05 x 1.05^31.6 / (1.05^31.6 - 1).
    const double f = std::pow(1.05, 31.6);
    EXPECT_EQ(calc.DistAmortized(), Money::fromDouble(qarn::core::MoneyRound(100000 * 0.05 * f / (f - 1))));
    EXPECT_GT(calc.AnnuityRate(), 10.0);
    EXPECT_EQ(calc.DistAnnuitized(), Money::fromDouble(100000.0 / static_cast<float>(calc.AnnuityRate())));
}

TEST_F(Seventy2Test, ZeroRateFallsBackToLifeExpectancy)
{
    calc.SetIntRate(0);
    EXPECT_EQ(calc.DistAmortized(), calc.DistByLifeExpect());
    EXPECT_GT(calc.AnnuityRate(), 1.0);
    calc.SetCalcMethod(T72tCalcMethod::s2tcmCalcBalance);
    calc.SetIncomeRequired(10000);
    EXPECT_EQ(calc.DistAmortized(), M(316000));
    EXPECT_EQ(calc.DistByLifeExpect(), M(316000));
}

TEST(Seventy2LifeExpectancy, DivisorIsTheTablesOneDecimalFigure)
{
    // Age 56 in 2026: 30.6 years; as a single-precision number it is 30.6000004, a cent too much on $20,000.
    FixedClock clock{EncodeDate(2026, 12, 31)};
    TSeventy2Calc calc;
    calc.SetDOB(EncodeDate(1970, 7, 1));
    calc.SetIntRate(0);
    calc.SetCalcMethod(T72tCalcMethod::s2tcmCalcBalance);
    calc.SetIncomeRequired(20000);
    EXPECT_EQ(calc.DistByLifeExpect(), M(612000));
    EXPECT_EQ(calc.DistAmortized(), M(612000));
}

TEST_F(Seventy2Test, BalanceForIncome)
{
    calc.SetCalcMethod(T72tCalcMethod::s2tcmCalcBalance);
    calc.SetIncomeRequired(10000);
    const double pv = 10000 * (1 - std::pow(1.05, -31.6)) / 0.05;
    EXPECT_EQ(calc.DistAmortized(), Money::fromDouble(qarn::core::MoneyRound(pv)));
    EXPECT_EQ(calc.DistAnnuitized(), Money::fromDouble(qarn::core::MoneyRound(calc.AnnuityRate() * 10000)));
}

TEST_F(Seventy2Test, AgeLimitsOfTheAnnuityFactor)
{
    EXPECT_FLOAT_EQ(TSeventy2Calc::AnnuityFactor(115, 0.05), 1.0f);
    EXPECT_FLOAT_EQ(TSeventy2Calc::AnnuityFactor(116, 0.05), 0.0f);
    calc.SetDOB(EncodeDate(1900, 1, 1)); // 125 at the end of 2025
    EXPECT_FLOAT_EQ(calc.LifeExpect(), 1.0f);
    EXPECT_EQ(calc.DistAnnuitized(), Money());
    calc.SetDOB(EncodeDate(1910, 1, 1)); // 115
    EXPECT_EQ(calc.DistAnnuitized(), M(100000));
}

TEST_F(Seventy2Test, RecalculatesOnlyOnEffectiveChanges)
{
    int runs = 0;
    calc.OnCalculate = [&](TSeventy2Calc&) { ++runs; };
    calc.DistByLifeExpect();
    calc.DistAmortized();
    EXPECT_EQ(runs, 1);
    calc.SetActValue(M(5));
    calc.SetIncomeRequired(0.005);
    EXPECT_FALSE(calc.Changed());
    calc.SetIntRate(5.25);
    EXPECT_TRUE(calc.Changed());
}

TEST_F(Seventy2Test, RatesOfMinusHundredPercentGiveNoInfiniteValues)
{
    calc.SetIntRate(-100);
    calc.SetCalcMethod(T72tCalcMethod::s2tcmCalcBalance);
    calc.SetIncomeRequired(10000);
    EXPECT_EQ(calc.DistAmortized(), calc.DistByLifeExpect());
    EXPECT_EQ(calc.DistAnnuitized(), Money());
    calc.SetCalcMethod(T72tCalcMethod::s2tcmCalcIncome);
    EXPECT_EQ(calc.DistAmortized(), calc.DistByLifeExpect());
    EXPECT_EQ(calc.DistAnnuitized(), Money());
}
