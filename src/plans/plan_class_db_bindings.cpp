// PensionPlanClass: the defined-benefit plan and its small parts (what its scripts mention, the
// cash account settings, the salary cap).
#include "plans/pension_plan.h"
#include "plans/plan_class_bindings.h"
#include "platform/script/script_binding.h"
#include "scripting/model_binding.h"

namespace qarn::plans::plan_class {

using namespace qarn::script;
using namespace qarn::script::bind;
namespace mb = qarn::scripting::mb;

void BindDBPlan(TatPascalScripter& s)
{
    using AS = TDBActScripted;
    TatClass& scripted = *s.FindClass("TDBActScripted");
    Constructor<AS, TDBPlan*>(scripted, "aDBPlan: TDBPlan");
    mb::AssignFrom<AS>(scripted, "aItem: TDBActScripted");
    Method<&AS::Initialize>(scripted, "Initialize");
    Property<&AS::HasRetireActBalance>(scripted, "HasRetireActBalance");

    using CA = TDBPlanCashAct;
    TatClass& cash = *s.FindClass("TDBPlanCashAct");
    mb::AssignFrom<CA>(cash, "aItem: TDBPlanCashAct");
    Property<&CA::Name, &CA::Name>(cash, "Name");
    Property<&CA::HasAccum, &CA::HasAccum>(cash, "HasAccum");
    Property<&CA::ShowRetireBalanceInReport, &CA::ShowRetireBalanceInReport>(cash, "ShowRetireBalanceInReport");
    Property<&CA::ShowLumpSumPayoutOptions, &CA::ShowLumpSumPayoutOptions>(cash, "ShowLumpSumPayoutOptions");

    using Cap = TDBSalaryCap;
    TatClass& cap = *s.FindClass("TDBSalaryCap");
    mb::AssignFrom<Cap>(cap, "aItem: TDBSalaryCap");
    mb::Meth<Cap>(cap, "GetCapForYear", "aYear: word; aCustomCOLA: double",
                  [](Cap* c, quint16 aYear, double aCustomCOLA) { return c->GetCapForYear(aYear, aCustomCOLA); });
    Property<&Cap::Method, &Cap::Method>(cap, "Method");
    Property<&Cap::CustomValue, &Cap::CustomValue>(cap, "CustomValue");
    Property<&Cap::CustomYear, &Cap::CustomYear>(cap, "CustomYear");
    Property<&Cap::IndexMethod, &Cap::IndexMethod>(cap, "IndexMethod");
    Property<&Cap::CustomCOLA, &Cap::CustomCOLA>(cap, "CustomCOLA");

    using D = TDBPlan;
    TatClass& plan = *s.FindClass("TDBPlan");
    Constructor<D>(plan);
    mb::Destroy(plan);
    plan.DefineMethod("CreateClone", 0, TatTypeKind::tkClass, s.FindClass("TPensionPlan"),
                      [](TatVirtualMachine& vm) { vm.ReturnOutputArg(mb::Owned(vm.Scripter(), mb::self<D>(vm)->CreateClone())); });
    mb::Meth<D>(plan, "Assign", "aPlan: TPensionPlan", [](D* o, TPensionPlan* other) { o->Assign(mb::need(other)); });
    Method<&D::InitializePlan>(plan, "InitializePlan");
    Method<&D::Clear>(plan, "Clear");
    mb::Meth<D>(plan, "GetOptionList", "aStrs: TStrings", [](D* p, core::StringList* aStrs) { p->GetOptionList(mb::need(aStrs)); });
    mb::Get<D>(plan, "Scripted", [](D* p) { return &p->Scripted(); });
    mb::Get<D>(plan, "EarlyRetire", [](D* p) { return &p->EarlyRetire; });
    Property<&D::BenePackageAsIncome, &D::BenePackageAsIncome>(plan, "BenePackageAsIncome");
    mb::Get<D>(plan, "ReductionPrompt", [](D* p) { return &p->ReductionPrompt; });
    Property<&D::AllowAddFunds, &D::AllowAddFunds>(plan, "AllowAddFunds");
    mb::Get<D>(plan, "DeferredRetire", [](D* p) { return &p->DeferredRetire; });
    mb::Get<D>(plan, "COLA", [](D* p) { return &p->COLA(); });
    mb::Get<D>(plan, "Crediting", [](D* p) { return &p->Crediting; });
    // The default option names come back as an object of no declared class.
    plan.DefineProp(
        "DefaultOptions", TatTypeKind::tkVariant,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(vm.Scripter().ObjectValue(&mb::self<D>(vm)->DefaultOptions)); }, nullptr);
    Property<&D::AllowsEditingOptions>(plan, "AllowsEditingOptions");
    Property<&D::RequireDisplaySpousePercent>(plan, "RequireDisplaySpousePercent");
    mb::Get<D>(plan, "PrimaryOption", [](D* p) { return &p->PrimaryOption(); });
    mb::Get<D>(plan, "Options", [](D* p) { return &p->Options(); });
    mb::Get<D>(plan, "Printing", [](D* p) { return &p->Printing; });
    mb::Get<D>(plan, "Terms", [](D* p) { return &p->Terms(); });
    mb::Get<D>(plan, "SalaryCap", [](D* p) { return &p->SalaryCap; });
    mb::Get<D>(plan, "CashAct", [](D* p) { return &p->CashAct; });
}

} // namespace qarn::plans::plan_class
