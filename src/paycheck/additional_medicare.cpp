#include "paycheck/additional_medicare.h"

#include "paycheck/paycheck.h"

#include <algorithm>

namespace qarn::paycheck {

namespace {
constexpr std::int64_t kWithholdingThreshold = 200000;
constexpr double kRatePercent = 0.9;
} // namespace

core::Money AddMedicareWithheld(core::Money aWagesBefore, core::Money aWages)
{
    const Money threshold = Money::fromUnits(kWithholdingThreshold);
    const Money over = std::max(aWagesBefore + aWages - threshold, Money()) - std::max(aWagesBefore - threshold, Money());
    return over > Money() ? PercentOf(over, kRatePercent) : Money();
}

core::Money AddMedicareWithheldAveraged(core::Money aWages, double aPayPerYear)
{
    const Money over = aWages - RoundCents(static_cast<long double>(kWithholdingThreshold) / aPayPerYear);
    return over > Money() ? PercentOf(over, kRatePercent) : Money();
}

} // namespace qarn::paycheck
