// A person's paycheck-by-paycheck history and future, built from the pay inputs: every paycheck
// from a few years before employment to about age 90 with raises applied forwards from today and
// undone backwards, the raise dates, yearly totals with the catch-up income limit, average
// salaries and the final average salary of defined-benefit plans (cached).
#pragma once

#include "engine/engine_types.h"
#include "platform/script/script_host_objects.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qarn::engine {

class TRetirePersonBase;

struct TPersonPaycheck {
    DateTime Date;
    quint16 Year = 0, Month = 0, Day = 0;
    int Days = 0;
    bool LeapYear = false;
    int CheckNo = 0;
    double Raise = 0;
    Money Income;
    float Age = 0;
};

class TPersonPaychecks {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const TPersonPaycheck& Items(int i) const { return items_.at(i); }
    TPersonPaycheck& Items(int i) { return items_.at(i); }
    void Clear() { items_.clear(); }
    void Reserve(int n) { items_.reserve(n); }
    void Add(const TPersonPaycheck& aItem) { items_.push_back(aItem); }
    // The last paycheck on or before (inclusive) or before (strict) the date; -1 when none.
    int IndexOfPriorDate(bool aInclusive, DateTime aDate) const;
    // The first paycheck on or after (inclusive) or after (strict) the date; -1 when none.
    int IndexOfNextDate(bool aInclusive, DateTime aDate) const;
    Money IncomeForDate(DateTime aDate) const;
    DateTime NextPayDate(bool aInclusive, DateTime aDate) const;
    Money RangeSum(int aFrom, int aTo) const;
    QString AsText(const QString& aSeparator) const;

private:
    std::vector<TPersonPaycheck> items_;
};

class TPaycheckRaises {
public:
    void Clear()
    {
        dates_.clear();
        currentIndex_ = -1;
    }
    void Add(DateTime aDate) { dates_.push_back(aDate); }
    void Sort();
    int Count() const { return static_cast<int>(dates_.size()); }
    DateTime Items(int i) const { return dates_.at(i); }
    void SetFactorFromPercent(double aRaises);
    double Factor() const { return factor_; }
    double InverseFactor() const { return inverse_; }
    int CurrentIndex() const { return currentIndex_; }
    void SetCurrentIndex(DateTime aToday);
    Money MoveAmountToDate(Money aAmount, DateTime aDate, DateTime aToday) const;

private:
    std::vector<DateTime> dates_;
    double factor_ = 1.0, inverse_ = 1.0;
    int currentIndex_ = -1;
};

struct TPersonAnnualIncome {
    quint16 Year = 0;
    quint16 Age = 0;
    Money Income;
    Money IncomeLimit;
    bool BelowLimit = false;
    void AddIncome(Money aAmount)
    {
        Income += aAmount;
        BelowLimit = IncomeLimit > Money() && IncomeLimit > Income;
    }
};

class TPersonAnnualIncomes {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const TPersonAnnualIncome& Items(int i) const { return items_.at(i); }
    void Clear() { items_.clear(); }
    TPersonAnnualIncome& Add(const TPersonAnnualIncome& aItem)
    {
        items_.push_back(aItem);
        return items_.back();
    }
    const TPersonAnnualIncome* ForYear(int aYear) const;
    // Some year at age 50 or more is not below its limit.
    bool HasYearAtOrAbove50NotBelowLimit() const;

private:
    std::vector<TPersonAnnualIncome> items_;
};

class TPersonFASItems {
public:
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    int PlanID = 0;
    void Add(plans::TDBFASMethod aMethod, int aYears, Money aResult, Money aStartingAmount, DateTime aEndDate);
    bool Find(plans::TDBFASMethod aMethod, int aYears, Money aStartingAmount, DateTime aEndDate, Money& aResult) const;

private:
    struct Item {
        plans::TDBFASMethod method;
        int endDay;
        int years;
        Money starting;
        Money result;
    };
    static bool less(const Item& a, const Item& b);
    std::vector<Item> items_;
};

class TPersonIncomeHistory : public script::TatHostObject<TPersonIncomeHistory> {
public:
    using YearLimitFunc = std::function<Money(int aYear)>;
    explicit TPersonIncomeHistory(TRetirePersonBase& aPerson) : person_(aPerson) {}

    void CheckForUpdate();
    const TPersonPaychecks& Paychecks();
    const TPaycheckRaises& Raises()
    {
        CheckForUpdate();
        return raises_;
    }
    const TPersonAnnualIncomes& Annual()
    {
        CheckForUpdate();
        return annual_;
    }
    Money AvgAnnualSalary(DateTime aStartDate, DateTime aEndDate);
    void ClearFASCache() { fas_.Clear(); }
    int FASCacheCount() const { return fas_.Count(); }
    Money FASFromPaychecks(plans::TDBFASMethod aMethod, int aYears, QStringList* aLog, const YearLimitFunc& aLimit, Money aStartingAmount,
                           DateTime aEndDate);
    Money PaycheckIncomeForDate(DateTime aDate);
    // How many times the list was built (a change of inputs rebuilds it once).
    int BuildCount() const { return buildCount_; }

private:
    void calcPaychecks();
    bool raiseTest(const TPersonPaycheck& aCheck, int aOffsetYear) const;
    QString incomeDifferences(DateTime aToday);

    TRetirePersonBase& person_;
    bool built_ = false;
    int buildCount_ = 0;
    DateTime dob_, doe_, raiseStartDate_;
    Money payrollIncome_;
    double raisesPct_ = 0;
    int payPerYear_ = 0, raiseCheckNo_ = 0;
    TPreRetireRaiseMethod raiseMethod_ = TPreRetireRaiseMethod::prrmEveryYear;
    TPersonPaychecks paychecks_;
    TPaycheckRaises raises_;
    TPersonAnnualIncomes annual_;
    TPersonFASItems fas_;
};

} // namespace qarn::engine
