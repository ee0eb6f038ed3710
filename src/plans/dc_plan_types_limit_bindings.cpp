// DCPlanTypes: an account's limits for one year and its year-to-date contributions, and the
// configuration of one employee contribution handed to the limit calculation.
#include "plans/dc_plan_types_bindings.h"
#include "plans/vocabulary/annual_contrib_info.h"
#include "platform/script/script_binding.h"
#include "scripting/model_binding.h"

namespace qarn::plans::dc_plan_types {

using namespace qarn::script;
using namespace qarn::script::bind;
namespace mb = qarn::scripting::mb;

namespace {

void bindContribParts(TatPascalScripter& s)
{
    using C = TDCContribConfig;
    TatClass& config = *s.FindClass("TDCContribConfig");
    mb::AssignFrom<C>(config, "aItem: TDCContribConfig");
    Method<&C::Clear>(config, "Clear");
    // Scripts read and write the tax type's ordinal as a general value.
    mb::GetSet<C>(
        config, "TaxType", [](C* c) { return Value(static_cast<std::int64_t>(c->TaxType)); },
        [](C* c, Value v) { c->TaxType = static_cast<TDCRetireActTaxType>(v.toInt()); });
    Property<&C::IncomeAllowsCatchUp, &C::IncomeAllowsCatchUp>(config, "IncomeAllowsCatchUp");
    Property<&C::TargetActUniqueName, &C::TargetActUniqueName>(config, "TargetActUniqueName");
    Property<&C::RolloverCatchupContrib, &C::RolloverCatchupContrib>(config, "RolloverCatchupContrib");
    Property<&C::ExcessContrib, &C::ExcessContrib>(config, "ExcessContrib");

    using Y = TEEYTDContrib;
    TatClass& ytd = *s.FindClass("TEEYTDContrib");
    Method<&Y::IncContrib>(ytd, "IncContrib", "aTaxType: TDCRetireActTaxType; aValue: currency");
    Method<&Y::Clear>(ytd, "Clear");
    mb::AssignFrom<Y>(ytd, "aItem: TEEYTDContrib");
    Property<&Y::YTDPreTax>(ytd, "YTDPreTax");
    Property<&Y::YTDRoth>(ytd, "YTDRoth");
    Property<&Y::YTDTotal>(ytd, "YTDTotal");

    using L = TEEContribLimit;
    TatClass& limit = *s.FindClass("TEEContribLimit");
    Method<&L::TotalLimit>(limit, "TotalLimit");
    Method<&L::Clear>(limit, "Clear");
    mb::AssignFrom<L>(limit, "aItem: TEEContribLimit");
    Property<&L::BaseLimit, &L::BaseLimit>(limit, "BaseLimit");
    Property<&L::CatchupLimit, &L::CatchupLimit>(limit, "CatchupLimit");
}

} // namespace

void BindContribLimits(TatPascalScripter& s)
{
    bindContribParts(s);

    using A = TAnnualContribInfo;
    TatClass& info = *s.FindClass("TAnnualContribInfo");
    mb::Destroy(info);
    mb::AssignFrom<A>(info, "aItem: TAnnualContribInfo");
    Method<&A::ClearYTDContrib>(info, "ClearYTDContrib");
    Method<&A::SetLimitsToPercent>(info, "SetLimitsToPercent", "aPercent: double");
    mb::Meth<A>(
        info, "GetEEActualContrib", "aContribConfig: TDCContribConfig; aRequestedContrib: currency",
        [](A* a, TDCContribConfig* aConfig, core::Money aRequested) { return a->GetEEActualContrib(mb::need(aConfig), aRequested); });
    Method<&A::GetERActualContrib>(info, "GetERActualContrib", "aRequestedContrib: currency; aYTDSalary: currency; aActBalance: currency");
    Method<&A::SetYTDValues>(info, "SetYTDValues", "aYTDEEPreTaxContrib: currency; aYTDEERothContrib: currency; aYTDERContrib: currency");
    Method<&A::UpdateLimitsForYear>(info, "UpdateLimitsForYear",
                                    "aYear: integer; aBirthYear: integer; aResetYTDContrib: boolean; aIncludeCatchup: boolean; "
                                    "aIncludeAge60Incease: boolean; aRMDAgeThisYear: boolean; aCOLA: Double");
    Property<&A::HasAnnualLimits>(info, "HasAnnualLimits");
    Property<&A::IndexContribLimits, &A::IndexContribLimits>(info, "IndexContribLimits");
    Property<&A::IndexERContribLimits, &A::IndexERContribLimits>(info, "IndexERContribLimits");
    Property<&A::FundClassID, &A::SetFundClassID>(info, "FundClassID");
    mb::Get<A>(info, "EEAnnualLimit", [](A* a) { return &a->EEAnnualLimit; });
    Property<&A::ERAnnualLimit>(info, "ERAnnualLimit");
    Property<&A::TotalAnnualLimit>(info, "TotalAnnualLimit");
    Property<&A::MaxActValue>(info, "MaxActValue");
    Property<&A::MaxActValueCOLA, &A::MaxActValueCOLA>(info, "MaxActValueCOLA");
    Property<&A::RequiredEOYAge>(info, "RequiredEOYAge");
    mb::Get<A>(info, "YTDEEContrib", [](A* a) { return &a->YTDEEContrib; });
    Property<&A::YTDERContrib>(info, "YTDERContrib");
    Property<&A::YTDTotalContrib>(info, "YTDTotalContrib");
    Property<&A::AnnualSalaryLimit>(info, "AnnualSalaryLimit");
    Property<&A::EOYAge>(info, "EOYAge");
    Property<&A::AllowEEContrib>(info, "AllowEEContrib");
    Property<&A::AllowERContrib>(info, "AllowERContrib");
    Property<&A::CustomLimits, &A::CustomLimits>(info, "CustomLimits");
    Property<&A::CustomContribLimitYear, &A::CustomContribLimitYear>(info, "CustomContribLimitYear");
    Property<&A::CustomAllowEEContrib, &A::CustomAllowEEContrib>(info, "CustomAllowEEContrib");
    Property<&A::CustomizeEEContribLimit, &A::CustomizeEEContribLimit>(info, "CustomizeEEContribLimit");
    Property<&A::CustomEELimit, &A::CustomEELimit>(info, "CustomEELimit");
    Property<&A::CustomEECatchupLimit, &A::CustomEECatchupLimit>(info, "CustomEECatchupLimit");
    Property<&A::CustomEECatchUpAge60Dollar, &A::CustomEECatchUpAge60Dollar>(info, "CustomEECatchUpAge60Dollar");
    Property<&A::CustomEECatchupAge60IncPercent, &A::CustomEECatchupAge60IncPercent>(info, "CustomEECatchupAge60IncPercent");
    Property<&A::CustomERLimit, &A::CustomERLimit>(info, "CustomERLimit");
    Property<&A::CustomERLimitStepValue, &A::CustomERLimitStepValue>(info, "CustomERLimitStepValue");
    Property<&A::CustomAllowERContrib, &A::CustomAllowERContrib>(info, "CustomAllowERContrib");
    Property<&A::CustomContribsStopAfterRMDAge, &A::CustomContribsStopAfterRMDAge>(info, "CustomContribsStopAfterRMDAge");
    Property<&A::CustomTotalLimit, &A::CustomTotalLimit>(info, "CustomTotalLimit");
    Property<&A::Description>(info, "Description");
}

} // namespace qarn::plans::dc_plan_types
