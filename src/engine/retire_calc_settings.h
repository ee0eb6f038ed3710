// The run-wide settings of one projection: inflation before and after retirement, the default
// payout and accumulation assumptions, excess-income handling, Roth RMDs and limit indexing.
// Changes that affect results tell the owner through OnInvalidateCalcs.
#pragma once

#include "engine/engine_types.h"
#include "platform/script/script_host_objects.h"

#include <QString>

#include <functional>

namespace qarn::core {
class MemIni;
}

namespace qarn::engine {

class TRetireCalcSettings : public script::TatHostObject<TRetireCalcSettings> {
public:
    using NotifyEvent = std::function<void(TRetireCalcSettings&)>;
    explicit TRetireCalcSettings(NotifyEvent aOnInvalidateCalcs = {});

    void Assign(const TRetireCalcSettings& aItem);
    // The callers fill the settings from the program's settings; these keep them as they are.
    void LoadSettings(core::MemIni&) {}
    void SaveSettings(core::MemIni&) const {}

    bool TSPUseDetailMode = false;
    TTSPActNameType TSPActNameType = TTSPActNameType::tanFedSavings;
    QString TSPActName() const { return QStringLiteral("Federal Savings Plan"); }
    QString TSPActNameShort() const { return QStringLiteral("Fed. Savings Plan"); }
    bool UseDefaultAccumROR = false;
    double DefaultAccumROR = 0;
    TAddSavingsFreq AddSavingsFreq = TAddSavingsFreq::asfMonthly;
    bool UseDefaultPayoutMethod = false;
    TRetirePayoutMethod DefaultPayoutMethod = TRetirePayoutMethod::rpmAnnuitize;
    // The stored half of UseDefaultPayoutROR.
    bool UseDefaultPayoutRORFlag = false;
    bool UseDefaultPayoutROR() const { return UseDefaultPayoutMethod && UseDefaultPayoutRORFlag; }
    double DefaultPayoutROR = 0;
    TAnnuitySurvivorReduceMethod DefaultAnnuityReduceMethod = TAnnuitySurvivorReduceMethod::asrmNone;
    double DefaultAnnuityReduceValue = 0;
    bool TSPUsesDefaultSettings = false;
    TRetirePayoutAssetAlloc DefaultPayoutAssetAlloc = TRetirePayoutAssetAlloc::rpaaNone;
    TRetirePayoutTimeHorizons DefaultPayoutTimeHorz = TRetirePayoutTimeHorizons::rpthNone;
    double DefaultPayoutPercent = 0;
    double DefaultAnnuityRate = 0;
    double DefaultPayoutDollar = 0;
    bool TrackAssetClasses = false;

    double PreRetireROR() const { return preRetireROR_; }
    // Stored without notification: the projection copies its own rate here before a run.
    void SetPreRetireROR(double aValue) { preRetireROR_ = aValue; }
    double PreRetireCOLA() const { return preRetireCOLA_; }
    void SetPreRetireCOLA(double aValue);
    double RetireCOLA() const { return retireCOLA_; }
    void SetRetireCOLA(double aValue);
    double EffectiveRetireCOLA() const { return effectiveRetireCOLA_; }
    bool RMDsFrom401kRoth() const { return rmdsFrom401kRoth_; }
    void SetRMDsFrom401kRoth(bool aValue);
    bool RMDsFromTSPRoth() const { return rmdsFromTSPRoth_; }
    void SetRMDsFromTSPRoth(bool aValue);
    bool IndexContribLimits() const { return indexContribLimits_; }
    void SetIndexContribLimits(bool aValue);
    TRetireHandleExcessIncome HandleExcessIncome() const { return handleExcessIncome_; }
    void SetHandleExcessIncome(TRetireHandleExcessIncome aValue);

    NotifyEvent OnInvalidateCalcs;

private:
    void notify();
    double preRetireROR_ = 0, preRetireCOLA_ = 0, retireCOLA_ = 0, effectiveRetireCOLA_ = 1.0;
    bool rmdsFrom401kRoth_ = false, rmdsFromTSPRoth_ = false, indexContribLimits_ = false;
    TRetireHandleExcessIncome handleExcessIncome_ = TRetireHandleExcessIncome::rheiDepositSideFund;
};

} // namespace qarn::engine
