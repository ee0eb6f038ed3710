// Tiers of an employer contribution.
#include "core/contrib_tiers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qarn::core {

namespace {
bool sameHigh(double a, double b) { return std::fabs(a - b) <= 0.0001; }
} // namespace

TContribTier* TContribTiers::Add(double aHigh, double aPercent, double aMaxPercent)
{
    FItems.push_back(TContribTier::Create(aHigh, aPercent, aMaxPercent));
    return FItems.back().get();
}

void TContribTiers::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("TContribTiers index out of range");
    FItems.erase(FItems.begin() + index);
}

void TContribTiers::Assign(const TContribTiers& aTiers)
{
    if (&aTiers == this)
        return;
    Clear();
    for (const auto& tier : aTiers.FItems)
        Add(tier->High(), tier->Percent(), tier->MaxPercent());
}

void TContribTiers::AddTiersByHigh(double aHigh, TContribTiers& aTiers) const
{
    for (const auto& tier : FItems)
        if (sameHigh(tier->High(), aHigh))
            aTiers.Add(tier->High(), tier->Percent(), tier->MaxPercent());
}

int TContribTiers::GetHighCount() const
{
    if (FItems.empty())
        return 0;
    int count = 1;
    double groupHigh = FItems.front()->High();
    for (const auto& tier : FItems)
        if (!sameHigh(tier->High(), groupHigh)) {
            ++count;
            groupHigh = tier->High();
        }
    return count;
}

double TContribTiers::PenultimateYOSRequired() const
{
    if (FItems.empty())
        return 0.0;
    double highest = FItems.front()->High();
    for (const auto& tier : FItems)
        highest = std::max(highest, tier->High());
    double result = 0.0;
    bool found = false;
    for (const auto& tier : FItems)
        if (tier->High() < highest && (!found || tier->High() > result)) {
            result = tier->High();
            found = true;
        }
    return found ? result : 0.0;
}

} // namespace qarn::core
