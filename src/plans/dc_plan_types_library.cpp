// The DCPlanTypes script library: the defined-contribution fund types, their registry, an
// account's yearly limits and contributions, and the unit's constants.
#include "plans/dc_plan_types_bindings.h"
#include "plans/plan_script_libraries.h"
#include "plans/vocabulary/annual_contrib_info.h"
#include "plans/vocabulary/dc_plan_types_constants.h"
#include "plans/vocabulary/retire_fund_types.h"
#include "scripting/model_binding.h"

namespace qarn::plans {

using namespace qarn::script;
namespace mb = qarn::scripting::mb;

void TatDCPlanTypesLibrary::Init()
{
    auto& s = Scripter();
    s.DefineClass<TDCContribConfig>("TDCContribConfig");
    // The salary limit and the fund types are classes scripts call class methods on; no object
    // of theirs reaches a script.
    s.DefineClass("TAnnualSalaryLimit");
    s.DefineClass("TBaseRetireFundType");
    s.DefineClass<TRetireFundTypeClasses>("TRetireFundTypeClasses");
    s.DefineClass("T401kFund", "TBaseRetireFundType");
    s.DefineClass("T457Fund", "TBaseRetireFundType");
    s.DefineClass("TSEPIRAFund", "TBaseRetireFundType");
    s.DefineClass("TSimpleIRA", "TBaseRetireFundType");
    s.DefineClass("T403bBaseFund", "TBaseRetireFundType");
    s.DefineClass("TTSAFund", "T403bBaseFund");
    s.DefineClass("T403bFund", "T403bBaseFund");
    s.DefineClass("T403b7Fund", "T403bBaseFund");
    s.DefineClass("TTDAFund", "T403bBaseFund");
    s.DefineClass("TTSPFundLimits", "TBaseRetireFundType");
    s.DefineClass("TCustomFund", "TBaseRetireFundType");
    s.DefineClass("TIRAFund", "TBaseRetireFundType");
    s.DefineClass<TEEYTDContrib>("TEEYTDContrib");
    s.DefineClass<TEEContribLimit>("TEEContribLimit");
    s.DefineClass<TAnnualContribInfo>("TAnnualContribInfo");

    dc_plan_types::BindFundTypes(s);
    dc_plan_types::BindContribLimits(s);

    TatClass& own = s.LibraryClass(LibraryName());
    mb::ClassMeth(own, "RetireFunds", {}, []() { return &RetireFunds(); });
    const std::pair<const char*, int> integers[] = {
        {"MAX_ER_MATCH_PERCENT", MAX_ER_MATCH_PERCENT},
        {"MAX_ER_MAX_MATCH_PERCENT", MAX_ER_MAX_MATCH_PERCENT},
        {"MAX_ER_MAX_CONTRIB", MAX_ER_MAX_CONTRIB},
        {"UNUSED_EOY_AGE", UNUSED_EOY_AGE},
        {"USUSED_CONTRIB_CLASS_ID", USUSED_CONTRIB_CLASS_ID},
        {"FUND_CLASS_ID_TSA", FUND_CLASS_ID_TSA},
        {"FUND_CLASS_401K", FUND_CLASS_401K},
        {"FUND_CLASS_457", FUND_CLASS_457},
        {"FUND_CLASS_SEP", FUND_CLASS_SEP},
        {"FUND_CLASS_403B", FUND_CLASS_403B},
        {"FUND_CLASS_403B7", FUND_CLASS_403B7},
        {"FUND_CLASS_TDA", FUND_CLASS_TDA},
        {"FUND_CLASS_TSP", FUND_CLASS_TSP},
        {"FUND_CLASS_SIMPLE", FUND_CLASS_SIMPLE},
        {"FUND_CLASS_IRA", FUND_CLASS_IRA},
        {"FUND_CLASS_DEFAULT", FUND_CLASS_DEFAULT},
        {"FUND_CLASS_CUSTOM", FUND_CLASS_CUSTOM},
        {"LIMIT_TRUNC_FACTOR", LIMIT_TRUNC_FACTOR},
    };
    for (const auto& [name, value] : integers)
        own.AddConstant(QLatin1String(name), Value(static_cast<std::int64_t>(value)));
    own.AddConstant("LIMIT_TRUNC_FACTOR_INVERSE", Value(LIMIT_TRUNC_FACTOR_INVERSE));
    own.AddConstant("PROMPT_ER_MATCHES_ROTH_CONTRIB", Value(PROMPT_ER_MATCHES_ROTH_CONTRIB));
    own.AddConstant("PROMPT_PERCENT_OF_MAX_TO_PRE_TAX_ACT_BRIEF", Value(PROMPT_PERCENT_OF_MAX_TO_PRE_TAX_ACT_BRIEF));
    own.AddConstant("PROMPT_PERCENT_OF_MAX_TO_PRE_TAX_ACT_DESCRIP", Value(PROMPT_PERCENT_OF_MAX_TO_PRE_TAX_ACT_DESCRIP));
}

} // namespace qarn::plans
