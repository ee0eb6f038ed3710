// The pension account of a defined-contribution plan (401(k), 403(b), 457 ...): the employee's
// elective and mandatory contributions and the employer's match accumulate pay date by pay date up
// to retirement; after it the balance pays out by the payout method. It owns the Roth side
// account that shares its plan and limits.
#pragma once

#include "engine/cash_calc_retire_balance.h"
#include "engine/cash_contrib_deposit_inc.h"
#include "engine/cash_value_account.h"
#include "engine/custom_contrib_config.h"
#include "engine/i_cash_act_contrib.h"
#include "engine/i_tx_deposit_act.h"
#include "engine/max_contrib_mgr.h"
#include "engine/pension/dc_accumulators.h"
#include "engine/pension/pension_account.h"

#include <memory>

namespace qarn::engine {

class TDCAccount;

// One side's elective deferral (pre-tax or Roth) as the adviser enters it: its value in the
// method's own unit, its picture, whether it defers anything, and the dollars of one paycheck.
struct TDCElectiveTerms {
    TRetireActDepMethod Method;
    double Percent;
    Money Dollar;
    double Value() const;
    QString Picture() const;
    bool HasContrib() const;
    Money DollarContribCalc(const TRetirePersonBase* aPerson) const;
    bool HasDepositInc(const TCashContribDepositInc& aIncInfo, const TRetirePersonBase* aPerson, const TContribChangeEvents& aEvents) const;
};

// A new value of a side's deferral goes to the field of its method: the percent or the dollar
// amount (the maximum has none).
template <class Side> void SetElectiveContribValue(Side& aSide, double aValue)
{
    if (aSide.ContribMethod() == TRetireActDepMethod::radmPercentOfPay)
        aSide.SetElectivePercent(aValue);
    else if (aSide.ContribMethod() == TRetireActDepMethod::radmDollar)
        aSide.SetElectiveDollar(Money::fromDouble(aValue));
}

// The maximum-contribution share of one side (pre-tax or Roth), rounded to cents.
class TDPreTaxCMaxContribMgr : public TMaxContribMgr {
public:
    explicit TDPreTaxCMaxContribMgr(TDCAccount* aDCAct) : DCAct(aDCAct) {}
    Money GetContrib(Money aAnnualLimit, double aPercentOfMax) const override;
    TDCAccount* DCAct;
};

class TDCRothMaxContribMgr : public TDPreTaxCMaxContribMgr {
public:
    using TDPreTaxCMaxContribMgr::TDPreTaxCMaxContribMgr;
};

// The Roth money of a defined-contribution account: an account of its own in the projection,
// calculated only together with its owner.
class TDCRothAccount : public TCashValueAccount, public ICashActContrib {
public:
    TDCRothAccount(TDCAccount* aOwner, TRetirePersonBase* aPerson);
    ~TDCRothAccount() override;
    QString ClassName() const override { return QStringLiteral("TDCRothAccount"); }

    bool Active() const override;
    QString ActName(int aWithOwner) const override;
    QString Name() const override;
    QString UniqueName() const override;
    bool IsStandalone() const override { return false; }
    TRetireAccount* ParentAccount() const override;
    bool IndexContribLimits() const override;
    bool IndexERContribLimits() const override;
    TRetireAccountType RetireAccountType() const override { return TRetireAccountType::ratRolloverTSP; }
    void Calculate() override;
    void Changed() override;
    Money CurrentBalance() override { return actBalance_; }
    int RMDMethod() const override;
    // A designated Roth account owes its owner no RMDs from 2024 (SECURE 2.0 Act sec. 325, IRC
    // 402A(d)(5)), whatever the RMD setting says.
    bool IsRothAccount() const override { return true; }
    bool ContribFlag() const override;

