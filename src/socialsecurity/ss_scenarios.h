// Lists of claiming scenarios: the owning list with look-ups by identifier and by equal actions,
// and the generated list with its highest-income scenario and batch calculation.
#pragma once

#include "socialsecurity/ss_scenario.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace qarn::socialsecurity {

// Two scenarios are the same when their filing, spousal and survivor actions are pairwise equal
// (same type and date, income within a cent) for both persons.
bool SameScenario(const TSSScenario& a, const TSSScenario& b);
// What the duplicate test looks scenarios up by: equal for scenarios that may be the same, and
// unchanged while a scenario's actions are.
std::size_t ScenarioMatchKey(const TSSScenario& aScenario);

// Owns its scenarios. Appending and counting are safe while another thread reads the count.
class TSSScenarios {
public:
    TSSScenarios() = default;
    virtual ~TSSScenarios() = default;
    TSSScenarios(const TSSScenarios&) = delete;
    TSSScenarios& operator=(const TSSScenarios&) = delete;

    int Count() const;
    TSSScenario* operator[](int i) const;
    void Add(std::unique_ptr<TSSScenario> aScenario);
    // With aKey its ScenarioMatchKey, worked out before (on another thread, say).
    void Add(std::unique_ptr<TSSScenario> aScenario, std::size_t aKey);
    void Reserve(int aCount);
    void Insert(int aIndex, std::unique_ptr<TSSScenario> aScenario);
    std::unique_ptr<TSSScenario> Extract(int aIndex);
    void Delete(int aIndex);
    virtual void Clear();

    TSSScenario* ByID(int aID) const;
    int IndexOfID(int aID) const;
    TSSScenario* FindMatching(const TSSScenario& aScenario) const;
    TSSScenario* FindMatching(const TSSScenario& aScenario, std::size_t aKey) const;
    DateTime IncomeStartDate() const;
    DateTime IncomeEndDate() const;

private:
    void IndexScenario(std::size_t aIndex) const;
    void IndexScenario(std::size_t aIndex, std::size_t aKey) const { index_.emplace(aKey, aIndex); }
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<TSSScenario>> items_;
    // Scenarios by a key of their action types and dates, for the duplicate test.
    mutable std::unordered_multimap<std::size_t, std::size_t> index_;
    mutable bool indexValid_ = true;
};

class TSSGenScenarios : public TSSScenarios {
public:
    void Clear() override;
    TSSScenario* HighestIncome() const { return highest_; }
    TSSCompareIncomeMethod CompareIncomeMethod() const { return compareIncomeMethod_; }
    void SetCompareIncomeMethod(TSSCompareIncomeMethod aMethod);
    TSSScenario* GetEarliest() const;
    void UpdateIncomeScenarios();
    virtual void CalculateAll();
    virtual void AfterCalculate();

private:
    TSSScenario* highest_ = nullptr;
    TSSCompareIncomeMethod compareIncomeMethod_ = TSSCompareIncomeMethod::sscaNone;
};

} // namespace qarn::socialsecurity
