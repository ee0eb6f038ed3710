// The PensionPlanClass script library: the plan classes in registration order (declared first,
// so every member knows its result classes), their members by part, the two event adapters, the
// employer-contribution description and the option-table constants.
#include "core/er_contrib_wording.h"
#include "plans/pension_plan.h"
#include "plans/plan_class_bindings.h"
#include "plans/plan_script_libraries.h"
#include "platform/script/script_binding.h"
#include "platform/script/script_events.h"
#include "scripting/mem_ini_binding.h"
#include "scripting/model_binding.h"

namespace qarn::plans {

using namespace qarn::script;
namespace mb = qarn::scripting::mb;

namespace {

QString GetERContribDescription(double aDollarPerPaycheck, double aPercent, double aMatch, double aMaxMatch, double aMaxMatchDollar,
                                bool aAllowBlankDescrip)
{
    core::TERContribParams p;
    p.aDollarContrib = aDollarPerPaycheck;
    p.aPercent = aPercent;
    p.aMatchPercent = aMatch;
    p.aMaxMatchPercent = aMaxMatch;
    p.aMaxMatchDollar = aMaxMatchDollar;
    static const core::TERContribBook book;
    const QString text = book.GetERContribDescription(p);
    return text.isEmpty() && !aAllowBlankDescrip ? book.NoERContrib() : text;
}

// The script errors of a plan and of the engine, handed to a hooked script routine with their
// by-reference values coming back.
struct TatPensionPlanClassDispatcher {
    static void PlanScriptError(TatEventDispatcher& d, void* aSender, const QString& aErrorMsg, bool& aShowError)
    {
        std::vector<Value> args{d.Scripter()->ObjectValueOfKnown(aSender), Value(aErrorMsg), Value(aShowError)};
        d.Dispatch(args);
        aShowError = args[2].toBool();
    }
    static void TMSScriptError(TatEventDispatcher& d, void* aSender, QString& aErrorMsg, int aRowNumber, int aColNumber,
                               bool& aRaiseException)
    {
        std::vector<Value> args{d.Scripter()->ObjectValueOfKnown(aSender), Value(aErrorMsg), Value(aRowNumber), Value(aColNumber),
                                Value(aRaiseException)};
        d.Dispatch(args);
        aErrorMsg = args[1].toString();
        aRaiseException = args[4].toBool();
    }
};

} // namespace

void TatPensionPlanClassLibrary::Init()
{
    auto& s = Scripter();
    // Classes of other libraries that members here answer.
    s.DefineClass<scripting::TCustomPromptDefMgr>("TCustomPromptDefMgr");
    s.DefineClass<scripting::TVariantValues>("TVariantValues");
    s.DefineClass<scripting::TCustomCalcLookupTables>("TCustomCalcLookupTables");
    s.DefineClass<TEEContrib>("TEEContrib");
    s.DefineClass<TAnnualContribInfo>("TAnnualContribInfo");
    s.DefineClass<core::TContribTiers>("TContribTiers");
    s.DefineClass<TDCProfitSharing>("TDCProfitSharing");

    s.DefineClass<TStateDefaultPensonPlan>("TStateDefaultPensonPlan");
    s.DefineClass<TDefaultPensionPlansByState>("TDefaultPensionPlansByState");
    s.DefineClass<TDBPrintItemCfg>("TDBPrintItemCfg");
    s.DefineClass<TDBPrintingCustomItem>("TDBPrintingCustomItem");
    s.DefineClass<TDBPrintingCustomItems>("TDBPrintingCustomItems");
    s.DefineClass<TDBPrintingCfg>("TDBPrintingCfg");
    s.DefineClass<TPensionPlans>("TPensionPlans");
    s.DefineClass<scripting::TScriptLineAdjs>("TScriptLineAdjs");
    s.DefineClass<scripting::TCustomPensionCalc>("TCustomPensionCalc");
    s.DefineClass<scripting::TCustomPensionInflationCalc, scripting::TCustomPensionCalc>("TCustomPensionInflationCalc",
                                                                                         "TCustomPensionCalc");
    s.DefineClass<scripting::TCustomPensionCalcMgr>("TCustomPensionCalcMgr");
    s.DefineClass<TPensionPlan>("TPensionPlan");
    s.DefineClass<TBenefitCreditingItem>("TBenefitCreditingItem");
    s.DefineClass<TDBPlanNormalRequirement>("TDBPlanNormalRequirement");
    s.DefineClass<TDBPlanNormalRequirements>("TDBPlanNormalRequirements");
    s.DefineClass<TDBPlanEarlyRequirement>("TDBPlanEarlyRequirement");
    s.DefineClass<TDBPlanEarlyRequirements>("TDBPlanEarlyRequirements");
    s.DefineClass<TDBPlanEarlyRetirePenaltyItem>("TDBPlanEarlyRetirePenaltyItem");
    s.DefineClass<TDBPlanEarlyRetirePenaltyItems>("TDBPlanEarlyRetirePenaltyItems");
    s.DefineClass<TDBPlanEarlyRetireYOSItem>("TDBPlanEarlyRetireYOSItem");
    s.DefineClass<TDBPlanEarlyRetireYOSItems>("TDBPlanEarlyRetireYOSItems");
    s.DefineClass<TDBPlanEarlyRetire>("TDBPlanEarlyRetire");
    s.DefineClass<TDBPlanISSCrediting>("TDBPlanISSCrediting");
    s.DefineClass<TBenefitCreditingItems>("TBenefitCreditingItems");
    s.DefineClass<TDBCreditingYOSTier>("TDBCreditingYOSTier");
    s.DefineClass<TDBCreditingYOSTiers>("TDBCreditingYOSTiers");
    s.DefineClass<TDBCreditingAge>("TDBCreditingAge");
    s.DefineClass<TDBCreditingAges>("TDBCreditingAges");
    s.DefineClass<TDBCreditingAgeTable>("TDBCreditingAgeTable");
    s.DefineClass<TDBCrediting>("TDBCrediting");
    s.DefineClass<TDBCreditingList>("TDBCreditingList");
    s.DefineClass<TDBPlanBaseOption>("TDBPlanBaseOption");
    s.DefineClass<TDBPlanPrimaryOption, TDBPlanBaseOption>("TDBPlanPrimaryOption", "TDBPlanBaseOption");
    scripting::DefineMemIniClass(s);
    s.DefineClass<TDBPlanOptionTable>("TDBPlanOptionTable");
    s.DefineClass<TDBPlanOption, TDBPlanBaseOption>("TDBPlanOption", "TDBPlanBaseOption");
    s.DefineClass<TDBPlanOptions>("TDBPlanOptions");
    s.DefineClass<TCOLARequirement>("TCOLARequirement");
    s.DefineClass<TCOLARequirements>("TCOLARequirements");
    s.DefineClass<TDBPlanDeferredRetire>("TDBPlanDeferredRetire");
    s.DefineClass<TDBCOLA>("TDBCOLA");
    s.DefineClass<TDBPlanReductionPrompt>("TDBPlanReductionPrompt");
    s.DefineClass<TDBTerm>("TDBTerm");
    s.DefineClass<TDBTerms>("TDBTerms");
    s.DefineClass<TDBActScripted>("TDBActScripted");
    s.DefineClass<TDBPlanCashAct>("TDBPlanCashAct");
    s.DefineClass<TDBSalaryCap>("TDBSalaryCap");
    s.DefineClass<TDBPlan, TPensionPlan>("TDBPlan", "TPensionPlan");
    s.DefineClass<TDCERBaseMatchingContrib>("TDCERBaseMatchingContrib");
    s.DefineClass<TDCPlanERSSWBContrib>("TDCPlanERSSWBContrib");
    s.DefineClass<TDCERContrib, TDCERBaseMatchingContrib>("TDCERContrib", "TDCERBaseMatchingContrib");
    s.DefineClass<TDCERRothMatchingContrib, TDCERBaseMatchingContrib>("TDCERRothMatchingContrib", "TDCERBaseMatchingContrib");
    s.DefineClass<TDC_ESOPPlan>("TDC_ESOPPlan");
    s.DefineClass<TDCPlan, TPensionPlan>("TDCPlan", "TPensionPlan");

    plan_class::BindPlanCatalogue(s);
    plan_class::BindCustomCalcs(s);
    plan_class::BindCrediting(s);
    plan_class::BindRetireRules(s);
    plan_class::BindPayoutOptions(s);
    plan_class::BindDBPlanParts(s);
    plan_class::BindDBPlan(s);
    plan_class::BindDCPlan(s);

    s.DefineEventAdapter("TPensoinPlanScriptErrorEvent", "TatPensionPlanClassDispatcher",
                         reinterpret_cast<const void*>(&TatPensionPlanClassDispatcher::PlanScriptError));
    s.DefineEventAdapter("TTMSScriptError", "TatPensionPlanClassDispatcher",
                         reinterpret_cast<const void*>(&TatPensionPlanClassDispatcher::TMSScriptError));

    TatClass& own = s.LibraryClass(LibraryName());
    mb::ClassMeth(own, "GetERContribDescription",
                  "aDollarPerPaycheck: double; aPercent: double; aMatch: double; aMaxMatch: double; aMaxMatchDollar: double; "
                  "aAllowBlankDescrip: boolean",
                  &GetERContribDescription);
    static const char* const warnings[] = {"dbotwmtNone",
                                           "dbotwmtClientBelow",
                                           "dbotwmtClientAbove",
                                           "dbotwmtSpouseBelow",
                                           "dbotwmtSpouseAbove",
                                           "dbotwmtClientBelowSpouseAbove",
                                           "dbotwmtClientAboveSpouseBelow",
                                           "dbotwmtBothBelow",
                                           "dbotwmtBothAbove",
                                           "dbotwmtDataError"};
    std::int64_t ord = 0;
    for (const char* name : warnings)
        own.AddConstant(QLatin1String(name), Value(ord++));
    own.AddConstant("dboteNone", Value(dboteNone));
    own.AddConstant("dboteBelow", Value(dboteBelow));
    own.AddConstant("dboteAbove", Value(dboteAbove));
    own.AddConstant("STR_DB_PLAN_COLA_NOTE", Value(STR_DB_PLAN_COLA_NOTE));
}

} // namespace qarn::plans