    TDCAccount* DCAct() const { return owner_; }
    Money ActBalance() const { return actBalance_; }
    void SetActBalance(Money aValue);
    double AccumROR() const { return accumROR_; }
    void SetAccumROR(double aValue);
    double ElectivePercent() const { return electivePercent_; }
    void SetElectivePercent(double aValue);
    Money ElectiveDollar() const { return electiveDollar_; }
    void SetElectiveDollar(Money aValue);
    TRetireActDepMethod ContribMethod() const { return contribMethod_; }
    void SetContribMethod(TRetireActDepMethod aValue);
    double ContribValue() const { return electiveTerms().Value(); }
    void SetContribValue(double aValue) { SetElectiveContribValue(*this, aValue); }
    QString ContribValuePic() const { return electiveTerms().Picture(); }
    bool HasContrib() const { return electiveTerms().HasContrib(); }
    Money DollarContribCalc() const { return electiveTerms().DollarContribCalc(person_); }
    bool HasDepositInc() const { return electiveTerms().HasDepositInc(*incInfo_, person_, CustomContribChanges().Events()); }
    // The owner's employee limit (its contribution info is the one both sides share).
    Money MaxEEAnnualContrib(bool aIncludeCatchup, bool aIncludeAge60Increase, double aCOLA);
    bool HasLoan() const { return hasLoan_; }
    void SetHasLoan(bool aValue);
    int LoanNumPayments() const { return loanNumPayments_; }
    void SetLoanNumPayments(int aValue);
    Money LoanPayment() const { return loanPayment_; }
    void SetLoanPayment(Money aValue);
    double RothPercentOfMax() const;
    TRetireActDepMethod ContribMethodForDate(DateTime aDate) const;
    bool UsesMaxContribMethod() const;
    TCashContribDepositInc& IncInfo() { return *incInfo_; }
    const TCashContribDepositInc& IncInfo() const { return *incInfo_; }
    TDCRothAccumulator& Accumulator() { return *accum_; }
    void Init();
    bool Allowed = true;
    bool CalculatedByOwner = false;

    // The owner's run hands over what the Roth money reached at retirement.
    void SetRetireBalanceFromAccumulation(Money aBalance) { SetRetireBalanceValue(aBalance); }

    void AssignTo(TRetireAccount& aDest) const override;

    // --- the contribution view (reports describe the Roth deferral from it) ---
    TRetirePayoutMethod PayoutMethod() const override { return TCashValueAccount::PayoutMethod(); }
    double PayoutROR() const override { return TCashValueAccount::PayoutROR(); }
    Money PayoutDollar() const override { return TCashValueAccount::PayoutDollar(); }
    double PayoutPercent() const override { return TCashValueAccount::PayoutPercent(); }
    TRetirePayoutTimeHorizons PayoutTimeHorz() const override { return TCashValueAccount::PayoutTimeHorz(); }
    TRetirePayoutAssetAlloc PayoutAssetAlloc() const override { return TCashValueAccount::PayoutAssetAlloc(); }
    Money RetireBalance() override { return TCashValueAccount::RetireBalance(); }
    bool Dirty() const override { return TCashValueAccount::Dirty(); }
    TCustomContribConfig& CustomContribChanges() override { return TCashValueAccount::CustomContribChanges(); }
    const TCustomContribConfig& CustomContribChanges() const { return TCashValueAccount::CustomContribChanges(); }
    TRetireActDepMethod DepositMethod() const override { return contribMethod_; }
    double DepositPercent() const override { return electivePercent_; }
    Money DepositDollar() const override { return electiveDollar_; }
    TCashContribDepositInc* DepositIncrease() override { return incInfo_.get(); }
    bool ContribHasRoth() const override;
    bool ContribIsPreTax() const override { return false; }
    bool ContribUsesMaxMethod() const override { return UsesMaxContribMethod(); }
    double ContribPreTaxShareOfMax() const override;

private:
    TDCElectiveTerms electiveTerms() const { return {contribMethod_, electivePercent_, electiveDollar_}; }
    Money eeContrib(const plans::TAccumDate& aDate, Money aOtherDeposits);
    Money erContrib(const plans::TAccumDate& aDate, Money aEEContrib, Money aAnnualSalaryLimit);

    TDCAccount* owner_;
    Money actBalance_, electiveDollar_;
    double accumROR_ = 0, electivePercent_ = 0;
    TRetireActDepMethod contribMethod_ = TRetireActDepMethod::radmPercentOfPay;
    bool hasLoan_ = false;
    int loanNumPayments_ = 0;
    Money loanPayment_;
    std::unique_ptr<TCashContribDepositInc> incInfo_;
    std::unique_ptr<TDCRothAccumulator> accum_;
    TDCRothMaxContribMgr maxMgr_;
};

class TDCAccount : public TPensionAccount, public ITxDepostAct, public ICashActContrib {
public:
    TDCAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson);
    ~TDCAccount() override;
    QString ClassName() const override { return QStringLiteral("TDCAccount"); }

