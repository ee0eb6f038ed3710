// Plan objects: the base plan (identity, employment-date limits, employee contributions, custom
// calculations and prompts), the defined-benefit plan with its options, crediting, eligibility,
// COLA, wording and printing, and the defined-contribution plan with its employer contributions
// and fund type; the plan list and the default plan of each state.
#pragma once

#include "core/string_list.h"
#include "plans/db_cola.h"
#include "plans/db_crediting.h"
#include "plans/db_early_retire.h"
#include "plans/db_plan_options.h"
#include "plans/dc_er_contrib.h"
#include "plans/ee_contrib.h"
#include "plans/store/plan_identity.h"
#include "plans/vocabulary/annual_contrib_info.h"
#include "plans/vocabulary/retire_fund_types.h"
#include "platform/script/script_host_objects.h"
#include "scripting/custom_pension_calc.h"
#include "scripting/prompt_custom_define.h"
#include "scripting/variant_values.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::plans {

// The hook of the plan vocabulary as the custom calculation manager numbers it (same ordinals).
inline scripting::TCustomPensionCalcTypes ToScriptCalc(TCustomPensionCalcTypes aType)
{
    return static_cast<scripting::TCustomPensionCalcTypes>(static_cast<int>(aType));
}

using TPensoinPlanScriptErrorEvent = std::function<void(void* aSender, const QString& aErrorMsg, bool& aShowError)>;

class TPensionPlan : public script::TatHostObject<TPensionPlan> {
public:
    TPensionPlan();
    virtual ~TPensionPlan();
    TPensionPlan(const TPensionPlan&) = delete;
    TPensionPlan& operator=(const TPensionPlan&) = delete;

    virtual void Clear();
    virtual TPensionPlanType PlanType() const { return TPensionPlanType::pptNone; }
    virtual bool HasCustomCalcs() const { return FCustomPensionCalcs->Count() > 0; }
    virtual bool RequiresDOE() const { return false; }
    virtual std::unique_ptr<TPensionPlan> CreateClone() const;
    virtual void Assign(const TPensionPlan& aPlan);
    virtual void InitializePlan();

    static bool IsCustomPlan(int aPlanID) { return aPlanID >= 10000000 && aPlanID <= 99999999; }
    void ResetCustomPension();
    bool HasCustomPensionInput() const { return FCustom->HasCustomInput(); }
    bool IsFederalPlan() const;

    script::HostLife Life; // parts a script made for this plan see when it is gone
    int PlanID = 0;
    QString PlanName = QStringLiteral("(None)");
    QString PlanShortName() const { return FPlanShortName.isEmpty() ? PlanName : FPlanShortName; }
    void SetPlanShortName(const QString& aValue) { FPlanShortName = aValue; }
    TPensionPlanCountry PlanCountry = TPensionPlanCountry::ppcUS;
    TPensionPlanCategory PlanCategory = TPensionPlanCategory::ppcState;
    int StateID = 0;
    int PrimaryGroupID = 0, SecondaryGroupID = 0, TertiaryGroupID = 0;
    QString GroupName;
    bool AllowCustomNaming = false;
    int RedirectedID = 0;
    int DOEStarting = -1, DOEEnding = -1;
    TRetireYOSMethod YOSMethod = TRetireYOSMethod::rymDOE;
    bool HasRetireActBalance = false;
    bool ScriptsYOSEndDate = false;
    QString PlanWarning;
    bool HasPlanWarning() const { return !PlanWarning.isEmpty(); }
    TEEContrib& EEContrib() { return *FEEContrib; }
    const TEEContrib& EEContrib() const { return *FEEContrib; }
    scripting::TCustomPensionCalcMgr& CustomPensionCalcs() { return *FCustomPensionCalcs; }
    const scripting::TCustomPensionCalcMgr& CustomPensionCalcs() const { return *FCustomPensionCalcs; }
    scripting::TCustomPromptDefMgr& Custom() { return *FCustom; }
    const scripting::TCustomPromptDefMgr& Custom() const { return *FCustom; }
    scripting::TVariantValues& Variables() { return *FVariables; }
    const scripting::TVariantValues& Variables() const { return *FVariables; }
    int CreateID() const { return FCreateID; }
    TPensoinPlanScriptErrorEvent OnScriptError;

