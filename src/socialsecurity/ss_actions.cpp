// Claiming actions and the walk that finds the actions in force in a month.
#include "socialsecurity/ss_actions.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "socialsecurity/ss_person.h"

#include <algorithm>

namespace qarn::socialsecurity {

using namespace qarn::core;

TSSAction::TSSAction(TSSActionType aType, DateTime aDate, double aIncome, int aMonthsEarly)
    : ActionType(aType), Income(aIncome), MonthsEarly(aMonthsEarly)
{
    SetDate(aDate);
}

void TSSAction::SetDate(DateTime aDate) { date_ = aDate.serial() == 0 ? DateTime() : FirstDayOfMonth(aDate); }

void TSSAction::Assign(const TSSAction& aAction)
{
    if (&aAction == this)
        return;
    ActionType = aAction.ActionType;
    Years = aAction.Years;
    Months = aAction.Months;
    date_ = aAction.date_;
    Income = aAction.Income;
    IncomeFV = aAction.IncomeFV;
    Notes = aAction.Notes;
    MonthsEarly = aAction.MonthsEarly;
    DisplayIncome = aAction.DisplayIncome;
}

void TSSPIAAdjAction::Assign(const TSSAction& aAction)
{
    TSSAction::Assign(aAction);
    if (const auto* adj = dynamic_cast<const TSSPIAAdjAction*>(&aAction))
        EarnedIncomeAdjMonths = adj->EarnedIncomeAdjMonths;
}

TSSActions::TSSActions(const TSSBasePerson* aPerson, bool aOwnsActions) : person_(aPerson), owns_(aOwnsActions) {}

TSSActions::~TSSActions() { Clear(); }

void TSSActions::Clear()
{
    if (owns_)
        for (TSSAction* a : items_)
            delete a;
    items_.clear();
}

void TSSActions::Delete(int aIndex)
{
    if (aIndex < 0 || aIndex >= Count())
        return;
    if (owns_)
        delete items_[static_cast<std::size_t>(aIndex)];
    items_.erase(items_.begin() + aIndex);
}

int TSSActions::IndexOf(const TSSAction* aAction) const
{
    auto it = std::find(items_.begin(), items_.end(), aAction);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

namespace {
// Date order; on one date the own benefit (filed or current) comes first.
bool ComesBefore(const TSSAction* a, const TSSAction* b)
{
    auto first = [](const TSSAction* x) {
        return x->ActionType == TSSActionType::ssaFile || x->ActionType == TSSActionType::ssaCurrBenefits;
    };
    if (a->Date() != b->Date())
        return a->Date() < b->Date();
    return first(a) && !first(b);
}
} // namespace

void TSSActions::SortByDate() { std::stable_sort(items_.begin(), items_.end(), ComesBefore); }

int SSAgeMonthsInMonth(DateTime aDOB, DateTime aDate) { return GetMonthCount(DecodeDate(aDOB).day == 1 ? aDOB - 1 : aDOB, aDate); }

void TSSActions::CalcYearsMonths(TSSAction& aItem) const
{
    const int months = person_ ? SSAgeMonthsInMonth(person_->DOB(), aItem.Date()) : 0;
    aItem.Years = months / 12;
    aItem.Months = months % 12;
}

int TSSActions::Add(TSSAction* aItem)
{
    if (!aItem)
        return -1;
    if (owns_)
        CalcYearsMonths(*aItem);
    // A person's claims come to a few actions: room for them at once instead of growing one by
    // one (a grid holds thousands of these lists).
    if (items_.capacity() == 0)
        items_.reserve(4);
    // The list is always in order, so the new action goes after every one not later than it:
    // where a stable sort of the list would put it (the month loop adds thousands of these).
    const auto at = std::upper_bound(items_.begin(), items_.end(), aItem, ComesBefore);
    const int position = Count();
    items_.insert(at, aItem);
    return position;
}

void TSSActions::Assign(const TSSActions& aActions, TSSBasePerson* aTargetPerson)
{
    if (&aActions == this)
        return;
    Clear();
    if (aTargetPerson && aActions.person_)
        aTargetPerson->Assign(*aActions.person_);
    for (const TSSAction* a : aActions.items_)
        items_.push_back(owns_ ? a->Clone().release() : const_cast<TSSAction*>(a));
}

TSSAction* TSSActions::GetActionByType(TSSActionType aType) const
{
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if ((*it)->ActionType == aType)
            return *it;
    return nullptr;
}

void TSSActions::GetActionsForDate(DateTime aDate, TSSActions& aActions, DateTime& aNextActionDate) const
{
    using T = TSSActionType;
    aNextActionDate = DateTime(9999999);
    aActions.Clear();
    for (int i = Count() - 1; i >= 0; --i) {
        TSSAction* a = items_[static_cast<std::size_t>(i)];
        if (!(a->Income > 0))
            continue;
        if (a->Date() > aDate) {
            aNextActionDate = a->Date();
            continue;
        }
        // The following action (one with an income) is when the set changes next; one already in
        // force changes nothing.
        for (int j = i + 1; j < Count(); ++j)
            if (items_[static_cast<std::size_t>(j)]->Income > 0) {
                if (items_[static_cast<std::size_t>(j)]->Date() > aDate)
                    aNextActionDate = items_[static_cast<std::size_t>(j)]->Date();
                break;
            }
        const T t = a->ActionType;
        const bool skip = (aActions.HasAction(T::ssaEaringIncomePIAAdj) && (t == T::ssaFile || t == T::ssaCurrBenefits)) ||
                          (aActions.HasAction(T::ssaEarnedIncomePIASpousalAdj) && t == T::ssaSpousal) ||
                          (aActions.HasAction(T::ssaSpousal) && t == T::ssaEarnedIncomePIASpousalAdj);
        if (!skip)
            aActions.Add(a);
        auto has = [&](T x) { return aActions.HasAction(x); };
        if ((has(T::ssaSpousal) && has(T::ssaEaringIncomePIAAdj)) ||
            (has(T::ssaEarnedIncomePIASpousalAdj) && has(T::ssaEaringIncomePIAAdj)) ||
            (has(T::ssaFile) && has(T::ssaEarnedIncomePIASpousalAdj)) ||
            (has(T::ssaCurrBenefits) && has(T::ssaEarnedIncomePIASpousalAdj)) || t == T::ssaSurvivor)
            break;
    }
}

TSSAction* TSSActions::GetPrevAction(const TSSAction* aAction) const
{
    const int i = IndexOf(aAction);
    if (i < 1)
        return nullptr;
    TSSActionType wanted;
    if (aAction->ActionType == TSSActionType::ssaEaringIncomePIAAdj)
        wanted = TSSActionType::ssaFile;
    else if (aAction->ActionType == TSSActionType::ssaEarnedIncomePIASpousalAdj)
        wanted = TSSActionType::ssaSpousal;
    else
        return items_[static_cast<std::size_t>(i - 1)];
    for (int j = i - 1; j >= 0; --j)
        if (items_[static_cast<std::size_t>(j)]->ActionType == wanted)
            return items_[static_cast<std::size_t>(j)];
    return nullptr;
}

TSSPIAAdjAction* TSSActions::AddAdjustment(TSSActionType aType, const TSSPerson& aPerson, bool aCheckLifeExpectancy)
{
    auto* action = dynamic_cast<TSSPIAAdjAction*>(GetActionByType(aType));
    if (!action) {
        DateTime d = aPerson.FRAYearMonth();
        if (aCheckLifeExpectancy && d >= aPerson.LifeExpectDate())
            return nullptr;
        // An adjustment is never dated in the past.
        const DateTime nextMonth = FirstDayOfNextMonth(Clock::today());
        if (d < nextMonth)
            d = nextMonth;
        action = new TSSPIAAdjAction(aType, d, 1, 0);
        Add(action);
    }
    action->IncEarnedIncomeAdjMonths();
    return action;
}

TSSPIAAdjAction* TSSActions::AddEarnedIncomeAdj(const TSSPerson& aPerson)
{
    return AddAdjustment(TSSActionType::ssaEaringIncomePIAAdj, aPerson, true);
}

TSSPIAAdjAction* TSSActions::AddEarnedIncomeSpousalAdj(const TSSPerson& aPerson)
{
    return AddAdjustment(TSSActionType::ssaEarnedIncomePIASpousalAdj, aPerson, false);
}

void TSSActions::ResetEarnedIncomeAdj()
{
    for (TSSAction* a : items_)
        if (auto* adj = dynamic_cast<TSSPIAAdjAction*>(a); adj && a->ActionType == TSSActionType::ssaEaringIncomePIAAdj)
            adj->ResetEarnedIncomeAdjMonths();
}

void TSSActions::ResetEarnedIncomeSpousalAdj()
{
    for (TSSAction* a : items_)
        if (auto* adj = dynamic_cast<TSSPIAAdjAction*>(a); adj && a->ActionType == TSSActionType::ssaEarnedIncomePIASpousalAdj)
            adj->ResetEarnedIncomeAdjMonths();
}

} // namespace qarn::socialsecurity
