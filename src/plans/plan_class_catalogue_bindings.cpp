// PensionPlanClass: the default plans of the states, the printing configuration of a plan
// summary, the plan list and the base plan.
#include "plans/pension_plan.h"
#include "plans/plan_class_bindings.h"
#include "platform/script/script_binding.h"
#include "scripting/model_binding.h"

namespace qarn::plans::plan_class {

using namespace qarn::script;
using namespace qarn::script::bind;
namespace mb = qarn::scripting::mb;

namespace {

TatClass& cls(TatPascalScripter& s, const char* name) { return *s.FindClass(QLatin1String(name)); }

} // namespace

void BindPlanCatalogue(TatPascalScripter& s)
{
    TatClass& state = cls(s, "TStateDefaultPensonPlan");
    Constructor<TStateDefaultPensonPlan, int, int>(state, "aStateID: integer; aPlanID: integer");
    Property<&TStateDefaultPensonPlan::StateID>(state, "StateID");
    Property<&TStateDefaultPensonPlan::PlanID>(state, "PlanID");

    TatClass& states = cls(s, "TDefaultPensionPlansByState");
    Method<&TDefaultPensionPlansByState::Add>(states, "Add", "aStateID: integer; aPlanID: integer");
    Method<&TDefaultPensionPlansByState::GetByStateID>(states, "GetByStateID", "aStateID: integer");
    Method<&TDefaultPensionPlansByState::CommaText>(states, "CommaText");

    TatClass& item = cls(s, "TDBPrintItemCfg");
    mb::Meth<TDBPrintItemCfg>(item, "Assign", "aItem: TDBPrintItemCfg", [](TDBPrintItemCfg* o, TDBPrintItemCfg* other) {
        o->PrintOption = mb::need(other).PrintOption;
        o->CustomText = other->CustomText;
    });
    Property<&TDBPrintItemCfg::PrintOption, &TDBPrintItemCfg::PrintOption>(item, "PrintOption");
    Property<&TDBPrintItemCfg::CustomText, &TDBPrintItemCfg::CustomText>(item, "CustomText");

    TatClass& custom = cls(s, "TDBPrintingCustomItem");
    Constructor<TDBPrintingCustomItem, int, int, QString>(custom, "aItemType: TPensionCustomItemType; aIndent: integer; aText: string");
    Property<&TDBPrintingCustomItem::ID, &TDBPrintingCustomItem::ID>(custom, "ID");
    Property<&TDBPrintingCustomItem::ItemType>(custom, "ItemType");
    Property<&TDBPrintingCustomItem::Indent>(custom, "Indent");
    Property<&TDBPrintingCustomItem::Text, &TDBPrintingCustomItem::Text>(custom, "Text");

    TatClass& customs = cls(s, "TDBPrintingCustomItems");
    Method<&TDBPrintingCustomItems::Add>(customs, "Add", "aItemType: TPensionCustomItemType; aIndent: integer; aText: string");
    mb::AssignFrom<TDBPrintingCustomItems>(customs, "aITems: TDBPrintingCustomItems");
    Property<&TDBPrintingCustomItems::ItemExists>(customs, "ItemExists");
    Property<&TDBPrintingCustomItems::ByID>(customs, "ByID");

    TatClass& cfg = cls(s, "TDBPrintingCfg");
    Constructor<TDBPrintingCfg>(cfg);
    mb::Destroy(cfg);
    mb::AssignFrom<TDBPrintingCfg>(cfg, "aPrintCfg: TDBPrintingCfg");
    Property<&TDBPrintingCfg::Active, &TDBPrintingCfg::Active>(cfg, "Active");
    // Only the fifteen print items exist; another index is refused before it reaches them.
    mb::Get<TDBPrintingCfg>(cfg, "Items", [](TDBPrintingCfg* c, int aItem) {
        if (aItem < 0 || aItem >= kPrintItemCount)
            throw EScriptRuntime(QStringLiteral("List index out of bounds (%1)").arg(aItem), "EListError");
        return &c->Items(aItem);
    });
    mb::Get<TDBPrintingCfg>(cfg, "CustomItems", [](TDBPrintingCfg* c) { return &c->CustomItems; });

    TatClass& plans = cls(s, "TPensionPlans");
    Method<&TPensionPlans::ByID>(plans, "ByID", "aPlanID: integer");
    // The script's list owns what it holds, so it gets copies of the plans: it can never free a
    // plan of this list, nor hold one this list frees. The matches are taken first, so a list
    // filling itself copies each of its plans once.
    mb::Meth<TPensionPlans>(plans, "GetPensionPlans", "aStateID: integer; aPlans: TPensionPlans",
                            [](TPensionPlans* o, int aStateID, TPensionPlans* aPlans) {
                                std::vector<TPensionPlan*> found;
                                o->GetPensionPlans(aStateID, found);
                                TPensionPlans& into = mb::need(aPlans);
                                for (TPensionPlan* p : found)
                                    into.Add(p->CreateClone());
                            });

    using P = TPensionPlan;
    TatClass& plan = cls(s, "TPensionPlan");
    mb::ClassMeth(plan, "IsCustomPlan", "aPlanID: Integer", [](int aPlanID) { return P::IsCustomPlan(aPlanID); });
    Constructor<P>(plan);
    mb::Destroy(plan);
    plan.DefineMethod("CreateClone", 0, TatTypeKind::tkClass, &plan,
                      [](TatVirtualMachine& vm) { vm.ReturnOutputArg(mb::Owned(vm.Scripter(), mb::self<P>(vm)->CreateClone())); });
    mb::Meth<P>(plan, "Assign", "aPlan: TPensionPlan", [](P* o, P* other) { o->Assign(mb::need(other)); });
    Method<&P::ResetCustomPension>(plan, "ResetCustomPension");
    Method<&P::InitializePlan>(plan, "InitializePlan");
    Property<&P::CreateID>(plan, "CreateID");
    Property<&P::PlanName, &P::PlanName>(plan, "PlanName");
    Property<&P::PlanShortName, &P::SetPlanShortName>(plan, "PlanShortName");
    Property<&P::PlanCountry, &P::PlanCountry>(plan, "PlanCountry");
    Property<&P::PlanCategory, &P::PlanCategory>(plan, "PlanCategory");
    Property<&P::PrimaryGroupID, &P::PrimaryGroupID>(plan, "PrimaryGroupID");
    Property<&P::SecondaryGroupID, &P::SecondaryGroupID>(plan, "SecondaryGroupID");
    Property<&P::TertiaryGroupID, &P::TertiaryGroupID>(plan, "TertiaryGroupID");
    Property<&P::GroupName, &P::GroupName>(plan, "GroupName");
    Property<&P::AllowCustomNaming, &P::AllowCustomNaming>(plan, "AllowCustomNaming");
    Property<&P::RedirectedID, &P::RedirectedID>(plan, "RedirectedID");
    Property<&P::RequiresDOE>(plan, "RequiresDOE");
    Property<&P::PlanID, &P::PlanID>(plan, "PlanID");
    Property<&P::StateID, &P::StateID>(plan, "StateID");
    Property<&P::PlanType>(plan, "PlanType");
    mb::Get<P>(plan, "Custom", [](P* p) { return &p->Custom(); });
    Property<&P::HasCustomPensionInput>(plan, "HasCustomPensionInput");
    mb::Get<P>(plan, "CustomPensionCalcs", [](P* p) { return &p->CustomPensionCalcs(); });
    Property<&P::HasCustomCalcs>(plan, "HasCustomCalcs");
    mb::Get<P>(plan, "EEContrib", [](P* p) { return &p->EEContrib(); });
    Property<&P::HasRetireActBalance, &P::HasRetireActBalance>(plan, "HasRetireActBalance");
    Property<&P::IsFederalPlan>(plan, "IsFederalPlan");
    Property<&P::DOEStarting, &P::DOEStarting>(plan, "DOEStarting");
    Property<&P::DOEEnding, &P::DOEEnding>(plan, "DOEEnding");
    mb::Get<P>(plan, "Variables", [](P* p) { return &p->Variables(); });
    Property<&P::PlanWarning, &P::PlanWarning>(plan, "PlanWarning");
    Property<&P::HasPlanWarning>(plan, "HasPlanWarning");
    Property<&P::ScriptsYOSEndDate, &P::ScriptsYOSEndDate>(plan, "ScriptsYOSEndDate");
}

} // namespace qarn::plans::plan_class
