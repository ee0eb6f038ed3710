// A federal employee's Thrift Savings Plan as a pair of accounts: the traditional (pre-tax)
// account, which runs the accumulation of both sides pay date by pay date to retirement
// (elective contributions split between the sides, agency automatic and matching money for FERS,
// loan repayments, daily-compounded growth), and its Roth companion. After retirement both pay
// out like any cash-value account.
#pragma once

#include "engine/cash_contrib_deposit_inc.h"
#include "engine/contrib_terms_for_date.h"
#include "engine/i_cash_act_contrib.h"
#include "engine/max_contrib_mgr.h"
#include "engine/pension/db_cash_account.h"
#include "federal/tsp/tsp_accumulators.h"
#include "federal/tsp/tsp_fund_allocations.h"
#include "federal/tsp/tsp_fund_rates.h"
#include "federal/tsp/tsp_types.h"

namespace qarn::federal {

class TBaseTSPLifeCycleFund;

// Percent of pay, fixed dollars, or the maximum the year's limit allows.
using TTSPContribMethod = plans::TRetireActDepMethod;

class TTSPBaseAccount : public engine::TDBBaseCashAccount, public engine::ICashActContrib {
public:
    TTSPBaseAccount(engine::TRetireActMgr* aActMgr, engine::TRetirePersonBase* aPerson, engine::TDBAccount* aDBAct);
    // The inputs, holdings and elective allocations of another TSP account.
    void Assign(const engine::TRetireAccount& aSource) override;

    // Inputs. The owner sets them and calls Changed, or uses the setters below, which store a
    // changed value only and then call Changed.
    core::Money Balance; // the balance today
    TTSPContribMethod ContribMethod = TTSPContribMethod::radmPercentOfPay;
    double ContribPercent = 0;
    core::Money ContribDollar;
    double PreRetireROR = 0;
    // 1: the calculation settings' default accumulation rate (when they use one); else PreRetireROR.
    std::uint8_t PreRetireRORSource = 0;
    // Scheduled increases of the contribution; customised, the account's contribution changes
    // (CustomContribChanges) replace its own terms from their dates.
    engine::TCashContribDepositInc DepositInc{[this] { Changed(); }};
    void SetContribMethod(TTSPContribMethod aValue);
    void SetContribPercent(double aValue);
    void SetContribDollar(core::Money aValue);
    void SetPreRetireROR(double aValue);

    // Holdings and elective allocations by individual fund, and holdings by life-cycle fund.
    TGFCSIFunds Funds{[this] { Changed(); }};
    TTSPMixedAllocs MixedAllocs{[this] { Changed(); }};
    engine::TMaxContribMgr MaxContribMgr;
    // The pay-date rows of this side from the last accumulation (the first is today's balance).
    std::vector<TTSPAccumRow> FundPreRetireValues;

    virtual TTSPActTaxType TaxType() const = 0;
    virtual bool UsesMixedAlloc() const = 0;
    virtual bool UsesCustomAlloc() const = 0;
    // The agency and employee money of a pay date that goes to the fund (custom allocations only).
    virtual core::Money ERFundContrib(TGFCSIFundType aFund) const = 0;
    core::Money EEFundContrib(TGFCSIFundType aFund) const;
    // Percent of the elective contribution (or of the maximum) this side receives.
    virtual double ContribShare() const = 0;

    QString ActName(int aWithOwner) const override;
    QString UniqueName() const override;
    int RMDMethod() const override { return plans::rarmRMD; }
    bool HasGrowthYears() const override { return true; }
    // The survivor reduction of an annuity bought with the account: the settings' defaults only
    // while the TSP follows the default settings, else the account's own.
    engine::TAnnuitySurvivorReduceMethod EffectiveAnnuityReduceMethod() const;
    double EffectiveAnnuityReduceValue() const;
    engine::TAnnuitySurvivorReduceMethod AnnuityReduceMethod() const override { return EffectiveAnnuityReduceMethod(); }
    double AnnuityReduceValue() const override { return EffectiveAnnuityReduceValue(); }
    // The growth before retirement, percent a year, by PreRetireRORSource.
    double EffectivePreRetireROR(std::uint8_t aSource) const;
    // The elective contribution of a pay date under the terms in force then: the account's own, or
    // the customised change of that date. aPercentOfMax is the side's share of a maximum.
    core::Money CalcDesiredContrib(core::Money aPay, core::DateTime aDate, core::Money aAnnualLimit, double aPercentOfMax,
                                   const engine::TMaxContribMgr& aMaxContribMgr) const;
    // The contribution method in force on the date.
    TTSPContribMethod ContribMethodForDate(core::DateTime aDate) const;

