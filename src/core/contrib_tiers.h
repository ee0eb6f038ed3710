// Tiers of an employer contribution (bands of salary, age, years of service or matched employee
// rate) and the plan-parameter enumerations the contribution wording reads.
#pragma once

#include <memory>
#include <vector>

namespace qarn::core {

// The ordinals equal those of the plan model's enumerations of the same names, which convert by
// ordinal.
enum class TEmployerDollarContribFreq { edcfNone, edcfAllChecks, edcfLastOfMonth, edcfLastOfQuarter, edcfLastOfYear };
enum class TEmployerTierMethod { etmNone, etmSalary, etmAge, etmYOS, etmPercentMatching, etmYOSPercentMatching };
enum class TDCERProfitSharingSSIMethod { depsssimNone, depsssimDouble, depsssimCustom };
enum class TDCERDepositTiming { dedtWithDeposit, dedtLastContribOfQuarter, dedtLastContribOfYear };

// Rates are fractions (0.05 is 5%); what High and MaxPercent mean depends on the tier method.
class TContribTier {
public:
    TContribTier(double aHigh, double aPercent, double aMaxPercent) : FPercent(aPercent), FHigh(aHigh), FMaxPercent(aMaxPercent) {}
    static std::unique_ptr<TContribTier> Create(double aHigh, double aPercent, double aMaxPercent = 0.0)
    {
        return std::make_unique<TContribTier>(aHigh, aPercent, aMaxPercent);
    }
    double Percent() const { return FPercent; }
    void SetPercent(double v) { FPercent = v; }
    double High() const { return FHigh; }
    void SetHigh(double v) { FHigh = v; }
    double MaxPercent() const { return FMaxPercent; }
    void SetMaxPercent(double v) { FMaxPercent = v; }

private:
    double FPercent;
    double FHigh;
    double FMaxPercent;
};

class TContribTiers {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    TContribTier* Items(int index) const { return FItems.at(static_cast<std::size_t>(index)).get(); }
    TContribTier* Add(double aHigh, double aPercent, double aMaxPercent = 0.0);
    void Delete(int index);
    void Clear() { FItems.clear(); }
    void Assign(const TContribTiers& aTiers);
    // Appends to aTiers a copy of every tier whose High equals aHigh within 0.0001.
    void AddTiersByHigh(double aHigh, TContribTiers& aTiers) const;
    // The number of runs of equal High (within 0.0001) in list order.
    int GetHighCount() const;
    // The largest High strictly below the largest High; 0 when none.
    double PenultimateYOSRequired() const;

private:
    std::vector<std::unique_ptr<TContribTier>> FItems;
};

} // namespace qarn::core
