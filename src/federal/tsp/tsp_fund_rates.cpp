#include "federal/tsp/tsp_fund_rates.h"

#include "core/errors.h"
#include "federal/tsp/tsp_life_cycle_funds.h"

#include <cmath>

namespace qarn::federal {

TTSPFundRate::TTSPFundRate(TGFCSIFundType aFundType, double aROR, std::function<void()> aOnChanged) : fundType_(aFundType), rate_(aROR - 1)
{
    SetRate(aROR);
    OnChanged = std::move(aOnChanged);
}

void TTSPFundRate::SetRate(double aRate)
{
    if (std::abs(aRate - rate_) <= 0.0001)
        return;
    rate_ = aRate;
    rate365_ = std::pow(1 + aRate / 100, 1.0 / 365);
    rate366_ = std::pow(1 + aRate / 100, 1.0 / 366);
    if (OnChanged)
        OnChanged();
}

TTSPFundRate& TTSPFundRates::Add(TGFCSIFundType aFundType, double aRate)
{
    if (TTSPFundRate* r = ByType(aFundType)) {
        r->SetRate(aRate);
        return *r;
    }
    rates_.push_back(std::make_unique<TTSPFundRate>(aFundType, aRate, [this] {
        if (OnChanged)
            OnChanged();
    }));
    return *rates_.back();
}

void TTSPFundRates::Assign(const TTSPFundRates& aRates)
{
    rates_.clear();
    for (const auto& r : aRates.rates_)
        Add(r->FundType(), r->Rate());
}

TTSPFundRate* TTSPFundRates::ByType(TGFCSIFundType aType) const
{
    for (const auto& r : rates_)
        if (r->FundType() == aType)
            return r.get();
    return nullptr;
}

bool TTSPFundRates::AllAssigned() const
{
    for (auto t : kGFCSIFunds)
        if (!ByType(t))
            return false;
    return true;
}

double TTSPFundRates::GetAllocROR(const TTSPAllocQuarter& aAlloc, bool aIsLeapYear) const
{
    double sum = 0;
    for (auto t : kGFCSIFunds) {
        const TTSPFundRate* r = ByType(t);
        if (!r)
            throw core::EQARNError(QStringLiteral("The %1 Fund has no growth rate.").arg(GFCSIFundName(t)));
        sum += aAlloc.GetAllocByFundType(t) * (aIsLeapYear ? r->Rate366() : r->Rate365());
    }
    return sum;
}

double TTSPFundRates::GetLifeCycleROR(const TBaseTSPLifeCycleFund& aFund, bool aIsLeapYear, core::DateTime aDate, int aDays) const
{
    return std::pow(GetAllocROR(aFund.GetTSPValuesForDate(aDate), aIsLeapYear), aDays);
}

} // namespace qarn::federal
