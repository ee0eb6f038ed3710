// Scenario lists.
#include "socialsecurity/ss_scenarios.h"

#include "core/clock.h"
#include "core/date_time.h"
#include "socialsecurity/ss_free_threads.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace qarn::socialsecurity {

using namespace qarn::core;

namespace {

bool Compared(TSSActionType t) { return t == TSSActionType::ssaFile || t == TSSActionType::ssaSpousal || t == TSSActionType::ssaSurvivor; }

// Every compared action of a has an equal one in b.
bool Covers(const TSSActions& a, const TSSActions& b)
{
    for (int i = 0; i < a.Count(); ++i) {
        const TSSAction& x = *a[i];
        if (!Compared(x.ActionType))
            continue;
        bool found = false;
        for (int j = 0; j < b.Count() && !found; ++j) {
            const TSSAction& y = *b[j];
            found = y.ActionType == x.ActionType && y.Date() == x.Date() && std::fabs(y.Income - x.Income) < 0.00999999999;
        }
        if (!found)
            return false;
    }
    return true;
}

std::size_t ActionsKey(const TSSActions& actions, std::size_t seed)
{
    // Order-independent: the sum of each compared action's hash.
    std::size_t sum = 0;
    for (int i = 0; i < actions.Count(); ++i) {
        const TSSAction& a = *actions[i];
        if (Compared(a.ActionType))
            sum += std::hash<long long>()(static_cast<long long>(a.DateInt()) * 16 + static_cast<int>(a.ActionType)) *
                   0x9E3779B97F4A7C15ull;
    }
    return sum ^ (seed * 0xC2B2AE3D27D4EB4Full);
}

} // namespace

std::size_t ScenarioMatchKey(const TSSScenario& s) { return ActionsKey(s.Client().Actions(), 1) + ActionsKey(s.Spouse().Actions(), 2); }

bool SameScenario(const TSSScenario& a, const TSSScenario& b)
{
    // Both directions: a scenario that only adds an action to another (a survivor benefit
    // followed by the own benefit) is a different strategy, not a duplicate.
    return Covers(a.Client().Actions(), b.Client().Actions()) && Covers(b.Client().Actions(), a.Client().Actions()) &&
           Covers(a.Spouse().Actions(), b.Spouse().Actions()) && Covers(b.Spouse().Actions(), a.Spouse().Actions());
}

int TSSScenarios::Count() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(items_.size());
}

TSSScenario* TSSScenarios::operator[](int i) const
{
    std::lock_guard lock(mutex_);
    return items_[static_cast<std::size_t>(i)].get();
}

void TSSScenarios::IndexScenario(std::size_t aIndex) const { IndexScenario(aIndex, ScenarioMatchKey(*items_[aIndex])); }

void TSSScenarios::Add(std::unique_ptr<TSSScenario> aScenario)
{
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(aScenario));
    if (indexValid_)
        IndexScenario(items_.size() - 1);
}

void TSSScenarios::Add(std::unique_ptr<TSSScenario> aScenario, std::size_t aKey)
{
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(aScenario));
    if (indexValid_)
        IndexScenario(items_.size() - 1, aKey);
}

void TSSScenarios::Reserve(int aCount)
{
    std::lock_guard lock(mutex_);
    items_.reserve(static_cast<std::size_t>(aCount));
    index_.reserve(static_cast<std::size_t>(aCount));
}

void TSSScenarios::Insert(int aIndex, std::unique_ptr<TSSScenario> aScenario)
{
    std::lock_guard lock(mutex_);
    items_.insert(items_.begin() + aIndex, std::move(aScenario));
    indexValid_ = false;
}

std::unique_ptr<TSSScenario> TSSScenarios::Extract(int aIndex)
{
    std::lock_guard lock(mutex_);
    auto result = std::move(items_[static_cast<std::size_t>(aIndex)]);
    items_.erase(items_.begin() + aIndex);
    indexValid_ = false;
    return result;
}

void TSSScenarios::Delete(int aIndex) { Extract(aIndex); }