    // Passes a script error of the custom calculations or of an option on to OnScriptError.
    void HandleScriptError(void* aSender, const QString& aErrorMsg, bool& aShowError);

protected:
    virtual std::unique_ptr<TPensionPlan> newInstance() const { return std::make_unique<TPensionPlan>(); }

private:
    class PlanInfo;
    std::unique_ptr<PlanInfo> FPlanInfo;
    QString FPlanShortName;
    std::unique_ptr<TEEContrib> FEEContrib;
    std::unique_ptr<scripting::TCustomPensionCalcMgr> FCustomPensionCalcs;
    std::unique_ptr<scripting::TCustomPromptDefMgr> FCustom;
    std::unique_ptr<scripting::TVariantValues> FVariables;
    int FCreateID;
};

struct TDBPlanReductionPrompt : public script::TatHostObject<TDBPlanReductionPrompt> {
    bool StoredEnabled = false;
    QString Text;
    bool Enabled() const { return StoredEnabled && !Text.isEmpty(); }
};

class TDBPlan;

class TDBActScripted : public script::TatHostObject<TDBActScripted> {
public:
    explicit TDBActScripted(TDBPlan* aPlan);
    bool HasRetireActBalance = false;
    bool AssignsMonthsEarly = false;
    std::uint32_t MonthsEarlyCalcTypes = 0;
    void Initialize();
    void Assign(const TDBActScripted& o)
    {
        HasRetireActBalance = o.HasRetireActBalance, AssignsMonthsEarly = o.AssignsMonthsEarly;
        MonthsEarlyCalcTypes = o.MonthsEarlyCalcTypes;
    }

private:
    script::HostWatch<TDBPlan> FPlan; // a script may free the plan of a part it made
};

struct TDBPlanCashAct : public script::TatHostObject<TDBPlanCashAct> {
    QString Name;
    bool HasAccum = false, ShowRetireBalanceInReport = false, ShowLumpSumPayoutOptions = false;
    bool AllowPreRetireTx = false, AllowRetireTx = false;
    int IncludeCashActBalanceInFootnote = 0;
    // Copies everything but the footnote choice, which stays the target's own.
    void Assign(const TDBPlanCashAct& o)
    {
        const int footnote = IncludeCashActBalanceInFootnote;
        *this = o;
        IncludeCashActBalanceInFootnote = footnote;
    }
};

class TDBPlan : public TPensionPlan {
public:
    TDBPlan();
    ~TDBPlan() override;

    TPensionPlanType PlanType() const override { return TPensionPlanType::pptDB; }
    bool HasCustomCalcs() const override;
    bool RequiresDOE() const override;
    void Clear() override;
    void Assign(const TPensionPlan& aPlan) override;
    void InitializePlan() override;

    TDBPlanPrimaryOption& PrimaryOption() { return *FPrimaryOption; }
    const TDBPlanPrimaryOption& PrimaryOption() const { return *FPrimaryOption; }
    TDBPlanOptions& Options() { return *FOptions; }
    const TDBPlanOptions& Options() const { return *FOptions; }
    core::StringList DefaultOptions;
    bool BenePackageAsIncome = false;
    TDBCreditingList Crediting;
    TDBPlanEarlyRetire EarlyRetire;
    TDBPlanDeferredRetire DeferredRetire;
    TDBCOLA& COLA() { return *FCOLA; }
    const TDBCOLA& COLA() const { return *FCOLA; }
    TDBAddYOS AddCreditingYOS;
    TDBAddYOS AddQualifingYOS;
    bool AllowAddFunds = false;
    TDBPrintingCfg Printing;
    TDBPlanReductionPrompt ReductionPrompt;
    TDBTerms& Terms() { return *FTerms; }
    const TDBTerms& Terms() const { return *FTerms; }
    TDBActScripted& Scripted() { return *FScripted; }
    TDBPlanCashAct CashAct;
    TDBSurvivorBenefitTableMethod SurvivorBenefitTableMethod = TDBSurvivorBenefitTableMethod::dbsbtmSpouseAge;
    TDBSurvivorBenefitOffsetAgeMethod SurvivorBenefitOffsetAgeMethod = TDBSurvivorBenefitOffsetAgeMethod::dbsboaNegativeOlder;
    bool MirrorOffsetAges = false;
    TDBSalaryCap SalaryCap;

