#include "plans/db_early_retire.h"

#include "core/errors.h"
#include "core/number_text.h"

#include <algorithm>

namespace qarn::plans {

namespace {
QString n(double v) { return core::TrimmedValue(v, 4); }

QString requirementText(double aAgePlusYOS, double aAge, double aYOS)
{
    if (aAgePlusYOS > 0)
        return QStringLiteral("age plus YOS at least %1").arg(n(aAgePlusYOS));
    if (aAge != 0)
        return QStringLiteral("%1 years old and %2 YOS").arg(n(aAge), n(aYOS));
    return QStringLiteral("any age with %1 YOS").arg(n(aYOS));
}
} // namespace

QString TDBPlanNormalRequirement::Descrip() const { return requirementText(AgePlusYOS, Age, YOS); }

QString TDBPlanEarlyRequirement::Descrip() const
{
    QString t = requirementText(AgePlusYOS, Age, YOS);
    if (YearsWithinNormalAge > 0)
        t = QStringLiteral("%1, and within %2 years of normal retirement age").arg(t).arg(YearsWithinNormalAge);
    return t;
}

template <typename T> QString TRequirementList<T>::Descrip() const
{
    QString t;
    for (int i = 0; i < Count(); ++i) {
        if (i > 0)
            t += i == Count() - 1 ? QStringLiteral("; or ") : QStringLiteral("; ");
        t += Items(i).Descrip();
    }
    return t;
}
template class TRequirementList<TDBPlanNormalRequirement>;
template class TRequirementList<TDBPlanEarlyRequirement>;

TDBPlanNormalRequirement* TDBPlanNormalRequirements::Add(double aAge, double aYOS)
{
    return Append(TDBPlanNormalRequirement(aAge < 0, aYOS, aAge < 0 ? 0 : aAge, 0));
}

TDBPlanNormalRequirement* TDBPlanNormalRequirements::AddAgePlusYOSRequire(double aAgePlusYOS)
{
    return Append(TDBPlanNormalRequirement(false, 0, 0, aAgePlusYOS));
}

TDBPlanNormalRequirement* TDBPlanNormalRequirements::ByAge(int aAge) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i).Age == aAge)
            return &Items(i);
    return nullptr;
}

TDBPlanEarlyRequirement* TDBPlanEarlyRequirements::Add(double aAge, double aYOS, int aYearsWihtinNormalAge)
{
    return Append(TDBPlanEarlyRequirement(aYOS, aAge, 0, aYearsWihtinNormalAge));
}

TDBPlanEarlyRequirement* TDBPlanEarlyRequirements::AddAgePlusYOSRequire(double aAgePlusYOS)
{
    return Append(TDBPlanEarlyRequirement(0, 0, aAgePlusYOS, 0));
}

int TDBPlanEarlyRetirePenaltyItems::Add(std::unique_ptr<TDBPlanEarlyRetirePenaltyItem> aItem)
{
    items_.push_back(std::move(aItem));
    const int appendedAt = Count() - 1;
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) { return a->EndMonth < b->EndMonth; });
    return appendedAt;
}

void TDBPlanEarlyRetirePenaltyItems::Assign(const TDBPlanEarlyRetirePenaltyItems& o)
{
    if (&o == this)
        return;
    items_.clear();
    for (const auto& i : o.items_)
        items_.push_back(std::make_unique<TDBPlanEarlyRetirePenaltyItem>(i->EndMonth, i->PenaltyPerMonth));
}

double TDBPlanEarlyRetirePenaltyItems::GetPenaltyForAge(int aAge) const
{
    if (items_.empty())
        return 0;
    for (const auto& i : items_)
        if (i->EndMonth == aAge)
            return i->PenaltyPerMonth;
    if (aAge < items_.front()->EndMonth)
        return items_.front()->PenaltyPerMonth;
    if (aAge > items_.back()->EndMonth)
        return 0;
    throw core::EQARNError(QStringLiteral("Penalty age  %1 not found in pension plan").arg(aAge));
}

