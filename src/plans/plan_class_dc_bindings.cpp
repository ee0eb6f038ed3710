// PensionPlanClass: the defined-contribution plan and what its employer contributes (the match
// with its tiers, the employer contribution with its parts, the Roth match and an ESOP).
#include "plans/pension_plan.h"
#include "plans/plan_class_bindings.h"
#include "platform/script/script_binding.h"
#include "scripting/model_binding.h"

namespace qarn::plans::plan_class {

using namespace qarn::script;
using namespace qarn::script::bind;
namespace mb = qarn::scripting::mb;

namespace {

void bindMatching(TatPascalScripter& s)
{
    using B = TDCERBaseMatchingContrib;
    TatClass& base = *s.FindClass("TDCERBaseMatchingContrib");
    Constructor<B, TDCPlan*>(base, "aDCPlan: TDCPlan");
    mb::Destroy(base);
    mb::AssignFrom<B>(base, "aMatching: TDCERBaseMatchingContrib");
    Method<&B::ClearTiers>(base, "ClearTiers");
    Method<&B::AddPercentMatchingTier>(base, "AddPercentMatchingTier", "aPercent: Double; aMatching: Double");
    Method<&B::AddYOSPercentMachingTier>(base, "AddYOSPercentMachingTier", "aPercent: double; aMatching: double; aMaxPercent: double");
    Method<&B::SortTiers>(base, "SortTiers");
    Method<&B::Contribution>(base, "Contribution",
                             "aYOS: double; aIncome: currency; aYTDIncome: currency; aEEContrib: currency; aAnnualIncomeLimit: currency");
    Property<&B::HasERContrib>(base, "HasERContrib");
    Property<&B::HasMatch>(base, "HasMatch");
    Property<&B::MatchPercent, &B::MatchPercent>(base, "MatchPercent");
    Property<&B::MatchMaxPercent, &B::MatchMaxPercent>(base, "MatchMaxPercent");
    Property<&B::MatchMaxDollar, &B::MatchMaxDollar>(base, "MatchMaxDollar");
    mb::Get<B>(base, "Tiers", [](B* m) { return &m->Tiers(); });
    Property<&B::HasTiers>(base, "HasTiers");
    Property<&B::CalcTiered, &B::CalcTiered>(base, "CalcTiered");
    Property<&B::ContribTypes>(base, "ContribTypes");

    using W = TDCPlanERSSWBContrib;
    TatClass& sswb = *s.FindClass("TDCPlanERSSWBContrib");
    mb::AssignFrom<W>(sswb, "aItem: TDCPlanERSSWBContrib");
    Property<&W::Active, &W::Active>(sswb, "Active");
    Property<&W::PercentBelow, &W::PercentBelow>(sswb, "PercentBelow");
    Property<&W::PercentAbove, &W::PercentAbove>(sswb, "PercentAbove");
}

void bindERContrib(TatPascalScripter& s)
{
    using C = TDCERContrib;
    TatClass& er = *s.FindClass("TDCERContrib");
    Constructor<C, TDCPlan*>(er, "aDCPlan: TDCPlan");
    mb::Destroy(er);
    mb::AssignFrom<C>(er, "aItem: TDCERContrib");
    Method<&C::SortTiers>(er, "SortTiers");
    Method<&C::AddSalaryTier>(er, "AddSalaryTier", "aSalary: currency; aPercent: double");
    Method<&C::AddAgeTier>(er, "AddAgeTier", "aAge: Double; aPercent: Double");
    Method<&C::AddYOSTier>(er, "AddYOSTier", "aYOS: Double; aPercent: Double");
    Method<&C::GetMatchingMaxPercent>(er, "GetMatchingMaxPercent",
                                      "aPaycheckIncome: currency; aYOS: double; aCombinedPercent: double; aPreTaxPercent: double; "
                                      "aRothPercent: double");
    Property<&C::DepositTiming, &C::DepositTiming>(er, "DepositTiming");
    Property<&C::AllowCustomValues, &C::AllowCustomValues>(er, "AllowCustomValues");
    Property<&C::EditableMethods, &C::EditableMethods>(er, "EditableMethods");
    Property<&C::PercentMethodEditable>(er, "PercentMethodEditable");
    Property<&C::MatchMethodEditable>(er, "MatchMethodEditable");
    Property<&C::MatchHasTrueUp, &C::MatchHasTrueUp>(er, "MatchHasTrueUp");
    Property<&C::HasDollarContrib>(er, "HasDollarContrib");
    Property<&C::DollarContribFreq, &C::SetDollarContribFreq>(er, "DollarContribFreq");
    Property<&C::DollarContribValue, &C::DollarContribValue>(er, "DollarContribValue");
    Property<&C::Percent, &C::Percent>(er, "Percent");
    mb::Get<C>(er, "ProfitSharing", [](C* c) { return &c->ProfitSharing; });
    mb::Get<C>(er, "SSWB", [](C* c) { return &c->SSWB; });
    Property<&C::ConditionalEEMin, &C::ConditionalEEMin>(er, "ConditionalEEMin");
    Property<&C::ConditionalERContrib, &C::ConditionalERContrib>(er, "ConditionalERContrib");
    // Reads through the Roth integration rule; a write stores the value as given.
    Property<&C::AggregateLimit, &C::StoredAggregateLimit>(er, "AggregateLimit");
    Property<&C::TierMethod, &C::TierMethod>(er, "TierMethod");
    Property<&C::TierCount>(er, "TierCount");
    Property<&C::RequiresAge>(er, "RequiresAge");
    Property<&C::CustomCalcValue, &C::CustomCalcValue>(er, "CustomCalcValue");
    Property<&C::MaxYOSRequired>(er, "MaxYOSRequired");

    using R = TDCERRothMatchingContrib;
    TatClass& roth = *s.FindClass("TDCERRothMatchingContrib");
    // The inherited Create called on this class makes one of its own.
    Constructible<R, TDCPlan*>(roth);
    mb::AssignFrom<R>(roth, "aItem: TDCERRothMatchingContrib");
    Property<&R::ERMatchesWithPreTaxContrib, &R::ERMatchesWithPreTaxContrib>(roth, "ERMatchesWithPreTaxContrib");

    using E = TDC_ESOPPlan;
    TatClass& esop = *s.FindClass("TDC_ESOPPlan");
    mb::AssignFrom<E>(esop, "aAct: TDC_ESOPPlan");
    Property<&E::Active, &E::Active>(esop, "Active");
    Property<&E::ContribValue, &E::ContribValue>(esop, "ContribValue");
    Property<&E::HasLoan, &E::HasLoan>(esop, "HasLoan");
    Property<&E::ContribChangeYear, &E::ContribChangeYear>(esop, "ContribChangeYear");
    Property<&E::NewContribValue, &E::NewContribValue>(esop, "NewContribValue");
}

} // namespace

void BindDCPlan(TatPascalScripter& s)
{
    bindMatching(s);
    bindERContrib(s);

    using D = TDCPlan;
    TatClass& plan = *s.FindClass("TDCPlan");
    Constructor<D>(plan);
    mb::Destroy(plan);
    plan.DefineMethod("CreateClone", 0, TatTypeKind::tkClass, s.FindClass("TPensionPlan"),
                      [](TatVirtualMachine& vm) { vm.ReturnOutputArg(mb::Owned(vm.Scripter(), mb::self<D>(vm)->CreateClone())); });
    Method<&D::InitializePlan>(plan, "InitializePlan");
    mb::Meth<D>(plan, "Assign", "aPlan: TPensionPlan", [](D* o, TPensionPlan* other) { o->Assign(mb::need(other)); });
    Method<&D::GetERContribDescrip>(plan, "GetERContribDescrip", "aProfitSharingClass: string; aAllowBlankDescip: boolean");
    Property<&D::QualifyingYears, &D::QualifyingYears>(plan, "QualifyingYears");
    Property<&D::ContribPlanType>(plan, "ContribPlanType");
    mb::Get<D>(plan, "ERContrib", [](D* p) { return &p->ERContrib(); });
    mb::Get<D>(plan, "ERRothContrib", [](D* p) { return &p->ERRothContrib(); });
    Property<&D::RequiresDOEDOB>(plan, "RequiresDOEDOB");
    mb::Get<D>(plan, "ContribLimits", [](D* p) { return &p->ContribLimits(); });
    Property<&D::DCPlanType, &D::DCPlanType>(plan, "DCPlanType");
    // Reads through the fund type's and the employee contribution's rules; a write stores the flag.
    Property<&D::HasRothAct, &D::StoredHasRothAct>(plan, "HasRothAct");
    Property<&D::AnnualPercentFee, &D::AnnualPercentFee>(plan, "AnnualPercentFee");
    Property<&D::MaxYOSRequired>(plan, "MaxYOSRequired");
    Property<&D::PreTaxAllowsLoans, &D::PreTaxAllowsLoans>(plan, "PreTaxAllowsLoans");
    Property<&D::RothAllowsLoans, &D::RothAllowsLoans>(plan, "RothAllowsLoans");
    Property<&D::ScriptedYOSRequired, &D::ScriptedYOSRequired>(plan, "ScriptedYOSRequired");
    Property<&D::ScriptedAgeRequired, &D::ScriptedAgeRequired>(plan, "ScriptedAgeRequired");
}

} // namespace qarn::plans::plan_class
