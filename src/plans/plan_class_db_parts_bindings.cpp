// PensionPlanClass: a defined-benefit plan's COLA with its requirements, deferred retirement, the
// benefit-reduction prompt and the plan's own wording of its terms.
#include "plans/pension_plan.h"
#include "plans/plan_class_bindings.h"
#include "platform/script/script_binding.h"
#include "scripting/model_binding.h"

namespace qarn::plans::plan_class {

using namespace qarn::script;
using namespace qarn::script::bind;
namespace mb = qarn::scripting::mb;

void BindDBPlanParts(TatPascalScripter& s)
{
    using Q = TCOLARequirement;
    TatClass& req = *s.FindClass("TCOLARequirement");
    Constructor<Q, double, double, double, double>(
        req, "aAgeAtRetirement: double; aAgeInRetirement: double; aRetireYOS: double; aRetireYears: double");
    Property<&Q::AgeAtRetirement, &Q::AgeAtRetirement>(req, "AgeAtRetirement");
    Property<&Q::AgeInRetirement, &Q::AgeInRetirement>(req, "AgeInRetirement");
    Property<&Q::RetireYOS, &Q::RetireYOS>(req, "RetireYOS");
    Property<&Q::RetireYears, &Q::RetireYears>(req, "RetireYears");

    using QL = TCOLARequirements;
    TatClass& reqs = *s.FindClass("TCOLARequirements");
    // The list keeps no link to its COLA: the argument is taken for the signature only.
    reqs.DefineMethod(
        "Create", 1, TatTypeKind::tkClass, &reqs,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(mb::Owned(vm.Scripter(), std::make_unique<QL>())); }, true, 0, "aCOLA: TDBCOLA");
    // The requirement the script made is copied into the list and freed.
    reqs.DefineMethod(
        "Add", 1, TatTypeKind::tkInteger, nullptr,
        [](TatVirtualMachine& vm) {
            const Value& arg = vm.GetInputArg(0);
            Q& item = mb::need(vm.Scripter().ObjectArg<Q>(arg));
            vm.ReturnOutputArg(Value(std::int64_t(mb::self<QL>(vm)->Add(item))));
        },
        false, 0, "AItem: TCOLARequirement");
    Method<&QL::Clear>(reqs, "Clear");
    Method<&QL::QualifiesForCOLA>(reqs, "QualifiesForCOLA",
                                  "aAgeAtRetirement: double; aAgeInRetirement: double; aRetireYOS: double; aRetireYears: double");
    Method<&QL::Count>(reqs, "Count");
    mb::AssignFrom<QL>(reqs, "aItems: TCOLARequirements");
    mb::Get<QL>(reqs, "Items", [](QL* l, int i) { return &l->Items(i); });

    using DR = TDBPlanDeferredRetire;
    TatClass& deferred = *s.FindClass("TDBPlanDeferredRetire");
    Constructor<DR>(deferred);
    mb::AssignFrom<DR>(deferred, "aDeferredRetire: TDBPlanDeferredRetire");
    Property<&DR::Allowed>(deferred, "Allowed");
    Property<&DR::PlanAllows, &DR::PlanAllows>(deferred, "PlanAllows");
    Property<&DR::ScriptAllows, &DR::ScriptAllows>(deferred, "ScriptAllows");
    Property<&DR::CalcsOccur, &DR::CalcsOccur>(deferred, "CalcsOccur");
    Property<&DR::UserSelectsCalcTimeForSeparationBefore, &DR::UserSelectsCalcTimeForSeparationBefore>(
        deferred, "UserSelectsCalcTimeForSeparationBefore");

