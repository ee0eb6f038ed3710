// Growth rates of the five individual TSP funds, and the blended daily growth of a life-cycle
// fund's quarter from them.
#pragma once

#include "core/date_time.h"
#include "federal/tsp/tsp_types.h"

#include <functional>
#include <memory>
#include <vector>

namespace qarn::federal {

class TTSPAllocQuarter;
class TBaseTSPLifeCycleFund;

class TTSPFundRate {
public:
    TTSPFundRate(TGFCSIFundType aFundType, double aROR, std::function<void()> aOnChanged = {});
    TGFCSIFundType FundType() const { return fundType_; }
    double Rate() const { return rate_; }
    // Stores a changed rate (by more than 0.0001) with its one-day growth factors.
    void SetRate(double aRate);
    double Rate365() const { return rate365_; }
    double Rate366() const { return rate366_; }
    QString Name() const { return GFCSIFundName(fundType_); }
    std::function<void()> OnChanged;

private:
    TGFCSIFundType fundType_;
    double rate_ = 0, rate365_ = 1, rate366_ = 1;
};

class TTSPFundRates {
public:
    TTSPFundRate& Add(TGFCSIFundType aFundType, double aRate);
    void Assign(const TTSPFundRates& aRates);
    TTSPFundRate* ByType(TGFCSIFundType aType) const;
    bool AllAssigned() const;
    int Count() const { return static_cast<int>(rates_.size()); }
    // The blended one-day growth factor of a quarter; throws EQARNError unless all five rates exist.
    double GetAllocROR(const TTSPAllocQuarter& aAlloc, bool aIsLeapYear) const;
    double GetLifeCycleROR(const TBaseTSPLifeCycleFund& aFund, bool aIsLeapYear, core::DateTime aDate, int aDays) const;
    std::function<void()> OnChanged;

private:
    std::vector<std::unique_ptr<TTSPFundRate>> rates_;
};

} // namespace qarn::federal
