#include "engine/er_match_true_up_tiers.h"

#include "engine/rounding.h"

#include <algorithm>

namespace qarn::engine {

Money TERMatchTrueUpTiers::ERTrueUpMatch(Money aEEContrib, Money aSalary) const
{
    if (!(aEEContrib > Money()) || !(aSalary > Money()))
        return Money();
    const long double salary = aSalary.toExtended();
    const double ratio = RoundTo(static_cast<double>(aEEContrib.toExtended() / salary), 4);
    Money sum;
    double prev = 0;
    for (const TERMatchTrueUpTier& t : items_) {
        // A tier below the previous one (an unsorted list) adds nothing rather than taking back.
        const double band = std::max(0.0, std::min(t.FPercentOfIncome, ratio) - prev);
        sum += Cents(salary * band * t.FContribPercent);
        prev = std::max(prev, t.FPercentOfIncome);
        if (ratio <= prev)
            break;
    }
    return sum;
}

} // namespace qarn::engine
