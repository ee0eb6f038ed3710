// DCPlanTypes: the fund-type classes' class methods, answered by the class the script names; the
// registry of fund types; the yearly compensation limit.
#include "plans/dc_plan_types_bindings.h"
#include "plans/vocabulary/contrib_limits.h"
#include "plans/vocabulary/retire_fund_types.h"
#include "platform/script/script_binding.h"
#include "scripting/model_binding.h"

#include <QHash>

#include <functional>

namespace qarn::plans::dc_plan_types {

using namespace qarn::script;
using namespace qarn::script::bind;
namespace mb = qarn::scripting::mb;

namespace {

[[noreturn]] void fundTypeAbstractError() { throw EScriptRuntime(QStringLiteral("Abstract Error")); }

// The two abstract classes answer the members they define; the identity of a fund is left to
// the concrete types, so asking an abstract class for it is the abstract-method error.
class TAbstractFundTypeOfScripts final : public TBaseRetireFundType {
public:
    int ID() const override { fundTypeAbstractError(); }
    QString FundName() const override { fundTypeAbstractError(); }
    TDCFundType FundType() const override { fundTypeAbstractError(); }
};

class TAbstract403bFundOfScripts final : public T403bBaseFund {
public:
    int ID() const override { fundTypeAbstractError(); }
    QString FundName() const override { fundTypeAbstractError(); }
    TDCFundType FundType() const override { fundTypeAbstractError(); }
};

TBaseRetireFundTypeClass fundTypeNamed(const TatClass* cls)
{
    static const TAbstractFundTypeOfScripts base;
    static const TAbstract403bFundOfScripts base403b;
    static const QHash<QString, TBaseRetireFundTypeClass> byName{
        {QStringLiteral("TBaseRetireFundType"), &base},
        {QStringLiteral("T403bBaseFund"), &base403b},
        {QStringLiteral("T401kFund"), &T401kFund::Class()},
        {QStringLiteral("T457Fund"), &T457Fund::Class()},
        {QStringLiteral("TSEPIRAFund"), &TSEPIRAFund::Class()},
        {QStringLiteral("TSimpleIRA"), &TSimpleIRA::Class()},
        {QStringLiteral("TTSAFund"), &TTSAFund::Class()},
        {QStringLiteral("T403bFund"), &T403bFund::Class()},
        {QStringLiteral("T403b7Fund"), &T403b7Fund::Class()},
        {QStringLiteral("TTDAFund"), &TTDAFund::Class()},
        {QStringLiteral("TTSPFundLimits"), &TTSPFundLimits::Class()},
        {QStringLiteral("TCustomFund"), &TCustomFund::Class()},
        {QStringLiteral("TIRAFund"), &TIRAFund::Class()},
    };
    const TBaseRetireFundTypeClass f = cls ? byName.value(cls->Name()) : nullptr;
    if (!f)
        throw EScriptRuntime(QStringLiteral("A fund type class is expected"));
    return f;
}

struct FundTypeMember {
    const char* name;
    const char* args;
    TatTypeKind kind;
    std::function<Value(const TBaseRetireFundType&, TatVirtualMachine&)> answer;
};

Value fundTypeInt(std::int64_t v) { return Value(v); }

const std::vector<FundTypeMember>& fundTypeMembers()
{
    using F = const TBaseRetireFundType&;
    using VM = TatVirtualMachine&;
    constexpr auto I = TatTypeKind::tkInteger;
    constexpr auto V = TatTypeKind::tkVariant;
    static const std::vector<FundTypeMember> members{
        {"ID", "", I, [](F f, VM) { return fundTypeInt(f.ID()); }},
        {"FundName", "", V, [](F f, VM) { return Value(f.FundName()); }},
        {"FundType", "", V, [](F f, VM) { return fundTypeInt(static_cast<int>(f.FundType())); }},
        {"Custom", "", V, [](F f, VM) { return Value(f.Custom()); }},
        {"HighIncomeLimitsPreTaxContribToBasic", "", V, [](F f, VM) { return Value(f.HighIncomeLimitsPreTaxContribToBasic()); }},
        {"SupportsRoth", "", V, [](F f, VM) { return Value(f.SupportsRoth()); }},
        {"DefaultFundClass", "", V, [](F f, VM) { return Value(f.DefaultFundClass()); }},
        {"SupportsLoans", "", V, [](F f, VM) { return Value(f.SupportsLoans()); }},
        {"AllowedAsERAct", "", V, [](F f, VM) { return Value(f.AllowedAsERAct()); }},
        {"RequiresEOYAge", "", V, [](F f, VM) { return Value(f.RequiresEOYAge()); }},
        {"ContribLimitYear", "", I, [](F f, VM) { return fundTypeInt(f.ContribLimitYear()); }},
        {"EEContribBasedOnAge", "", V, [](F f, VM) { return Value(f.EEContribBasedOnAge()); }},
        {"SupportsStrechIRA", "", V, [](F f, VM) { return Value(f.SupportsStrechIRA()); }},
        {"AllowEEContrib", "", V, [](F f, VM) { return Value(f.AllowEEContrib()); }},
        {"AnnualEEContribLimit", "", V, [](F f, VM) { return Value(f.AnnualEEContribLimit()); }},
        {"AnnualEECatchup", "", V, [](F f, VM) { return Value(f.AnnualEECatchup()); }},
        {"AnnualEEHigherCatchUpMinDollar", "", V, [](F f, VM) { return Value(f.AnnualEEHigherCatchUpMinDollar()); }},
        {"AnnualEEHigherCatchUpMinPercentOfBase", "", V, [](F f, VM) { return Value(f.AnnualEEHigherCatchUpMinPercentOfBase()); }},
        {"ContribsStopAtRMDAge", "", V, [](F f, VM) { return Value(f.ContribsStopAtRMDAge()); }},
        {"MaxActValue", "", V, [](F f, VM) { return Value(f.MaxActValue()); }},
        {"AllowERContrib", "", V, [](F f, VM) { return Value(f.AllowERContrib()); }},
        {"ERContribLimit", "aEOYAge: integer", V,
         [](F f, VM vm) { return Value(f.ERContribLimit(static_cast<int>(vm.GetInputArg(0).toInt()))); }},
        {"AnnualTotalContribLimit", "aEOYAge: integer", V,
         [](F f, VM vm) { return Value(f.AnnualTotalContribLimit(static_cast<int>(vm.GetInputArg(0).toInt()))); }},
        {"Description", "", V, [](F f, VM) { return Value(f.Description()); }},
    };
    return members;
}

void defineFundTypeMember(TatClass& cls, const FundTypeMember& m)
{
    const QString args = QLatin1String(m.args);
    const auto answer = m.answer;
    cls.DefineMethod(
        QLatin1String(m.name), args.isEmpty() ? 0 : 1, m.kind, nullptr,
        [answer](TatVirtualMachine& vm) { vm.ReturnOutputArg(answer(*fundTypeNamed(vm.CurrentClass()), vm)); }, true, 0, args);
}

// Each fund class registers again the members its model class overrides.
void redefineFundTypeMembers(TatPascalScripter& s, const char* cls, std::initializer_list<const char*> names)
{
    TatClass& c = *s.FindClass(QLatin1String(cls));
    for (const char* name : names)
        for (const FundTypeMember& m : fundTypeMembers())
            if (qstrcmp(m.name, name) == 0)
                defineFundTypeMember(c, m);
}

} // namespace

void BindFundTypes(TatPascalScripter& s)
{
    Method<&TAnnualSalaryLimit::GetSalaryLimitForYear>(*s.FindClass("TAnnualSalaryLimit"), "GetSalaryLimitForYear",
                                                       "aYear: integer; aCOLA: Double");

    TatClass& base = *s.FindClass("TBaseRetireFundType");
    for (const FundTypeMember& m : fundTypeMembers())
        defineFundTypeMember(base, m);
    redefineFundTypeMembers(s, "T401kFund", {"ID", "FundName", "FundType", "SupportsRoth", "SupportsLoans", "SupportsStrechIRA"});
    redefineFundTypeMembers(s, "T457Fund", {"ID", "FundName", "FundType", "SupportsRoth", "SupportsLoans", "SupportsStrechIRA"});
    redefineFundTypeMembers(s, "TSEPIRAFund",
                            {"ID", "FundName", "FundType", "ContribsStopAtRMDAge", "AnnualEEContribLimit", "AnnualEECatchup",
                             "AnnualEEHigherCatchUpMinDollar", "AnnualEEHigherCatchUpMinPercentOfBase", "AnnualTotalContribLimit",
                             "AllowEEContrib", "SupportsRoth"});
    redefineFundTypeMembers(s, "TSimpleIRA",
                            {"ID", "FundName", "FundType", "ContribsStopAtRMDAge", "AnnualEEContribLimit", "AnnualEECatchup",
                             "AnnualTotalContribLimit", "AnnualEEHigherCatchUpMinDollar", "AllowERContrib", "SupportsRoth"});
    redefineFundTypeMembers(s, "T403bBaseFund", {"SupportsRoth", "SupportsLoans"});
    redefineFundTypeMembers(s, "TTSAFund", {"ID", "FundName", "FundType", "DefaultFundClass"});
    redefineFundTypeMembers(s, "T403bFund", {"ID", "FundName", "FundType", "SupportsStrechIRA"});
    redefineFundTypeMembers(s, "T403b7Fund", {"ID", "FundName", "FundType", "SupportsLoans"});
    redefineFundTypeMembers(s, "TTDAFund", {"ID", "FundName", "FundType"});
    redefineFundTypeMembers(s, "TTSPFundLimits", {"ID", "FundName", "FundType", "SupportsStrechIRA", "SupportsRoth"});
    redefineFundTypeMembers(s, "TCustomFund", {"ID", "FundName", "FundType", "Custom"});
    redefineFundTypeMembers(s, "TIRAFund",
                            {"AllowedAsERAct", "ID", "FundName", "FundType", "SupportsRoth", "ContribsStopAtRMDAge", "AnnualEEContribLimit",
                             "AnnualEECatchup", "AnnualTotalContribLimit", "AnnualEEHigherCatchUpMinDollar",
                             "AnnualEEHigherCatchUpMinPercentOfBase", "AllowERContrib", "SupportsStrechIRA"});

    using R = TRetireFundTypeClasses;
    TatClass& reg = *s.FindClass("TRetireFundTypeClasses");
    Method<&R::GetIDByName>(reg, "GetIDByName", "aName: string");
    Method<&R::GetIdxByName>(reg, "GetIdxByName", "aName: string");
    Method<&R::GetIdxByID>(reg, "GetIdxByID", "aID: integer");
    // The exclusions are not handed on: every fund type is listed.
    mb::Meth<R>(reg, "GetFundTypes", "aIncludeCustom: boolean; aStrs: TStrings; aExcludeTypes: TDCFundTypes",
                [](R* r, bool aIncludeCustom, core::StringList* aStrs, int) { r->GetFundTypes(aIncludeCustom, mb::need(aStrs)); });
}

} // namespace qarn::plans::dc_plan_types
