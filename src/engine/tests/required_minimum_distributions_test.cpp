// Required minimum distributions: start ages, one-year divisors and the yearly projection.
#include "engine/required_minimum_distributions.h"

#include "core/clock.h"
#include "core/errors.h"
#include "core/money_literal.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using qarn::core::EncodeDate;
using qarn::core::FixedClock;
using qarn::core::Money;

namespace {
using qarn::core::M;
}

TEST(RMDStartAge, FollowsTheSecureActBirthYearRule)
{
    const struct {
        int year;
        int age;
    } cases[] = {{1940, 72}, {1949, 72}, {1950, 72}, {1951, 73}, {1958, 73}, {1959, 73}, {1960, 75}, {1975, 75}};
    for (const auto& c : cases)
        EXPECT_EQ(GetRMDStartAge(c.year), c.age) << c.year;
    EXPECT_TRUE(RMDRequiredAtAge(1950, 72));
    EXPECT_FALSE(RMDRequiredAtAge(1951, 72.9));
    EXPECT_TRUE(RMDRequiredAtAge(1959, 73));
    EXPECT_FALSE(RMDRequiredAtAge(1960, 74.9));
    EXPECT_TRUE(RMDRequiredAtAge(1960, 75));
}

TEST(RMDCalcClass, QuickCalcUsesTheUniformTable)
{
    TRMDCalcClass calc;
    EXPECT_EQ(calc.QuickCalcRMD(1950, 75, M(100000)), M(4065.04));
    EXPECT_DOUBLE_EQ(calc.IRSTableFactor(), 24.6);
    // Hand-worked: age 80, 250,000 / 20.2 = 12,376.24 (Uniform Lifetime Table, 2022).
    EXPECT_EQ(calc.QuickCalcRMD(1946, 80.3, M(250000)), M(12376.24));
    EXPECT_EQ(calc.QuickCalcRMD(1960, 73, M(100000)), Money());
    EXPECT_EQ(calc.ErrorMsg(), QStringLiteral("Age (73.00) does not require distribution"));
    EXPECT_EQ(calc.QuickCalcRMD(1930, 124, M(10000)), M(5000.00));
}

TEST(RMDCalcClass, SpouseMoreThanTenYearsYoungerUsesTheLargerJointDivisor)
{
    TRMDCalcClass calc;
    calc.SetBirthYear(1950);
    calc.SetAge(75);
    calc.SetAccountValue(M(100000));
    calc.SetHasBene(true);
    calc.SetBeneIsSpouse(true);
    calc.SetBenesEOYAge(60);
    EXPECT_DOUBLE_EQ(calc.IRSTableFactor(), 28.3);
    EXPECT_EQ(calc.MinimumDistribution(), M(3533.57));
    calc.SetBenesEOYAge(66);
    EXPECT_DOUBLE_EQ(calc.IRSTableFactor(), 24.6);
    calc.SetAge(75);
    calc.SetBenesEOYAge(20);
    EXPECT_EQ(calc.MinimumDistribution(), Money());
    EXPECT_EQ(calc.ErrorMsg(), QStringLiteral("Beneficiary's Age below table range. [Age: 20]"));
}

TEST(RMDCalcClass, PreEightySevenBalanceOf403bWaitsUntil75)
{
    TRMDCalcClass calc;
    calc.SetBirthYear(1950);
    calc.SetIs403bAct(true);
    calc.SetDec311986Balance(M(30000));
    calc.SetAccountValue(M(100000));
    calc.SetAge(74);
    EXPECT_EQ(calc.MinimumDistribution(), M(2745.10)); // 70,000 / 25.5
    calc.SetAge(75);
    EXPECT_EQ(calc.MinimumDistribution(), M(4065.04));
}

TEST(RMDCalcClass, NonSpouseBeneficiaryUsesSingleLife)
{
    TRMDCalcClass calc;
    calc.SetIsBene(true);
    calc.SetAge(49);
    calc.SetAccountValue(M(100000));
    EXPECT_DOUBLE_EQ(calc.IRSTableFactor(), 37.1);
}

TEST(RMDCalcClass, InheritedAccounts)
{
    double divisor = 0;
    EXPECT_EQ(TRMDCalcClass::QuickCalcInheritedRMD(1970, 2018, 2025, M(100000), divisor), M(3215.43));
    EXPECT_DOUBLE_EQ(divisor, 31.1);
    // Ten-year rule: empty by 31 December of the tenth year after the year of death (IRC
    // 401(a)(9)(H)(i)): 2031 for a death in 2021.
    EXPECT_EQ(TRMDCalcClass::QuickCalcInheritedRMD(1970, 2021, 2029, M(100000)), Money());
    EXPECT_EQ(TRMDCalcClass::QuickCalcInheritedRMD(1970, 2021, 2030, M(100000)), Money());
    EXPECT_EQ(TRMDCalcClass::QuickCalcInheritedRMD(1970, 2021, 2031, M(100000)), M(100000));
    // Far past the stretch period the divisor stops at 1.
    EXPECT_EQ(TRMDCalcClass::QuickCalcInheritedRMD(1930, 2000, 2019, M(500)), M(500));
}

