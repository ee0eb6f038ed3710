#include "plans/ee_contrib.h"

#include "core/errors.h"
#include "plans/vocabulary/vocabulary.h"

#include <algorithm>
#include <cmath>

namespace qarn::plans {

namespace {
core::Money centsMoney(long double v) { return core::Money::fromDouble(core::MoneyRoundExt(v)); }
QString methodName(TDBPreTaxContribMethod m) { return VocabText(TDBPreTaxContribMethodTexts, m); }
} // namespace

TEEContribTierItem* TEEContribTierItems::Add(double aHigh, double aPercent)
{
    items_.push_back(std::make_unique<TEEContribTierItem>(aHigh, aPercent));
    TEEContribTierItem* added = items_.back().get();
    // Ascending by High, open-ended (negative) items last.
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) {
        if ((a->High < 0) != (b->High < 0))
            return b->High < 0;
        return a->High >= 0 && a->High < b->High;
    });
    return added;
}

void TEEContribTierItems::Assign(const TEEContribTierItems& aItems)
{
    if (&aItems == this)
        return;
    Clear();
    for (const auto& i : aItems.items_)
        items_.push_back(std::make_unique<TEEContribTierItem>(*i));
}

double TEEContribTierItems::beyondLast() const { return FConfig->CapLastYear || items_.empty() ? 0 : items_.back()->Percent; }

double TEEContribTierItems::firstAbove(double aValue, bool aInclusive) const
{
    for (const auto& i : items_)
        if (aInclusive ? i->High >= aValue : i->High > aValue)
            return i->Percent;
    return beyondLast();
}

double TEEContribTierItems::GetDatePercentContrib(double aDate) const
{
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if ((*it)->High <= aDate)
            return (*it)->Percent;
    return 0;
}

double TEEContribTierItems::GetTieredIncomePercentContrib(core::Money aYTDSalary, core::Money aSalary) const
{
    const double total = (aYTDSalary + aSalary).toDouble();
    double lower = 0;
    for (const auto& i : items_) {
        if (lower <= total && (i->High < 0 || total <= i->High))
            return i->Percent;
        lower = i->High;
    }
    return beyondLast();
}

core::Money TEEContribTierItems::brackets(core::Money aIncome) const
{
    const long double income = aIncome.toExtended();
    long double total = 0, previous = 0;
    for (const auto& i : items_) {
        const long double capped = i->High < 0 ? income : std::min<long double>(i->High, income);
        total = core::MoneyRoundExt((capped - previous) * i->Percent / 100 + total);
        if (i->High < 0 || income <= i->High)
            break;
        previous = capped;
    }
    return core::Money::fromDouble(total);
}

core::Money TEEContribTierItems::GetTieredIncomeContrib(core::Money aYTDSalary, core::Money aSalary) const
{
    if (aYTDSalary <= aSalary)
        return brackets(aYTDSalary);
    return brackets(aYTDSalary) - brackets(std::max(aYTDSalary - aSalary, core::Money()));
}

void TEEContribYOSIncomeTier::Assign(const TEEContribYOSIncomeTier& aItem)
{
    MaxYOS = aItem.MaxYOS;
    Tiers.Assign(aItem.Tiers);
}

TEEContribYOSIncomeTier* TEEContribYOSIncomeTiers::Add(int aMaxYOS)
{
    if (TEEContribYOSIncomeTier* t = ByExactYOS(aMaxYOS))
        return t;
    items_.push_back(std::make_unique<TEEContribYOSIncomeTier>(FConfig, aMaxYOS));
    return items_.back().get();
}

void TEEContribYOSIncomeTiers::Assign(const TEEContribYOSIncomeTiers& aItems, const TEEContribTierConfig& aSourceConfig)
{
    if (&aItems == this)
        return;
    Clear();
    FConfig->Assign(aSourceConfig);
    for (const auto& i : aItems.items_)
        Add(i->MaxYOS)->Assign(*i);
}

TEEContribYOSIncomeTier* TEEContribYOSIncomeTiers::ByExactYOS(int aMaxYOS) const
{
    for (const auto& i : items_)
        if (i->MaxYOS == aMaxYOS)
            return i.get();
    return nullptr;
}

int TEEContribYOSIncomeTiers::IndexByYOS(int aYOS) const
{
    for (int i = 0; i < Count(); ++i)
        if (aYOS <= items_[i]->MaxYOS)
            return i;
    return items_.empty() || FConfig->CapLastYear ? -1 : Count() - 1;
}

TEEContribYOSIncomeTier* TEEContribYOSIncomeTiers::ByYOS(int aYOS) const
{
    const int i = IndexByYOS(aYOS);
    return i < 0 ? nullptr : items_[i].get();
}

core::Money TEEContribYOSIncomeTiers::GetTieredYOSIncomeContrib(int aYOS, core::Money aYTDSalary, core::Money aSalary) const
{
    const TEEContribYOSIncomeTier* t = ByYOS(aYOS);
    return t ? t->Tiers.GetTieredIncomeContrib(aYTDSalary, aSalary) : core::Money();
}

TEEContrib::TEEContrib() : FConfig(std::make_unique<TEEContribTierConfig>()), FTieredContribs(FConfig.get()), FYOSIncomeTiers(FConfig.get())
{}

bool TEEContrib::RequiresDOE() const
{
    return PreTaxMethod == TDBPreTaxContribMethod::ptmEmploymentAge || PreTaxMethod == TDBPreTaxContribMethod::ptmEmploymentYOS ||
           PreTaxMethod == TDBPreTaxContribMethod::ptmEmploymentDate;
}

