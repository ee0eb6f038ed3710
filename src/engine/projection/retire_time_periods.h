// The result periods of a projection in lists, one per money type: the monthly values, the
// calendar-year totals and the monthly averages per year; look-ups by date, year and index range,
// whole-list questions, and the per-period growth of the retirement rate of return.
#pragma once

#include "engine/projection/retire_time_period.h"

#include <array>

namespace qarn::engine {

class TRetireSideFundAct;
class TRetireValuesTimePeriods;

// Periods of results no longer needed, for the next projection's lists: every run makes several
// hundred periods, and a period taken from here is made anew in place, keeping the storage of
// its account list.
class TRetireValuesTimePeriodPool {
public:
    // Takes every period out of the list.
    void Give(TRetireValuesTimePeriods& aList);
    std::unique_ptr<TRetireValuesTimePeriod> Take(TRetireActMgr* aActMgr);

private:
    std::vector<std::unique_ptr<TRetireValuesTimePeriod>> items_;
};

class TRetireValuesTimePeriods : public TRetireIncomeBaseNeeds<TRetireValuesTimePeriod> {
public:
    TRetireValuesTimePeriods(TRetireMoneyType aMoneyType, TRetireActMgr* aActMgr, TRetireSideFundAct* aSideFund);
    std::unique_ptr<TRetireValuesTimePeriod> CreateItem() override
    {
        return pool_ ? pool_->Take(ActMgr()) : std::make_unique<TRetireValuesTimePeriod>(ActMgr());
    }
    // New periods come from the pool, which must outlive the list.
    void SetPool(TRetireValuesTimePeriodPool* aPool) { pool_ = aPool; }

    void SetCount(int aValue);
    void SetRetireRate(double aValue);
    double RetireRate() const { return retireRate_; }
    TRetireValuesTimePeriod* ByYear(int aYear) const;
    int GetStartOfYearIdx(int aYear) const;
    int GetYearEndIndex(int aStartIdx, int aYear) const;
    void GetIndexesForYear(int aYear, int& aStartIdx, int& aEndIdx) const;
    bool HasShortfallInRange(int aStartIdx, int aEndIdx) const;
    int FirstShortfallIdx() const;
    Money GetTotalShortfall(bool aIncludeExcess) const;
    Money GrossIncome() const;
    bool HasCustomExpenses() const;
    bool HasSidefundIncome() const;
    bool HasSideFundBalance() const;
    bool ActHasIncome(TClientSpouse aCS, TRetireAccountType aType) const;
    bool ActHasBalance(TClientSpouse aCS, TRetireAccountType aType) const;
    QString CommaText() const;
    TRetireSideFundAct* SideFund() const { return sideFund_; }

private:
    friend class TRetireValuesTimePeriodPool;
    void updateDailyRates();
    TRetireValuesTimePeriodPool* pool_ = nullptr;
    double retireRate366_ = 1.0, retireRate365_ = 1.0;
    double retireRate_ = 0;
    TRetireSideFundAct* sideFund_;
};

class TRetireValuesMonthlyMonies : public TRetireValuesTimePeriods {
public:
    TRetireValuesMonthlyMonies(TRetireActMgr* aActMgr, TRetireSideFundAct* aSideFund)
        : TRetireValuesTimePeriods(TRetireMoneyType::rmtMonthly, aActMgr, aSideFund)
    {}
    void AfterCalculate();
    Money TotalIgnoredIncome() const;
    TRetireIncomeNeedList& AsIncomeNeeds() { return *this; }
    void GeStartEndIndexes(int aKind, int aFirstYear, int aLastYear, int& aStartIdx, int& aEndIdx) const;
    double PercentIncomeIgnored = 0;
};

} // namespace qarn::engine
