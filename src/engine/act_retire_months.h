// An account's month-by-month values during distribution: one record per month end in date
// order, with yearly totals, balance questions, the roll-forward of later balances when a month's
// flows change, and the annual summary. Updated balances tell the driver what changed later.
#pragma once

#include "engine/engine_types.h"
#include "platform/script/script_host_objects.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace qarn::engine {

class TRetireAccount;
class TActRetireMonths;

using TRetireAccountRequestTypes = plans::EnumSet<TRetireAccountRequestType>;
enum class TRetireMoneyType { rmtMonthly, rmtAnnualTotal, rmtMonthlyAverage, rmtRetireAverage };

inline constexpr int RetireRequestTypeCount = 8;
inline constexpr int RetireDepositTypeCount = 2;

class TActRetireMonth : public script::TatHostObject<TActRetireMonth> {
public:
    TActRetireMonth(TActRetireMonths* aOwner, DateTime aDate, double aAge, Money aBalance, Money aInterest, double aMonthlyRate);
    TActRetireMonth(const TActRetireMonth& aItem) = default;
    TActRetireMonth& operator=(const TActRetireMonth& aItem) = default;
    virtual ~TActRetireMonth() = default;
    // Every field but the owner and the index.
    void Assign(const TActRetireMonth& aItem);

    DateTime Date() const { return date_; }
    int DateInt() const { return dateInt_; }
    int Year() const { return year_; }
    int Month() const { return month_; }
    bool LeapYear() const { return leapYear_; }
    int Days() const { return days_; }
    double Age() const { return age_; }
    double MonthlyRate() const { return monthlyRate_; }
    double MonthlyRateInverse() const { return monthlyRateInverse_; }
    bool HasMonthlyRate() const { return hasMonthlyRate_; }
    int Index() const { return index_; }

    Money Dist(TRetireAccountRequestType aType) const { return dist_[static_cast<int>(aType)]; }
    Money Dist(int i) const { return dist_.at(i); }
    Money Deposit(int i) const { return deposit_.at(i); }
    Money Balance() const { return balance_; }
    void SetBalance(Money aValue) { balance_ = aValue; }
    Money AltBalance() const { return altBalance_; }
    void SetAltBalance(Money aValue) { altBalance_ = aValue; }
    double PercentTaxable() const { return percentTaxable_; }
    void SetPercentTaxable(double aValue) { percentTaxable_ = aValue; }
    Money Fee() const { return fee_; }
    Money Interest() const { return interest_; }
    void SetInterest(Money aValue) { interest_ = aValue; }

    // All kinds but the guaranteed adjustment.
    virtual Money TotalDist() const;
    Money TotalDeposits() const { return deposit_[0] + deposit_[1]; }
    Money DistsExcept(TRetireAccountRequestTypes aTypes) const;

    // With aAdjustBalance the amount is capped at the balance, taken off it, and later months
    // are rolled forward.
    void IncDist(TRetireAccountRequestType aRequestType, Money aValue, bool aAdjustBalance, bool aExcludeRequired);
    void SetDistNoBalanceAdj(TRetireAccountRequestType aRequestType, Money aValue) { dist_[static_cast<int>(aRequestType)] = aValue; }
    void ChangeBalance(Money aChange);
    void DepositFunds(int aDepositType, Money aValue);
    void AssessFee(double aPercent);

    // The annual summary's arithmetic.
    void AddDists(const std::array<Money, RetireRequestTypeCount>& aValues);
    void AddDeposits(const std::array<Money, RetireDepositTypeCount>& aValues);
    void SetDists(const std::array<Money, RetireRequestTypeCount>& aValues) { dist_ = aValues; }
    const std::array<Money, RetireRequestTypeCount>& Dists() const { return dist_; }
    const std::array<Money, RetireDepositTypeCount>& Deposits() const { return deposit_; }

private:
    friend class TActRetireMonths;
    // Every field as the constructor makes it: a reused record is the same as a new one.
    void reset(TActRetireMonths* aOwner, DateTime aDate, double aAge, Money aBalance, Money aInterest, double aMonthlyRate);

    TActRetireMonths* owner_;
    DateTime date_;
    int dateInt_ = 0;
    int year_ = 0, month_ = 0;
    bool leapYear_ = false;
    int days_ = 0;
    double age_ = 0;
    double monthlyRate_ = 1, monthlyRateInverse_ = 1;
    bool hasMonthlyRate_ = false;
    std::array<Money, RetireRequestTypeCount> dist_{};
    Money balance_, altBalance_;
    double percentTaxable_ = -1.0;
    Money fee_, interest_;
    std::array<Money, RetireDepositTypeCount> deposit_{};
    int index_ = -1;
};