    // --- account operations ---
    bool ActHasAccumu() const override { return Active(); }
    bool ActHasDist() const override { return Active(); }
    bool HasGrowthYears() const override { return true; }
    bool HasBalance() override;
    bool HasRetireBalance() override;
    bool HasRMDMoney() const override;
    bool IndexContribLimits() const override;
    bool IndexERContribLimits() const override;
    void Calculate() override;
    TActRetireMonths& MonthlyValues() override;
    Money GetEOYRMDDist(DateTime aDate) override;
    void BeginMonth(TRetireMonthContext& aContext) override;
    Money RequestFunds(TRetireMonthContext& aContext, double& aPercentTaxable) override;
    Money ReRequestFunds(TRetireAccountRequestType aRequestType, DateTime aDate, Money aRequested, double aPercentTaxable, Money& aBalance,
                         TRetireUpdatedBalances* aUpdatedBalances) override;
    bool AllowReRequest() const override;
    void ResetRequests() override;
    void Invalidate() override;
    void SetPlan(std::unique_ptr<plans::TPensionPlan> aPlan) override;
    plans::TPensionPlanType PlanType() const override { return plans::TPensionPlanType::pptDC; }
    QString AltActName() const override;
    bool AllowDateYOSMethod() const override { return true; }
    bool ShowYOS() const override { return dcPlan_ && dcPlan_->RequiresDOEDOB(); }
    void AssignTo(TRetireAccount& aDest) const override;

    // --- inputs ---
    plans::TDCPlan* DCPlan() const { return dcPlan_; }
    // The yearly fee percent the accumulator asks for each pay date: the plan's fee unless a
    // script set a function of its own (empty: the plan's).
    const TRateForAnnualFee& AnnualFeeAccumFunc() const { return annualFeeFunc_; }
    void SetAnnualFeeAccumFunc(TRateForAnnualFee aFunc);
    TDCRothAccount& RothAct() { return *roth_; }
    Money ActBalance() const { return actBalance_; }
    void SetActBalance(Money aValue);
    double AccumROR() const { return accumROR_; }
    void SetAccumROR(double aValue);
    Money ElectiveDollar() const { return electiveDollar_; }
    void SetElectiveDollar(Money aValue);
    TRetireActDepMethod ContribMethod() const { return contribMethod_; }
    void SetContribMethod(TRetireActDepMethod aValue);
    double ContribValue() const { return electiveTerms().Value(); }
    void SetContribValue(double aValue) { SetElectiveContribValue(*this, aValue); }
    QString ContribValuePic() const { return electiveTerms().Picture(); }
    bool HasContrib() const { return electiveTerms().HasContrib(); }
    Money DollarContribCalc() const { return electiveTerms().DollarContribCalc(person_); }
    // The increase settings give the deferral an automatic increase.
    bool HasDepositInc() const { return electiveTerms().HasDepositInc(*incInfo_, person_, contribChanges_->Events()); }
    // The employee limit of the account manager's current year for this person (catch-up and
    // the age-60 increase as asked, grown by aCOLA percent a year), in whole dollars; the
    // contribution info keeps the limits of that year.
    Money MaxEEAnnualContrib(bool aIncludeCatchup, bool aIncludeAge60Increase, double aCOLA);
    bool AllowRothAct() const { return allowRothAct_; }
    void SetAllowRothAct(bool aValue);
    double PreTaxPercentOfMax() const { return preTaxPercentOfMax_; }
    void SetPreTaxPercentOfMax(double aValue);
    bool RequiresPreTaxPercentOfMax() const;
    bool CanHaveEEContrib() const;
    TCashContribDepositInc& IncInfo() { return *incInfo_; }
    const TCashContribDepositInc& IncInfo() const { return *incInfo_; }
    // Scheduled changes of the contribution method and values (used while IncInfo's method is
    // the customised one).
    TCustomContribConfig& CustomContribChanges() override { return *contribChanges_; }
    const TCustomContribConfig& CustomContribChanges() const { return *contribChanges_; }
    TRetireActDepMethod ContribMethodForDate(DateTime aDate) const;
    bool UsesMaxContribMethod() const;
    // A loan taken from the account, repaid with each of its paychecks.
    bool HasLoan() const { return hasLoan_; }
    void SetHasLoan(bool aValue);
    int LoanNumPayments() const { return loanNumPayments_; }
    void SetLoanNumPayments(int aValue);
    Money LoanPayment() const { return loanPayment_; }
    void SetLoanPayment(Money aValue);
    // The employee's profit-sharing class of the plan (compared without regard to case).
    QString ProfitSharingClass() const { return profitSharingClass_; }
    void SetProfitSharingClass(const QString& aValue);
    // The payout settings and months after retirement (the balance-bearing account's rules).
    TCashValueAccount& Payout() { return *payout_; }
    Money RetireActBalance();
    int ContributingPaychecksPerYear() const { return contribPerYear_; }
    TDCPreTaxAccumulator& Accumulator() { return *accum_; }

