// Owning list of dates and payment schedules.
#include "core/date_time_list.h"

#include "core/date_helpers.h"
#include "core/format.h"
#include "core/integer_list.h"

#include <algorithm>
#include <cmath>

namespace qarn::core {

namespace {

const DateTime NoDate(-1.0);

int modelYear(bool leap) { return leap ? 2000 : 1900; }

} // namespace

TDateTimeClass::TDateTimeClass(DateTime aValue) { SetDate(aValue); }

void TDateTimeClass::SetDate(DateTime aValue)
{
    FDate = aValue;
    const YearMonthDay ymd = DecodeDate(aValue);
    FYear = static_cast<std::uint16_t>(ymd.year);
    FMonth = static_cast<std::uint16_t>(ymd.month);
    FDay = static_cast<std::uint16_t>(ymd.day);
    FLeapYear = IsLeapYear(ymd.year);
}

DateTime TDateTimeClass::DateForYear(int aYear) const
{
    int day = FDay;
    if (FMonth == 2 && day == 29 && !IsLeapYear(aYear))
        day = 28;
    return EncodeDate(aYear, FMonth, day);
}

void TDateTimeList::Clear()
{
    FItems.clear();
    FGenericYear = false;
}

int TDateTimeList::Add(std::unique_ptr<TDateTimeClass> aValue)
{
    const DateTime last = FItems.empty() ? DateTime() : FItems.back()->Date();
    const bool first = FItems.empty();
    return addItem(
        std::move(aValue), [](DateTime d) { return Format(QStringLiteral("Value already exists in list (%s)"), {DateToStr(d)}); },
        [&](TDateTimeClass& item) { item.SetDays(first ? 0 : static_cast<int>(std::trunc(item.Date() - last))); });
}

int TDateTimeList::Add(DateTime aValue) { return Add(std::make_unique<TDateTimeClass>(aValue)); }

void TDateTimeList::Insert(int aIdx, DateTime aValue) { insertItem(aIdx, std::make_unique<TDateTimeClass>(aValue)); }

void TDateTimeList::Assign(const TDateTimeList& aList)
{
    if (&aList == this)
        return;
    BeginUpdate();
    Clear();
    FGenericYear = aList.FGenericYear;
    FGenericYearPerYear = aList.FGenericYearPerYear;
    FDuplicates = aList.FDuplicates;
    for (const auto& item : aList.FItems) {
        const int index = Add(item->Date());
        Items(index)->SetNumInYear(item->NumInYear());
    }
    EndUpdate();
}

void TDateTimeList::Assign(const TIntegerList& aList)
{
    std::vector<DateTime> dates;
    for (std::int32_t v : aList)
        dates.emplace_back(static_cast<double>(v));
    AssignFromArray(dates);
}

void TDateTimeList::AssignFromArray(std::span<const DateTime> aArray)
{
    const std::vector<DateTime> copy(aArray.begin(), aArray.end());
    BeginUpdate();
    Clear();
    for (DateTime d : copy)
        Add(d);
    EndUpdate();
}

void TDateTimeList::RemoveDuplicates()
{
    for (int i = Count() - 1; i > 0; --i)
        for (int j = 0; j < i; ++j)
            if (FItems[static_cast<std::size_t>(j)]->Date() == FItems[static_cast<std::size_t>(i)]->Date()) {
                Delete(i);
                break;
            }
}

void TDateTimeList::CreateGenericYearSchedule(int aPerYear, bool aLeapYear)
{
    Clear();
    if (aPerYear <= 0)
        return;
    FItems.reserve(static_cast<std::size_t>(aPerYear));
    FGenericYear = true;
    FGenericYearPerYear = aPerYear;
    const int y = modelYear(aLeapYear);
    const auto monthEnd = [y](int month) { return EncodeDate(y, month, DaysInAMonth(y, month)); };
    BeginUpdate();
    switch (aPerYear) {
    case 1: Add(monthEnd(12)); break;
    case 2:
        for (int m : {6, 12})
            Add(monthEnd(m));
        break;
    case 3:
        for (int m : {4, 8, 12})
            Add(monthEnd(m));
        break;
    case 4:
        for (int m : {3, 6, 9, 12})
            Add(monthEnd(m));
        break;
    case 6:
        for (int m : {2, 4, 6, 8, 10, 12})
            Add(monthEnd(m));
        break;
    case 12:
        for (int m = 1; m <= 12; ++m)
            Add(monthEnd(m));
        break;
    case 24:
        for (int m = 1; m <= 12; ++m) {
            Add(EncodeDate(y, m, 15));
            Add(monthEnd(m));
        }
        break;
    default: {
        const double step = static_cast<double>(DaysInAYear(y)) / aPerYear;
        double f = EncodeDate(y, 1, 1).serial() - 1.0;
        for (int i = 1; i <= aPerYear; ++i) {
            f += step;
            const int index = Add(DateTime(std::nearbyint(f)));
            Items(index)->SetNumInYear(i);
        }
        break;
    }
    }
    EndUpdate();
}

DateTime TDateTimeList::scheduleDate(const TDateTimeClass& item, int year) const
{
    DateTime d = item.DateForYear(year);
    // Month-end schedules are built in 1900, which has no 29 February: in a leap year their
    // February date is the month's real end.
    if ((FGenericYearPerYear == 12 || FGenericYearPerYear == 6) && item.Month() == 2 && item.Day() == 28 && IsLeapYear(year))
        d = EncodeDate(year, 2, 29);
    return d;
}

DateTime TDateTimeList::GetNextDate(DateTime aDate, int* numInYear) const
{
    if (FItems.empty())
        return NoDate;
    if (FGenericYear) {
        const int year = YearOf(aDate);
        for (const auto& item : FItems) {
            const DateTime d = scheduleDate(*item, year);
            if (d > aDate) {
                if (numInYear)
                    *numInYear = item->NumInYear();
                return d;
            }
        }
        if (numInYear)
            *numInYear = FItems.front()->NumInYear();
        return scheduleDate(*FItems.front(), year + 1);
    }
    for (const auto& item : FItems)
        if (item->Date() > aDate) {
            if (numInYear)
                *numInYear = item->NumInYear();
            return item->Date();
        }
    return NoDate;
}

DateTime TDateTimeList::GetPriorDate(DateTime aDate) const
{
    if (FItems.empty())
        return NoDate;
    if (FGenericYear) {
        const int year = YearOf(aDate);
        for (auto it = FItems.rbegin(); it != FItems.rend(); ++it) {
            const DateTime d = scheduleDate(**it, year);
            if (d < aDate)
                return d;
        }
        return scheduleDate(*FItems.back(), year - 1);
    }
    for (auto it = FItems.rbegin(); it != FItems.rend(); ++it)
        if ((*it)->Date() < aDate)
            return (*it)->Date();
    return NoDate;
}

int TDateTimeList::DateNoInYear(DateTime aDate) const
{
    const DateTime day = aDate.datePart();
    int count = 0;
    if (FGenericYear) {
        // Compared in the date's own year so that leap and non-leap model years count alike.
        const int year = YearOf(day);
        for (const auto& item : FItems)
            if (scheduleDate(*item, year) <= day)
                ++count;
        return count;
    }
    const int year = YearOf(day);
    for (const auto& item : FItems) {
        if (item->Date() > aDate)
            break;
        if (item->Year() == year)
            ++count;
    }
    return count;
}

void TDateTimeList::GenerateDateList(int aPerYear, DateTime aStartDate, DateTime aEndDate, bool aAssignItemInYear)
{
    Clear();
    const int years = std::max(0, YearOf(aEndDate) - YearOf(aStartDate));
    FItems.reserve(static_cast<std::size_t>((years + 1) * std::max(aPerYear, 1)));
    BeginUpdate();
    TDateTimeList schedule;
    const int endYear = YearOf(aEndDate);
    schedule.CreateGenericYearSchedule(aPerYear, YearOf(aStartDate) + 1 == endYear && IsLeapYear(endYear));
    if (aAssignItemInYear)
        for (int i = 0; i < schedule.Count(); ++i)
            schedule.Items(i)->SetNumInYear(i + 1);
    Add(aStartDate);
    if (schedule.Count() > 0) {
        const auto next = [&](DateTime from, int& number) {
            DateTime d = schedule.GetNextDate(from, &number);
            return aPerYear == 12 ? LastDayOfMonth(d) : d;
        };
        int number = 0;
        DateTime d = next(aStartDate, number);
        while (d <= aEndDate && d > aStartDate) {
            const int index = Add(d);
            if (aAssignItemInYear)
                Items(index)->SetNumInYear(number);
            d = next(d, number);
        }
    }
    EndUpdate();
}

} // namespace qarn::core