void TEEContrib::Assign(const TEEContrib& o)
{
    if (&o == this)
        return;
    FYOSIncomeTiers.Assign(o.FYOSIncomeTiers, *o.FConfig);
    FTieredContribs.Assign(o.FTieredContribs);
    AfterTaxPercent = o.AfterTaxPercent;
    PreTaxMethod = o.PreTaxMethod;
    PreTaxPercent = o.PreTaxPercent;
    Mandatory = o.Mandatory;
    AllowElective = o.AllowElective;
    DollarOffset = o.DollarOffset;
    RateChanges = o.RateChanges;
    PromptForContrib = o.PromptForContrib;
    AddPercentContribAboveSSIL = o.AddPercentContribAboveSSIL;
    DollarContrib = o.DollarContrib;
    FSkip.Assign(o.FSkip);
    FConfig->Assign(*o.FConfig);
}

void TEEContrib::Clear()
{
    FTieredContribs.Clear();
    FSkip.Clear();
    FYOSIncomeTiers.Clear();
    DollarContrib = core::Money();
}

bool TEEContrib::HasEEPlanContrib1(double, double aCurrDate) const
{
    if (AfterTaxPercent > 0)
        return true;
    switch (PreTaxMethod) {
    case TDBPreTaxContribMethod::ptmNone:
    case TDBPreTaxContribMethod::ptmDollar: return false;
    case TDBPreTaxContribMethod::ptmPercent: return RateChanges ? FTieredContribs.GetDatePercentContrib(aCurrDate) > 0 : PreTaxPercent > 0;
    case TDBPreTaxContribMethod::ptmTieredYOSIncome: return FYOSIncomeTiers.Count() > 0;
    default: return FTieredContribs.Count() > 0;
    }
}

bool TEEContrib::PaycheckHasContribution(int aPaycheckInYear) const { return !FSkip.ValueExists(aPaycheckInYear); }

double TEEContrib::PreTaxPercentContrib(core::Money aYTDSalary, core::Money aSalary, double aDOE, double aEmploymentAge,
                                        double aContribDate, double aContribAge, double aYOS) const
{
    if (OnGetCustomCalcTypeActive && OnGetCustomCalcTypeActive(TCustomPensionCalcTypes::cpcOverrideContrib))
        throw core::EQARNError(QStringLiteral("cpcOverrideContrib custom calculation not implemented."));
    switch (PreTaxMethod) {
    case TDBPreTaxContribMethod::ptmNone: return 0;
    case TDBPreTaxContribMethod::ptmPercent: return RateChanges ? FTieredContribs.GetDatePercentContrib(aContribDate) : PreTaxPercent;
    case TDBPreTaxContribMethod::ptmTierredIncome: return FTieredContribs.GetTieredIncomePercentContrib(aYTDSalary, aSalary);
    case TDBPreTaxContribMethod::ptmEmploymentAge: return FTieredContribs.GetEmploymentAgePercentContrib(aEmploymentAge);
    case TDBPreTaxContribMethod::ptmEmploymentYOS: return FTieredContribs.GetYOSPercentContrib(aYOS);
    case TDBPreTaxContribMethod::ptmEmploymentDate: return FTieredContribs.GetEmploymentDatePercentContrib(aDOE);
    case TDBPreTaxContribMethod::ptmTieredYOSIncome:
        return FYOSIncomeTiers.GetTieredYOSIncomePercentContrib(static_cast<int>(std::trunc(aYOS)), aYTDSalary, aSalary).toDouble();
    case TDBPreTaxContribMethod::ptmContribAge: return FTieredContribs.GetContribAgePercentContrib(aContribAge);
    default: throw core::EQARNError(QStringLiteral("EE Contrib type not defined: ") + methodName(PreTaxMethod));
    }
}

core::Money TEEContrib::PreTaxDollarContrib(core::Money aYTDSalary, core::Money aSalary, double aDOE, double aEmploymentAge,
                                            double aContribDate, double aContribAge, double aYOS) const
{
    if (static_cast<int>(PreTaxMethod) > static_cast<int>(TDBPreTaxContribMethod::ptmContribAge))
        throw core::EQARNError(QStringLiteral("Unknown value for accessing PreTaxDollarContrib: ") + methodName(PreTaxMethod));
    switch (PreTaxMethod) {
    case TDBPreTaxContribMethod::ptmNone: return core::Money();
    case TDBPreTaxContribMethod::ptmTierredIncome: return FTieredContribs.GetTieredIncomeContrib(aYTDSalary, aSalary);
    case TDBPreTaxContribMethod::ptmTieredYOSIncome:
        return FYOSIncomeTiers.GetTieredYOSIncomeContrib(static_cast<int>(std::trunc(aYOS)), aYTDSalary, aSalary);
    default: break;
    }
    const double p = PreTaxPercentContrib(aYTDSalary, aSalary, aDOE, aEmploymentAge, aContribDate, aContribAge, aYOS);
    long double base = aSalary.toExtended();
    if (PreTaxMethod == TDBPreTaxContribMethod::ptmPercent && DollarOffset > 0)
        base = std::max<long double>(0, base - DollarOffset);
    return centsMoney(base * p / 100);
}

core::Money TEEContrib::AfterTaxDollarContrib(core::Money aSalary) const
{
    return centsMoney(aSalary.toExtended() * AfterTaxPercent / 100);
}

core::Money TEEContrib::TotalContribution(core::Money aYTDSalary, core::Money aSalary, double aDOE, double aEmploymentAge,
                                          double aContribDate, double aContribAge, double aYOS) const
{
    return AfterTaxDollarContrib(aSalary) + PreTaxDollarContrib(aYTDSalary, aSalary, aDOE, aEmploymentAge, aContribDate, aContribAge, aYOS);
}

} // namespace qarn::plans
