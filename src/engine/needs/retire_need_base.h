// The income-need model of a projection: the base builds the monthly need dates from the first
// retirement to the last life expectancy with every per-person fact; the percent-of-pay and the
// dollar models add the money. The models register as classes (percent first, dollar second) so
// that the model holder finds the one serving the household's income method.
#pragma once

#include "engine/needs/custom_expenses.h"
#include "engine/needs/retire_income_need.h"

#include <functional>
#include <memory>
#include <vector>

namespace qarn::engine {

class TRetireActMgr;
class TRetirePersonBase;

enum class TRetireIncomeTaxNeutralMethod { ritnmPercent, ritnmDollar };

class TRetireNeedBase;

// A registered model class: what the class answers without an instance, and its constructor.
struct TRetireNeedsModelClass {
    const char* Name;
    bool (*UseIncomeNeedMethod)(TRetireIncomeTaxNeutralMethod aModel);
    std::unique_ptr<TRetireNeedBase> (*Create)(TRetireActMgr* aActMgr, std::function<void(TRetireNeedBase&)> aOnChanged);
    bool (*IsInstance)(const TRetireNeedBase& aModel);
};
using TRetireNeedsModelClasses = std::vector<const TRetireNeedsModelClass*>;
// The process-wide list; the built-in models are in it from the first use on.
TRetireNeedsModelClasses& RetireNeedsModelClasses();
void RegisterRetireNeedsModel(const TRetireNeedsModelClass* aClass);

class TRetireNeedBase {
public:
    using NotifyEvent = std::function<void(TRetireNeedBase&)>;
    TRetireNeedBase(TRetireActMgr* aActMgr, NotifyEvent aOnChanged);
    virtual ~TRetireNeedBase() = default;
    TRetireNeedBase(const TRetireNeedBase&) = delete;
    TRetireNeedBase& operator=(const TRetireNeedBase&) = delete;

    void Assign(const TRetireNeedBase& aItem) { aItem.AssignTo(*this); }
    virtual void AssignTo(TRetireNeedBase& aDest) const;
    static bool AllowLifeExpectBalance() { return true; }
    virtual const TRetireNeedsModelClass& ModelClass() const = 0;
    // Lays out one need date per retirement month; the models then write the need.
    virtual void UpdateDataAndIncomes(TRetireIncomeNeedList& aMonths);
    virtual void ChangeIncomeLevel(double aPercentChange) = 0;

    void Changed();
    void Invalidate();
    void AfterCalculate();

    bool HasSpouse() const { return hasSpouse_; }
    void SetHasSpouse(bool aValue);
    double PreRetireCOLA() const { return preRetireCOLA_; }
    void SetPreRetireCOLA(double aValue);
    double RetireCOLA() const { return retireCOLA_; }
    void SetRetireCOLA(double aValue);
    double PercentOffset() const { return percentOffset_; }
    void SetPercentOffset(double aValue);
    double EffectivePercentOffset() const { return effectivePercentOffset_; }
    double EffectivePreRetireCOLA() const { return effectivePreRetireCOLA_; }
    double EffectiveRetireCOLA() const { return effectiveRetireCOLA_; }
    double DesireLifeExpectBalance() const { return desireLifeExpectBalance_; }
    void SetDesireLifeExpectBalance(double aValue);
    TRetireCustomExpenses& CustomExpenses() { return customExpenses_; }
    bool HasCustomExpenses() const { return customExpenses_.Count() > 0; }
    bool Dirty() const { return dirty_; }
    DateTime BothRetiredDate() const { return bothRetiredDate_; }
    DateTime FirstLifeExpectDate() const { return firstLifeExpectDate_; }
    TRetireActMgr* ActMgr() const { return actMgr_; }
    NotifyEvent OnChanged;

protected:
    TRetirePersonBase* client() const;
    TRetirePersonBase* spouse() const;
    DateTime firstRetireDate() const;
    DateTime bothRetiredDateNow() const;
    DateTime firstLifeExpectDateNow() const;
    DateTime lastLifeExpectDate() const;
    bool dirty_ = false;

private:
    bool hasSpouse_ = false;
    double percentOffset_ = 0, effectivePercentOffset_ = 1.0;
    double desireLifeExpectBalance_ = 0;
    TRetireCustomExpenses customExpenses_;
    double preRetireCOLA_ = 0, retireCOLA_ = 0;
    DateTime bothRetiredDate_, firstLifeExpectDate_;
    double effectivePreRetireCOLA_ = 1.0, effectiveRetireCOLA_ = 1.0;
    TRetireActMgr* actMgr_;
};

// The model instances of one projection, at most one per class.
class TRetireNeedsModels {
public:
    TRetireNeedsModels(TRetireActMgr* aActMgr, std::function<void(TRetireNeedsModels&)> aOnDataChanged)
        : actMgr_(aActMgr), OnDataChanged(std::move(aOnDataChanged))
    {}
    TRetireNeedBase& GetByClass(const TRetireNeedsModelClass& aClass);
    void Assign(const TRetireNeedsModels& aItem);
    int Count() const { return static_cast<int>(items_.size()); }
    TRetireNeedBase& Items(int i) const { return *items_.at(i); }

private:
    std::vector<std::unique_ptr<TRetireNeedBase>> items_;
    TRetireActMgr* actMgr_;

public:
    std::function<void(TRetireNeedsModels&)> OnDataChanged;
};

class TRetireIncomePercentModel;
class TRetireIncomeDollarModel;

// Holds the need models of a projection and answers the active one.
class TRetireIncomeModels {
public:
    using NotifyEvent = std::function<void(TRetireIncomeModels&)>;
    TRetireIncomeModels(TRetireActMgr* aActMgr, NotifyEvent aOnChanged);
    void Assign(const TRetireIncomeModels& aItem);
    TRetireNeedBase* ActiveModel();
    void Invalidate();
    TRetireIncomeTaxNeutralMethod IncomeMethod() const { return incomeMethod_; }
    void SetIncomeMethod(TRetireIncomeTaxNeutralMethod aValue);
    bool UseDollarModel() const { return incomeMethod_ != TRetireIncomeTaxNeutralMethod::ritnmPercent; }
    TRetireIncomePercentModel& PercentModel();
    TRetireIncomeDollarModel& DollarModel();
    TRetireNeedsModels& Models() { return *models_; }
    TRetireActMgr* ActMgr() const { return actMgr_; }
    NotifyEvent OnChanged;

private:
    TRetireActMgr* actMgr_;
    TRetireIncomeTaxNeutralMethod incomeMethod_ = TRetireIncomeTaxNeutralMethod::ritnmPercent;
    std::unique_ptr<TRetireNeedsModels> models_;
};

// "At age 65.5", "On Mar, 2031", "3 years after retirement": when an income-level change happens.
QString GetEventDescription(int aEventKind, double aValue);

} // namespace qarn::engine
