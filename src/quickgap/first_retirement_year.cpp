#include "quickgap/first_retirement_year.h"

#include "engine/projection/retire_time_periods.h"

namespace qarn::quickgap {

const engine::TRetireValuesTimePeriod* FirstRetirementYear(const engine::TRetireValuesTimePeriods& aYears)
{
    for (int i = 0; i < aYears.Count(); ++i)
        if (aYears[i].TotalNeed() > core::Money())
            return &aYears[i];
    return aYears.Count() > 0 ? &aYears[0] : nullptr;
}

} // namespace qarn::quickgap
