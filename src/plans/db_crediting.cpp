#include "plans/db_crediting.h"

#include "core/ss_yearly_constants.h"
#include "plans/vocabulary/contrib_limits.h"
#include "plans/vocabulary/vocabulary.h"

#include <algorithm>
#include <cmath>

namespace qarn::plans {

TBenefitCreditingItem* TBenefitCreditingItems::Add(double aEnding, double aCrediting, double aBaseCrediting)
{
    items_.push_back(std::make_unique<TBenefitCreditingItem>(aEnding, aCrediting, aBaseCrediting));
    TBenefitCreditingItem* added = items_.back().get();
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) {
        return a->Ending != b->Ending ? a->Ending < b->Ending : a->Crediting < b->Crediting;
    });
    return added;
}

void TBenefitCreditingItems::Assign(const TBenefitCreditingItems& aItems)
{
    if (&aItems == this)
        return;
    items_.clear();
    for (const auto& i : aItems.items_)
        items_.push_back(std::make_unique<TBenefitCreditingItem>(i->Ending, i->Crediting, i->BaseCrediting));
}

const TBenefitCreditingItem* TBenefitCreditingItems::GetHighTier(double aHighValue) const
{
    if (items_.empty())
        return nullptr;
    const bool exclude = FOwner && FOwner->CreditingUpperLimitMethod == TValueLimitMethod::vlmExclude;
    for (const auto& i : items_)
        if (exclude ? i->Ending > aHighValue : i->Ending >= aHighValue)
            return i.get();
    return items_.back().get();
}

core::Money TDBPlanISSCrediting::FinalAvgSSIL(int aYear) const
{
    if (Years == 0)
        return {};
    const int last = UseRetireYear ? aYear : aYear - 1;
    long double sum = 0;
    for (int y = last - Years + 1; y <= last; ++y)
        sum += core::GetSSILForYear(static_cast<std::uint16_t>(std::max(y, 0))).toExtended();
    long double level = std::nearbyint(sum / Years);
    level = core::MoneyRoundExt(level * Factor * 0.01L);
    if (RoundValue > 0) {
        const long double units = level / RoundValue;
        level = (Round ? std::nearbyint(units) : std::trunc(units)) * RoundValue;
    }
    return core::Money::fromDouble(level);
}

TDBCreditingYOSTier* TDBCreditingYOSTiers::Add(int aYOS, double aCrediting)
{
    items_.push_back(std::make_unique<TDBCreditingYOSTier>(aYOS, aCrediting, false));
    return items_.back().get();
}

TDBCreditingYOSTier* TDBCreditingYOSTiers::AddNull(int aYOS)
{
    items_.push_back(std::make_unique<TDBCreditingYOSTier>(aYOS, 0, true));
    return items_.back().get();
}

void TDBCreditingYOSTiers::Sort()
{
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) { return a->YOS < b->YOS; });
}

const TDBCreditingYOSTier* TDBCreditingYOSTiers::ByYOS(int aYOS) const
{
    for (const auto& t : items_)
        if (t->YOS == aYOS)
            return t.get();
    return nullptr;
}

void TDBCreditingYOSTiers::Assign(const TDBCreditingYOSTiers& o)
{
    if (&o == this)
        return;
    items_.clear();
    for (const auto& t : o.items_)
        items_.push_back(std::make_unique<TDBCreditingYOSTier>(t->YOS, t->Crediting, t->IsNull));
}

TDBCreditingAge* TDBCreditingAges::Add(int aAge)
{
    items_.push_back(std::make_unique<TDBCreditingAge>(aAge));
    return items_.back().get();
}

void TDBCreditingAges::Sort()
{
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) { return a->Age < b->Age; });
}

TDBCreditingAge* TDBCreditingAges::ByAge(int aAge)
{
    for (auto& a : items_)
        if (a->Age == aAge)
            return a.get();
    return nullptr;
}

void TDBCreditingAges::Assign(const TDBCreditingAges& o)
{
    if (&o == this)
        return;
    Clear();
    for (const auto& a : o.items_)
        Add(a->Age)->Years.Assign(a->Years);
}