    void GetOptionList(core::StringList& aStrs) const;
    bool AllowsAddedServiceOrFunds() const { return AddCreditingYOS.Allow || AddQualifingYOS.Allow || AllowAddFunds; }
    bool AllowsEditingOptions() const;
    bool RequireDisplaySpousePercent() const;
    bool ScriptContains(const QString& aSearchStr) const;
    bool ScriptContains(const QString& aSearchStr, std::uint32_t& aCalcTypes) const;
    void NumberOptions();

protected:
    std::unique_ptr<TPensionPlan> newInstance() const override { return std::make_unique<TDBPlan>(); }

private:
    std::unique_ptr<TDBPlanPrimaryOption> FPrimaryOption;
    std::unique_ptr<TDBPlanOptions> FOptions;
    std::unique_ptr<TDBCOLA> FCOLA;
    std::unique_ptr<TDBTerms> FTerms;
    std::unique_ptr<TDBActScripted> FScripted;
};

class TDCPlan : public TPensionPlan {
public:
    TDCPlan();
    ~TDCPlan() override;

    TPensionPlanType PlanType() const override { return TPensionPlanType::pptDC; }
    bool RequiresDOE() const override;
    void Assign(const TPensionPlan& aPlan) override;
    void InitializePlan() override;

    TDCERContrib& ERContrib() { return *FERContrib; }
    const TDCERContrib& ERContrib() const { return *FERContrib; }
    TDCERRothMatchingContrib& ERRothContrib() { return *FERRothContrib; }
    const TDCERRothMatchingContrib& ERRothContrib() const { return *FERRothContrib; }
    TAnnualContribInfo& ContribLimits() { return *FContribLimits; }
    const TAnnualContribInfo& ContribLimits() const { return *FContribLimits; }
    TBaseRetireFundTypeClass FundClass() const { return FFundClass; }
    void SetFundClass(TBaseRetireFundTypeClass aClass);
    TDCFundType ContribPlanType() const { return FContribPlanType; }
    QString DCPlanType;
    bool HasRothAct() const;
    bool StoredHasRothAct = false;
    double AnnualPercentFee = 0;
    double QualifyingYears = 0;
    bool PreTaxAllowsLoans = true, RothAllowsLoans = true;
    double ScriptedYOSRequired = 0;
    bool ScriptedAgeRequired = false;
    bool AllowsPreRetireTx = false;

    double MaxYOSRequired() const;
    bool RequiresDOEDOB() const { return FERContrib->RequiresAge() || RequiresDOE(); }
    QString GetERContribDescrip(const QString& aProfitSharingClass, bool aAllowBlankDescip) const;

protected:
    std::unique_ptr<TPensionPlan> newInstance() const override { return std::make_unique<TDCPlan>(); }

private:
    std::unique_ptr<TDCERRothMatchingContrib> FERRothContrib;
    std::unique_ptr<TDCERContrib> FERContrib;
    std::unique_ptr<TAnnualContribInfo> FContribLimits;
    TBaseRetireFundTypeClass FFundClass = nullptr;
    TDCFundType FContribPlanType = TDCFundType::dcftNone;
};

class TPensionPlans : public script::TatHostObject<TPensionPlans> {
public:
    TPensionPlan* Add(std::unique_ptr<TPensionPlan> aPlan);
    TPensionPlan* ByID(int aPlanID) const;
    void GetPensionPlans(int aStateID, std::vector<TPensionPlan*>& aPlans) const;
    int Count() const { return static_cast<int>(items_.size()); }
    TPensionPlan* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }

private:
    std::vector<std::unique_ptr<TPensionPlan>> items_;
};

struct TStateDefaultPensonPlan : public script::TatHostObject<TStateDefaultPensonPlan> {
    TStateDefaultPensonPlan(int aStateID = 0, int aPlanID = 0) : StateID(aStateID), PlanID(aPlanID) {}
    int StateID = 0;
    int PlanID = 0;
};

class TDefaultPensionPlansByState : public script::TatHostObject<TDefaultPensionPlansByState> {
public:
    TStateDefaultPensonPlan* Add(int aStateID, int aPlanID);
    TStateDefaultPensonPlan* GetByStateID(int aStateID);
    QString CommaText() const;
    int Count() const { return static_cast<int>(items_.size()); }

private:
    std::vector<std::unique_ptr<TStateDefaultPensonPlan>> items_;
};

// Bold markers of a script error message as double quotes, for plain-text display.
QString PlainScriptMessage(const QString& aMessage);

} // namespace qarn::plans
