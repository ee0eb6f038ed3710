// Federal service counted in years, months and days on 30-day months and 12-month years, and the
// conversion of unused sick-leave hours into service time on the 2,087-hour work year.
#pragma once

#include "core/date_time.h"

#include <QString>

#include <array>
#include <cstdint>

namespace qarn::federal {

struct TFedDurRec {
    std::int32_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
};

// Days into 0..29 by whole 30-day months, then months into 0..11 by whole years.
void Normalize(TFedDurRec& d);
void SetDur(TFedDurRec& d, int aYears, int aMonths, int aDays);
void ClearDur(TFedDurRec& d);
// The calendar parts of a date with the day on the 30-day basis (31 and February's last day
// count as 30). The record is a date, not a normalized length.
void DurFromDate(TFedDurRec& d, core::DateTime aDate);
// aEnd - aStart with the end day counted.
void DurBetween(core::DateTime aEnd, core::DateTime aStart, TFedDurRec& d);
// a - b with 30-day and 12-month borrowing; the year may end negative.
void DurSubtract(const TFedDurRec& a, const TFedDurRec& b, TFedDurRec& d);
void DurAdd(const TFedDurRec& a, const TFedDurRec& b, TFedDurRec& d);
void DurFromYears(TFedDurRec& d, double aYears);
void DurFromYearsMonths(TFedDurRec& d, double aYears);
void DurScale(const TFedDurRec& a, double aFactor, TFedDurRec& d);
double DurToYears(const TFedDurRec& d);
// Years and months only: crediting ignores the odd days.
double DurToYearsMonths(const TFedDurRec& d);
bool DurEquals(const TFedDurRec& a, const TFedDurRec& b);
core::DateTime DurToDate(const TFedDurRec& d);
QString DurText(const TFedDurRec& d, bool aLong);
QString DurShortText(const TFedDurRec& d);
// A negative length counts as none.
inline bool DurIsNegative(const TFedDurRec& d) { return d.year < 0; }

// The sick-leave chart: hours of unused sick leave as years, months and days of service. One
// table for the process, built on first use.
class TFedSickLeaveChart {
public:
    static const TFedSickLeaveChart& Instance();
    static constexpr int kHoursPerYear = 2087;
    void SickTime(int aHours, TFedDurRec& d) const;
    int Entry(int aDay, int aMonth) const { return table_[aDay][aMonth]; }

private:
    TFedSickLeaveChart();
    std::array<std::array<int, 12>, 30> table_{};
};

} // namespace qarn::federal
