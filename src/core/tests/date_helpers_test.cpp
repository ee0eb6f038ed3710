// 30/360 ages, fractional-year dates, retirement dates, month counts and month/year ends.
#include "core/date_helpers.h"

#include "core/clock.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace qarn::core;

namespace {
DateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }
} // namespace

TEST(DateHelpers, Day30)
{
    struct Case {
        int y, m, d, day30;
    } cases[] = {
        {2001, 1, 31, 30}, {2001, 2, 28, 30}, {2000, 2, 28, 28}, {2000, 2, 29, 30}, {2001, 4, 30, 30}, {2001, 3, 15, 15},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Day30(c.y, c.m, c.d), c.day30) << c.y << "-" << c.m << "-" << c.d;
}

TEST(DateHelpers, AgesOnThe30360Basis)
{
    struct Case {
        DateTime start, end;
        double age;
    } cases[] = {
        {D(1960, 3, 15), D(2025, 3, 15), 65.0},          {D(2025, 3, 15), D(1960, 3, 15), 65.0},
        {D(2000, 1, 31), D(2001, 2, 28), 390.0 / 360.0}, {D(1960, 2, 29), D(2025, 2, 28), 65.0},
        {D(2000, 1, 15), D(2000, 7, 1), 166.0 / 360.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CalculateAge(c.start, c.end), c.age) << DateToInvariantString(c.start).toStdString();
    EXPECT_DOUBLE_EQ(CalculateAge(D(1960, 3, 15) + 0.75, D(2025, 3, 15)), 65.0); // time ignored
    EXPECT_DOUBLE_EQ(CalculateYears(D(2000, 1, 1), D(2000, 12, 31)), 1.0);
    EXPECT_DOUBLE_EQ(CalculateYOSYears(D(2000, 1, 1), D(2010, 6, 30)), 10.5);
    EXPECT_EQ(CompletedYearsBetween(D(1960, 3, 15), D(2025, 3, 14)), 64);
    EXPECT_EQ(CompletedYearsBetween(D(1960, 3, 15), D(2025, 3, 15)), 65);
    EXPECT_EQ(CompletedYearsBetweenInclusive(D(1960, 3, 15), D(2025, 3, 14)), 65);
}

TEST(DateHelpers, CalculateDateAddsFractionalYears)
{
    struct Case {
        DateTime start;
        double years;
        DateTime result;
    } cases[] = {
        {D(2000, 1, 31), 1.0, D(2001, 1, 31)}, {D(2000, 2, 29), 1.0, D(2001, 2, 28)},
        {D(2001, 1, 1), 0.5, D(2001, 7, 2)},   // 0.5 x 365 = 182.5, ties to even: 182
        {D(2001, 12, 1), 0.5, D(2002, 6, 1)},  // past the year end: rest 30, then trunc(365 x (0.5 - 30/365))
        {D(2001, 7, 1), -0.25, D(2001, 4, 1)}, // back 91 days (0.25 x 365 = 91.25)
        {D(2001, 2, 1), -0.5, D(2000, 8, 2)},  // before the year start: 31 Dec 2000 - round(366 x (0.5 - 32/365))
        {D(2001, 3, 10), 0.0, D(2001, 3, 10)}, {D(2001, 3, 10), -2.0, D(1999, 3, 10)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalculateDate(c.start, c.years), c.result) << DateToInvariantString(c.start).toStdString() << " + " << c.years << " gave "
                                                             << DateToInvariantString(CalculateDate(c.start, c.years)).toStdString();
}

TEST(DateHelpers, RetirementDatesAndBack)
{
    EXPECT_EQ(CalculateDateOfRetire(D(1960, 3, 15), 65, 3), D(2025, 3, 31));
    EXPECT_EQ(CalculateDateOfRetire(D(1960, 3, 15), 65, 2), D(2026, 2, 28));
    struct Case {
        DateTime dob, retire;
        int age, month;
    } cases[] = {
        {D(1960, 3, 15), D(2025, 3, 31), 65, 3},
        {D(1960, 3, 15), D(2026, 2, 28), 65, 2},
        {D(1960, 11, 1), D(2026, 1, 1), 65, 1},
        {D(1960, 3, 15), D(2025, 9, 15), 65, 9},
    };
    for (const auto& c : cases) {
        int age = 0, month = 0;
        GetRetireAgeFromDates(c.dob, c.retire, age, month);
        EXPECT_EQ(age, c.age) << DateToInvariantString(c.retire).toStdString();
        EXPECT_EQ(month, c.month) << DateToInvariantString(c.retire).toStdString();
    }
    EXPECT_EQ(AddFifteenYears(D(2000, 2, 29)), D(2015, 2, 28));
}

TEST(DateHelpers, ProjectionLimitReadsTheClock)
{
    FixedClock clock(D(2025, 6, 15));
    EXPECT_EQ(LimitProjectionDate(D(2020, 1, 1), D(2100, 1, 1)), D(2026, 6, 15));
    EXPECT_EQ(LimitProjectionDate(D(1930, 1, 1), D(2100, 1, 1)), D(2020, 1, 1));
    EXPECT_EQ(LimitProjectionDate(D(2020, 1, 1), D(2024, 1, 1)), D(2024, 1, 1));
    EXPECT_EQ(EndOfThisYear(), D(2025, 12, 31));
    EXPECT_EQ(DaysInThisYear(), 365);
}

TEST(DateHelpers, CountsOfMonthsAndDays)
{
    EXPECT_EQ(GetMonthCountInclusive(D(2025, 1, 15), D(2025, 3, 20)), 3);
    EXPECT_EQ(GetMonthCountInclusive(D(2025, 1, 20), D(2025, 3, 15)), 2);
    EXPECT_EQ(CountMonthsBetween(D(2024, 11, 30), D(2025, 2, 1)), 3);
    EXPECT_EQ(GetMonthCount(D(2025, 2, 1), D(2024, 11, 30)), -3);
    struct Case {
        DateTime start, end;
        int month, day, count;
    } doy[] = {
        {D(2020, 1, 1), D(2024, 12, 31), 7, 1, 5}, {D(2020, 8, 1), D(2024, 12, 31), 7, 1, 4}, {D(2020, 8, 1), D(2024, 6, 30), 7, 1, 3},
        {D(2020, 7, 1), D(2024, 7, 1), 7, 1, 5},   {D(2020, 7, 2), D(2020, 12, 1), 7, 1, 0},
    };
    for (const auto& c : doy)
        EXPECT_EQ(CountDOYBetween(c.start, c.end, c.month, c.day), c.count);
    EXPECT_EQ(DayOfYearFromTable(3, 1, true), 61);
    EXPECT_EQ(DayOfYearFromTable(3, 1, false), 60);
}

TEST(DateHelpers, MonthAndYearEnds)
{
    EXPECT_EQ(LastDayOfMonth(D(2024, 2, 10)), D(2024, 2, 29));
    EXPECT_EQ(LastDayOfMonthNumber(D(2024, 2, 10)), D(2024, 2, 29).dayNumber());
    EXPECT_EQ(DaysInMonthOf(D(2023, 2, 10)), 28);
    EXPECT_EQ(FirstDayOfMonth(D(2024, 2, 10)), D(2024, 2, 1));
    EXPECT_EQ(FirstDayOfNextMonth(D(2024, 12, 10)), D(2025, 1, 1));
    EXPECT_EQ(PrevMonthLastDay(D(2024, 3, 10)), D(2024, 2, 29));
    EXPECT_EQ(StepBackMonthEnds(3, D(2024, 3, 10)), D(2023, 12, 31));
    EXPECT_EQ(NextMonthLastDay(D(2024, 11, 10)), D(2024, 12, 31));
    EXPECT_EQ(NextMonthLastDay(D(2024, 11, 10), 3), D(2025, 2, 28));
    EXPECT_EQ(NextMonthLastDay(D(2024, 11, 10), 0), D(2024, 11, 10));
    EXPECT_EQ(EndOfYearOf(D(2024, 3, 1)), D(2024, 12, 31));
    EXPECT_EQ(EndOfYearOfDate(D(2024, 3, 1)), D(2024, 12, 31));
    EXPECT_EQ(EndOfPriorYear(D(2024, 3, 1)), D(2023, 12, 31));
    EXPECT_TRUE(IsLastDayOfMonth(D(2024, 2, 29)));
    EXPECT_FALSE(IsLastDayOfMonth(D(2024, 2, 28)));
    EXPECT_TRUE(IsMonthEndDay(false, 2, 28));
    EXPECT_FALSE(IsMonthEndDay(true, 2, 28));
    EXPECT_TRUE(IsLeapYearOf(D(2000, 5, 5)));
    EXPECT_FALSE(IsLeapYearOf(D(1900, 5, 5)));
    EXPECT_EQ(DaysInYearOf(D(2024, 1, 1)), 366);
    EXPECT_TRUE(IsDateInValidRange(D(1920, 1, 1)));
    EXPECT_TRUE(IsDateInValidRange(D(2009, 1, 1)));
    EXPECT_FALSE(IsDateInValidRange(D(2009, 1, 2)));
    EXPECT_FALSE(IsDateInValidRange(D(1919, 12, 31)));
}

TEST(DateHelpers, YearsToEndOfYearByHalfYears)
{
    // 1 January 2025: n = 1, h = 181: (181 - 1) / 181 x 0.5 + 0.5.
    EXPECT_DOUBLE_EQ(YearsToEndOfYear(2025, D(2025, 1, 1)), 180.0 / 181.0 * 0.5 + 0.5);
    // 1 July 2024 (leap): n = 183, h = 182: (182 + 184 - 183) / 184 x 0.5.
    EXPECT_DOUBLE_EQ(YearsToEndOfYear(2026, D(2024, 7, 1)), 2.0 + 183.0 / 184.0 * 0.5);
    EXPECT_DOUBLE_EQ(YearsToEndOfYearOf(D(2024, 7, 1), D(2026, 3, 3)), 2.0 + 183.0 / 184.0 * 0.5);
}
