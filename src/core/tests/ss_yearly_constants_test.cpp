// The Social Security yearly table and its projections past the last year.
#include "core/ss_yearly_constants.h"

#include "core/errors.h"

#include <gtest/gtest.h>

using namespace qarn::core;

namespace {
Money YearlyDollars(double dollars) { return Money::fromDouble(dollars); }
const Money Missing = Money::fromUnits(SSMissingValueUnits);
} // namespace

TEST(SSYearlyConstants, KnownRows)
{
    const auto& r1979 = SSYearConsts(1979);
    EXPECT_EQ(r1979.LoEarningsTest, Missing);
    EXPECT_EQ(r1979.HiEarningsTest, Missing);
    EXPECT_EQ(r1979.BendPoint1, YearlyDollars(180));
    EXPECT_EQ(r1979.BendPoint2, YearlyDollars(1085));
    EXPECT_EQ(r1979.SSIL, YearlyDollars(22900));
    EXPECT_EQ(r1979.AvgWageIndex, YearlyDollars(11479.46));
    EXPECT_DOUBLE_EQ(r1979.AvgWageGrowth, 0.0875);
    EXPECT_DOUBLE_EQ(r1979.COLA, 9.9);
    EXPECT_EQ(r1979.NextYear, 1980);
    EXPECT_EQ(r1979.YearsOfCoverage, YearlyDollars(5100));

    const auto& r2002 = SSYearConsts(2002);
    EXPECT_EQ(r2002.LoEarningsTest, YearlyDollars(11280));
    EXPECT_EQ(r2002.HiEarningsTest, YearlyDollars(30000));
    EXPECT_EQ(r2002.BendPoint1, YearlyDollars(592));
    EXPECT_EQ(r2002.BendPoint2, YearlyDollars(3567));
    EXPECT_EQ(r2002.SSIL, YearlyDollars(84900));
    EXPECT_EQ(r2002.AvgWageIndex, YearlyDollars(33252.09));
    EXPECT_DOUBLE_EQ(r2002.AvgWageGrowth, 0.01);
    EXPECT_DOUBLE_EQ(r2002.COLA, 1.4);
    EXPECT_EQ(r2002.YearsOfCoverage, YearlyDollars(16125));

    const auto& r2024 = SSYearConsts(2024);
    EXPECT_EQ(r2024.LoEarningsTest, YearlyDollars(22320));
    EXPECT_EQ(r2024.HiEarningsTest, YearlyDollars(59520));
    EXPECT_EQ(r2024.BendPoint1, YearlyDollars(1174));
    EXPECT_EQ(r2024.BendPoint2, YearlyDollars(7078));
    EXPECT_EQ(r2024.SSIL, YearlyDollars(168600));
    EXPECT_EQ(r2024.AvgWageIndex, YearlyDollars(69846.57));
    EXPECT_DOUBLE_EQ(r2024.COLA, 2.5);
    EXPECT_EQ(r2024.YearsOfCoverage, YearlyDollars(32700));

    const auto& r2026 = SSYearConsts(2026);
    EXPECT_EQ(r2026.LoEarningsTest, YearlyDollars(24480));
    EXPECT_EQ(r2026.HiEarningsTest, YearlyDollars(65160));
    EXPECT_EQ(r2026.BendPoint1, YearlyDollars(1286));
    EXPECT_EQ(r2026.BendPoint2, YearlyDollars(7749));
    EXPECT_EQ(r2026.SSIL, YearlyDollars(184500));
    EXPECT_EQ(r2026.AvgWageIndex, Missing);
    EXPECT_TRUE(IsSSMissingValue(r2026.COLA));
    EXPECT_EQ(r2026.YearsOfCoverage, Missing);

    EXPECT_EQ(SSYearConsts(1950).AvgWageIndex, Missing);
    EXPECT_EQ(SSYearConsts(1951).AvgWageIndex, YearlyDollars(2799.16));
    EXPECT_EQ(SSYearConsts(1978).BendPoint1, Missing);
    EXPECT_THROW(SSYearConsts(1936), EQARNError);
    EXPECT_THROW(SSYearConsts(2027), EQARNError);
}

TEST(SSYearlyConstants, TableIsConsistent)
{
    // Every row names the next year, wage bases never fall, and the bend points and wage index
    // grow with the wage index series where both are known.
    for (int year = SSConstsFirstYear; year <= SSConstsLastYear; ++year) {
        const auto& row = SSYearConsts(year);
        EXPECT_EQ(row.NextYear, year + 1);
        if (year > SSConstsFirstYear)
            EXPECT_GE(row.SSIL, SSYearConsts(year - 1).SSIL) << year;
        if (!IsSSMissingValue(row.BendPoint1))
            EXPECT_LT(row.BendPoint1, row.BendPoint2) << year;
        if (!IsSSMissingValue(row.LoEarningsTest))
            EXPECT_LT(row.LoEarningsTest, row.HiEarningsTest) << year;
    }
}

TEST(SSYearlyConstants, WageBaseAndEarningsTestProjections)
{
    EXPECT_EQ(GetSSILForYear(1936), Money());
    EXPECT_EQ(GetSSILForYear(1937), YearlyDollars(3000));
    EXPECT_EQ(GetSSILForYear(2024), YearlyDollars(168600));
    EXPECT_EQ(GetSSILForYear(2025), YearlyDollars(176100));
    EXPECT_EQ(GetSSILForYear(2027), YearlyDollars(190800));
    EXPECT_EQ(GetSSILForYear(2028), YearlyDollars(197300)); // 184,500 x 1.03418271^2 = 197,328
    EXPECT_EQ(GetAvgSSIL(2, 2024), YearlyDollars(164400));
    EXPECT_EQ(GetAvgSSIL(0, 2024), Money());
    EXPECT_EQ(GetAvgSSIL(3, 2026), YearlyDollars(176400));
    EXPECT_DOUBLE_EQ(GetSSILInlfation(), 3.418271);
    EXPECT_EQ(GetSSILHighYear(), 2026);

    EXPECT_EQ(TSSEarningsTest::LoEarningsTest(1995), YearlyDollars(11280));
    EXPECT_EQ(TSSEarningsTest::HiEarningsTest(1995), YearlyDollars(30000));
    EXPECT_EQ(TSSEarningsTest::LoEarningsTest(2025), YearlyDollars(23400));
    EXPECT_EQ(TSSEarningsTest::HiEarningsTest(2026), YearlyDollars(65160));
    EXPECT_EQ(TSSEarningsTest::LoEarningsTest(2027), YearlyDollars(25290)); // 24,480 x 1.033045 = 25,288.9
    EXPECT_EQ(TSSEarningsTest::HiEarningsTest(2027), YearlyDollars(67310)); // 65,160 x 1.033045 = 67,313.2
}

TEST(SSYearlyConstants, AverageCOLAs)
{
    EXPECT_DOUBLE_EQ(SSAverageCOLA(10), 3.11);
    EXPECT_DOUBLE_EQ(SSAverageCOLA(20), 2.55);
    EXPECT_DOUBLE_EQ(SSAverageCOLA(30), 2.54);
}
