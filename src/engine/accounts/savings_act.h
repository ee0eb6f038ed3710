// A personal savings account or IRA of the client or the spouse: a balance today, deposits until
// retirement (a percent of pay, dollars, or the most the account's limits allow, raised by the
// deposit increase or a schedule of changes), a rate of return before retirement and the payout
// rules of every balance-bearing account after it. A pre-tax and a Roth account of one limit
// class can share one contribution limit, and an account can be an inherited IRA.
#pragma once

#include "core/integer_list.h"
#include "engine/cash_calc_retire_balance.h"
#include "engine/cash_contrib_deposit_inc.h"
#include "engine/cash_value_account.h"
#include "engine/i_cash_act_contrib.h"
#include "engine/max_contrib_mgr.h"
#include "engine/retire_accounts.h"
#include "engine/savings_act_accumulator.h"

#include <memory>

namespace qarn::engine {

using plans::TDCFundType;
using plans::TDCRetireActTaxType;
using plans::TRetireActRMDSecureActDistMethod;
using plans::TRetireActRMDSecureActDistStartMethod;

class TBaseActAccumulator;

class TSavingsAct : public TCashValueAccount, public ICashActContrib, public ISavingsActAccum {
public:
    TSavingsAct(TRetireActMgr* aActMgr, TSavingsDistStartMethods aDistStartMethod, double aDistStartValue,
                TRetirePayoutMethod aPayoutMethod, double aPayoutROR, double aPreRetireROR, double aDepValue, Money aBalance,
                int aDepPerYear, TRetireActDepMethod aDepType, int aRMDMethod, const QString& aName, int aClientSpouse, int aActID);
    ~TSavingsAct() override;

    QString ClassName() const override { return QStringLiteral("TSavingsAct"); }
    void Assign(const TRetireAccount& aSource) override;
    void AssignTo(TRetireAccount& aDest) const override;

    // --- overridden operations ---
    bool Active() const override { return active_ && TCashValueAccount::Active(); }
    bool Dirty() const override;
    bool HasGrowthYears() const override { return true; }
    QString ActName(int) const override { return Name(); }
    QString UniqueName() const override { return QStringLiteral("%1_%2").arg(ClassName()).arg(ActID()); }
    TRetirePersonBase* Person() const override;
    TRetireAccountType RetireAccountType() const override { return TRetireAccountType::ratSavings; }
    void Calculate() override;
    Money CurrentBalance() override { return balance_; }
    int RMDMethod() const override { return rmdMethod_; }
    bool IsRothAccount() const override { return savingsActType_ == TDCRetireActTaxType::rattRoth; }
    int RMDYearInherited() const override { return rmdYearInherited_; }
    unsigned char ActOwner() const override { return static_cast<unsigned char>(clientSpouse_); }
    Money CalcInheritedDist(int aYear, int aMonth, Money aBalance, DateTime aDate) override;
    Money InheritedRMDDue(int aYear, Money aEOYBalance, Money aBalance) const override;