TDBPlanEarlyRetireYOSItem* TDBPlanEarlyRetireYOSItems::Add(std::unique_ptr<TDBPlanEarlyRetireYOSItem> aItem)
{
    TDBPlanEarlyRetireYOSItem* added = aItem.get();
    items_.push_back(std::move(aItem));
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) { return a->YOS < b->YOS; });
    return added;
}

TDBPlanEarlyRetireYOSItem* TDBPlanEarlyRetireYOSItems::FindAdd(int aYOS)
{
    for (auto& i : items_)
        if (i->YOS == aYOS)
            return i.get();
    return Add(std::make_unique<TDBPlanEarlyRetireYOSItem>(aYOS));
}

TDBPlanEarlyRetireYOSItem* TDBPlanEarlyRetireYOSItems::ByYOS(double aYOS) const
{
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if ((*it)->YOS <= aYOS)
            return it->get();
    return nullptr;
}

void TDBPlanEarlyRetireYOSItems::Assign(const TDBPlanEarlyRetireYOSItems& o)
{
    if (&o == this)
        return;
    Clear();
    for (const auto& i : o.items_)
        Add(std::make_unique<TDBPlanEarlyRetireYOSItem>(*i));
}

void TDBPlanEarlyRetire::Assign(const TDBPlanEarlyRetire& o)
{
    if (&o == this)
        return;
    NormalRequirements.Assign(o.NormalRequirements);
    EarlyRequirements.Assign(o.EarlyRequirements);
    EarlyPenalty.Assign(o.EarlyPenalty);
    YOSPenalties.Assign(o.YOSPenalties);
    Allowed = o.Allowed, ShowPenaltyWarning = o.ShowPenaltyWarning, PenaltyBaseOnYOS = o.PenaltyBaseOnYOS;
    PenaltyMethod = o.PenaltyMethod, TermMethod = o.TermMethod, CalcBasis = o.CalcBasis, PenaltyAge = o.PenaltyAge;
    UseAllYearsAgePlusYOSPenalty = o.UseAllYearsAgePlusYOSPenalty;
    IncludeAddYOSInNormalRetire = o.IncludeAddYOSInNormalRetire;
    LessThanFullTimeQualifiesForFullCrediting = o.LessThanFullTimeQualifiesForFullCrediting;
    PercentYOSQualifesForFullYear = o.PercentYOSQualifesForFullYear;
    QualifingMethodLessThanThreshold = o.QualifingMethodLessThanThreshold;
    QualifingYOSTimePeriodMethod = o.QualifingYOSTimePeriodMethod;
}

void TDBPlanEarlyRetire::Clear()
{
    NormalRequirements.Clear();
    EarlyRequirements.Clear();
    EarlyPenalty.Clear();
}

TDBPlanNormalRequirement* TDBPlanEarlyRetire::AddNormalRetireRequirements(bool aSSAge, double aYOS, double aAge, double aAgePlusYOS)
{
    return NormalRequirements.Append(TDBPlanNormalRequirement(aSSAge, aYOS, aAge, aAgePlusYOS));
}

TDBPlanEarlyRequirement* TDBPlanEarlyRetire::AddEarlyRetireRequirements(double aYOS, double aAge, double aAgePlusYOS,
                                                                        int aYearsWithinNormalRetire)
{
    return EarlyRequirements.Append(TDBPlanEarlyRequirement(aYOS, aAge, aAgePlusYOS, aYearsWithinNormalRetire));
}

bool TDBPlanEarlyRetire::HasYearsWithinNormalAge() const
{
    for (int i = 0; i < EarlyRequirements.Count(); ++i)
        if (EarlyRequirements.Items(i).YearsWithinNormalAge > 0)
            return true;
    return false;
}

} // namespace qarn::plans
