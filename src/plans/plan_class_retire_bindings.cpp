// PensionPlanClass: the ways to normal and early retirement, the early-retirement penalty tables
// and the rule object that holds them.
#include "plans/db_early_retire.h"
#include "plans/plan_class_bindings.h"
#include "platform/script/script_binding.h"
#include "scripting/model_binding.h"

namespace qarn::plans::plan_class {

using namespace qarn::script;
using namespace qarn::script::bind;
namespace mb = qarn::scripting::mb;

namespace {

// An item the script made becomes the list's; one of another list stays there.
template <class Item> Item* adopt(TatVirtualMachine& vm, int i)
{
    const Value& arg = vm.GetInputArg(i);
    auto* item = vm.Scripter().ObjectArg<Item>(arg);
    if (!item)
        throw EScriptRuntime(QStringLiteral("An object is expected, nil given"));
    if (!vm.Scripter().IsScriptOwned(arg))
        throw EScriptRuntime(QStringLiteral("The item belongs to another list and cannot be added"));
    vm.Scripter().Disown(arg);
    return item;
}

// A whole number given where the model counts years: the standard conversion to integer.
int wholeYears(double v) { return static_cast<int>(std::nearbyint(v)); }

} // namespace

void BindRetireRules(TatPascalScripter& s)
{
    using N = TDBPlanNormalRequirement;
    TatClass& normal = *s.FindClass("TDBPlanNormalRequirement");
    Constructor<N, bool, double, double, double>(normal, "aSSAge: boolean; aYOS: double; aAge: double; aAgePlusYOS: double");
    Property<&N::SSAge>(normal, "SSAge");
    Property<&N::YOS, &N::YOS>(normal, "YOS");
    Property<&N::Age, &N::Age>(normal, "Age");
    Property<&N::AgePlusYOS>(normal, "AgePlusYOS");
    Property<&N::Descrip>(normal, "Descrip");

    using NL = TDBPlanNormalRequirements;
    TatClass& normals = *s.FindClass("TDBPlanNormalRequirements");
    Constructor<NL>(normals);
    mb::AssignFrom<NL>(normals, "aItems: TDBPlanNormalRequirements");
    Method<&NL::Add>(normals, "Add", "aAge: double; aYOS: double");
    Method<&NL::AddAgePlusYOSRequire>(normals, "AddAgePlusYOSRequire", "aAgePlusYOS: double");
    Method<&NL::Clear>(normals, "Clear");
    Method<&NL::Count>(normals, "Count");
    mb::Get<NL>(normals, "Items", [](NL* l, int i) { return &l->Items(i); });
    Property<&NL::Descrip>(normals, "Descrip");
    Property<&NL::ByAge>(normals, "ByAge");

    using E = TDBPlanEarlyRequirement;
    TatClass& early = *s.FindClass("TDBPlanEarlyRequirement");
    Constructible<E, double, double, double, int>(early);
    early.DefineMethod(
        "Create", 4, TatTypeKind::tkClass, &early,
        [](TatVirtualMachine& vm) {
            auto* made = new E(vm.GetInputArg(0).toDouble(), vm.GetInputArg(1).toDouble(), vm.GetInputArg(2).toDouble(),
                               wholeYears(vm.GetInputArg(3).toDouble()));
            vm.ReturnOutputArg(vm.Scripter().ObjectValueOf(made, vm.Scripter().ClassOfType(std::type_index(typeid(E))), true));
        },
        true, 0, "aYOS: double; aAge: double; aAgePlusYOS: double; aYearsWithinNormalAge: double");
    Property<&E::YOS, &E::YOS>(early, "YOS");
    Property<&E::Age>(early, "Age");
    Property<&E::AgePlusYOS>(early, "AgePlusYOS");
    Property<&E::YearsWithinNormalAge>(early, "YearsWithinNormalAge");
    Property<&E::Descrip>(early, "Descrip");

    using EL = TDBPlanEarlyRequirements;
    TatClass& earlies = *s.FindClass("TDBPlanEarlyRequirements");
    Constructor<EL>(earlies);
    mb::AssignFrom<EL>(earlies, "aItems: TDBPlanEarlyRequirements");
    mb::Meth<EL>(earlies, "Add", "aAge: double; aYOS: double; aYearsWihtinNormalAge: double",
                 [](EL* l, double aAge, double aYOS, double aYears) { return l->Add(aAge, aYOS, wholeYears(aYears)); });
    Method<&EL::AddAgePlusYOSRequire>(earlies, "AddAgePlusYOSRequire", "aAgePlusYOS: double");
    Method<&EL::Clear>(earlies, "Clear");
    Method<&EL::Count>(earlies, "Count");
    mb::Get<EL>(earlies, "Items", [](EL* l, int i) { return &l->Items(i); });
    Property<&EL::Descrip>(earlies, "Descrip");

    using PI = TDBPlanEarlyRetirePenaltyItem;
    TatClass& penalty = *s.FindClass("TDBPlanEarlyRetirePenaltyItem");
    Constructor<PI, int, double>(penalty, "aEndMonth: integer; aPenaltyPerMonth: double");
    Property<&PI::EndMonth>(penalty, "EndMonth");
    Property<&PI::PenaltyPerMonth>(penalty, "PenaltyPerMonth");

    using PL = TDBPlanEarlyRetirePenaltyItems;
    TatClass& penalties = *s.FindClass("TDBPlanEarlyRetirePenaltyItems");
    penalties
        .DefineMethod(
            "Add", 1, TatTypeKind::tkInteger, nullptr,
            [](TatVirtualMachine& vm) {
                PL* l = mb::self<PL>(vm);
                vm.ReturnOutputArg(Value(std::int64_t(l->Add(std::unique_ptr<PI>(adopt<PI>(vm, 0))))));
            },
            false, 0, "AItem: TDBPlanEarlyRetirePenaltyItem")
        .Adopts({0});
    mb::AssignFrom<PL>(penalties, "aItems: TDBPlanEarlyRetirePenaltyItems");
    Method<&PL::GetPenaltyForAge>(penalties, "GetPenaltyForAge", "aAge: integer");
    Method<&PL::Clear>(penalties, "Clear");
    Method<&PL::Count>(penalties, "Count");

    using YI = TDBPlanEarlyRetireYOSItem;
    TatClass& yos = *s.FindClass("TDBPlanEarlyRetireYOSItem");
    Constructor<YI, int>(yos, "aYOS: integer");
    mb::Destroy(yos);
    mb::AssignFrom<YI>(yos, "aItem: TDBPlanEarlyRetireYOSItem");
    mb::Get<YI>(yos, "EarlyPenalties", [](YI* y) { return &y->EarlyPenalties; });
    Property<&YI::YOS>(yos, "YOS");

    using YL = TDBPlanEarlyRetireYOSItems;
    TatClass& yoses = *s.FindClass("TDBPlanEarlyRetireYOSItems");
    Method<&YL::Clear>(yoses, "Clear");
    Method<&YL::Count>(yoses, "Count");
    yoses
        .DefineMethod(
            "Add", 1, TatTypeKind::tkInteger, nullptr,
            [](TatVirtualMachine& vm) {
                YL* l = mb::self<YL>(vm);
                YI* item = adopt<YI>(vm, 0);
                l->Add(std::unique_ptr<YI>(item));
                int at = -1;
                for (int i = 0; i < l->Count(); ++i)
                    if (l->Items(i) == item)
                        at = i;
                vm.ReturnOutputArg(Value(at));
            },
            false, 0, "aItem: TDBPlanEarlyRetireYOSItem")
        .Adopts({0});
    Method<&YL::FindAdd>(yoses, "FindAdd", "aYOS: integer");
    Method<&YL::ByYOS>(yoses, "ByYOS", "aYOS: double");
    mb::AssignFrom<YL>(yoses, "aItems: TDBPlanEarlyRetireYOSItems");

    using R = TDBPlanEarlyRetire;
    TatClass& rule = *s.FindClass("TDBPlanEarlyRetire");
    Constructor<R>(rule);
    mb::Destroy(rule);
    mb::AssignFrom<R>(rule, "aEarlyRetire: TDBPlanEarlyRetire");
    Method<&R::Clear>(rule, "Clear");
    Method<&R::AddNormalRetireRequirements>(rule, "AddNormalRetireRequirements",
                                            "aSSAge: boolean; aYOS: double; aAge: double; aAgePlusYOS: double");
    Method<&R::AddEarlyRetireRequirements>(rule, "AddEarlyRetireRequirements",
                                           "aYOS: double; aAge: double; aAgePlusYOS: double; aYearsWithinNormalRetire: integer");
    Property<&R::IncludeAddYOSInNormalRetire, &R::IncludeAddYOSInNormalRetire>(rule, "IncludeAddYOSInNormalRetire");
    Property<&R::LessThanFullTimeQualifiesForFullCrediting, &R::LessThanFullTimeQualifiesForFullCrediting>(
        rule, "LessThanFullTimeQualifiesForFullCrediting");
    Property<&R::PercentYOSQualifesForFullYear, &R::PercentYOSQualifesForFullYear>(rule, "PercentYOSQualifesForFullYear");
    Property<&R::QualifingMethodLessThanThreshold, &R::QualifingMethodLessThanThreshold>(rule, "QualifingMethodLessThanThreshold");
    Property<&R::QualifingYOSTimePeriodMethod, &R::QualifingYOSTimePeriodMethod>(rule, "QualifingYOSTimePeriodMethod");
    Property<&R::Allowed, &R::Allowed>(rule, "Allowed");
    Property<&R::PenaltyMethod, &R::PenaltyMethod>(rule, "PenaltyMethod");
    Property<&R::PenaltyBaseOnYOS, &R::PenaltyBaseOnYOS>(rule, "PenaltyBaseOnYOS");
    Property<&R::CalcBasis, &R::CalcBasis>(rule, "CalcBasis");
    Property<&R::PenaltyAge, &R::PenaltyAge>(rule, "PenaltyAge");
    Property<&R::TermMethod, &R::TermMethod>(rule, "TermMethod");
    mb::Get<R>(rule, "NormalRequirements", [](R* r) { return &r->NormalRequirements; });
    mb::Get<R>(rule, "EarlyRequirements", [](R* r) { return &r->EarlyRequirements; });
    mb::Get<R>(rule, "EarlyPenalty", [](R* r) { return &r->EarlyPenalty; });
    mb::Get<R>(rule, "YOSPenalties", [](R* r) { return &r->YOSPenalties; });
    Property<&R::ShowPenaltyWarning, &R::ShowPenaltyWarning>(rule, "ShowPenaltyWarning");
}

} // namespace qarn::plans::plan_class
