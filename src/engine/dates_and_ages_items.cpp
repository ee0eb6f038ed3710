// Month-end dates and ages after retirement.
#include "engine/dates_and_ages_items.h"

#include <cmath>

namespace qarn::engine {

void TDatesAndAgesItems::SetStartDate(DateTime aValue)
{
    const DateTime day = aValue.datePart();
    if (day != startDate_) {
        startDate_ = day;
        dirty_ = true;
    }
}

void TDatesAndAgesItems::SetStartAge(double aValue)
{
    if (std::fabs(aValue - startAge_) >= 0.0001) {
        startAge_ = aValue;
        dirty_ = true;
    }
}

void TDatesAndAgesItems::SetCount(int aValue)
{
    if (aValue < 0)
        aValue = 0;
    if (aValue != Count()) {
        items_.resize(static_cast<std::size_t>(aValue));
        dirty_ = true;
    }
}

void TDatesAndAgesItems::Update()
{
    if (!dirty_ || items_.empty())
        return;
    const auto ymd = core::DecodeDate(startDate_);
    bool leap = core::IsLeapYear(ymd.year);
    TDatesAndAgesItem& first = items_[0];
    first.Date = startDate_;
    first.Days = 0;
    first.Age = startAge_;
    first.LeapYear = leap;
    int y = ymd.year;
    int m = ymd.month + 1;
    for (std::size_t i = 1; i < items_.size(); ++i) {
        ++m;
        if (m > 12) {
            m -= 12;
            ++y;
            leap = core::IsLeapYear(core::YearOf(items_[i - 1].Date));
        }
        TDatesAndAgesItem& it = items_[i];
        it.Date = core::EncodeDate(y, m, 1) - 1.0;
        it.Days = it.Date.dayNumber() - items_[i - 1].Date.dayNumber();
        it.LeapYear = leap;
        it.Age = items_[i - 1].Age + it.Days * (leap ? RECIPROCAL_366 : RECIPROCAL_365);
    }
    dirty_ = false;
}

} // namespace qarn::engine
