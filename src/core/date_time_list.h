// An owning list of dates with the payment schedules the projection steps through: generic-year
// schedules (dates that stand for every year) and date lists generated between two dates.
#pragma once

#include "core/date_time.h"
#include "core/owned_value_list.h"

#include <cstdint>
#include <span>

namespace qarn::core {

class TIntegerList;

class TDateTimeClass {
public:
    explicit TDateTimeClass(DateTime aValue = DateTime());

    DateTime Date() const { return FDate; }
    void SetDate(DateTime aValue);
    int Days() const { return FDays1; }
    void SetDays(int aDays) { FDays1 = aDays; }
    int NumInYear() const { return FNumInYear; }
    void SetNumInYear(int aValue) { FNumInYear = aValue; }
    int Year() const { return FYear; }
    int Month() const { return FMonth; }
    int Day() const { return FDay; }
    bool LeapYear() const { return FLeapYear; }
    // The item's month and day in aYear; 29 February becomes 28 February outside leap years.
    DateTime DateForYear(int aYear) const;

private:
    bool FLeapYear = false;
    int FDays1 = 0;
    DateTime FDate;
    std::uint16_t FYear = 0, FMonth = 0, FDay = 0;
    int FNumInYear = 0;
};

inline double DateNumber(DateTime d) { return d.serial(); }

class TDateTimeList : public OwnedValueList<TDateTimeClass, DateTime, &TDateTimeClass::Date, &DateNumber> {
public:
    explicit TDateTimeList(bool aSorted = false) : OwnedValueList(aSorted) {}

    // Also clears the generic-year flag.
    void Clear();
    // Duplicate rule as for TDoubleList; the new item's Days are the whole days from the
    // previously last item.
    int Add(std::unique_ptr<TDateTimeClass> aValue);
    int Add(DateTime aValue);
    void Insert(int aIdx, DateTime aValue);
    void Assign(const TDateTimeList& aList);
    void Assign(const TIntegerList& aList);
    void AssignFromArray(std::span<const DateTime> aArray);
    void RemoveDuplicates();

    bool GenericYear() const { return FGenericYear; }
    int GenericYearPerYear() const { return FGenericYearPerYear; }
    // aPerYear dates of a model year (2000 when aLeapYear, else 1900); 0 leaves it empty.
    void CreateGenericYearSchedule(int aPerYear, bool aLeapYear);
    // aStartDate, then every schedule date after it up to aEndDate.
    void GenerateDateList(int aPerYear, DateTime aStartDate, DateTime aEndDate, bool aAssignItemInYear);
    // The next schedule date after aDate (-1 as a serial when none); numInYear receives the item's
    // number when asked for.
    DateTime GetNextDate(DateTime aDate, int* numInYear = nullptr) const;
    DateTime GetPriorDate(DateTime aDate) const;
    int DateNoInYear(DateTime aDate) const;

private:
    DateTime scheduleDate(const TDateTimeClass& item, int year) const;

    bool FGenericYear = false;
    int FGenericYearPerYear = 0;
};

} // namespace qarn::core
