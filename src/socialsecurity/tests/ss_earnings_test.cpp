// Earnings record: projected years, wage indexing and the AIME.
#include "socialsecurity/ss_earnings.h"

#include "socialsecurity/ss_person.h"
#include "support/ss_fixture.h"

#include <gtest/gtest.h>

using namespace qarn::socialsecurity;
using namespace qarn::socialsecurity::testing;
using qarn::core::FixedClock;

TEST(SSEarnings, ProjectsFromLastYearOnly)
{
    FixedClock clock(TestToday());
    TSSPerson person(TClientSpouse::csClient);
    person.SetDOB(D(1970, 5, 5));
    TSSAnnualEarnings& e = person.Earnings();
    e.SetCOLA(10);
    e.Add(2025, M(50000));
    EXPECT_EQ(e.CalcIncomeByYear(2026), M(55000));
    EXPECT_EQ(e.CalcIncomeByYear(2027), M(60500));
    e.EndYear = 2028;
    EXPECT_EQ(e.GetAnnualIncomeByYear(2028), M(66550));
    EXPECT_EQ(e.Count(), 1); // projected years are removed again
    EXPECT_EQ(e.IncomeByYear(2027), M(-1));

    TSSAnnualEarnings old(&person);
    old.SetCOLA(10);
    old.Add(2024, M(50000)); // before the previous year: no projection
    EXPECT_EQ(old.CalcIncomeByYear(2026), M(0));
    // Years stay sorted whatever order they are added in.
    old.Add(2010, M(1000));
    old.Add(2020, M(2000));
    EXPECT_EQ(old[0].Year, 2010);
    EXPECT_EQ(old.IndexByYear(2024), 2);
    EXPECT_EQ(old.LastIncomeItem()->Year, 2024);
    old.DeleteByYear(2024);
    EXPECT_EQ(old.LastIncomeItem()->Year, 2020);
}

TEST(SSEarnings, AverageIndexedMonthlyEarnings)
{
    FixedClock clock(TestToday());
    TSSPerson person(TClientSpouse::csClient);
    person.SetDOB(D(1950, 3, 10)); // indexing year 2010
    person.RetireAge = 70;
    person.RetireMonth = 12;
    TSSAnnualEarnings& e = person.Earnings();
    e.StartYear = 2000;
    e.EndYear = 2019;
    // 20 years of 50,000 from 2010 on (not indexed): a sum of 1,000,000 over 420 months.
    for (int y = 2000; y <= 2019; ++y)
        e.Add(y, M(y >= 2010 ? 50000 : 0));
    EXPECT_EQ(e.CalcAvgIndexedMonthlyEarnings(D(2019, 12, 31)), M(1190)); // 500,000 / 420
    for (int y = 2000; y <= 2009; ++y)
        e.Add(y, M(50000 * AvgWageForYear(y).toDouble() / 41673.83)); // indexes to 50,000
    EXPECT_EQ(e.CalcAvgIndexedMonthlyEarnings(D(2019, 12, 31)), M(2380));
    // Earnings above the year's maximum are capped before indexing.
    e.Add(2015, M(500000));
    const auto aime = e.CalcAvgIndexedMonthlyEarnings(D(2019, 12, 31));
    EXPECT_EQ(aime, M(std::floor((950000 + 118500 - 0.05) / 420)));
    EXPECT_EQ(e[0].Year, 2000); // sorted back by year afterwards
}

TEST(SSEarnings, RetirementYearIsProrated)
{
    FixedClock clock(TestToday());
    TSSPerson person(TClientSpouse::csClient);
    person.SetDOB(D(1960, 3, 10)); // indexing year 2020
    person.RetireAge = 63;
    person.RetireMonth = 6; // retires 30 June 2023
    TSSAnnualEarnings& e = person.Earnings();
    e.StartYear = 2020;
    e.EndYear = 2025;
    e.Add(2022, M(42000));
    e.Add(2023, M(84000));
    e.Add(2024, M(84000));                                             // after retirement: not counted
    EXPECT_EQ(e.CalcAvgIndexedMonthlyEarnings(D(2025, 1, 1)), M(200)); // (42,000 + 42,000) / 420
}

TEST(SSEarnings, WageIndexProjection)
{
    EXPECT_EQ(AvgWageForYear(2024), M(69846.57));
    EXPECT_EQ(AvgWageForYear(2025), M(std::nearbyint(69846.57 * 1.031986)));
    EXPECT_EQ(AvgWageForYear(1936), M(0));
}
