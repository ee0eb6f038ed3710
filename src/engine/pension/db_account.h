// The pension account of a defined-benefit plan: final average salary, crediting, the benefit
// before and after the early-retirement penalty, every payout option the plan offers, and month by
// month the income of the active option with cost-of-living adjustments.
#pragma once

#include "engine/pension/db_account_options.h"
#include "engine/pension/db_account_parts.h"
#include "engine/pension/db_cash_account.h"
#include "engine/pension/db_iss_crediting.h"
#include "engine/pension/db_retire_eligibility.h"
#include "engine/pension/pension_account.h"

#include <memory>

namespace qarn::engine {

class TDBAccount : public TPensionAccount {
public:
    TDBAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson);
    ~TDBAccount() override;

    QString ClassName() const override { return QStringLiteral("TDBAccount"); }
    script::HostLife Life; // parts a script made for this account see when it is gone

    // --- extension points ---
    virtual void AfterCalculateValue();
    virtual double QualifyingYOS() { return QualifyingYOSThrough(SeparationDate()); }
    virtual double QualifyingYOSThrough(DateTime aDate);
    virtual void CalcCrediting(int aMonthsAdj);
    virtual std::unique_ptr<TDBEarlyRetire> CreateEarlyRetire() { return std::make_unique<TDBEarlyRetire>(this); }
    virtual std::unique_ptr<TDBCashAccount> CreateCashAct();
    virtual void AfterCalcValues() {}
    virtual QString RetireCOLADescrip() const;
    virtual void GetBenefitStart(DateTime& aDate, double& aAge, double& aYOS);
    virtual Money ApplyCOLA(int aYear, int aMonth, DateTime aDate, double aPercentOfCOLA, double aAge, Money aCurrValue, Money aBaseValue);
    virtual bool AllowDeferredRetire() const { return true; }
    virtual void CalcNormalRetireOptions(TDBRetireAgeElgibilityOptions& aOptions);
    virtual void CalcEarlyRetireOptions(TDBRetireAgeElgibilityOptions& aOptions);
    virtual void ClearRetireAgeCalcs();
    // Reductions of the benefit that follow from the account's own inputs, applied to the active
    // option after it is chosen and before the monthly income starts from it.
    virtual void ApplyBenefitAdjustments() {}

    // --- account operations ---
    bool ActHasAccumu() const override { return false; }
    bool ActHasDist() const override { return true; }
    bool HasBalance() override { return false; }
    bool HasRetireBalance() override { return false; }
    TActRetireMonths& MonthlyValues() override;
    void ResetNotations() override;
    void Calculate() override;
    void ResetRequests() override;
    Money RequestFunds(TRetireMonthContext& aContext, double& aPercentTaxable) override;
    Money ReRequestFunds(TRetireAccountRequestType, DateTime, Money, double, Money&, TRetireUpdatedBalances*) override { return Money(); }
    bool AllowReRequest() const override { return false; }
    void Changed() override;
    void Invalidate() override;
    void SetPlan(std::unique_ptr<plans::TPensionPlan> aPlan) override;
    plans::TPensionPlanType PlanType() const override { return plans::TPensionPlanType::pptDB; }
    QString AltActName() const override;
    bool RunningScript() const override;
    bool AllowDateYOSMethod() const override;
    bool ShowYOS() const override { return true; }
    bool ShowCreditingAndQualifingYOS() override;
    void AddNotations() override;
    double CreditingYOSThrough(DateTime aDate) override { return TPensionAccount::CreditingYOSThrough(aDate) + addCreditingYOS_; }
    double CreditingYOS() override { return TPensionAccount::CreditingYOS() + addCreditingYOS_; }
    void ClearCustomization() override;
    void Initialize() override;
    void SaveCustomValuesToStream(QByteArray& aStream) override;
    void LoadCustomValuesFromStream(const QByteArray& aStream) override;
    void AssignTo(TRetireAccount& aDest) const override;

