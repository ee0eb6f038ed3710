// The balances a defined-benefit plan may carry: a cash-balance account credited pay date by pay
// date, a lump sum, or a fixed income paid from the account; after retirement it pays by its payout
// method, by its fixed income schedule, or takes the DB benefit off its balance.
#pragma once

#include "engine/cash_calc_retire_balance.h"
#include "engine/cash_value_account.h"
#include "engine/pension/db_cash_act_accumulator.h"

#include <memory>
#include <vector>

namespace qarn::engine {

class TDBAccount;

// When the plan's contribution-adjustment hook runs on a pay date.
enum class TCashActScriptFreq { casfNever, casfEveryTime, casfPaymentInYear, casfEveryN, casfOnce, casfOnAge, casfOnDate };

struct TCashActScriptEvent : script::TatHostObject<TCashActScriptEvent> {
    explicit TCashActScriptEvent(TCashActScriptFreq aFreq = TCashActScriptFreq::casfNever, double aValue = 0) : Freq(aFreq), Value(aValue)
    {}
    TCashActScriptFreq Freq;
    double Value;
    // The pay date is one the event names.
    bool Matches(const plans::TAccumDate& aDate) const { return Matches(Freq, Value, aDate); }
    static bool Matches(TCashActScriptFreq aFreq, double aValue, const plans::TAccumDate& aDate);
};

// Each event on its own, so that a script's handle stays valid while the list grows.
class TCashActScriptevents : public script::TatHostObject<TCashActScriptevents> {
public:
    TCashActScriptEvent& Add(TCashActScriptFreq aFreq, double aValue);
    void Assign(const TCashActScriptevents& o);
    void Clear() { items_.clear(); }
    bool HasEventType(TCashActScriptFreq aFreq) const;
    int Count() const { return static_cast<int>(items_.size()); }
    const TCashActScriptEvent& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<script::HostOwned<TCashActScriptEvent>> items_;
};

enum class TDBCashActFixedIncomeChangeType { fictDate, fictAge, fictYearInRetire };

struct TDBCashActFixedIncomeChange : script::TatHostObject<TDBCashActFixedIncomeChange> {
    TDBCashActFixedIncomeChange(TDBCashActFixedIncomeChangeType aType, double aValue, Money aIncome)
        : ChangeType(aType), ChangeValue(aValue), Income(aIncome)
    {}
    TDBCashActFixedIncomeChangeType ChangeType;
    double ChangeValue;
    Money Income;
};

// Kept in ascending ChangeValue order; each change on its own, so that a script's handle stays
// valid while the list grows. A copy copies the changes.
class TDBCashActFixedIncomeChanges : public script::TatHostObject<TDBCashActFixedIncomeChanges> {
public:
    TDBCashActFixedIncomeChanges() = default;
    TDBCashActFixedIncomeChanges(const TDBCashActFixedIncomeChanges& o) : script::TatHostObject<TDBCashActFixedIncomeChanges>()
    {
        Assign(o);
    }
    TDBCashActFixedIncomeChanges& operator=(const TDBCashActFixedIncomeChanges& o)
    {
        Assign(o);
        return *this;
    }
    TDBCashActFixedIncomeChange& AddDateChange(DateTime aDate, Money aIncome)
    {
        return add(TDBCashActFixedIncomeChangeType::fictDate, aDate.serial(), aIncome);
    }
    TDBCashActFixedIncomeChange& AddAgeChange(double aAge, Money aIncome)
    {
        return add(TDBCashActFixedIncomeChangeType::fictAge, aAge, aIncome);
    }
    TDBCashActFixedIncomeChange& AddYearsInRetireChange(double aYears, Money aIncome)
    {
        return add(TDBCashActFixedIncomeChangeType::fictYearInRetire, aYears, aIncome);
    }
    void Assign(const TDBCashActFixedIncomeChanges& o);
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const TDBCashActFixedIncomeChange& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }

private:
    TDBCashActFixedIncomeChange& add(TDBCashActFixedIncomeChangeType aType, double aValue, Money aIncome);
    std::vector<script::HostOwned<TDBCashActFixedIncomeChange>> items_;
};

struct TDBCashActFixedIncome : script::TatHostObject<TDBCashActFixedIncome> {
    DateTime StartDate, EndDate;
    bool IsFixedIncome = false;
    Money Income;
    TDBCashActFixedIncomeChanges Changes;
    void Assign(const TDBCashActFixedIncome& o) { *this = o; }
    // The income for a request of that date, age and years in retirement.
    Money IncomeFor(DateTime aDate, double aAge, double aYearsRetired) const;
};

class TDBBaseCashAccount : public TCashValueAccount {
public:
    TDBBaseCashAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson, TDBAccount* aDBAct);
    void Assign(const TRetireAccount& aSource) override;
    QString UniqueName() const override;
    TRetireAccountType RetireAccountType() const override { return TRetireAccountType::ratRolloverTSP; }
    int RMDMethod() const override { return plans::rarmRMD; }
    virtual void SetRetireBalance(Money aAmount);
    TDBAccount* DBAct() const { return dbAct_; }
    bool UseForRetireIncome() const { return useForRetireIncome_; }
    void SetUseForRetireIncome(bool aValue);

