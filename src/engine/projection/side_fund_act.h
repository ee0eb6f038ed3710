// The side fund: where a month's excess income goes when the accounts pay more than the need. It
// grows at the projection's retirement rate of return, pays need back when asked, and remembers
// every deposit with its source account so that pages can show the excess by account and the
// year-bound mode can give back what the year did not use.
#pragma once

#include "engine/cash_act_interfaces.h"
#include "engine/retire_account.h"

#include <array>
#include <vector>

namespace qarn::engine {

struct TSideFundActDep {
    DateTime Date;
    int Year = 0, Month = 0;
    TRetireAccount* Act = nullptr;
    Money Deposit;
    TRetireAccountRequestType RequestType = TRetireAccountRequestType::rartRequired;
};

class TSideFundActDeps {
public:
    TSideFundActDep& Add(DateTime aDate, TRetireAccount* aAct, TRetireAccountRequestType aRequestType, Money aDeposit);
    Money DepositByDate(DateTime aDate) const;
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const TSideFundActDep& Items(int i) const { return items_.at(i); }
    bool Sorted = false;

private:
    std::vector<TSideFundActDep> items_;
};

struct TSideFundCurrYearActDeposit {
    DateTime Date;
    TRetireAccount* Act = nullptr;
    Money DepositOnDate;
    TRetireAccountRequestType RequestType = TRetireAccountRequestType::rartRequired;
};

// Kept in date order.
class TSideFundCurrYearActDeposits {
public:
    TSideFundCurrYearActDeposit& Add(DateTime aDate, TRetireAccount* aAct, TRetireAccountRequestType aRequestType, Money aDeposit);
    Money TotalDeposits() const;
    void ClearLowBalances();
    bool HasDepositsForDate(DateTime aDate) const { return !items_.empty() && aDate >= items_.front().Date; }
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    TSideFundCurrYearActDeposit& Items(int i) { return items_.at(i); }

private:
    std::vector<TSideFundCurrYearActDeposit> items_;
};

struct TSideFundActAdjBalance {
    TRetireAccount* Act = nullptr;
    Money Balance;
};

class TSideFundActAdjBalances {
public:
    TSideFundActAdjBalance& Add(TRetireAccount* aAct, Money aBalance);
    TSideFundActAdjBalance* ByAct(const TRetireAccount* aAct);
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const TSideFundActAdjBalance& Items(int i) const { return items_.at(i); }

private:
    std::vector<TSideFundActAdjBalance> items_;
};

class TRetireSideFundAct : public TRetireAccount, public IRetireActDistOptions {
public:
    explicit TRetireSideFundAct(TRetireActMgr* aActMgr);
    QString ClassName() const override { return QStringLiteral("TRetireSideFundAct"); }
    void AssignSideFund(const TRetireSideFundAct* aSource);

    bool ActHasAccumu() const override { return false; }
    bool ActHasDist() const override { return true; }
    QString ActName(int) const override { return Name(); }
    bool HasBalance() override { return true; }
    bool HasRetireBalance() override { return false; }
    bool HasPerson() const override { return false; }
    QString Name() const override { return QStringLiteral("Side Fund"); }
    QString GetOwnerSuffix() const override { return QString(); }
    bool HasRMDMoney() const override { return false; }
    QString UniqueName() const override { return ClassName(); }
    bool ReportsMonthlyBalances() const { return true; }
    TRetireAccountType RetireAccountType() const override { return TRetireAccountType::ratSideFund; }
    void Calculate() override;
    void BeginMonth(TRetireMonthContext& aMonth) override;
    Money RequestFunds(TRetireMonthContext&, double& aPercentTaxable) override
    {
        aPercentTaxable = 0;
        return Money();
    }
    Money ReRequestFunds(TRetireAccountRequestType aRequestType, DateTime aDate, Money aRequested, double aPercentTaxable, Money& aBalance,
                         TRetireUpdatedBalances* aUpdatedBalances) override;

    // IRetireActDistOptions: its balance answers 0, so it ranks first by lower balance.
    Money RetireBalance() override { return Money(); }
    bool HasDistOptions() const override { return true; }
    double GrowthROR() const override { return retireROR_; }
    TRetireAccount* DistOptionsAccount() override { return this; }
    TRetirePayoutMethod PayoutMethod() const override { return TRetirePayoutMethod::rpmAsNeeded; }
    bool AllowsPayoutChange() const override { return true; }
    int ActID() const override { return TRetireAccount::ActID(); }

    double RetireROR() const { return retireROR_; }
    void SetRetireROR(double aValue);
    void DepositExcessIncome(TRetireAccount* aAct, TRetireAccountRequestType aRequestType, Money aDeposit, DateTime aDate);
    void ClearYearDeposits() { yearDeposits_.Clear(); }
    bool HasDeposits() const { return deposits_.Count() > 0; }
    bool HasYearDepositsForDate(DateTime aDate) const { return yearDeposits_.HasDepositsForDate(aDate); }
    Money WithdrawYearDeposits(Money& aBalance, Money aNeed, DateTime aDate);
    void RemoveYearDeposits(TSideFundActAdjBalances& aBalances);
    Money ExcessDepositsFromAct(const TRetireAccount* aAct, TRetireMoneyType aMoneyType, TRetireAccountRequestTypes aInclude,
                                TRetireAccountRequestTypes aExclude, DateTime aDate) const;
    long double GrowthFactor(int aDays, bool aLeap) const;
    void BuildGrowthTable(double aRate);
    const TSideFundActDeps& Deposits() const { return deposits_; }
    Money PendingAmount() const { return pending_; }

private:
    Money pending_;
    std::array<std::array<long double, 367>, 2> growth_{};
    double retireROR_ = -1;
    TSideFundCurrYearActDeposits yearDeposits_;
    TSideFundActDeps deposits_;
};

} // namespace qarn::engine