    // --- plan and parts ---
    plans::TDBPlan* DBPlan() const { return dbPlan_; }
    TDBActBaseOptions& Options() { return *options_; }
    TDBActPrimaryOption* PrimaryOption() const { return primaryOption_; }
    TDBEarlyRetire& EarlyRetire()
    {
        ensure();
        return *earlyRetire_;
    }
    TDBEarlyRetire& EarlyRetireNoCalc() { return *earlyRetire_; }
    TDBActISSCrediting& SSIL()
    {
        ensure();
        return *ssil_;
    }
    TDBActDeferredRetire& DeferredRetire() { return *deferredRetire_; }
    TDBCOLAConfig& COLA() { return *cola_; }
    TDBReduceAccount& ReductionPrompt() { return *reductionPrompt_; }
    bool RetireAllowed() { return EarlyRetire().RetireAllowed(); }
    TDBCashAccount& CashAct()
    {
        ensure();
        return *cashAct_;
    }
    TDBCashAccount& CashActNoCalc() { return *cashAct_; }
    TDBCashAccounts& CashActs() { return *cashActs_; }
    // The one cash account whose balance the monthly benefit reduces, or none.
    TDBCashAccount* ReducingCashAccount() const { return reducingCash_; }
    bool IsCalculating() const { return Calculating(); }
    bool Loading() const { return loading_; }
    // Plan scripts run inside the account's calculation.
    bool ScriptOrCalcRunning() const { return Calculating() || TPensionAccount::RunningScript(); }

    // --- benefit formula ---
    Money FAS();
    void SetFAS(Money aValue);
    Money FASCalc();
    Money FASExact()
    {
        ensure();
        return fasExact_;
    }
    Money FASSimple()
    {
        ensure();
        return fasSimple_;
    }
    void SetFASExact(Money aValue);
    void SetFASSimple(Money aValue);
    Money FASManual() const { return fasManual_; }
    void SetFASManual(Money aValue);
    plans::TDBFASMethod FASMethod() const { return fasMethod_; }
    void SetFASMethod(plans::TDBFASMethod aValue);
    bool CalcFAS() const { return calcFAS_; }
    double CreditingValue()
    {
        ensure();
        return creditingValue_;
    }
    void SetCreditingValue(double aValue);
    bool CreditingCalculated() const { return creditingCalculated_; }
    double FinalYearCrediting()
    {
        ensure();
        return finalYearCrediting_;
    }
    void SetFinalYearCrediting(double aValue);
    double AnnualCrediting() { return annualCrediting_; }
    void SetAnnualCrediting(double aValue);
    bool UseAnnualCrediting() const { return useAnnualCrediting_; }
    void SetUseAnnualCrediting(bool aValue);
    bool MaxPercentCreditingUsed()
    {
        ensure();
        return maxPercentCreditingUsed_;
    }
    void SetMaxPercentCreditingUsed(bool aValue) { maxPercentCreditingUsed_ = aValue; } // a script's, stored
    Money PrePenaltyValue()
    {
        ensure();
        return prePenaltyValue_;
    }
    void SetPrePenaltyValue(Money aValue);
    bool PrePenaltyCalculated() const { return prePenaltyCalculated_; }
    Money AddFunds() const { return addFunds_; }
    void SetAddFunds(Money aValue);
    plans::TDBCrediting* ActiveCreditingMethod();
    Money CalcFASExact(DateTime aRetireDate, int aAdjMonths) { return calcFASBy(plans::TDBFASMethod::fasmExact, aRetireDate, aAdjMonths); }
    Money CalcFASSimple(DateTime aRetireDate, int aAdjMonths)
    {
        return calcFASBy(plans::TDBFASMethod::fasmSimple, aRetireDate, aAdjMonths);
    }

    // --- added service and adviser's settings ---
    double AddCreditingYOS() const { return addCreditingYOS_; }
    void SetAddCreditingYOS(double aValue);
    double AddQualifyingYOS() const { return addQualifyingYOS_; }
    void SetAddQualifyingYOS(double aValue);
    double ScriptedAddCreditingYOS = 0, ScriptedAddQualifyingYOS = 0;
    int DivorceReduceMethod() const { return divorceReduceMethod_; }
    void SetDivorceReduceMethod(int aValue);
    double DivorceReducePercent() const { return divorceReducePercent_; }
    double DivorceFraction() const { return divorceFraction_; }
    void SetDivorceReducePercent(double aValue);
    Money DivorceReduceDollar() const { return divorceReduceDollar_; }
    void SetDivorceReduceDollar(Money aValue);
    double DivorcePercentYOS() const { return divorcePercentYOS_; }
    void SetDivorcePercentYOS(double aValue);
    bool HasDivorceReduction() const;
    bool AlwaysConsiderSpouseAlive = false;
    DateTime COLAStartDate;
    DateTime ScriptDelayedStartDate{-1.0};
    Money SSOffsetValue() const { return ssOffsetValue_; }
    void SetSSOffsetValue(Money aValue);
    double SSOffsetAge = 62;
    double PensionAdjAge = 0;
    Money PensionAdjValue() const { return pensionAdjValue_; }
    void SetPensionAdjValue(Money aValue);
    Money MinMonthlyValue;
    QString CreditingNote;
    bool HasCreditingNote() const { return !CreditingNote.isEmpty(); }
    double AverageCrediting()
    {
        ensure();
        return 0;
    }
    plans::TDBCrediting* Crediting() const { return crediting_; }

