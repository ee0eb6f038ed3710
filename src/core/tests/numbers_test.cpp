// Tolerant comparisons and the small arithmetic helpers.
#include "core/numbers.h"

#include "core/money.h"

#include <gtest/gtest.h>

using namespace qarn::core;

TEST(Numbers, ToleranceLiesJustBelowOneTenThousandth)
{
    struct Case {
        double a, b;
        bool differ;
    } cases[] = {
        {1.0, 1.0001, true},
        {1.0, 1.00009, false},
        {-2.0, -2.0002, true},
        {0.0, 0.0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatsDiffer(c.a, c.b), c.differ) << c.a << " " << c.b;
        EXPECT_EQ(FloatsEqual(c.a, c.b), !c.differ);
    }
    EXPECT_TRUE(CurrencyDiffers(Money::fromDouble(10.00), Money::fromDouble(10.01)));
    EXPECT_FALSE(CurrencyDiffers(Money::fromDouble(10.0), Money::fromDouble(10.009)));
}

TEST(Numbers, MoneyRoundsTiesToTheEvenCent)
{
    struct Case {
        double in, out;
    } cases[] = {
        {0.125, 0.12}, {0.375, 0.38}, {-0.375, -0.38}, {2.675, 2.67}, {1.005, 1.0}, {0.0, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MoneyRound(c.in), c.out) << c.in;
}

TEST(Numbers, ArithmeticHelpers)
{
    EXPECT_DOUBLE_EQ(MinFloat(1.5, 2.0), 1.5);
    EXPECT_DOUBLE_EQ(MaxFloat(1.5, 2.0), 2.0);
    EXPECT_EQ(MinInteger(-3, 2), -3);
    EXPECT_EQ(MaxInteger(-3, 2), 2);
    EXPECT_NEAR(DeAnnualizeReturn(12.0, 12), 0.00948879293, 1e-10);
    EXPECT_DOUBLE_EQ(DeAnnualizeReturn(6.0, 0), 0.06);
    // d = 3/12 <= m = 6/12 gives value x (m - d); otherwise value x (m + 1 - d).
    EXPECT_DOUBLE_EQ(ProrateByMonths(3, 12, 6, 100.0), 25.0);
    EXPECT_DOUBLE_EQ(ProrateByMonths(9, 12, 6, 100.0), 75.0);
    EXPECT_TRUE(IntegerInArray(3, {1, 2, 3}));
    EXPECT_FALSE(IntegerInArray(4, {1, 2, 3}));
    EXPECT_TRUE(NotOne(0));
    EXPECT_FALSE(NotOne(1));
}

TEST(Numbers, BilinearInterpolation)
{
    struct Case {
        double fx, fy, expected;
    } cases[] = {
        {0, 0, 10}, {-1, -1, 10}, {0.5, 0, 15}, {0, 0.5, 20}, {0.5, 0.5, 27.5}, {1, 1, 50},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(BilinearInterpolate(c.fx, c.fy, 10, 30, 20, 50), c.expected) << c.fx << "," << c.fy;
}
