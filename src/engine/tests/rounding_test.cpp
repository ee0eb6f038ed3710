// Decimal rounding: ties go to the even digit on the decimal a value stands for, and the quick
// path for values far from a tie gives exactly what the decimal text gives.
#include "engine/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

using namespace qarn::engine;

namespace {

// The rounding on the 15-digit decimal text of the value, the rule itself.
double DecimalTextRound(double aValue, int aDecimals, bool aTruncate)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", aValue);
    const long double scale = std::pow(10.0L, aDecimals);
    const long double d = std::strtold(buf, nullptr) * scale;
    return static_cast<double>((aTruncate ? std::truncl(d) : std::rintl(d)) / scale);
}

} // namespace

TEST(Rounding, TiesGoToTheEvenDigitOfTheDecimal)
{
    struct Case {
        double value;
        int decimals;
        double rounded, truncated;
    } const cases[] = {
        {16.485, 2, 16.48, 16.48},
        {16.475, 2, 16.48, 16.47},
        {1.005, 2, 1.0, 1.0},
        {2.675, 2, 2.68, 2.67},
        {-2.675, 2, -2.68, -2.67},
        {0.125, 2, 0.12, 0.12},
        {16.4, 2, 16.4, 16.4},
        {1234.5678, 2, 1234.57, 1234.56},
        {0.5, 0, 0, 0},
        {1.5, 0, 2, 1},
        {2.5, 0, 2, 2},
        {1.99999, 4, 2.0, 1.9999},
        {12345.6789, -2, 12300, 12300},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(RoundTo(c.value, c.decimals), c.rounded) << c.value << " to " << c.decimals;
        EXPECT_DOUBLE_EQ(TruncTo(c.value, c.decimals), c.truncated) << c.value << " to " << c.decimals;
    }
}

TEST(Rounding, QuickPathGivesWhatTheDecimalTextGives)
{
    std::mt19937_64 rng(20261218);
    std::uniform_real_distribution<double> money(-2e6, 2e6), rate(0, 2);
    std::uniform_int_distribution<int> cents(-200000000, 200000000);
    for (int i = 0; i < 20000; ++i) {
        // Arbitrary amounts, rates, and amounts that sit on a half cent or a whole cent.
        const double values[] = {money(rng), rate(rng), (cents(rng) + 0.5) / 100.0, cents(rng) / 100.0, cents(rng) / 1000.0};
        for (double v : values)
            for (int decimals : {0, 2, 4}) {
                ASSERT_EQ(RoundTo(v, decimals), DecimalTextRound(v, decimals, false)) << v << " to " << decimals;
                ASSERT_EQ(TruncTo(v, decimals), DecimalTextRound(v, decimals, true)) << v << " to " << decimals;
            }
    }
}

// A solver probing far beyond any real amount (the interest calculator's bisection) gets the
// largest amount money holds, never a wrapped one; a value that is no number is no amount.
TEST(Rounding, AmountsBeyondWhatMoneyHoldsStayAtTheLargest)
{
    const qarn::core::Money most = qarn::core::Money::fromRaw(INT64_MAX / 100 * 100);
    EXPECT_EQ(Cents(1.0e20L), most);
    EXPECT_EQ(Cents(-1.0e20L), qarn::core::Money::fromRaw(-(INT64_MAX / 100 * 100)));
    EXPECT_EQ(Cents(std::nanl("")), qarn::core::Money());
}