    // --- eligibility and election dates ---
    DateTime SeparationDate();
    double SeparationAge();
    double SeparationSpouseAge();
    int SeparationYear() { return core::YearOf(SeparationDate()); }
    DateTime FASDate();
    DateTime IncomeStartDate();
    double BenefitStartSpouseAge();
    double RetirePenaltyAge();
    DateTime BenefitStartDate();
    double BenefitStartAge();
    int BenefitStartYear() { return core::YearOf(BenefitStartDate()); }
    double EarliestNormalRetireAge();
    DateTime EarliestNormalRetireDate();
    DateTime ValuationDate() const;

    // --- option selection ---
    TDBActBaseOption* ActiveOption();
    int ActiveOptionIdx() const { return activeOptionIdx_; }
    void SetActiveOptionIdx(int aValue);
    void SetActiveOption(TDBActBaseOption* aOption);
    int ActiveOptionID();
    void SetActiveOptionID(int aID);
    QString ActiveOptionName();
    void SetActiveOptionName(const QString& aName);
    int ActiveOptionVisibleIdx();
    void SetActiveOptionVisibleIdx(int aValue);
    bool CustomizedPrimaryOption();
    bool OptionsCustomized() { return options_->Customized(); }
    void GetOptionList(core::StringList& aStrs, bool aOnlyVisible);
    void CalcAltOptions();
    int DefaultOptionIndex();

    // --- income ---
    bool HasCOLA() const;
    double SurvivorBenefitClientAge()
    {
        ensure();
        return survivorClientAge_;
    }
    double SurvivorBenefitSpouseAge()
    {
        ensure();
        return survivorSpouseAge_;
    }
    DateTime SurvivorBenefitElectionDate()
    {
        ensure();
        return survivorElectionDate_;
    }
    DateTime FirstDistributionMarker()
    {
        ensure();
        return survivorElectionDate_;
    }
    void GetMonthlyIncome(TDBActBaseOption* aOption, DateTime aClientLifeDate, DateTime aSpouseLifeDate,
                          TPensionMonthlyValuesList& aMonthlyValues);
    Money GetLifetimeIncome(TDBActBaseOption* aOption);
    Money GetClientIncomeThroughDate(TDBActBaseOption* aOption, DateTime aLifeExpectDate);
    Money CurrentMonthlyValue() const { return currentMonthlyValue_; }
    Money BaseMonthlyValue() const { return baseMonthlyValue_; }

    // Runs a hook of the plan (public so the parts can run theirs).
    bool RunPlanHook(plans::TCustomPensionCalcTypes aType) { return RunHook(aType); }
    bool RunPlanHook(plans::TCustomPensionCalcTypes aType, scripting::TScriptedVariables& aVars) { return RunHook(aType, aVars); }
    bool PlanHookActive(plans::TCustomPensionCalcTypes aType) const { return HookActive(aType); }
    // The plan's cash-balance adjustment hook before a pay date of a cash account's accumulation.
    void RunCashActHook(TDBCashActAccumulator& aAccum, const plans::TAccumDate& aDate);
    void OptionChanged() { Changed(); }
    // Recalculates when dirty and no calculation runs.
    void ensure();