class TRetireUpdatedBalance : public script::TatHostObject<TRetireUpdatedBalance> {
public:
    TRetireUpdatedBalance(DateTime aDate, Money aBalance) : Date(aDate), Balance(aBalance) {}
    DateTime Date;
    Money Balance;
};

// Items live on their own, so a script holding one keeps it while the list grows and is told
// when the list lets it go.
class TRetireUpdatedBalances : public script::TatHostObject<TRetireUpdatedBalances> {
public:
    TRetireUpdatedBalance& Add(DateTime aDate, Money aBalance)
    {
        items_.push_back(script::MakeHostOwned<TRetireUpdatedBalance>(aDate, aBalance));
        return *items_.back();
    }
    int Count() const { return static_cast<int>(items_.size()); }
    const TRetireUpdatedBalance& Items(int i) const { return *items_.at(i); }
    void Clear() { items_.clear(); }

private:
    std::vector<script::HostOwned<TRetireUpdatedBalance>> items_;
};

class TActRetireMonths : public script::TatHostObject<TActRetireMonths> {
public:
    using ClearEvent = std::function<void(TActRetireMonths&)>;
    explicit TActRetireMonths(TRetireAccount* aAccount = nullptr, ClearEvent aOnClear = {});

    TRetireAccount* Account() const { return account_; }
    ClearEvent OnClear;
    bool UsesFixedDistROR = true;
    bool TotalsUpdated() const { return totalsUpdated_; }

    void Clear();
    int Add(std::unique_ptr<TActRetireMonth> aItem);
    int AddMonth(double aMonthlyRate, long double aInterest, Money aBalance, double aAge, DateTime aDate);
    int Count() const { return static_cast<int>(items_.size()); }
    // Raises the list index error for a position outside the list.
    TActRetireMonth& Items(int i) const;
    TActRetireMonth* Last() const { return items_.empty() ? nullptr : items_.back().get(); }

    int IndexOfDate(DateTime aDate) const;
    TActRetireMonth* ItemByDate(DateTime aDate) const;
    bool DateInRange(DateTime aDate) const;
    Money BalanceForDate(DateTime aDate) const;
    Money EOYBalance(int aYear) const;
    Money TotalDistsForYear(int aYear) const;
    Money TotalDepForYear(int aYear) const;
    Money AvgDepForYear(int aYear) const;
    Money YTDWithdrawals(int aYear) const;
    Money GetMaximumWithdrawal(int aIndex) const;
    Money EstMaxDist(int aIndex, TRetireAccountRequestTypes aExceptTypes) const;
    Money DepositedToAct(TRetireMoneyType aTimePeriodType, DateTime aDate) const;

    void RollForward(int aIndex, bool aExcludeRequired);
    void ChangeBalance(DateTime aDate, bool aExcludeRequired, Money aValue);
    void ChangeBalanceByIdx(int aStartIdx, bool aExcludeRequired, Money aValue);
    void DepositFundsByDate(DateTime aDate, bool aExcludeRequired, int aDepositType, Money aDeposit);
    void ClearBalances(DateTime aDate);

    void UpdateTotals();
    DateTime FirstDistDate();
    bool HasBalance();
    bool HasDist();
    Money InitialBalance();
    DateTime DistEndDate() const { return distEndDate_; }
    Money TotalDist() const { return totalDist_; }
    DateTime BalanceStartDate() const { return balanceStartDate_; }
    DateTime BalanceEndDate() const { return balanceEndDate_; }

    void AnnualizeValues(TActRetireMonths& aAnnualValues) const;
    void Assign(const TActRetireMonths& aValues);

private:
    // First and last index of a year inside the list; false when the year is not covered.
    bool yearRange(int aYear, int& aFirst, int& aLast) const;
    int indexOrRaise(DateTime aDate) const;
    Money sumForYear(int aYear, Money (TActRetireMonth::*aValue)() const) const;

    TRetireAccount* account_;
    std::vector<std::unique_ptr<TActRetireMonth>> items_;
    // Records of cleared months, reused by AddMonth: every run rebuilds the months.
    std::vector<std::unique_ptr<TActRetireMonth>> spare_;
    bool totalsUpdated_ = false;
    mutable int lastFound_ = -1; // where IndexOfDate found a month last
    DateTime firstDistDate_{-1.0}, distEndDate_{-1.0}, balanceStartDate_{-1.0}, balanceEndDate_{-1.0};
    Money totalDist_, initialBalance_;
    bool hasBalance_ = false, hasDist_ = false;
};

} // namespace qarn::engine
