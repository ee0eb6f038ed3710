// The balance-bearing projection account: savings, defined-contribution, Roth, TSP and
// cash-balance accounts derive from it. It carries its retirement balance into distribution and
// pays it out month by month by a payout method, grows it by a day-count growth table, keeps the
// year's RMD still due, and answers the distribution loop's three month operations.
#pragma once

#include "engine/cash_act_interfaces.h"
#include "engine/custom_contrib_config.h"
#include "engine/retire_account.h"

#include <array>
#include <functional>
#include <limits>
#include <memory>

namespace qarn::engine {

class TCashValueAccount : public TRetireAccount, public ISeqOfReturn, public IRetireActDistOptions {
public:
    TCashValueAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson, double aPayoutROR, TRetirePayoutMethod aPayoutMethod,
                      TSavingsDistStartMethods aDistStartMethod, double aDistStartValue);
    ~TCashValueAccount() override;

    QString ClassName() const override { return QStringLiteral("TCashValueAccount"); }
    int ActID() const override { return TRetireAccount::ActID(); }
    void Assign(const TRetireAccount& aSource) override;
    bool ActHasAccumu() const override { return accumFlag_; }
    bool ActHasDist() const override { return Active(); }
    void DoMonthsCleared(TActRetireMonths& aMonths) override;
    void EndCalculate() override;
    bool HasBalance() override;
    bool HasRetireBalance() override;
    bool HasRMDMoney() const override { return rmdDue_ >= Money::fromRaw(100); }
    void ResetNotations() override {}
    void Calculate() override;
    Money GetEOYRMDDist(DateTime aDate) override;
    void BeginMonth(TRetireMonthContext& aContext) override;
    Money RequestFunds(TRetireMonthContext& aContext, double& aPercentTaxable) override;
    Money ReRequestFunds(TRetireAccountRequestType aRequestType, DateTime aDate, Money aRequested, double aPercentTaxable, Money& aBalance,
                         TRetireUpdatedBalances* aUpdatedBalances) override;
    bool AllowReRequest() const override;
    void Changed() override;
    void Invalidate() override;

    // --- new virtual operations ---
    virtual void CalcRetireYearRMD(DateTime aDate);
    TRetirePayoutMethod PayoutMethod() const override;
    Money RetireBalance() override;
    virtual void CalcPayout(Money aBalance);
    double GrowthROR() const override { return PayoutROR(); }
    virtual Money CurrentBalance() { return Money(); }
    virtual int RMDMethod() const = 0;
    // A Roth account owes no RMDs during its owner's life (IRC 408A(c)(5); 402A(d)(5) from 2024),
    // whatever its RMD setting says; its beneficiaries' do apply.
    virtual bool IsRothAccount() const { return false; }
    bool TakesOwnerRMDs() const { return RMDMethod() == plans::rarmRMD && !IsRothAccount(); }
    virtual int RMDYearInherited() const { return 0; }
    virtual bool CalcOtherPayout(bool aFirst, Money& aValue) { return false; }
    virtual bool RequestOtherFunds(TRetireMonthContext& aContext, Money& aAmount, Money& aBalance) { return false; }
    virtual bool DistFlag() const { return false; }
    virtual unsigned char ActOwner() const;
    virtual bool ContribFlag() const { return true; }
    virtual bool ContribFlag2() const { return true; }
    virtual Money CalcInheritedDist(int aYear, int aMonth, Money aBalance, DateTime aDate) { return Money(); }
    // The least an inherited account must pay out in aYear (aEOYBalance: the balance at the end of
    // the year before; aBalance: the balance now).
    virtual Money InheritedRMDDue(int aYear, Money aEOYBalance, Money aBalance) const;
    virtual TAnnuitySurvivorReduceMethod AnnuityReduceMethod() const;
    virtual double AnnuityReduceValue() const;
    virtual bool MonthGrowth(TRetireMonthContext& aContext, double& aFactor) { return true; }
    virtual bool AllowRMDCalc(TRetireMonthContext&) { return true; }
    virtual bool AllowMonthValue(TRetireMonthContext&) { return true; }

