// The need in today's dollars: one monthly amount for a single client, three by phase for a
// couple, inflated before and during retirement, with dated changes by percent or dollars. The
// whole household need goes on the client.
#pragma once

#include "engine/needs/retire_need_base.h"

namespace qarn::engine {

enum class TRetireIncomeChangeEvent { riceAge, riceDate, riceYearsAfterRetire };
enum class TRetireIncomeChangeMethod { ricmPercent, ricmDollar };
inline constexpr const char* RetireIncomeChangeEventCaptions[3] = {"Age", "Date", "Years After Client Retirement"};
inline constexpr const char* RetireIncomeChangeMethodCaptions[2] = {"Percent", "Dollar"};

class TRetireIncomeLevelChange {
public:
    TRetireIncomeLevelChange(TRetireIncomeChangeEvent aEventType, double aEventValue, TRetireIncomeChangeMethod aChangeMethod,
                             double aChangeValue)
        : ChangeValue(aChangeValue), EventType(aEventType), EventValue(aEventValue), ChangeMethod(aChangeMethod)
    {}
    double ChangeValue;
    DateTime EventDate;
    TRetireIncomeChangeEvent EventType;
    double EventValue;
    TRetireIncomeChangeMethod ChangeMethod;
    QString Description() const;
};

class TRetireIncomeLevelChanges {
public:
    TRetireIncomeLevelChange& Add(TRetireIncomeChangeEvent aEventType, double aEventValue, TRetireIncomeChangeMethod aChangeMethod,
                                  double aChangeValue);
    void Assign(const TRetireIncomeLevelChanges& aItems) { items_ = aItems.items_; }
    void Calculate(TRetirePersonBase& aPerson);
    void Sort();
    bool Sorted() const;
    bool GetChangeBetweenDates(DateTime aStartDate, DateTime aEndDate, std::vector<const TRetireIncomeLevelChange*>& aChanges) const;
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    TRetireIncomeLevelChange& Items(int i) { return items_.at(i); }

private:
    std::vector<TRetireIncomeLevelChange> items_;
};

class TRetireIncomeDollarModel : public TRetireNeedBase {
public:
    static const TRetireNeedsModelClass Class;
    TRetireIncomeDollarModel(TRetireActMgr* aActMgr, NotifyEvent aOnChanged) : TRetireNeedBase(aActMgr, std::move(aOnChanged)) {}
    const TRetireNeedsModelClass& ModelClass() const override { return Class; }
    void AssignTo(TRetireNeedBase& aDest) const override;
    void UpdateDataAndIncomes(TRetireIncomeNeedList& aMonths) override;
    void ChangeIncomeLevel(double aPercentChange) override;
    static double ClassGetTaxFactorPercent(int aFactor) { return 0.5 + 0.1 * aFactor; }

    Money ClientIncome() const { return clientIncome_; }
    void SetClientIncome(Money aValue);
    Money FirstRetireIncome() const { return firstRetireIncome_; }
    void SetFirstRetireIncome(Money aValue);
    Money BothRetiredIncome() const { return bothRetiredIncome_; }
    void SetBothRetiredIncome(Money aValue);
    Money SurvivorIncome() const { return survivorIncome_; }
    void SetSurvivorIncome(Money aValue);
    Money IncomeByTimePeriod(TIncomeTimePeriods aTimePeriod) const;
    TRetireIncomeLevelChanges& IncomeLevelChanges() { return changes_; }

private:
    Money clientIncome_, bothRetiredIncome_, firstRetireIncome_, survivorIncome_;
    TRetireIncomeLevelChanges changes_;
};

} // namespace qarn::engine
