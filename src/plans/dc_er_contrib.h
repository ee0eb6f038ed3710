// Employer contributions of a defined-contribution plan: the match (flat, capped, tiered by the
// employee's rate or by service), a fixed percent, a dollar amount on some paychecks, the
// conditional contribution, wage-base integration, salary/age/service tiers and profit sharing.
#pragma once

#include "core/contrib_tiers.h"
#include "core/money.h"
#include "plans/vocabulary/vocabulary_enums.h"
#include "plans/vocabulary/vocabulary_records.h"
#include "platform/script/script_host_objects.h"

#include <QString>

#include <memory>
#include <vector>

namespace qarn::plans {

class TDCPlan;

class TDCERBaseMatchingContrib : public script::TatHostObject<TDCERBaseMatchingContrib> {
public:
    explicit TDCERBaseMatchingContrib(TDCPlan* aDCPlan);
    virtual ~TDCERBaseMatchingContrib() = default;
    TDCERBaseMatchingContrib(const TDCERBaseMatchingContrib&) = delete;
    TDCERBaseMatchingContrib& operator=(const TDCERBaseMatchingContrib&) = delete;

    virtual bool HasERContrib() const;
    virtual bool HasMatch() const;
    virtual EnumSet<TERContribType> ContribTypes() const;
    virtual void SortTiers();

    double MatchPercent = 0;
    double MatchMaxPercent = 0;
    double MatchMaxDollar = 0;
    bool CalcTiered = true;
    core::TContribTiers& Tiers() { return FTiers; }
    const core::TContribTiers& Tiers() const { return FTiers; }
    bool HasTiers() const { return !FTiers.IsEmpty(); }

    void Assign(const TDCERBaseMatchingContrib& aMatching);
    void ClearTiers() { FTiers.Clear(); }
    void AddPercentMatchingTier(double aPercent, double aMatching);
    void AddYOSPercentMachingTier(double aPercent, double aMatching, double aMaxPercent);
    core::Money Contribution(double aYOS, core::Money aIncome, core::Money aYTDIncome, core::Money aEEContrib,
                             core::Money aAnnualIncomeLimit) const;
    // The match percent, capped by the dollar cap on a paycheck of that pay.
    double CappedMatchPercent(core::Money aPaycheckIncome) const;

protected:
    core::Money TieredMatch(core::Money aIncome, core::Money aYTDIncome, core::Money aEEContrib, core::Money aAnnualIncomeLimit) const;
    void sortTiersBy(bool aByMaxPercent);
    script::HostWatch<TDCPlan> FPlan; // a script may free the plan of a part it made
    core::TContribTiers FTiers;
};

class TDCERRothMatchingContrib : public TDCERBaseMatchingContrib {
public:
    using TDCERBaseMatchingContrib::TDCERBaseMatchingContrib;
    ~TDCERRothMatchingContrib() override { script::HostObjectDestroyed(this, sizeof(TDCERRothMatchingContrib)); }
    bool ERMatchesWithPreTaxContrib = false;
    bool HasERContrib() const override;
    bool HasMatch() const override;
    void Assign(const TDCERRothMatchingContrib& aItem);
};

class TDCPlanERSSWBContrib : public script::TatHostObject<TDCPlanERSSWBContrib> {
public:
    bool Active = false;
    double PercentBelow = 0;
    double PercentAbove = 0;
    void Assign(const TDCPlanERSSWBContrib& aItem) { *this = aItem; }
};

struct TDCProfitSharingEmployerClass {
    QString EmployeeClass;
    double Percent = 0;
};

class TDCProfitSharingEmployerClasses {
public:
    TDCProfitSharingEmployerClass* Add(const QString& aEmployeeClass, double aPercent);
    TDCProfitSharingEmployerClass* ClassByName(const QString& aEmployeeClass) const;
    double RateByClass(const QString& aEmployeeClass) const;
    TDCProfitSharingEmployerClass* LowestRate() const;
    int Count() const { return static_cast<int>(items_.size()); }
    TDCProfitSharingEmployerClass* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    void Clear() { items_.clear(); }
    void Assign(const TDCProfitSharingEmployerClasses& aItems);

private:
    std::vector<std::unique_ptr<TDCProfitSharingEmployerClass>> items_;
};

class TDCProfitSharing : public script::TatHostObject<TDCProfitSharing> {
public:
    TEmployerProfitSharingMethod Method = TEmployerProfitSharingMethod::epsmNone;
    double FlatPercent = 0;
    double MaxDollar = 0;
    TDCProfitSharingEmployerClasses EmployeeClasses;
    TDCERProfitSharingSSIMethod SSIMethod = TDCERProfitSharingSSIMethod::depsssimNone;
    double SSICustomPercent = 0;
    bool HasContrib() const;
    // Copies the integration settings too, so a cloned plan describes the same contribution.
    void Assign(const TDCProfitSharing& aItem);
};

class TDC_ESOPPlan : public script::TatHostObject<TDC_ESOPPlan> {
public:
    bool Active = false;
    double ContribValue = 0;
    bool HasLoan = false;
    double NewContribValue = 0;
    int ContribChangeYear = 0;
    void Assign(const TDC_ESOPPlan& aItem) { *this = aItem; }
};

class TDCERContrib : public TDCERBaseMatchingContrib {
public:
    explicit TDCERContrib(TDCPlan* aDCPlan);
    // The wage-base and profit-sharing parts held by value are reported with it.
    ~TDCERContrib() override { script::HostObjectDestroyed(this, sizeof(TDCERContrib)); }