void TDBCreditingAgeTable::Assign(const TDBCreditingAgeTable& o)
{
    if (&o == this)
        return;
    Clear();
    MinAge = o.MinAge, MaxAge = o.MaxAge, MinYOS = o.MinYOS, MaxYOS = o.MaxYOS;
    AddCreditingYOS = o.AddCreditingYOS, MaxCrediting = o.MaxCrediting;
    Ages.Assign(o.Ages);
}

void TDBCrediting::SetFASYears(int aValue)
{
    FFASYears = aValue;
    FFASYearsInverse = 1.0 / std::max(aValue, 1);
}

void TDBCrediting::Assign(const TDBCrediting& o)
{
    if (&o == this)
        return;
    CreditingMethod = o.CreditingMethod;
    FTiers.Assign(o.FTiers);
    SSIL.Assign(o.SSIL);
    AgeGrid.Assign(o.AgeGrid);
    HasStartDate = o.HasStartDate, StartDate = o.StartDate, HasEndDate = o.HasEndDate, EndDate = o.EndDate;
    SetFASYears(o.FFASYears);
    FASLimitMethod = o.FASLimitMethod, FASLimitValue = o.FASLimitValue, FASLimitCOLA = o.FASLimitCOLA;
    FASLimitBaseYear = o.FASLimitBaseYear, FASLimitRoundFactor = o.FASLimitRoundFactor;
    MaxPercent = o.MaxPercent, MaxAnnualBenefitDollar = o.MaxAnnualBenefitDollar;
    AllowFractionalYears = o.AllowFractionalYears, ProrateMethod = o.ProrateMethod, ShowFAS = o.ShowFAS;
    FASVerbiage = o.FASVerbiage, FASConsecutive = o.FASConsecutive;
    CreditingUpperLimitMethod = o.CreditingUpperLimitMethod;
    AddCreditingYOSMethod = o.AddCreditingYOSMethod, AddCreditingYOSCustomRate = o.AddCreditingYOSCustomRate;
}

namespace {
void require(bool ok, const char* message)
{
    if (!ok)
        throw ERetirePlanException(QString::fromLatin1(message));
}
} // namespace

void TDBCrediting::AddAgeCrediting(double aEnding, double aCrediting)
{
    require(CreditingMethod == TDBPlanCreditingMethod::dbcmAge, "Incorrect crediting method for adding age tier");
    FTiers.Add(aEnding, aCrediting, 0);
}

void TDBCrediting::AddYOSCrediting(double aEnding, double aCrediting)
{
    require(CreditingMethod == TDBPlanCreditingMethod::dbcmYOSAccum || CreditingMethod == TDBPlanCreditingMethod::dbcmYOSFlat,
            "Incorrect crediting method for adding YOS tier");
    FTiers.Add(aEnding, aCrediting, 0);
}

void TDBCrediting::AddYOSTierWithBase(double aEnding, double aCrediting, double aBaseCrediting)
{
    require(CreditingMethod == TDBPlanCreditingMethod::dbcmTierYOSWithBase, "Incorrect crediting method for adding Age + YOS tiers");
    FTiers.Add(aEnding, aCrediting, aBaseCrediting);
}

void TDBCrediting::AddDOECrediting(double aEnding, double aCrediting)
{
    require(CreditingMethod == TDBPlanCreditingMethod::dbcmDOEAccum || CreditingMethod == TDBPlanCreditingMethod::dbcmDOEMult,
            "Incorrect crediting method for adding DOE tiers");
    FTiers.Add(std::trunc(aEnding), aCrediting, 0);
}

void TDBCrediting::AddAgePlusYOS(double aEnding, double aCrediting)
{
    require(CreditingMethod == TDBPlanCreditingMethod::dbcmAgePlusYOSAccum ||
                CreditingMethod == TDBPlanCreditingMethod::dbcmAgePlusYOSMultiply,
            "Incorrect crediting method for adding Age + YOS tiers");
    FTiers.Add(std::trunc(aEnding), aCrediting, 0);
}

