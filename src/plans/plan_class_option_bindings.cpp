// PensionPlanClass: a defined-benefit plan's payout options, the primary option, the option list
// and the age tables an option's percentages are looked up in.
#include "plans/pension_plan.h"
#include "plans/plan_class_bindings.h"
#include "platform/script/script_binding.h"
#include "scripting/mem_ini_binding.h"
#include "scripting/model_binding.h"

#include <QBuffer>

namespace qarn::plans::plan_class {

using namespace qarn::script;
using namespace qarn::script::bind;
namespace mb = qarn::scripting::mb;

namespace {

// The percentage of a table by ages, with the warning and the problem ages coming back through
// the script's variables (arguments 2 to 4).
template <class Age, class F> void percentWithWarnings(TatVirtualMachine& vm, F lookup)
{
    const Age client = static_cast<Age>(vm.GetInputArg(0).toDouble());
    const Age spouse = static_cast<Age>(vm.GetInputArg(1).toDouble());
    int msg = static_cast<int>(vm.GetInputArg(2).toInt());
    int clientAge = static_cast<int>(vm.GetInputArg(3).toInt());
    int spouseAge = static_cast<int>(vm.GetInputArg(4).toInt());
    vm.ReturnOutputArg(Value(static_cast<double>(lookup(client, spouse, msg, clientAge, spouseAge))));
    vm.SetInputArg(2, Value(msg));
    vm.SetInputArg(3, Value(clientAge));
    vm.SetInputArg(4, Value(spouseAge));
}

const char* const kPercentArgs =
    "aClientAge: %1; aSpouseAge: %1; aMsgType: TDBOptionTableWarningMsgType; aClientProblemAge: integer; aSpouseProblemAge: integer";

} // namespace

void BindPayoutOptions(TatPascalScripter& s)
{
    using B = TDBPlanBaseOption;
    TatClass& base = *s.FindClass("TDBPlanBaseOption");
    Constructor<B, TDBPlan*>(base, "aDBPlan: TDBPlan");
    mb::Destroy(base);
    Method<&B::SetDescription>(base, "SetDescription", "aDescript: String");
    Method<&B::ScriptContains>(base, "ScriptContains", "aSearchStr: string");
    Property<&B::Guarantee>(base, "Guarantee");
    Property<&B::Name, &B::Name>(base, "Name");
    mb::Get<B>(base, "DescriptionTxt", [](B* o) { return o->DescriptionTxt(); }).Setter = [](TatVirtualMachine& vm) {
        mb::self<B>(vm)->SetDescription(vm.GetInputArg(0).toString());
    };
    mb::Get<B>(base, "Description", [](B* o) { return o->DescriptionStream(); });
    // Scripts know the option's engine as TMSScripter2: an object reference without a class
    // (nil until the engine is set up), to compare with nil or pass on.
    base.DefineProp(
        "TMSScripter2", TatTypeKind::tkVariant,
        [](TatVirtualMachine& vm) {
            script::TatPascalScripter* engine = mb::self<B>(vm)->TMSScripter();
            vm.ReturnOutputArg(engine ? vm.Scripter().ObjectValueOfKnown(engine) : Value::nil());
        },
        nullptr);
    Property<&B::ShortName, &B::ShortName>(base, "ShortName");
    Property<&B::FullName, &B::FullName>(base, "FullName");
    Property<&B::SpousePercent, &B::SpousePercent>(base, "SpousePercent");
    Property<&B::GuaranteeCount, &B::GuaranteeCount>(base, "GuaranteeCount");
    Property<&B::ScriptErrorOccurred>(base, "ScriptErrorOccurred");
    mb::Get<B>(base, "ScriptErrorMsg", [](B* o) { return o->ScriptErrorMsg(); });
    // Only the thirteen routine ordinals exist; another index answers False.
    Property<&B::ScriptedCalc>(base, "ScriptedCalc");
    Property<&B::TMSScripterText>(base, "TMSScripterText");
    Property<&B::Scripted, &B::Scripted>(base, "Scripted");
    Property<&B::TMSScript, &B::TMSScript>(base, "TMSScript");
    mb::Get<B>(base, "ScriptLineAdjs", [](B* o) { return &o->ScriptLineAdjs(); });
    Property<&B::ScripterInitialized>(base, "ScripterInitialized");
    Property<&B::ActiveProc>(base, "ActiveProc");
    Property<&B::RunningScript>(base, "RunningScript");

    using Pr = TDBPlanPrimaryOption;
    TatClass& primary = *s.FindClass("TDBPlanPrimaryOption");
    Constructor<Pr, TDBPlan*>(primary, "aDBPlan: TDBPlan");
    mb::Destroy(primary);
    Method<&Pr::Clear>(primary, "Clear");
    Property<&Pr::SpouseHasPercent>(primary, "SpouseHasPercent");
    Property<&Pr::SpouseBenefitLoss, &Pr::SpouseBenefitLoss>(primary, "SpouseBenefitLoss");
    primary.DefineProp(
        "SpouseBenefitLossNotes", TatTypeKind::tkVariant,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(vm.Scripter().ObjectValue(&mb::self<Pr>(vm)->SpouseBenefitLossNotes)); }, nullptr);

