#include "tax/age_deductions.h"

#include "core/date_helpers.h"

#include <algorithm>

namespace qarn::tax {

bool SixtyFiveByEndOfYear(core::DateTime aDOB, int aYear) { return aDOB.dayNumber() > 0 && aDOB <= core::EncodeDate(aYear - 64, 1, 1); }

core::Money AdditionalStandardDeduction(int aYear, bool aMarried)
{
    struct Row {
        int year;
        double married, unmarried;
    };
    static constexpr Row kRows[] = {{2024, 1550, 1950}, {2025, 1600, 2000}, {2026, 1650, 2050}};
    const Row* row = &kRows[0];
    for (const Row& r : kRows)
        if (r.year <= aYear)
            row = &r;
    return core::Money::fromDouble(aMarried ? row->married : row->unmarried);
}

core::Money SeniorDeduction(int aYear, bool aJoint, core::Money aMAGI)
{
    if (aYear < 2025 || aYear > 2028)
        return core::Money();
    const long double threshold = aJoint ? 150000.0L : 75000.0L;
    const long double excess = std::max(aMAGI.toExtended() - threshold, 0.0L);
    return core::Money::fromDouble(core::MoneyRoundExt(std::max(6000.0L - 0.06L * excess, 0.0L)));
}

} // namespace qarn::tax