    // --- properties ---
    TRetirePayoutMethod StoredPayoutMethod() const { return payoutMethod_; }
    void SetPayoutMethod(TRetirePayoutMethod aValue);
    double PayoutROR() const;
    void SetPayoutROR(double aValue);
    double PayoutPercent() const { return payoutPercent_; }
    void SetPayoutPercent(double aValue);
    Money PayoutDollar() const { return payoutDollar_; }
    void SetPayoutDollar(Money aValue);
    Money AmortizeEndingBalance() const { return amortizeEndingBalance_; }
    void SetAmortizeEndingBalance(Money aValue);
    TRetirePayoutTimeHorizons PayoutTimeHorz() const { return payoutTimeHorz_; }
    void SetPayoutTimeHorz(TRetirePayoutTimeHorizons aValue);
    TRetirePayoutAssetAlloc PayoutAssetAlloc() const { return payoutAssetAlloc_; }
    void SetPayoutAssetAlloc(TRetirePayoutAssetAlloc aValue);
    TSavingsDistStartMethods DistStartMethod() const { return distStartMethod_; }
    void SetDistStartMethod(TSavingsDistStartMethods aValue);
    double DistStartValue() const { return distStartValue_; }
    void SetDistStartValue(double aValue);
    void SetAnnuityReduceMethod(TAnnuitySurvivorReduceMethod aValue);
    void SetAnnuityReduceValue(double aValue);
    TCustomContribConfig& CustomContribChanges() { return *contribChanges_; }
    const TCustomContribConfig& CustomContribChanges() const { return *contribChanges_; }
    Money MonthlyPayout() const { return monthlyPayout_; }
    Money RMDDue() const { return rmdDue_; }
    Money StartingBalance() const { return startingBalance_; }
    double SurvivorFactor() const { return survivorFactor_; }
    int DistStartYear() const { return distStartYear_; }
    Money EOYBalanceForYear(int aYear);
    // The growth factor of a period of aDays days in an ordinary or a leap year.
    double GrowthFactor(int aDays, bool aLeapYear);

    // Sources attached for a run (the per-period growth replaces the growth table).
    void SetReturnSource(TRateForPeriodFunc aSource) override { returnSource_ = std::move(aSource); }
    void SetPeriodGrowthSource(TRateForPeriodFunc aSource) override;
    void SetAccumFeeSource(TRateForAnnualFee aSource) override { accumFee_ = std::move(aSource); }
    void SetAnnualFeeSource(TRateForAnnualFee aSource) override { annualFee_ = std::move(aSource); }

    // Distribution options.
    bool HasDistOptions() const override { return true; }
    TRetireAccount* DistOptionsAccount() override { return this; }
    bool AllowsPayoutChange() const override { return true; }

protected:
    void SetRetireBalanceValue(Money aValue) { retireBalance_ = aValue; }
    // The account's own survivor reduction, whatever the settings' defaults say.
    TAnnuitySurvivorReduceMethod StoredAnnuityReduceMethod() const { return annuityReduceMethod_; }
    double StoredAnnuityReduceValue() const { return annuityReduceValue_; }
    void SetRMDDue(Money aValue) { rmdDue_ = aValue; }
    // The sources a run attached, for the accumulation before retirement.
    const TRateForPeriodFunc& ReturnSource() const { return returnSource_; }
    const TRateForAnnualFee& AccumFeeSource() const { return accumFee_; }
    void CalcGrowthFactors();
    void CalcDistStartDate();

private:
    void setPayout(Money& aDist, Money aBalance, Money aR, TActRetireMonth& aLast);
    // The monthly annuity of a balance: the annuity rate per 1,000, or at a rate of 0 the balance
    // spread evenly over the payout months.
    Money annuityPayment(Money aBalance) const;

    TRetirePayoutMethod payoutMethod_;
    double payoutROR_;
    double payoutPercent_ = 0, payoutFraction_ = 0;
    Money payoutDollar_, amortizeEndingBalance_;
    TRetirePayoutTimeHorizons payoutTimeHorz_ = TRetirePayoutTimeHorizons::rpthNone;
    TRetirePayoutAssetAlloc payoutAssetAlloc_ = TRetirePayoutAssetAlloc::rpaaNone;
    TSavingsDistStartMethods distStartMethod_;
    double distStartValue_;
    int distStartYear_ = 0;
    TAnnuitySurvivorReduceMethod annuityReduceMethod_ = TAnnuitySurvivorReduceMethod::asrmNone;
    double annuityReduceValue_ = 0;
    double survivorFactor_ = 1.0;
    std::unique_ptr<TCustomContribConfig> contribChanges_;
    Money retireBalance_;
    Money monthlyPayout_;
    Money rmdDue_;
    Money startingBalance_;
    Money inheritedMonthly_;
    int inheritedMonthlyYear_ = 0; // the year inheritedMonthly_ was set for
    bool distStarted_ = false;
    DateTime ownerRetireDate_{-1.0};
    double marketResponsivePercent_ = 0;
    bool accumFlag_ = false;
    std::array<std::array<double, 2>, 367> growth_{};
    bool growthValid_ = false;
    // The rate growth_ was built for (NaN before the first build).
    double growthTableRate_ = std::numeric_limits<double>::quiet_NaN();
    int endCalcDepth_ = 0;
    TRateForPeriodFunc periodGrowth_, returnSource_;
    TRateForAnnualFee accumFee_, annualFee_;
};

} // namespace qarn::engine