    // --- contribution view (descriptions of the election) ---
    engine::TRetirePayoutMethod PayoutMethod() const override { return TDBBaseCashAccount::PayoutMethod(); }
    double PayoutROR() const override { return TDBBaseCashAccount::PayoutROR(); }
    core::Money PayoutDollar() const override { return TDBBaseCashAccount::PayoutDollar(); }
    double PayoutPercent() const override { return TDBBaseCashAccount::PayoutPercent(); }
    engine::TRetirePayoutTimeHorizons PayoutTimeHorz() const override { return TDBBaseCashAccount::PayoutTimeHorz(); }
    engine::TRetirePayoutAssetAlloc PayoutAssetAlloc() const override { return TDBBaseCashAccount::PayoutAssetAlloc(); }
    core::Money RetireBalance() override { return TDBBaseCashAccount::RetireBalance(); }
    bool Dirty() const override { return TDBBaseCashAccount::Dirty(); }
    engine::TCustomContribConfig& CustomContribChanges() override { return TDBBaseCashAccount::CustomContribChanges(); }
    const engine::TCustomContribConfig& CustomContribChanges() const { return TDBBaseCashAccount::CustomContribChanges(); }
    TTSPContribMethod DepositMethod() const override { return ContribMethod; }
    double DepositPercent() const override { return ContribPercent; }
    core::Money DepositDollar() const override { return ContribDollar; }
    engine::TCashContribDepositInc* DepositIncrease() override { return &DepositInc; }
    bool ContribIsPreTax() const override { return TaxType() == TTSPActTaxType::tspattPreTax; }
    bool ContribUsesMaxMethod() const override { return ContribMethod == TTSPContribMethod::radmMaximum; }
    // With the detail mode, a custom account's balance is the sum of its fund holdings.
    core::Money CurrentBalance() override;
    bool HasBalance() override { return true; }
    // The elective contribution of a pay date of that pay (percent of pay or dollars).
    core::Money ElectiveContrib(core::Money aPay) const;
    // The dollars, or the percent read as money (5 percent reads 5.00).
    core::Money ContribValue() const;
    // "5%", "$200", "Maximum" or "N/A".
    QString ContribText() const;
    // Copies the pay-date rows of the last accumulation into the pre-retirement values that
    // result pages and reports read, with their yearly summary.
    void PublishPreRetireRows(int aPayPerYear, bool aHasERContrib);
    // Stores the balance at retirement and lays out the payout from it.
    void FinishAccumulation(core::Money aRetireBalance) { SetRetireBalance(aRetireBalance); }
    // The employee's limit of the account manager's year (base plus catch-up when asked), whole
    // dollars; the year-to-date totals are kept.
    core::Money AnnualEELimit(bool aIncludeCatchUp, bool aIncludeAge60Increase, double aCOLA);
};

class TTSPAccount;

class TTSPRothAccount : public TTSPBaseAccount {
public:
    using TTSPBaseAccount::TTSPBaseAccount;
    QString ClassName() const override { return QStringLiteral("TTSPRothAccount"); }
    TTSPActTaxType TaxType() const override { return TTSPActTaxType::tspattRoth; }
    engine::TRetireAccountType RetireAccountType() const override { return engine::TRetireAccountType::ratTSPRoth; }
    void Assign(const engine::TRetireAccount& aSource) override;
    bool Active() const override { return TTSPBaseAccount::Active() && RothEnabled; }
    QString Name() const override;
    QString ShortName() const override;
    // Required distributions come from the Roth side only when the settings ask for them, and
    // never to its owner from 2024 (SECURE 2.0 Act sec. 325, IRC 402A(d)(5)).
    int RMDMethod() const override;
    bool IsRothAccount() const override { return true; }
    // The traditional account calculates the pair.
    bool IsStandalone() const override { return false; }
    engine::TRetireAccount* ParentAccount() const override;
    bool RothEnabled = false;
    bool MixedAlloc = false, CustomAlloc = false;
    TTSPAccount* TSPAct = nullptr;
    bool UsesMixedAlloc() const override { return MixedAlloc; }
    bool UsesCustomAlloc() const override { return CustomAlloc; }
    // No agency money goes to Roth.
    core::Money ERFundContrib(TGFCSIFundType) const override { return core::Money(); }
    double ContribShare() const override;
    bool ContribHasRoth() const override { return RothEnabled; }
    double ContribPreTaxShareOfMax() const override;
    // The traditional account computes both sides.
    void Calculate() override;
};

class TTSPAccount : public TTSPBaseAccount {
public:
    TTSPAccount(engine::TRetireActMgr* aActMgr, engine::TRetirePersonBase* aPerson, engine::TDBAccount* aDBAct, TTSPRothAccount* aRoth);
    QString ClassName() const override { return QStringLiteral("TTSPAccount"); }
    TTSPActTaxType TaxType() const override { return TTSPActTaxType::tspattPreTax; }
    // With the Roth companion, its inputs, the fund rates, the loan and the pre-tax share.
    void Assign(const engine::TRetireAccount& aSource) override;
    QString Name() const override;
    QString ShortName() const override;
    void Invalidate() override;
    // The daily rate of a day (the period rate): from retirement on the account's payout growth;
    // before it the blended rate of the life-cycle fund's quarter, none for a custom allocation,
    // and aRate while no fund is chosen or a fund rate is missing.
    double AdjustDailyRate(int aLeapYear, double aRate, core::DateTime aDate) override;

