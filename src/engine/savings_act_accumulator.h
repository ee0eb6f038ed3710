// The accumulator of a personal savings account or IRA: its starting balance, growth rate, fee
// and inherited-IRA withdrawals before retirement, and the pairing of a pre-tax and a Roth
// account that share one contribution limit (each contributes half the maximum while both
// contribute the maximum).
#pragma once

#include "engine/cash_act_interfaces.h"
#include "engine/cash_value_account.h"
#include "engine/cash_value_act_accumulator.h"

#include <concepts>
#include <functional>

namespace qarn::engine {

// What the savings accumulator reads of its account, beyond the balance-bearing account itself
// (its balance, RMD method and year inherited). The savings account answers it.
class ISavingsActAccum {
public:
    virtual ~ISavingsActAccum() = default;
    // Pre-tax or Roth: the pair's limit order and, for a high-income owner, the catch-up rule.
    virtual plans::TDCRetireActTaxType AccumTaxType() const = 0;
    // The account's own rate of return before retirement (percent a year).
    virtual double AccumPreRetireROR() const = 0;
    virtual plans::TRetireActRMDSecureActDistStartMethod SecureActDistStartMethod() const = 0;
    // The inherited-IRA withdrawal of a year from the previous year-end balance and the balance.
    virtual Money InheritedWithdrawal(Money aEOYBalance, Money aBalance, int aYear) = 0;
    // An inherited IRA under the ten-year rule whose original owner died on or after the required
    // beginning date: yearly RMDs are due in years 1 to 9.
    virtual bool InheritedAnnualRMDs() const { return false; }
    // The annual fee percent by date, or none.
    virtual TRateForAnnualFee AccumAnnualFeeFunc() const = 0;
    // The Roth account paired with this pre-tax account, or none.
    virtual ISavingsActAccum* RothPartnerAct() const = 0;
    // This account is the Roth partner of a pre-tax account.
    virtual bool IsRothPartnerOfPreTaxAct() const = 0;
    virtual TSavingsActDepIncMethod DepositIncMethod() const = 0;
    virtual TRetireActDepMethod DepositMethod() const = 0;
    virtual TRetireActDepMethod DepositMethodForDate(DateTime aDate) const = 0;
    // The maximum method now or in a scheduled change.
    virtual bool UsesMaxContribMethod() const = 0;
    // The share (percent) of the maximum contribution this account takes.
    virtual void SetMaxContribPercent(double aValue) = 0;
};

class TSavingsActAccumulator;
using TGetInheritedRMD = std::function<Money(TSavingsActAccumulator& aSender, Money aEOYBalance, Money aBalance, int aYear)>;

class TSavingsActAccumulator : public TCashValueActAccumulator {
public:
    // aParentAct and aSavings are the same account, seen as a balance-bearing account and through
    // what the accumulation reads of a savings account.
    TSavingsActAccumulator(TCashValueAccount* aParentAct, ISavingsActAccum* aSavings, plans::TAnnualContribInfo* aContribLimits);
    // The usual form: one account that is both.
    template <class TAct>
        requires std::derived_from<TAct, TCashValueAccount> && std::derived_from<TAct, ISavingsActAccum>
    TSavingsActAccumulator(TAct* aParentAct, plans::TAnnualContribInfo* aContribLimits)
        : TSavingsActAccumulator(aParentAct, aParentAct, aContribLimits)
    {}

    void Initialize(DateTime aBalanceDate) override;
    void AssignTo(TBaseActAccumulator& aDest) const override;
    void InitForYear(int aYear) override;
    void InitForDate(const TAccumDate& aAccumDate) override;
    int GetEEDesiredContribSortOrder(const TAccumDate& aDate) const override;
    int GetEEContribLimitSortOrder() const override;
    double GetAnnualFeePercent(const TAccumDate& aDate) override;
    Money GetInheritedRMD(int aCurrentYear, Money aEOYBalance, Money aBalance) override;
    Money GetInheritedRequiredRMD(int aCurrentYear, Money aEOYBalance, Money aBalance) override;
    Money GetOwnerRMD(int aCurrentYear, Money aEOYBalance) override;

    ISavingsActAccum* SavingsAct() const { return FSavingsAct; }

    TGetInheritedRMD FOnGetInheritedRMD;
    TRateForAnnualFee FAnnualFeeAccumFunc;
    bool FUpdateMaxContribPercent = false;
    bool FSortEEDesiredContrib = false;
    ISavingsActAccum* FRothAct = nullptr;

private:
    ISavingsActAccum* FSavingsAct;
};

// The desired-contribution order of a pre-tax/Roth pair: the Roth side asks first unless it takes
// the maximum, dollar amounts come after percentages, and a side on the maximum comes last.
int PairedDesiredContribSortOrder(plans::TDCRetireActTaxType aTaxType, TRetireActDepMethod aMethod);

// The owner's income of a year allows pre-tax catch-up contributions: a year without an income
// limit, or one whose income stays below it.
bool IncomeAllowsCatchUpForYear(TRetirePersonBase* aPerson, int aYear);

} // namespace qarn::engine
