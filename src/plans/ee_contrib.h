// Employee contribution rules of a plan: a fixed or dated percent, income brackets, tiers by
// employment age, contribution age, years of service or date of employment, and income brackets
// by years of service, with the after-tax percent and the paychecks without a deposit.
#pragma once

#include "core/integer_list.h"
#include "core/money.h"
#include "plans/vocabulary/vocabulary_enums.h"
#include "platform/script/script_host_objects.h"

#include <functional>
#include <memory>
#include <vector>

namespace qarn::plans {

class TEEContribTierConfig : public script::TatHostObject<TEEContribTierConfig> {
public:
    bool CapLastYear = false;
    void Assign(const TEEContribTierConfig& aConfig) { CapLastYear = aConfig.CapLastYear; }
};

class TEEContribTierItem : public script::TatHostObject<TEEContribTierItem> {
public:
    TEEContribTierItem(double aHigh, double aPercent) : High(aHigh), Percent(aPercent) {}
    double High;
    double Percent;
    void Assign(const TEEContribTierItem& aItem) { High = aItem.High, Percent = aItem.Percent; }
};

class TEEContribTierItems : public script::TatHostObject<TEEContribTierItems> {
public:
    explicit TEEContribTierItems(TEEContribTierConfig* aConfig) : FConfig(aConfig) {}
    TEEContribTierItem* Add(double aHigh, double aPercent);
    void Assign(const TEEContribTierItems& aItems);
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    TEEContribTierItem* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }

    double GetEmploymentAgePercentContrib(double aEmploymentAge) const { return firstAbove(aEmploymentAge, false); }
    double GetContribAgePercentContrib(double aAge) const { return firstAbove(aAge, false); }
    double GetYOSPercentContrib(double aYOS) const { return firstAbove(aYOS, true); }
    double GetEmploymentDatePercentContrib(double aDOE) const { return firstAbove(aDOE, true); }
    double GetDatePercentContrib(double aDate) const;
    double GetTieredIncomePercentContrib(core::Money aYTDSalary, core::Money aSalary) const;
    core::Money GetTieredIncomeContrib(core::Money aYTDSalary, core::Money aSalary) const;
    core::Money GetMTDSalaryContrib(core::Money aMTDSalary, core::Money aSalary) const
    {
        return GetTieredIncomeContrib(aMTDSalary, aSalary);
    }

private:
    double firstAbove(double aValue, bool aInclusive) const;
    double beyondLast() const;
    core::Money brackets(core::Money aIncome) const;
    TEEContribTierConfig* FConfig;
    std::vector<std::unique_ptr<TEEContribTierItem>> items_;
};

class TEEContribYOSIncomeTier : public script::TatHostObject<TEEContribYOSIncomeTier> {
public:
    TEEContribYOSIncomeTier(TEEContribTierConfig* aConfig, int aMaxYOS) : MaxYOS(aMaxYOS), Tiers(aConfig) {}
    int MaxYOS;
    TEEContribTierItems Tiers;
    void Assign(const TEEContribYOSIncomeTier& aItem);
};

class TEEContribYOSIncomeTiers : public script::TatHostObject<TEEContribYOSIncomeTiers> {
public:
    explicit TEEContribYOSIncomeTiers(TEEContribTierConfig* aConfig) : FConfig(aConfig) {}
    const TEEContribTierConfig* Config() const { return FConfig; }
    TEEContribYOSIncomeTier* Add(int aMaxYOS);
    void Assign(const TEEContribYOSIncomeTiers& aItems, const TEEContribTierConfig& aSourceConfig);
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    TEEContribYOSIncomeTier* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    TEEContribYOSIncomeTier* ByExactYOS(int aMaxYOS) const;
    TEEContribYOSIncomeTier* ByYOS(int aYOS) const;
    int IndexByYOS(int aYOS) const;
    core::Money GetTieredYOSIncomeContrib(int aYOS, core::Money aYTDSalary, core::Money aSalary) const;
    core::Money GetTieredYOSIncomePercentContrib(int aYOS, core::Money aYTDSalary, core::Money aSalary) const
    {
        return GetTieredYOSIncomeContrib(aYOS, aYTDSalary, aSalary);
    }

private:
    TEEContribTierConfig* FConfig;
    std::vector<std::unique_ptr<TEEContribYOSIncomeTier>> items_;
};

using TGetCustomCalcTypeActive = std::function<bool(TCustomPensionCalcTypes aCalcType)>;

class TEEContrib : public script::TatHostObject<TEEContrib> {
public:
    TEEContrib();
    TEEContrib(const TEEContrib&) = delete;
    TEEContrib& operator=(const TEEContrib&) = delete;

    TEEContribTierConfig& Config() { return *FConfig; }
    TGetCustomCalcTypeActive OnGetCustomCalcTypeActive;
    bool CapLastYear() const { return FConfig->CapLastYear; }
    void SetCapLastYear(bool aValue) { FConfig->CapLastYear = aValue; }
    TEEContribTierItems& TieredContribs() { return FTieredContribs; }
    const TEEContribTierItems& TieredContribs() const { return FTieredContribs; }
    TEEContribYOSIncomeTiers& YOSIncomeTiers() { return FYOSIncomeTiers; }
    const TEEContribYOSIncomeTiers& YOSIncomeTiers() const { return FYOSIncomeTiers; }
    bool RateChanges = false;
    TDBPreTaxContribMethod PreTaxMethod = TDBPreTaxContribMethod::ptmNone;
    double PreTaxPercent = 0;
    double DollarOffset = 0;
    double AddPercentContribAboveSSIL = 0;
    bool PromptForContrib = false;
    bool Mandatory = false;
    bool AllowElective = false;
    core::TIntegerList& SkipPaycheckDepSchedule() { return FSkip; }
    core::Money DollarContrib;
    double AfterTaxPercent = 0;

    bool RequiresDOE() const;
    bool PreTaxContribRequiresEmploymentAge() const { return PreTaxMethod == TDBPreTaxContribMethod::ptmEmploymentAge; }
    bool PreTaxContribRequiresYOS() const { return PreTaxMethod == TDBPreTaxContribMethod::ptmEmploymentYOS; }
    bool PreTaxContribRequiresContribAge() const { return PreTaxMethod == TDBPreTaxContribMethod::ptmContribAge; }

    void Assign(const TEEContrib& aEEContrib);
    void Clear();
    void ClearPreTaxTiers() { FTieredContribs.Clear(); }
    bool HasEEPlanContrib1(double aDOE, double aCurrDate) const;
    bool PaycheckHasContribution(int aPaycheckInYear) const;
    double PreTaxPercentContrib(core::Money aYTDSalary, core::Money aSalary, double aDOE, double aEmploymentAge, double aContribDate,
                                double aContribAge, double aYOS) const;
    core::Money PreTaxDollarContrib(core::Money aYTDSalary, core::Money aSalary, double aDOE, double aEmploymentAge, double aContribDate,
                                    double aContribAge, double aYOS) const;
    double AfterTaxPercentContrib(core::Money) const { return AfterTaxPercent; }
    core::Money AfterTaxDollarContrib(core::Money aSalary) const;
    core::Money TotalContribution(core::Money aYTDSalary, core::Money aSalary, double aDOE, double aEmploymentAge, double aContribDate,
                                  double aContribAge, double aYOS) const;

private:
    std::unique_ptr<TEEContribTierConfig> FConfig;
    TEEContribTierItems FTieredContribs;
    TEEContribYOSIncomeTiers FYOSIncomeTiers;
    core::TIntegerList FSkip;
};

} // namespace qarn::plans