double TDBCrediting::AddCreditingYOSRate(double aValue) const
{
    switch (AddCreditingYOSMethod) {
    case TDBAddCreditingYOSMethod::dbcaymFirstTier: return FTiers.Count() ? FTiers.Items(0).Crediting : 0;
    case TDBAddCreditingYOSMethod::dbcaymLastTier: return FTiers.Count() ? FTiers.Items(FTiers.Count() - 1).Crediting : 0;
    case TDBAddCreditingYOSMethod::dbcaymHighestUsedTier:
        for (int i = 0; i < FTiers.Count(); ++i)
            if (FTiers.Items(i).Ending >= aValue)
                return FTiers.Items(i).Crediting;
        return 0;
    case TDBAddCreditingYOSMethod::dbcaymCustom: return AddCreditingYOSCustomRate;
    default: return 0;
    }
}

int TDBCreditingList::Add(std::unique_ptr<TDBCrediting> aItem)
{
    items_.push_back(std::move(aItem));
    return Count() - 1;
}

TDBCrediting* TDBCreditingList::Add()
{
    items_.push_back(std::make_unique<TDBCrediting>());
    return items_.back().get();
}

void TDBCreditingList::Assign(const TDBCreditingList& o)
{
    if (&o == this)
        return;
    CreditingDateMethod = o.CreditingDateMethod;
    ScriptAllowsDateYOSMethod = o.ScriptAllowsDateYOSMethod;
    Clear();
    for (const auto& m : o.items_)
        Add()->Assign(*m);
}

TDBCrediting* TDBCreditingList::GetCreditingMethodForDOEDate(double aDOE) const
{
    if (CreditingDateMethod != dbdcmRangesOnStartDate)
        return items_.empty() ? nullptr : items_.front().get();
    for (const auto& m : items_) {
        if (m->HasEndDate && !m->HasStartDate) {
            if (aDOE <= m->EndDate)
                return m.get();
        } else if (m->HasStartDate && !m->HasEndDate) {
            if (aDOE >= m->StartDate)
                return m.get();
        } else if (m->StartDate <= aDOE && aDOE <= m->EndDate) {
            return m.get();
        }
    }
    return nullptr;
}

void TDBAddYOS::SetAnnualizationFactor(double x)
{
    const double v = x > 0 ? x : 1;
    FAnnualizationFactor = v;
    FFactor = v;
    FInverse = x > 0 ? 1 / x : 1;
}

double TDBAddYOS::ApplyAnnualization(double x) const
{
    if (x == 0)
        return 0;
    const double f = InverseFactor ? FInverse : FFactor;
    return f == 0 || f == 1 ? x : x * f;
}

core::Money TDBSalaryCap::GetCapForYear(int aYear, double aCustomCOLA) const
{
    long double base = 0;
    if (Method == scvm401A17Limit)
        base = TContribLimits::AnnualCompensationLimit(TContribLimits::AnnualCompensationLastYear()).toExtended();
    else if (Method == scvmCustom)
        base = CustomValue.toExtended();
    else
        return {};
    long double factor;
    switch (IndexMethod) {
    case scimInflation: factor = aCustomCOLA * 0.01L + 1; break;
    case scim401A17_10YearAvg: factor = COMPENSATION_LIMIT_10_YEAR_FACTOR; break;
    case scim401A17_20YearAvg: factor = COMPENSATION_LIMIT_20_YEAR_FACTOR; break;
    case scim401A17_30YearAvg: factor = COMPENSATION_LIMIT_30_YEAR_FACTOR; break;
    case scimCustom: factor = CustomCOLA * 0.01L + 1; break;
    default: return core::Money::fromDouble(base);
    }
    const int baseYear = IndexMethod == scimCustom ? CustomYear : 2026;
    const long double cap = base * std::pow(factor, static_cast<long double>(aYear - baseYear));
    return core::Money::fromDouble(std::nearbyint(cap / 100) * 100);
}

} // namespace qarn::plans