    // --- transfer deposits ---
    TRetireAccount* TxDepositAccount() override { return this; }
    TClientSpouse TxDepositOwner() const override;
    int TxMonthIndexOfDate(DateTime aDate, bool& aFound) override;
    void TxDepositForDate(DateTime aDate, Money aAmount) override;

    // The pay-date requests of the accumulation (public for the Roth side account).
    Money EEDesiredContrib(const plans::TAccumDate& aDate, Money aOtherDeposits);
    Money ERContrib(const plans::TAccumDate& aDate, Money aEEContrib, Money aOutsideER, Money aAnnualSalaryLimit, Money aActBalance);
    bool SkipsPaycheck(const plans::TAccumDate& aDate) const;

    // --- the contribution view (reports describe the pre-tax deferral from it) ---
    TRetirePayoutMethod PayoutMethod() const override { return payout_->PayoutMethod(); }
    double PayoutROR() const override { return payout_->PayoutROR(); }
    Money PayoutDollar() const override { return payout_->PayoutDollar(); }
    double PayoutPercent() const override { return payout_->PayoutPercent(); }
    TRetirePayoutTimeHorizons PayoutTimeHorz() const override { return payout_->PayoutTimeHorz(); }
    TRetirePayoutAssetAlloc PayoutAssetAlloc() const override { return payout_->PayoutAssetAlloc(); }
    Money RetireBalance() override { return RetireActBalance(); }
    bool Dirty() const override { return TPensionAccount::Dirty(); }
    TRetireActDepMethod DepositMethod() const override { return contribMethod_; }
    double DepositPercent() const override { return ElectivePercent(); }
    Money DepositDollar() const override { return electiveDollar_; }
    TCashContribDepositInc* DepositIncrease() override { return incInfo_.get(); }
    // The plan's mandatory pre-tax contribution, percent of pay.
    double MandatoryContribPercent() const override;
    bool ContribHasRoth() const override { return dcPlan_ && dcPlan_->HasRothAct(); }
    bool ContribIsPreTax() const override { return true; }
    bool ContribUsesMaxMethod() const override { return UsesMaxContribMethod(); }
    double ContribPreTaxShareOfMax() const override { return preTaxPercentOfMax_; }

private:
    TRateForAnnualFee annualFeeFunc_;
    class PayoutPart;
    TDCElectiveTerms electiveTerms() const { return {contribMethod_, ElectivePercent(), electiveDollar_}; }
    plans::TDCPlan* dcPlan_ = nullptr;
    Money actBalance_, electiveDollar_, retireActBalance_;
    double accumROR_ = 0, preTaxPercentOfMax_ = 100;
    TRetireActDepMethod contribMethod_ = TRetireActDepMethod::radmPercentOfPay;
    bool allowRothAct_ = true, hasLoan_ = false;
    int contribPerYear_ = 26, loanNumPayments_ = 0;
    Money loanPayment_;
    QString profitSharingClass_;
    std::unique_ptr<TCustomContribConfig> contribChanges_;
    std::unique_ptr<TCashContribDepositInc> incInfo_;
    std::unique_ptr<TDCRothAccount> roth_;
    std::unique_ptr<TDCPreTaxAccumulator> accum_;
    std::unique_ptr<TCashCalcRetireBalance> driver_;
    std::unique_ptr<TDPreTaxCMaxContribMgr> maxMgr_;
    std::unique_ptr<TCashValueAccount> payout_;
};

} // namespace qarn::engine