    double Percent = 0;
    core::Money DollarContribValue;
    TEmployerDollarContribFreq DollarContribFreq() const { return FDollarContribFreq; }
    void SetDollarContribFreq(TEmployerDollarContribFreq aValue);
    bool HasDollarContrib() const { return FHasDollarContrib; }
    double ConditionalEEMin = 0;
    double ConditionalERContrib = 0;
    TEmployerTierMethod TierMethod = TEmployerTierMethod::etmNone;
    int TierCount() const { return FTiers.Count(); }
    double AggregateLimit() const;
    double StoredAggregateLimit = 0;
    TDCPlanERSSWBContrib SSWB;
    TDCProfitSharing ProfitSharing;
    TDCERDepositTiming DepositTiming = TDCERDepositTiming::dedtWithDeposit;
    bool MatchHasTrueUp = false;
    bool AllowCustomValues = false;
    int EditableMethods = 0;
    bool PercentMethodEditable() const { return EditableMethods == eecmBoth || EditableMethods == eecmPercentOnly; }
    bool MatchMethodEditable() const { return EditableMethods == eecmBoth || EditableMethods == eecmMatchingOnly; }
    mutable double CustomCalcValue = 0;
    bool HasCustomCalc = false;
    bool RequiresAge() const { return TierMethod == TEmployerTierMethod::etmAge && HasTiers(); }
    double MaxYOSRequired() const;

    bool HasERContrib() const override;
    bool HasMatch() const override;
    EnumSet<TERContribType> ContribTypes() const override;
    void SortTiers() override;
    void Assign(const TDCERContrib& aItem);
    void AddSalaryTier(core::Money aSalary, double aPercent);
    void AddAgeTier(double aAge, double aPercent);
    void AddYOSTier(double aYOS, double aPercent);
    core::Money PaycheckContribution(const TAccumDate& aAccumDate, core::Money aEEContrib, core::Money aEROutsideContrib,
                                     core::Money aAnnualIncomeLimit) const;
    void GetMatchingMaxPercent(core::Money aPaycheckIncome, double aYOS, double& aCombinedPercent, double& aPreTaxPercent,
                               double& aRothPercent) const;

private:
    double matchingMax(core::Money aPaycheckIncome, double aYOS) const;
    core::Money salaryTierAmount(double aUpTo) const;
    TEmployerDollarContribFreq FDollarContribFreq = TEmployerDollarContribFreq::edcfNone;
    bool FHasDollarContrib = false;
};

} // namespace qarn::plans
