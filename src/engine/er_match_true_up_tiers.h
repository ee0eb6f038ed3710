// The year-end employer-match true-up formula: tiers of the employee's deferral rate, each matched
// at its own rate, so the match a year's deferrals earned can be set against what was paid.
#pragma once

#include "engine/engine_types.h"

#include <vector>

namespace qarn::engine {

class TERMatchTrueUpTier {
public:
    TERMatchTrueUpTier(double aContribPercent, double aPercentOfIncome)
        : FContribPercent(aContribPercent), FPercentOfIncome(aPercentOfIncome)
    {}
    double FContribPercent;  // match rate of the tier, as a fraction
    double FPercentOfIncome; // upper end of the tier, as a fraction of pay
};

class TERMatchTrueUpTiers {
public:
    void Add(double aContribPercent, double aPercentOfIncome) { items_.emplace_back(aContribPercent, aPercentOfIncome); }
    int Count() const { return static_cast<int>(items_.size()); }
    const TERMatchTrueUpTier& Items(int i) const { return items_.at(i); }
    void Clear() { items_.clear(); }
    void Assign(const TERMatchTrueUpTiers& aItems) { items_ = aItems.items_; }
    // The match the year's deferrals aEEContrib earn on the year's pay aSalary.
    Money ERTrueUpMatch(Money aEEContrib, Money aSalary) const;

private:
    std::vector<TERMatchTrueUpTier> items_;
};

} // namespace qarn::engine
