// The dates of a generic year for a payment or deposit frequency.
#include "calculators/debt_minimizer/generic_year_schedule.h"

#include <algorithm>
#include <cmath>

namespace qarn::calculators::debt_minimizer {

namespace {
const int kMonthEnds[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}

GenericYearSchedule::GenericYearSchedule(int aPerYear) : perYear_(std::max(aPerYear, 1))
{
    auto monthEnd = [&](int m) { monthDays_.emplace_back(m, kMonthEnds[m - 1]); };
    switch (perYear_) {
    case 12:
        for (int m = 1; m <= 12; ++m)
            monthEnd(m);
        break;
    case 24:
        for (int m = 1; m <= 12; ++m) {
            monthDays_.emplace_back(m, 15);
            monthEnd(m);
        }
        break;
    case 2:
    case 3:
    case 4:
    case 6:
        for (int m = 12 / perYear_; m <= 12; m += 12 / perYear_)
            monthEnd(m);
        break;
    default:
        for (int k = 1; k <= perYear_; ++k) {
            int day = static_cast<int>(std::nearbyint(365.0 * k / perYear_));
            int m = 1;
            while (day > kMonthEnds[m - 1]) {
                day -= kMonthEnds[m - 1];
                ++m;
            }
            monthDays_.emplace_back(m, std::max(day, 1));
        }
    }
}

DateTime GenericYearSchedule::at(int aYear, std::size_t aIndex) const
{
    auto [m, d] = monthDays_[aIndex];
    if (m == 2 && d == 28 && (perYear_ == 12 || perYear_ == 6) && core::IsLeapYear(aYear))
        d = 29;
    return core::EncodeDate(aYear, m, d);
}

DateTime GenericYearSchedule::NextDate(DateTime aDate) const
{
    const int year = core::YearOf(aDate);
    for (std::size_t i = 0; i < monthDays_.size(); ++i) {
        const DateTime d = at(year, i);
        if (d > aDate.datePart())
            return d;
    }
    return at(year + 1, 0);
}

DateTime GenericYearSchedule::PriorDate(DateTime aDate) const
{
    const int year = core::YearOf(aDate);
    for (std::size_t i = monthDays_.size(); i-- > 0;) {
        const DateTime d = at(year, i);
        if (d < aDate.datePart())
            return d;
    }
    return at(year - 1, monthDays_.size() - 1);
}

} // namespace qarn::calculators::debt_minimizer