    using T = TDBPlanOptionTable;
    TatClass& table = *s.FindClass("TDBPlanOptionTable");
    Constructor<T, TDBPlanOption*>(table, "aOption: TDBPlanBaseOption");
    mb::Destroy(table);
    mb::AssignFrom<T>(table, "aTable: TDBPlanOptionTable");
    table.DefineMethod(
        "SaveToINIFile", 2, TatTypeKind::tkNone, nullptr,
        [](TatVirtualMachine& vm) { mb::self<T>(vm)->SaveToINIFile(scripting::MemIniArg(vm, 0), vm.GetInputArg(1).toString()); }, false, 0,
        "aIF: TMemINIFile; aSection: String");
    table.DefineMethod(
        "LoadFromINIFile", 2, TatTypeKind::tkNone, nullptr,
        [](TatVirtualMachine& vm) { mb::self<T>(vm)->LoadFromINIFile(scripting::MemIniArg(vm, 0), vm.GetInputArg(1).toString()); }, false,
        0, "aIF: TMemINIFile; aSection: String");
    table
        .DefineMethod(
            "GetPercent", 5, TatTypeKind::tkVariant, nullptr,
            [](TatVirtualMachine& vm) {
                T* t = mb::self<T>(vm);
                percentWithWarnings<float>(vm,
                                           [t](float c, float sp, int& m, int& ca, int& sa) { return t->GetPercent(c, sp, m, ca, sa); });
            },
            false, 0, QString::fromLatin1(kPercentArgs).arg(QStringLiteral("single")))
        .SetVarArgs({2, 3, 4});
    Property<&T::RequiresSpouseDOB, &T::RequiresSpouseDOB>(table, "RequiresSpouseDOB");
    Property<&T::TranslateMethod, &T::TranslateMethod>(table, "TranslateMethod");
    Property<&T::MinClientAge>(table, "MinClientAge");
    Property<&T::MaxClientAge>(table, "MaxClientAge");
    Property<&T::MinSpouseAge>(table, "MinSpouseAge");
    Property<&T::MaxSpouseAge>(table, "MaxSpouseAge");