    // --- inputs ---
    int ClientSpouse() const { return clientSpouse_; }
    void SetClientSpouse(int aValue);
    Money Balance() const { return balance_; }
    void SetBalance(Money aValue);
    TRetireActDepMethod DepType() const { return depType_; }
    void SetDepType(TRetireActDepMethod aValue);
    int DepPerYear() const { return depPerYear_; }
    void SetDepPerYear(int aValue);
    double DepPercent() const { return depPercent_; }
    void SetDepPercent(double aValue);
    Money DepDollar() const { return depDollar_; }
    void SetDepDollar(Money aValue);
    double PreRetireROR() const { return preRetireROR_; }
    void SetPreRetireROR(double aValue);
    // The rate the accumulation uses: the settings' default rate when the projection says so.
    double GetPreRetireROR() const;
    void SetRMDMethod(int aValue);
    void SetRMDYearInherited(int aValue);
    double MaxActBalanceCOLA() const { return maxActBalanceCOLA_; }
    void SetMaxActBalanceCOLA(double aValue);
    bool ChangeContrib() const { return changeContrib_; }
    void SetChangeContrib(bool aValue);
    void SetActive(bool aValue);
    TRetireActRMDSecureActDistStartMethod SecureActDistStartMethod() const override { return secureStart_; }
    void SetSecureActDistStartMethod(TRetireActRMDSecureActDistStartMethod aValue);
    TRetireActRMDSecureActDistMethod SecureActDistMethod() const { return secureMethod_; }
    void SetSecureActDistMethod(TRetireActRMDSecureActDistMethod aValue);
    // Inherited from an owner who died on or after the required beginning date: under the
    // ten-year rule the beneficiary also takes a yearly RMD in years 1 to 9.
    void SetInheritedAnnualRMDs(bool aValue);
    // Custom weights per year of an inherited IRA; edits are followed by Changed().
    core::TIntegerList& SecureActDistYears() { return secureYears_; }
    const core::TIntegerList& SecureActDistYears() const { return secureYears_; }
    TDCRetireActTaxType SavingsActType() const { return savingsActType_; }
    void SetSavingsActType(TDCRetireActTaxType aValue);
    QString AssociatedRothAct() const { return associatedRothAct_; }
    void SetAssociatedRothAct(const QString& aValue);
    double MaxContribPercent() const { return maxContribPercent_; }
    void SetMaxContribPercent(double aValue) override { maxContribPercent_ = aValue; }
    TCashContribDepositInc& DepositInc() { return *depositInc_; }
    const TCashContribDepositInc& DepositInc() const { return *depositInc_; }
    TMaxContribMgr& MaxContribMgr() { return *maxContribMgr_; }
    TCashCalcRetireBalance& Calculator() { return *calculator_; }

    // --- deposit display and limits ---
    QString DepositText() const;
    double DepositValue() const;
    bool HasDeposit() const;
    bool HasContribLimits() const;
    Money GetCurrentEELimit(bool aIncludeCatchup, bool aIncludeAge60Incease, bool aCOLA);
    TDCFundType FundType() const;
    bool UsesDepMethod(TRetireActDepMethod aMethod) const;

    // --- pre-tax and Roth pairing ---
    TSavingsAct* RothPartner() const;
    TSavingsAct* PreTaxPartner() const;
    bool CalculationInProgress() const { return inProgress_ > 0; }

    // --- inherited IRA ---
    // The withdrawal the accumulation takes at the end of aYear.
    Money InheritedRMDForYear(Money aEOYBalance, Money aBalance, int aYear) const;
    // Inherited withdrawals come out before retirement.
    bool TakesInheritedRMDsBeforeRetirement();
    Money InheritedEvenDist() const { return inheritedEvenDist_; }
    Money InheritedMonthlyDist() const { return inheritedMonthlyDist_; }
    DateTime SecureActDistStartDate() const { return secureActDistStartDate_; }

    // --- ICashActContrib ---
    TRetirePayoutMethod PayoutMethod() const override { return TCashValueAccount::PayoutMethod(); }
    double PayoutROR() const override { return TCashValueAccount::PayoutROR(); }
    Money PayoutDollar() const override { return TCashValueAccount::PayoutDollar(); }
    double PayoutPercent() const override { return TCashValueAccount::PayoutPercent(); }
    TRetirePayoutTimeHorizons PayoutTimeHorz() const override { return TCashValueAccount::PayoutTimeHorz(); }
    TRetirePayoutAssetAlloc PayoutAssetAlloc() const override { return TCashValueAccount::PayoutAssetAlloc(); }
    Money RetireBalance() override { return TCashValueAccount::RetireBalance(); }
    TCustomContribConfig& CustomContribChanges() override { return TCashValueAccount::CustomContribChanges(); }
    const TCustomContribConfig& CustomContribChanges() const { return TCashValueAccount::CustomContribChanges(); }
    TRetireActDepMethod DepositMethod() const override { return depType_; }
    double DepositPercent() const override { return depPercent_; }
    Money DepositDollar() const override { return depDollar_; }
    TCashContribDepositInc* DepositIncrease() override { return depositInc_.get(); }
    double MandatoryContribPercent() const override { return 0; }
    bool IsPersonalSavings() const override { return true; }
    int DepositsPerYear() const override { return depPerYear_; }