    using C = TDBCOLA;
    TatClass& cola = *s.FindClass("TDBCOLA");
    Constructor<C, TDBPlan*>(cola, "aDBPlan: TDBPlan");
    mb::Destroy(cola);
    mb::AssignFrom<C>(cola, "aCOLA: TDBCOLA");
    Property<&C::AllowOverride, &C::AllowOverride>(cola, "AllowOverride");
    Property<&C::Method, &C::Method>(cola, "Method");
    Property<&C::Month, &C::Month>(cola, "Month");
    Property<&C::Prorate, &C::Prorate>(cola, "Prorate");
    Property<&C::Rate, &C::SetRate>(cola, "Rate");
    Property<&C::EffectiveRate>(cola, "EffectiveRate");
    Property<&C::CILPercent, &C::SetCILPercent>(cola, "CILPercent");
    Property<&C::EffectiveCILPercent>(cola, "EffectiveCILPercent");
    Property<&C::MinPercent, &C::SetMinPercent>(cola, "MinPercent");
    Property<&C::EffectiveMinPercent>(cola, "EffectiveMinPercent");
    Property<&C::MaxPercent, &C::SetMaxPercent>(cola, "MaxPercent");
    Property<&C::EffectiveMaxPercent>(cola, "EffectiveMaxPercent");
    Property<&C::MaxAnnualBenefitForCOLA, &C::SetMaxAnnualBenefitForCOLA>(cola, "MaxAnnualBenefitForCOLA");
    Property<&C::MaxMonthlyBenefitForCOLA>(cola, "MaxMonthlyBenefitForCOLA");
    Property<&C::HasMaxCOLAReduction, &C::HasMaxCOLAReduction>(cola, "HasMaxCOLAReduction");
    Property<&C::MaxCOLAReduction, &C::MaxCOLAReduction>(cola, "MaxCOLAReduction");
    Property<&C::MaxAnnualIncrease, &C::SetMaxAnnualIncrease>(cola, "MaxAnnualIncrease");
    Property<&C::MaxMonthlyIncrease>(cola, "MaxMonthlyIncrease");
    Property<&C::ScriptHasCOLA, &C::ScriptHasCOLA>(cola, "ScriptHasCOLA");
    Property<&C::MaxTotalRetireCOLA, &C::SetMaxTotalRetireCOLA>(cola, "MaxTotalRetireCOLA");
    Property<&C::EffectiveMaxTotalRetireCOLA>(cola, "EffectiveMaxTotalRetireCOLA");
    Property<&C::COLAArrayCount, &C::SetCOLAArrayCount>(cola, "COLAArrayCount");
    // Without elements there is nothing to read or write.
    mb::GetSet<C>(
        cola, "COLAArrayItem",
        [](C* c, int i) {
            if (c->COLAArrayCount() == 0 || i < 0)
                throw EScriptRuntime(QStringLiteral("List index out of bounds (%1)").arg(i), "EListError");
            return c->COLAArrayItem(i);
        },
        [](C* c, int i, double v) {
            if (c->COLAArrayCount() == 0 || i < 0)
                throw EScriptRuntime(QStringLiteral("List index out of bounds (%1)").arg(i), "EListError");
            c->SetCOLAArrayItem(i, v);
        });
    mb::Get<C>(cola, "Requirements", [](C* c) { return &c->Requirements; });
    Property<&C::Descrip>(cola, "Descrip");

    using RP = TDBPlanReductionPrompt;
    TatClass& prompt = *s.FindClass("TDBPlanReductionPrompt");
    mb::Meth<RP>(prompt, "Assign", "aReducePrompt: TDBPlanReductionPrompt",
                 [](RP* p, RP* other) { p->StoredEnabled = mb::need(other).StoredEnabled, p->Text = other->Text; });
    mb::GetSet<RP>(
        prompt, "Enabled", [](RP* p) { return p->Enabled(); }, [](RP* p, bool v) { p->StoredEnabled = v; });
    Property<&RP::Text, &RP::Text>(prompt, "Text");

    using T = TDBTerm;
    TatClass& term = *s.FindClass("TDBTerm");
    Constructor<T, TDBPlanTerminology, QString, QString>(term, "aTermType: TDBPlanTerminology; aTerm: string; aAbbr: string");
    Property<&T::TermType>(term, "TermType");
    Property<&T::DefaultName>(term, "DefaultName");
    Property<&T::DefaultAbbr>(term, "DefaultAbbr");
    Property<&T::NewTerm>(term, "NewTerm");
    Property<&T::NewAbbr>(term, "NewAbbr");
    Property<&T::HasAbbr>(term, "HasAbbr");

    using TL = TDBTerms;
    TatClass& terms = *s.FindClass("TDBTerms");
    Constructor<TL, TDBPlan*>(terms, "aDBPlan: TDBPlan");
    mb::AssignFrom<TL>(terms, "aTerms: TDBTerms");
    Method<&TL::GetByType>(terms, "GetByType", "aTermType: TDBPlanTerminology");
    Method<&TL::Add>(terms, "Add", "aTermType: TDBPlanTerminology; aTerm: string; aAbbr: string");
    TatProperty& byTerm = Property<&TL::Term>(terms, "Term");
    Default(terms, byTerm);
    Property<&TL::TermAbbr>(terms, "TermAbbr");
}

} // namespace qarn::plans::plan_class
