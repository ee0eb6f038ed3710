// Calendar helpers of the projection.
#include "core/date_helpers.h"

#include "core/clock.h"

#include <algorithm>
#include <cmath>

namespace qarn::core {

namespace {

constexpr int DaysPerMonth[2][13] = {
    {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};
constexpr int DaysBeforeMonth[2][13] = {
    {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
    {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335},
};

DateTime wholeDay(DateTime d) { return d.datePart(); }

int monthIndex(const YearMonthDay& ymd) { return ymd.year * 12 + ymd.month - 1; }

} // namespace

int Day30(int year, int month, int day)
{
    if (day == 31)
        return 30;
    if (month == 2) {
        if (day == 29)
            return 30;
        if (day == 28 && !IsLeapYear(year))
            return 30;
    }
    return day;
}

double CalculateAge(DateTime aStartDate, DateTime aEndDate)
{
    if (aStartDate > aEndDate)
        std::swap(aStartDate, aEndDate);
    const YearMonthDay s = DecodeDate(aStartDate);
    const YearMonthDay e = DecodeDate(aEndDate);
    if (s.month == e.month && s.day == e.day)
        return e.year - s.year;
    const int startSerial = s.year * 360 + s.month * 30 + Day30(s.year, s.month, s.day);
    const int endSerial = e.year * 360 + e.month * 30 + Day30(e.year, e.month, e.day);
    return (endSerial - startSerial) / 360.0;
}

double CalculateYears(DateTime aStartDate, DateTime aEndDate) { return CalculateAge(aStartDate, aEndDate + 1.0); }

int CompletedYearsBetween(DateTime start, DateTime end)
{
    const YearMonthDay s = DecodeDate(start);
    const YearMonthDay e = DecodeDate(end);
    int years = e.year - s.year;
    if (e.month < s.month || (e.month == s.month && e.day < s.day))
        --years;
    return years;
}

int CompletedYearsBetweenInclusive(DateTime start, DateTime end) { return CompletedYearsBetween(start, end + 1.0); }

DateTime CalculateDate(DateTime aStartDate, double aYears)
{
    const double whole = std::trunc(aYears);
    const double fraction = aYears - whole;
    const DateTime d = IncMonth(wholeDay(aStartDate), static_cast<int>(whole) * 12);
    if (fraction == 0.0)
        return d;
    const YearMonthDay ymd = DecodeDate(d);
    const int yearLength = DaysInAYear(ymd.year);
    const int dayInYear = DayOfYearFromTable(ymd.month, ymd.day, IsLeapYear(ymd.year));
    if (fraction > 0) {
        const int rest = yearLength - dayInYear;
        const double share = static_cast<double>(rest) / yearLength;
        if (fraction <= share)
            return d + std::nearbyint(fraction * yearLength);
        const int nextLength = DaysInAYear(ymd.year + 1);
        return d + (rest + std::trunc(nextLength * (fraction - share)));
    }
    const double share = static_cast<double>(dayInYear) / yearLength;
    const double back = -fraction;
    if (back <= share)
        return d - std::nearbyint(back * yearLength);
    const int priorLength = DaysInAYear(ymd.year - 1);
    return EncodeDate(ymd.year - 1, 12, 31) - std::nearbyint(priorLength * (back - share));
}

DateTime CalculateDateOfRetire(DateTime aDOB, int aAge, int aMonth)
{
    const YearMonthDay birth = DecodeDate(aDOB);
    int year = birth.year + aAge;
    if (birth.month > aMonth)
        ++year;
    return EncodeDate(year, aMonth, DaysInAMonth(year, aMonth));
}

void GetRetireAgeFromDates(DateTime aDOB, DateTime aRetireDate, int& aRetireAge, int& aRetireMonth)
{
    const double age = CalculateAge(aDOB, aRetireDate);
    aRetireAge = static_cast<int>(std::trunc(age));
    // Whole months of the fraction, truncated with a small tolerance so a 30/360 month that
    // comes out a hair short still counts.
    const int months = static_cast<int>(std::trunc((age - aRetireAge) * 12.0 + 1E-6));
    int month = DecodeDate(aDOB).month + std::min(months, 11);
    if (month > 12)
        month -= 12;
    aRetireMonth = month;
}

DateTime AddFifteenYears(DateTime date) { return IncMonth(date, 180); }

DateTime LimitProjectionDate(DateTime start, DateTime end) { return std::min({end, IncMonth(start, 1080), IncMonth(Clock::today(), 12)}); }

int CountDOYBetween(DateTime aStartDate, DateTime aEndDate, int aMonth, int aDay)
{
    const YearMonthDay s = DecodeDate(aStartDate);
    const YearMonthDay e = DecodeDate(aEndDate);
    int count = e.year - s.year + 1;
    if (aMonth < s.month || (aMonth == s.month && aDay < s.day))
        --count;
    if (aMonth > e.month || (aMonth == e.month && aDay > e.day))
        --count;
    return count;
}

int CountMonthsBetween(DateTime aStartDate, DateTime aEndDate)
{
    return monthIndex(DecodeDate(aEndDate)) - monthIndex(DecodeDate(aStartDate));
}

int GetMonthCount(DateTime aStartDate, DateTime aEndDate) { return CountMonthsBetween(aStartDate, aEndDate); }

int GetMonthCountInclusive(DateTime aStartDate, DateTime aEndDate)
{
    int count = CountMonthsBetween(aStartDate, aEndDate);
    if (DecodeDate(aStartDate).day < DecodeDate(aEndDate).day)
        ++count;
    return count;
}

int DayOfYearFromTable(int month, int day, bool leap) { return DaysBeforeMonth[leap ? 1 : 0][month] + day; }

int DaysInYearOf(DateTime date) { return DaysInAYear(YearOf(date)); }

int DaysInThisYear() { return DaysInYearOf(Clock::today()); }

bool IsLeapYearOf(DateTime date) { return IsLeapYear(YearOf(date)); }

bool IsDateInValidRange(DateTime date) { return date >= EncodeDate(1920, 1, 1) && date <= EncodeDate(2009, 1, 1); }

bool IsLastDayOfMonth(DateTime date) { return DayOf(wholeDay(date) + 1.0) == 1; }

bool IsMonthEndDay(bool leap, int month, int day) { return month >= 1 && month <= 12 && day == DaysPerMonth[leap ? 1 : 0][month]; }

DateTime LastDayOfMonth(DateTime aDate)
{
    const YearMonthDay ymd = DecodeDate(aDate);
    return EncodeDate(ymd.year, ymd.month, DaysInAMonth(ymd.year, ymd.month));
}

int LastDayOfMonthNumber(DateTime aDate) { return LastDayOfMonth(aDate).dayNumber(); }

int DaysInMonthOf(DateTime date)
{
    const YearMonthDay ymd = DecodeDate(date);
    return DaysInAMonth(ymd.year, ymd.month);
}

DateTime FirstDayOfMonth(DateTime date)
{
    const YearMonthDay ymd = DecodeDate(date);
    return EncodeDate(ymd.year, ymd.month, 1);
}

DateTime FirstDayOfNextMonth(DateTime date) { return LastDayOfMonth(date) + 1.0; }

DateTime PrevMonthLastDay(DateTime aDate) { return FirstDayOfMonth(aDate) - 1.0; }

DateTime StepBackMonthEnds(int count, DateTime date)
{
    for (int i = 0; i < count; ++i)
        date = PrevMonthLastDay(date);
    return date;
}

DateTime NextMonthLastDay(DateTime aDate, int months)
{
    if (months == 0)
        return aDate;
    // The month arithmetic of IncMonth on the first of the month, then its last day: one decode
    // and one encode where the three steps took three of each (projections step month ends
    // this way hundreds of times). A year the first of the month cannot be encoded in keeps
    // the steps, and with them their error.
    const YearMonthDay ymd = DecodeDate(aDate);
    if (ymd.year < 1 || ymd.year > 9999)
        return LastDayOfMonth(IncMonth(FirstDayOfMonth(aDate), months));
    const int total = ymd.year * 12 + (ymd.month - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    return EncodeDate(year, month, DaysInAMonth(year, month));
}

DateTime EndOfYearOf(DateTime date) { return EncodeDate(YearOf(date), 12, 31); }

DateTime EndOfYearOfDate(DateTime date) { return EndOfYearOf(date); }

DateTime EndOfThisYear() { return EndOfYearOf(Clock::today()); }

DateTime EndOfPriorYear(DateTime date) { return EncodeDate(YearOf(date) - 1, 12, 31); }

double YearsToEndOfYear(int year, DateTime date)
{
    const YearMonthDay ymd = DecodeDate(date);
    const int n = DayOfTheYear(date);
    const double h = IsLeapYear(ymd.year) ? 182.0 : 181.0;
    const double rest = ymd.month > 6 ? (h + 184.0 - n) / 184.0 * 0.5 : (h - n) / h * 0.5 + 0.5;
    return (year - ymd.year) + rest;
}

double YearsToEndOfYearOf(DateTime date, DateTime other) { return YearsToEndOfYear(YearOf(other), date); }

} // namespace qarn::core