class RMDAccountTest : public ::testing::Test {
protected:
    FixedClock clock{EncodeDate(2026, 3, 1)};
    TRMDAccount act;
    void SetUp() override
    {
        act.SetClientsDOB(EncodeDate(1950, 6, 15));
        act.SetAccountValue(M(100000));
        act.SetRateOfReturn(5);
        act.SetRetireAge(65);
    }
};

TEST_F(RMDAccountTest, ProjectsUniformTableDistributions)
{
    EXPECT_NEAR(act.ClientsEOYAge(), 76.0 + 15.0 / 181 * 0.5 + 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(act.ClientsLifeExpect(), 14.1);
    ASSERT_EQ(act.YearCount(), 15);
    const TRMDYear& y1 = act.Year(0);
    EXPECT_EQ(y1.Year, 2026);
    EXPECT_DOUBLE_EQ(y1.RMDFactor, 23.7);
    EXPECT_EQ(y1.StdRMD.BOYValue, M(100000));
    EXPECT_EQ(y1.StdRMD.RMD, M(4219.41));
    EXPECT_EQ(y1.StdRMD.InterestEarned, M(5000));
    EXPECT_EQ(y1.StdRMD.EOYValue, M(100780.59));
    const TRMDYear& y2 = act.Year(1);
    EXPECT_DOUBLE_EQ(y2.RMDFactor, 22.9);
    EXPECT_EQ(y2.StdRMD.RMD, M(4400.90));
    EXPECT_EQ(act.Year(14).Year, 2040);
    EXPECT_THROW(act.BenesEOYAge(), qarn::core::EQARNError);
}

TEST_F(RMDAccountTest, BeginningOfYearDistributionComesOffFirst)
{
    act.SetDistributionTime(TRMDDistributionTime::rmddtBOY);
    ASSERT_GT(act.YearCount(), 0);
    EXPECT_EQ(act.Year(0).StdRMD.BOYValue, M(100000 - 4219.41));
    EXPECT_EQ(act.Year(0).StdRMD.EOYValue, M(100569.62)); // 95,780.59 x 1.05 to the cent
}

TEST_F(RMDAccountTest, LifeExpectancyDecidesTheNumberOfYears)
{
    act.SetClientsLifeExpect(0.4);
    EXPECT_FALSE(act.CalcClientsLifeExpect());
    EXPECT_EQ(act.YearCount(), 1);
    act.SetClientsLifeExpect(0);
    EXPECT_EQ(act.YearCount(), 0);
}

TEST_F(RMDAccountTest, DepositsRunUntilTheStartAge)
{
    FixedClock young{EncodeDate(2026, 3, 1)};
    act.SetClientsDOB(EncodeDate(1960, 1, 1)); // 66.5 at the end of 2026, RMDs from 75
    act.SetDepPerYear(1);
    act.SetDepValue(M(1000));
    act.SetDepIncreaseMethod(TIncreaseMethod::imDollar);
    act.SetDepIncreaseValue(100);
    ASSERT_GT(act.YearCount(), 10);
    EXPECT_EQ(act.Year(0).Deposit, M(1000));
    EXPECT_EQ(act.Year(0).RMDFactor, 0.0);
    EXPECT_EQ(act.Year(0).StdRMD.EOYValue, M((100000 + 1000) * 1.05));
    EXPECT_EQ(act.Year(1).Deposit, M(1100));
    EXPECT_GT(act.Year(8).Deposit, Money()); // 74.5: still depositing
    EXPECT_GT(act.Year(9).RMDFactor, 0.0);   // 75.5: distributions start, deposits stop
    EXPECT_EQ(act.Year(9).Deposit, Money());
}

// A beneficiary other than the spouse who is not more than ten years younger than the owner keeps
// the life-expectancy stretch (IRC 401(a)(9)(E)(ii)(V)): the single-life divisor of the first
// year after the death, less one each year.
TEST_F(RMDAccountTest, NonSpouseBeneficiaryContinuesWithReduceByOne)
{
    act.SetHasBene(true);
    act.SetBeneIsSpouse(false);
    act.SetBenesDOB(EncodeDate(1958, 6, 15)); // eight years younger
    act.SetShowBeneDist(true);
    const int count = act.YearCount();
    ASSERT_GT(count, 16);
    int i = 0;
    while (i < count && act.Year(i).ClientAge != -1)
        ++i;
    ASSERT_LT(i + 1, count);
    const TRMDYear& first = act.Year(i);
    EXPECT_EQ(first.ClientBene, TClientBene::cbClient);
    EXPECT_DOUBLE_EQ(first.RMDFactor, 8.7); // single life at 84, the beneficiary's age that year
    const TRMDYear& second = act.Year(i + 1);
    EXPECT_DOUBLE_EQ(second.RMDFactor, first.RMDFactor - 1);
    EXPECT_EQ(second.StdRMD.RMD, Money::fromDouble(qarn::core::MoneyRound(second.StdRMD.BOYValue.toDouble() / second.RMDFactor)));
}

// For a death from 2020 a beneficiary other than the spouse who is more than ten years younger than
// the owner empties the account by 31 December of the tenth year after the death (IRC
// 401(a)(9)(H)(i)); when the owner died on or after the required beginning date, each of years 1 to
// 9 also has its RMD (IRC 401(a)(9)(B)(i); Treas. Reg. 1.401(a)(9)-5(d)): the single-life divisor
// of the beneficiary's age in the year after the death, less one each year. The owner here dies in
// 2027; a beneficiary thirty years younger takes the rest in 2037 and nothing is left at its end.
TEST_F(RMDAccountTest, YoungerBeneficiaryEmptiesTheAccountInTenYears)
{
    const struct {
        const char* how;
        qarn::core::DateTime ownersDOB, benesDOB;
        bool tenYear, yearlyRMDs;
    } cases[] = {
        {"thirty years younger, owner past the beginning date", EncodeDate(1950, 6, 15), EncodeDate(1980, 6, 15), true, true},
        {"ten years and a day younger", EncodeDate(1950, 6, 15), EncodeDate(1960, 6, 16), true, true},
        {"exactly ten years younger: the stretch", EncodeDate(1950, 6, 15), EncodeDate(1960, 6, 15), false, true},
        {"owner before the beginning date (75 in 2035)", EncodeDate(1960, 6, 15), EncodeDate(1990, 6, 15), true, false},
    };
    for (const auto& c : cases) {
        act.SetClientsDOB(c.ownersDOB);
        act.SetClientsLifeExpect(1); // dies at the end of 2027
        act.SetHasBene(true);
        act.SetBeneIsSpouse(false);
        act.SetBenesDOB(c.benesDOB);
        act.SetShowBeneDist(true);
        const int count = act.YearCount();
        ASSERT_GT(count, 2) << c.how;
        EXPECT_EQ(act.Year(1).Year, 2027) << c.how;
        EXPECT_GT(act.Year(1).ClientAge, 0) << c.how;
        if (!c.tenYear) {
            EXPECT_GT(count, 12) << c.how;
            EXPECT_GT(act.Year(11).StdRMD.EOYValue, Money()) << c.how;
            continue;
        }
        ASSERT_EQ(count, 12) << c.how; // 2026 to 2037
        const TRMDYear& last = act.Year(11);
        EXPECT_EQ(last.Year, 2037) << c.how;
        EXPECT_EQ(last.StdRMD.EOYValue, Money()) << c.how;
        EXPECT_EQ(last.StdRMD.RMD, last.StdRMD.BOYValue + last.StdRMD.InterestEarned) << c.how;
        const int birthYear = qarn::core::YearOf(c.benesDOB);
        for (int i = 2; i < 11; ++i) {
            const TRMDYear& y = act.Year(i);
            EXPECT_EQ(y.ClientAge, -1) << c.how;
            if (c.yearlyRMDs) {
                EXPECT_DOUBLE_EQ(y.RMDFactor, TRMDCalcClass::TenYearAnnualDivisor(birthYear, 2027, y.Year)) << c.how;
                EXPECT_GT(y.StdRMD.RMD, Money()) << c.how;
            } else {
                EXPECT_EQ(y.StdRMD.RMD, Money()) << c.how;
            }
        }
    }
    // The divisor of the yearly RMDs: single life at 48 (38.1 in the 2022 table, the beneficiary's
    // age in 2028) for 2028, less one a year; none in the tenth year, which takes the rest.
    EXPECT_DOUBLE_EQ(TRMDCalcClass::TenYearAnnualDivisor(1980, 2027, 2028), 38.1);
    EXPECT_DOUBLE_EQ(TRMDCalcClass::TenYearAnnualDivisor(1980, 2027, 2036), 30.1);
    EXPECT_DOUBLE_EQ(TRMDCalcClass::TenYearAnnualDivisor(1980, 2027, 2037), 0);
}