void TSSScenarios::Clear()
{
    std::vector<std::unique_ptr<TSSScenario>> old;
    {
        std::lock_guard lock(mutex_);
        old.swap(items_);
        index_.clear();
        indexValid_ = true;
    }
    // A grid's thousands of scenarios (each with its actions, notes and months) are let go on
    // the free pool threads as well: on the calling thread alone this held up every new run.
    constexpr std::size_t perTask = 256;
    if (old.size() <= perTask)
        return;
    RunOnFreeThreads(static_cast<int>((old.size() + perTask - 1) / perTask), [&old](int task) {
        const std::size_t first = static_cast<std::size_t>(task) * perTask;
        for (std::size_t i = first; i < std::min(old.size(), first + perTask); ++i)
            old[i].reset();
    });
}

TSSScenario* TSSScenarios::ByID(int aID) const
{
    const int i = IndexOfID(aID);
    return i < 0 ? nullptr : (*this)[i];
}

int TSSScenarios::IndexOfID(int aID) const
{
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->ID == aID)
            return static_cast<int>(i);
    return -1;
}

TSSScenario* TSSScenarios::FindMatching(const TSSScenario& aScenario) const { return FindMatching(aScenario, ScenarioMatchKey(aScenario)); }

TSSScenario* TSSScenarios::FindMatching(const TSSScenario& aScenario, std::size_t aKey) const
{
    std::lock_guard lock(mutex_);
    if (!indexValid_) {
        index_.clear();
        for (std::size_t i = 0; i < items_.size(); ++i)
            IndexScenario(i);
        indexValid_ = true;
    }
    const auto range = index_.equal_range(aKey);
    TSSScenario* first = nullptr;
    std::size_t firstIndex = items_.size();
    for (auto it = range.first; it != range.second; ++it)
        if (it->second < firstIndex && SameScenario(*items_[it->second], aScenario)) {
            firstIndex = it->second;
            first = items_[it->second].get();
        }
    return first;
}

DateTime TSSScenarios::IncomeStartDate() const
{
    std::lock_guard lock(mutex_);
    DateTime result = EncodeDate(2099, 12, 31);
    for (const auto& s : items_)
        result = std::min(result, s->IncomeStartDate());
    return result;
}

DateTime TSSScenarios::IncomeEndDate() const
{
    std::lock_guard lock(mutex_);
    DateTime result;
    for (const auto& s : items_)
        result = std::max(result, s->IncomeEndDate());
    return result;
}

void TSSGenScenarios::Clear()
{
    highest_ = nullptr;
    TSSScenarios::Clear();
}

void TSSGenScenarios::SetCompareIncomeMethod(TSSCompareIncomeMethod aMethod)
{
    if (aMethod == compareIncomeMethod_)
        return;
    compareIncomeMethod_ = aMethod;
    UpdateIncomeScenarios();
}

TSSScenario* TSSGenScenarios::GetEarliest() const
{
    TSSScenario* result = nullptr;
    for (int i = 0; i < Count(); ++i) {
        TSSScenario* s = (*this)[i];
        if (!result || s->IncomeStartDate() < result->IncomeStartDate())
            result = s;
    }
    return result;
}

void TSSGenScenarios::UpdateIncomeScenarios()
{
    highest_ = nullptr;
    const int n = Count();
    if (n == 0)
        return;
    const bool presentValue = compareIncomeMethod_ != TSSCompareIncomeMethod::sscaNone;
    auto measure = [&](TSSScenario* s) { return presentValue ? s->TimeValueOfMoney() : s->LifetimeIncome(); };
    highest_ = (*this)[0];
    double best = measure(highest_);
    for (int i = 1; i < n; ++i) {
        TSSScenario* s = (*this)[i];
        const double v = measure(s);
        if (v > best) {
            best = v;
            highest_ = s;
        }
    }
}

void TSSGenScenarios::CalculateAll()
{
    const DateTime now = Clock::now();
    for (int i = Count() - 1; i >= 0; --i)
        (*this)[i]->Calculate(now);
    AfterCalculate();
}

void TSSGenScenarios::AfterCalculate()
{
    for (int i = Count() - 1; i >= 0; --i)
        if ((*this)[i]->HasCalcErrors())
            Delete(i);
    UpdateIncomeScenarios();
}

} // namespace qarn::socialsecurity