    bool HasERContrib = false; // agency money: FERS only
    // Percent of the elective contribution that stays pre-tax while the Roth side is active.
    double PreTaxPercent = 100;
    bool HasLoan = false;
    double LoanRothPercent = 0;
    int LoanPaymentsLeft = 0;
    core::Money LoanPayment;
    // The fund whose quarters blend the fund rates before retirement; none uses PreRetireROR.
    const TBaseTSPLifeCycleFund* LifeCycleFund = nullptr;
    TTSPFundRates TSPRates;

    TTSPRothAccount& RothAct() const { return *roth_; }
    bool RothActive() const { return roth_ && roth_->RothEnabled; }
    double ContribShare() const override { return RothActive() ? PreTaxPercent : 100; }
    bool ContribHasRoth() const override { return RothActive(); }
    double ContribPreTaxShareOfMax() const override { return PreTaxPercent; }
    bool IsMaxWithRoth() const { return ContribMethod == TTSPContribMethod::radmMaximum && RothActive(); }
    bool UsesMixedAlloc() const override;
    bool UsesCustomAlloc() const override;
    core::Money ERFundContrib(TGFCSIFundType aFund) const override;
    // The year's limits of both sides (the TSP's elective, catch-up and total limits), and how
    // catch-up money that may not go pre-tax moves to the Roth side.
    plans::TDCContribConfig PreTaxContribConfig, RothContribConfig;

    void Calculate() override;
    // The pay-date rows of the last accumulation, by side.
    const std::vector<TTSPAccumRow>& PreTaxRows() const { return preTaxRows_; }
    const std::vector<TTSPAccumRow>& RothRows() const { return rothRows_; }

private:
    // One accumulator per life-cycle holding with money (Mixed choice), on each active side.
    void buildHoldingAccumulators(TBaseTSPAccumulators& aHoldings);
    double periodGrowth(const TFedActAccum& aAccum, bool aLeap, int aDays, core::DateTime aDate) const;
    // The side's elective contribution of a pay date before the limits.
    core::Money desiredContrib(const TTSPBaseAccount& aSide, core::Money aPay, core::DateTime aDate);
    void updateLimitsForYear(int aYear);
    TTSPRothAccount* roth_;
    std::vector<TTSPAccumRow> preTaxRows_, rothRows_;
    bool calculating_ = false;
};

} // namespace qarn::federal