    // --- ISavingsActAccum (what the accumulation reads) ---
    TDCRetireActTaxType AccumTaxType() const override { return savingsActType_; }
    double AccumPreRetireROR() const override { return preRetireROR_; }
    bool InheritedAnnualRMDs() const override { return inheritedAnnualRMDs_; }
    Money InheritedWithdrawal(Money aEOYBalance, Money aBalance, int aYear) override
    {
        return InheritedRMDForYear(aEOYBalance, aBalance, aYear);
    }
    TRateForAnnualFee AccumAnnualFeeFunc() const override { return AccumFeeSource(); }
    ISavingsActAccum* RothPartnerAct() const override { return RothPartner(); }
    bool IsRothPartnerOfPreTaxAct() const override { return PreTaxPartner() != nullptr; }
    TSavingsActDepIncMethod DepositIncMethod() const override { return depositInc_->Method(); }
    TRetireActDepMethod DepositMethodForDate(DateTime aDate) const override;
    bool UsesMaxContribMethod() const override { return UsesDepMethod(TRetireActDepMethod::radmMaximum); }

private:
    void refreshPerson();
    void connectAccumulator(TBaseActAccumulator& aAccum);
    void takeResults(TBaseActAccumulator& aAccum);
    Money desiredDeposit(const plans::TAccumDate& aDate, Money aLimit, Money aOtherDeposits);
    void invalidatePartner();
    void invalidateNamers(const QString& aRothName);
    void solveInheritedEvenDist();
    bool pairable() const;

    int clientSpouse_ = 0;
    Money balance_, depDollar_;
    TRetireActDepMethod depType_ = TRetireActDepMethod::radmDollar;
    int depPerYear_ = -1;
    double depPercent_ = 0, preRetireROR_ = 0, maxActBalanceCOLA_ = 0, maxContribPercent_ = 100;
    int rmdMethod_ = 0, rmdYearInherited_ = 0;
    bool inheritedAnnualRMDs_ = false;
    bool changeContrib_ = false, active_ = true;
    TRetireActRMDSecureActDistStartMethod secureStart_ = TRetireActRMDSecureActDistStartMethod::rsasImmediate;
    TRetireActRMDSecureActDistMethod secureMethod_ = TRetireActRMDSecureActDistMethod::rsadDivide;
    core::TIntegerList secureYears_;
    TDCRetireActTaxType savingsActType_ = TDCRetireActTaxType::rattPreTax;
    QString associatedRothAct_;
    std::unique_ptr<TCashContribDepositInc> depositInc_;
    std::unique_ptr<TMaxContribMgr> maxContribMgr_;
    std::unique_ptr<TCashCalcRetireBalance> calculator_;
    // The default-rate settings of the last calculation (a change makes the account dirty).
    bool cachedUseDefaultROR_ = false;
    double cachedDefaultROR_ = -1;
    Money inheritedEvenDist_, inheritedMonthlyDist_;
    DateTime secureActDistStartDate_;
    int inProgress_ = 0;
    // During a paired calculation the Roth side uses the pre-tax side's limits.
    plans::TAnnualContribInfo* sharedLimits_ = nullptr;
};

class TSavingsActs : public TBaseRetireOtherAccounts<TSavingsAct> {
public:
    explicit TSavingsActs(TRetireActMgr* aActMgr);
    QString NewAccountCaption() const override { return QStringLiteral("New Savings Account"); }
    TSavingsAct& AddAccount(TSavingsDistStartMethods aDistStartMethod, double aDistStartValue, TRetirePayoutMethod aPayoutMethod,
                            double aPayoutROR, double aPreRetireROR, double aDepValue, Money aBalance, int aDepPerYear,
                            TRetireActDepMethod aDepType, int aRMDMethod, const QString& aName, int aClientSpouse, int aActID);
    // A new account with the defaults of a new savings row.
    TSavingsAct& AddAct(int aActID);
    void Assign(const TSavingsActs& aSource);
    void CalculateAll() override;
    void MoveSpouseActsToClient() override;
    QString FooterText() const override;
    bool ShowsFooter() const override { return true; }
    bool MonthsOutOfStep() const override;
    bool HasInheritedIRA() const;
    void Delete(int aActID) { RemoveByID(aActID); }

    int FooterType() const { return footerType_; }
    // A report option 1..3 gives the footer type 0..2.
    void SetFooterTypeFromOption(int aOption);
    void LoadFooterType();
    void SaveFooterType() const;

private:
    int footerType_ = 0;
};

} // namespace qarn::engine