    friend class TDBRetireElgibilityCache;

protected:
    // Where a derived account's own crediting rule (CalcCrediting) stores its result.
    void StoreCrediting(double aPercent, double aFinalYearRate);
    // A month in which a derived account pays nothing of its own accord: the active option gets a
    // zero month and the month counts as requested.
    void AddUnpaidMonth(const TRetireMonthContext& aContext);

private:
    Money calcFASBy(plans::TDBFASMethod aMethod, DateTime aRetireDate, int aAdjMonths);
    void calculateFAS();
    void calculatePrePenalty();
    void calcSurvivorAges();
    void setUpCOLA();
    bool colaOverride() const;
    double prorationFactor(DateTime aDate, int aMonth, double aPercentOfCOLA) const;
    Money colaThroughDate(Money aValue, DateTime aEndDate);
    Money requestFunds(TRetireMonthContext& aContext);
    void preRoll();
    void addFixedNotations();
    double adjustedOptionAge(double aAge) const;
    double qualifyingPercent() const;
    // Dates of the eligibility search.
    DateTime dateAtAge(double aAge) const;
    DateTime dateAtYOS(double aYOS);
    DateTime dateAtAgePlusYOS(double aN);
    void optionTableNotes(const std::vector<TDBActOption*>& aSorted);
    void calcNormalUncached(TDBRetireAgeElgibilityOptions& aOptions);
    void calcEarlyUncached(TDBRetireAgeElgibilityOptions& aOptions, const TDBRetireAgeElgibilityOptions& aNormal);
    // Both results from the plan's earliest-separation script, entered in both caches; false when
    // the plan has no such script.
    bool eligibilityByScript(TDBRetireAgeElgibilityOptions& aNormal, TDBRetireAgeElgibilityOptions& aEarly);

    plans::TDBPlan* dbPlan_ = nullptr;
    std::unique_ptr<TDBActBaseOptions> options_;
    TDBActPrimaryOption* primaryOption_ = nullptr;
    std::unique_ptr<TDBEarlyRetire> earlyRetire_;
    std::unique_ptr<TDBActISSCrediting> ssil_;
    std::unique_ptr<TDBActDeferredRetire> deferredRetire_;
    std::unique_ptr<TDBCOLAConfig> cola_;
    std::unique_ptr<TDBReduceAccount> reductionPrompt_;
    THoldQualifiedHistoryItems qualifiedHistory_;
    TDBRetireElgibilityCache normalCache_, earlyCache_;
    plans::TDBCrediting* crediting_ = nullptr;

    bool earlyRetireOfClass_ = false;
    bool calcFAS_ = true, creditingCalculated_ = true, prePenaltyCalculated_ = true, loading_ = false;
    Money prePenaltyValue_, fasExact_, fasSimple_, fasManual_, addFunds_;
    plans::TDBFASMethod fasMethod_ = plans::TDBFASMethod::fasmExact;
    double creditingValue_ = 0, finalYearCrediting_ = 0, annualCrediting_ = 0;
    bool useAnnualCrediting_ = false, maxPercentCreditingUsed_ = false;
    double addCreditingYOS_ = 0, addQualifyingYOS_ = 0;
    int divorceReduceMethod_ = 0;
    double divorceReducePercent_ = 0, divorceFraction_ = 0, divorcePercentYOS_ = 0;
    Money divorceReduceDollar_, ssOffsetValue_, pensionAdjValue_;
    int activeOptionIdx_ = 0;

    // Monthly state of the distribution phase.
    int lastLivingStatus_ = 0; // 0 both alive, 1 client alone, 2 spouse alone
    Money currentMonthlyValue_, baseMonthlyValue_;
    int colaMonth_ = 1;
    DateTime firstCOLAAnniversary_;
    bool colaStarted_ = false;
    double retireInflation_ = 0;
    int colaYearOffset_ = 0;
    int colaArrayPos_ = 0;
    bool ssOffsetPending_ = false, pensionAdjPending_ = false, preRollRunning_ = false;
    DateTime lastRequestDate_{-1.0}, projectionEndDate_;
    DateTime benefitStart_;
    double survivorClientAge_ = 0, survivorSpouseAge_ = 0;
    DateTime survivorElectionDate_;
    scripting::TCustomPensionInflationCalc* inflationCalc_ = nullptr;
    std::unique_ptr<TDBCashAccounts> cashActs_;
    std::unique_ptr<TDBCashAccount> cashAct_;
    TDBCashAccount* reducingCash_ = nullptr;
    bool cashReduction_ = true;
};

} // namespace qarn::engine