    using O = TDBPlanOption;
    TatClass& option = *s.FindClass("TDBPlanOption");
    // The description comes from the stream as it stands; nil gives none.
    Constructible<O, TDBPlan*, TDBPlanOptions*, int, int, QString, const QByteArray*, double, double, TDBSpousePercentMethod, int, bool>(
        option);
    option.DefineMethod(
        "Create", 11, TatTypeKind::tkClass, &option,
        [](TatVirtualMachine& vm) {
            auto& sc = vm.Scripter();
            QByteArray descrip;
            const bool hasDescrip = [&] {
                auto* dev = sc.ObjectArg<QIODevice>(vm.GetInputArg(5));
                if (!dev)
                    return false;
                const qint64 at = dev->pos();
                dev->seek(0);
                descrip = dev->readAll();
                dev->seek(at);
                return true;
            }();
            auto* made = new O(sc.ObjectArg<TDBPlan>(vm.GetInputArg(0)), sc.ObjectArg<TDBPlanOptions>(vm.GetInputArg(1)),
                               static_cast<int>(vm.GetInputArg(2).toInt()), static_cast<int>(vm.GetInputArg(3).toInt()),
                               vm.GetInputArg(4).toString(), hasDescrip ? &descrip : nullptr, vm.GetInputArg(6).toDouble(),
                               vm.GetInputArg(7).toDouble(), static_cast<TDBSpousePercentMethod>(vm.GetInputArg(8).toInt()),
                               static_cast<int>(vm.GetInputArg(9).toInt()), vm.GetInputArg(10).toBool());
            vm.ReturnOutputArg(sc.ObjectValueOf(made, sc.ClassOfType(std::type_index(typeid(O))), true));
        },
        true, 0,
        "aDBPlan: TDBPlan; aOptions: TDBPlanOptions; aOptionID: integer; aOrder: integer; aOptionName: String; "
        "aDescrip: TStream; aClientPercent: double; aSpousePercent: double; aSpousePercentMethod: "
        "TDBSpousePercentMethod; aGuaranteeCount: integer; aScripted: boolean");
    mb::Destroy(option);
    mb::Meth<O>(option, "Assign", "aOption: TDBPlanOption", [](O* o, O* other) { o->Assign(mb::need(other)); });
    option
        .DefineMethod(
            "GetOptionTablePercent", 5, TatTypeKind::tkVariant, nullptr,
            [](TatVirtualMachine& vm) {
                O* o = mb::self<O>(vm);
                percentWithWarnings<double>(vm, [o](double c, double sp, int& m, int& ca, int& sa) {
                    return o->Table().GetPercent(static_cast<float>(c), static_cast<float>(sp), m, ca, sa);
                });
            },
            false, 0, QString::fromLatin1(kPercentArgs).arg(QStringLiteral("double")))
        .SetVarArgs({2, 3, 4});
    Property<&O::OptionID>(option, "OptionID");
    Property<&O::Order>(option, "Order");
    Property<&O::Popup>(option, "Popup");
    mb::Get<O>(option, "Table", [](O* o) { return &o->Table(); });
    Property<&O::ClientPercent, &O::ClientPercent>(option, "ClientPercent");
    Property<&O::Info>(option, "Info");
    Property<&O::SpousePercentMethod>(option, "SpousePercentMethod");
    Property<&O::Editable>(option, "Editable");
    Property<&O::EditPrimaryPercent, &O::EditPrimaryPercent>(option, "EditPrimaryPercent");
    Property<&O::EditClientPercent, &O::EditClientPercent>(option, "EditClientPercent");
    Property<&O::EditSpousePercent, &O::EditSpousePercent>(option, "EditSpousePercent");
    Property<&O::EditSpouseDollar, &O::EditSpouseDollar>(option, "EditSpouseDollar");
    mb::GetSet<O>(
        option, "Visible", [](O* o) { return o->Visible(); }, [](O* o, bool v) { o->StoredVisible = v; });
    Property<&O::MinCustomSpousePercent, &O::MinCustomSpousePercent>(option, "MinCustomSpousePercent");
    Property<&O::MaxCustomSpousePercent, &O::MaxCustomSpousePercent>(option, "MaxCustomSpousePercent");

    using L = TDBPlanOptions;
    TatClass& list = *s.FindClass("TDBPlanOptions");
    Constructor<L, TDBPlan*>(list, "aDBPlan: TDBPlan");
    // The option the script made becomes the list's.
    list.DefineMethod(
            "Add", 1, TatTypeKind::tkInteger, nullptr,
            [](TatVirtualMachine& vm) {
                const Value& arg = vm.GetInputArg(0);
                auto* item = vm.Scripter().ObjectArg<O>(arg);
                if (!item)
                    throw EScriptRuntime(QStringLiteral("An object is expected, nil given"));
                if (!vm.Scripter().IsScriptOwned(arg))
                    throw EScriptRuntime(QStringLiteral("The item belongs to another list and cannot be added"));
                vm.Scripter().Disown(arg);
                vm.ReturnOutputArg(Value(std::int64_t(mb::self<L>(vm)->Add(std::unique_ptr<O>(item)))));
            },
            false, 0, "AItem: TDBPlanOption")
        .Adopts({0});
    Method<&L::IndexByFullName>(list, "IndexByFullName", "aFullName: string");
    Method<&L::ByID>(list, "ByID", "aID: integer");
    Method<&L::ScriptContains>(list, "ScriptContains", "aSearchStr: string");
    mb::AssignFrom<L>(list, "aOptions: TDBPlanOptions");
    Property<&L::Items>(list, "Items");
    Property<&L::ByName>(list, "ByName");
    Property<&L::HasCustomCalcs>(list, "HasCustomCalcs");
    Property<&L::Count>(list, "Count");
    Property<&L::PopupTextMethod, &L::PopupTextMethod>(list, "PopupTextMethod");
    Property<&L::CustomPopupText, &L::CustomPopupText>(list, "CustomPopupText");
    Property<&L::CalcsUsePercentOfPrimary, &L::CalcsUsePercentOfPrimary>(list, "CalcsUsePercentOfPrimary");
    Property<&L::PopupText>(list, "PopupText");
    Property<&L::InterpolateAgeMethod, &L::InterpolateAgeMethod>(list, "InterpolateAgeMethod");
    Property<&L::NumDecSurvivorPercent, &L::NumDecSurvivorPercent>(list, "NumDecSurvivorPercent");
    Property<&L::NumDecOptionGrid, &L::NumDecOptionGrid>(list, "NumDecOptionGrid");
    Property<&L::VisibilityScripted>(list, "VisibilityScripted");
}

} // namespace qarn::plans::plan_class