protected:
    TDBAccount* dbAct_;

private:
    bool useForRetireIncome_ = false;
};

class TDBCashAccount : public TDBBaseCashAccount {
public:
    TDBCashAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson, TDBAccount* aDBAct);
    ~TDBCashAccount() override;
    QString ClassName() const override { return QStringLiteral("TDBCashAccount"); }

    void Assign(const TRetireAccount& aSource) override;
    bool Active() const override;
    bool ActHasAccumu() const override;
    bool ActHasDist() const override;
    bool Visible() const override;
    QString ActName(int aWithOwner) const override;
    bool HasRetireBalance() override;
    QString Name() const override;
    DateTime DistRequestEndDate() const override;
    bool IsStandalone() const override { return false; }
    TRetireAccount* ParentAccount() const override;
    bool PostsMonthlyValues() const override { return NormalPayoutStartDate.serial() > 0; }
    void Calculate() override;
    void BeginMonth(TRetireMonthContext& aContext) override;
    Money RequestFunds(TRetireMonthContext& aContext, double& aPercentTaxable) override;
    Money ReRequestFunds(TRetireAccountRequestType aRequestType, DateTime aDate, Money aRequested, double aPercentTaxable, Money& aBalance,
                         TRetireUpdatedBalances* aUpdatedBalances) override;
    bool AllowReRequest() const override;
    void Invalidate() override;
    Money RetireBalance() override;
    bool MonthGrowth(TRetireMonthContext& aContext, double& aFactor) override;
    bool AllowRMDCalc(TRetireMonthContext& aContext) override { return aContext.Date > NormalPayoutStartDate; }
    bool AllowMonthValue(TRetireMonthContext& aContext) override { return aContext.Date >= NormalPayoutStartDate; }
    void SetRetireBalance(Money aAmount) override;
    Money CurrentBalance() override { return ActBalance; }

    TDBCashActAccumulator& Accum() { return *accum_; }
    // The credits read the owner's age, or years of service: forced by the account or by a
    // contribution method (or, for the age, by a hook run on an age).
    bool GetRequiresAge() const;
    bool GetRequiresYOS() const;
    bool RequiresAge = false, RequiresYOS = false;
    TCashActScriptevents& ScriptEvents() { return scriptEvents_; }
    TDBCashActFixedIncome& FixedIncome() { return fixedIncome_; }
    bool UseDBPlanDef = true;
    bool ActActive = true;
    bool ActHasAccum = false;
    bool AllowDist = true;
    plans::TInterestCredit InterestCredit = plans::TInterestCredit::icEachDeposit;
    QString OwnName;
    TCashActScriptFreq ScriptFreq = TCashActScriptFreq::casfNever;
    int ScriptFreqValue = 0;
    Money RetireEEBalance, RetireERBalance;
    Money ActBalance;
    bool ReduceBalanceWithDist = false;
    DateTime NormalPayoutStartDate;
    bool AllowPreRetireWithdrawal = false, AllowRetireWithdrawal = false;
    int OwnFootnote = 0;
    double CustomPayoutROR() const { return customPayoutROR_; }
    void SetCustomPayoutROR(double aValue);
    double CustomGrowthFactor() const { return customGrowthFactor_; }
    int IncludeCashActBalanceInFootnote() const;
    bool AssignPayoutOptions() const { return Active() && AllowDist && !fixedIncome_.IsFixedIncome; }
    // The DB benefit paid for the month, booked on the last month as a guaranteed adjustment.
    void GuaranteedAdj(Money aAmount);
    // Whether the hook runs on the pay date.
    bool HookRunsOn(const plans::TAccumDate& aDate) const;

private:
    std::unique_ptr<TDBCashActAccumulator> accum_;
    std::unique_ptr<TCashCalcRetireBalance> driver_;
    TCashActScriptevents scriptEvents_;
    TDBCashActFixedIncome fixedIncome_;
    double customPayoutROR_ = 0, customGrowthFactor_ = 1;
};

// The cash accounts of one DB account (owning).
class TDBCashAccounts : public script::TatHostObject<TDBCashAccounts> {
public:
    TDBCashAccounts(TRetireActMgr* aActMgr, TDBAccount* aDBAct) : actMgr_(aActMgr), dbAct_(aDBAct) {}
    int Count() const { return static_cast<int>(items_.size()); }
    TDBCashAccount& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    TDBCashAccount& Add(int aID, const QString& aName);
    TDBCashAccount* ByID(int aID) const;
    TDBCashAccount* ByName(const QString& aName) const;
    // Each source account into the account with the same id; sources without one are skipped.
    void Assign(const TDBCashAccounts& o);

private:
    TRetireActMgr* actMgr_;
    TDBAccount* dbAct_;
    std::vector<std::unique_ptr<TDBCashAccount>> items_;
};

} // namespace qarn::engine
