// Life expectancy by age method, by chosen method and by survival percentile.
#include "engine/life_expectancy.h"

#include "core/errors.h"
#include "engine/irs_life_tables.h"

#include <gtest/gtest.h>

using namespace qarn::engine;

TEST(LifeExpectancy, AgeMethodsPickTheRow)
{
    TLifeExpectancyValues v;
    const struct {
        TAgeMethod method;
        float age;
        float expected;
    } cases[] = {
        {TAgeMethod::amTruncateAge, 72.9f, 17.2f}, {TAgeMethod::amRoundAge, 72.9f, 16.4f},    {TAgeMethod::amInterpolateAge, 72.9f, 16.48f},
        {TAgeMethod::amTruncateAge, 73.0f, 16.4f}, {TAgeMethod::amRoundAge, 73.0f, 16.4f},    {TAgeMethod::amInterpolateAge, 73.0f, 16.4f},
        {TAgeMethod::amRoundAge, 72.5f, 17.2f},    {TAgeMethod::amTruncateAge, 65.0f, 22.9f}, {TAgeMethod::amTruncateAge, 130.0f, 1.0f},
    };
    for (const auto& c : cases) {
        v.SetAgeMethod(c.method);
        EXPECT_FLOAT_EQ(v.GetLifeExpectancy(c.age), c.expected) << static_cast<int>(c.method) << " " << c.age;
    }
}

TEST(LifeExpectancy, CalcLifeExpectYearsByMethod)
{
    EXPECT_DOUBLE_EQ(TLifeExpectancyValues::CalcLifeExpectYears(TLifeExpectMethod::lemAge, 66, 60, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(TLifeExpectancyValues::CalcLifeExpectYears(TLifeExpectMethod::lemAge, 60, 85, 0, 0), 25.0);
    EXPECT_NEAR(TLifeExpectancyValues::CalcLifeExpectYears(TLifeExpectMethod::lemIRSTables, 65, 0, 0, 0), 22.9, 1e-5);
    EXPECT_NEAR(TLifeExpectancyValues::CalcLifeExpectYears(TLifeExpectMethod::lemIRSTablesPlusYears, 65, 0, 3, 0), 25.9, 1e-5);
    EXPECT_NEAR(TLifeExpectancyValues::CalcLifeExpectAge(TLifeExpectMethod::lemIRSTables, 65, 0, 0, 0), 87.9, 1e-5);
    const double half = TLifeExpectancyValues::CalcLifeExpectYears(TLifeExpectMethod::lemPercentile, 65, 0, 0, 50);
    EXPECT_GT(half, 15.0);
    EXPECT_LT(half, 25.0);
    try {
        TLifeExpectancyValues::CalcLifeExpectYears(static_cast<TLifeExpectMethod>(9), 65, 0, 0, 0);
        FAIL();
    } catch (const qarn::core::EQARNError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("undefined life expectancy method: 9"));
    }
}

TEST(LifeExpectancy, SurvivalFunctions)
{
    EXPECT_DOUBLE_EQ(TLifeExpectancyValues::GetLifeExpectAgeOnProbability(65.3, 0), 65.3);
    EXPECT_DOUBLE_EQ(TLifeExpectancyValues::GetLifeExpectAgeOnProbability(65, 0), 65.0);
    const double all = TLifeExpectancyValues::GetLifeExpectAgeOnProbability(65, 1);
    EXPECT_GT(all, 120.0);
    EXPECT_LT(all, 121.5);
    EXPECT_DOUBLE_EQ(TLifeExpectancyValues::GetLifeExpectAgeOnProbability(125, 0.5), 125.0);
    EXPECT_NEAR(TLifeExpectancyValues::GetProbabilityOfLifeExpect(65.5, 65.8), 0.3 * 0.0137105, 1e-12);
    EXPECT_DOUBLE_EQ(TLifeExpectancyValues::GetProbabilityOfLifeExpect(70, 70), 1.0);
}

TEST(LifeExpectancy, ProbabilityAndAgeAreInverse)
{
    for (double c : {40.0, 62.25, 65.5, 80.0, 95.7})
        for (double p : {0.1, 0.25, 0.5, 0.75, 0.9}) {
            const double age = TLifeExpectancyValues::GetLifeExpectAgeOnProbability(c, p);
            EXPECT_NEAR(TLifeExpectancyValues::GetProbabilityOfLifeExpect(c, age), p, 2e-4) << c << " " << p;
        }
}
