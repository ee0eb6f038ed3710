// "PensionAccountClass", the parts of a defined-benefit benefit that plan scripts read and set:
// the monthly income schedule of an option, the early-retirement penalty, the crediting
// integrated with Social Security; the pension account's plan, custom values and notations; and
// the adapter of the account's script-error event.
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/pension_account_parts.h"
#include "engine/pension/db_account.h"
#include "platform/script/script_events.h"
#include "scripting/model_binding.h"

#include <QIODevice>

namespace qarn::engine::bindings {

using namespace qarn::script;
using namespace qarn::script::bind;
namespace mb = qarn::scripting::mb;

namespace {

using MV = TPensionMonthlyValues;
using MVs = TPensionMonthlyValuesList;
using Early = TDBEarlyRetire;
using ISS = TDBActISSCrediting;
using PA = TPensionAccount;

QIODevice& streamArg(TatVirtualMachine& vm)
{
    QIODevice* device = vm.Scripter().ObjectArg<QIODevice>(vm.GetInputArg(0));
    if (!device)
        throw EScriptRuntime(QStringLiteral("A stream is expected, nil given"));
    return *device;
}

void saveCustomValues(TatVirtualMachine& vm)
{
    QByteArray bytes;
    static_cast<PA*>(vm.CurrentObject())->SaveCustomValuesToStream(bytes);
    streamArg(vm).write(bytes);
}

// Reads the stream from where it stands to its end.
void loadCustomValues(TatVirtualMachine& vm)
{
    const QByteArray bytes = streamArg(vm).readAll();
    static_cast<PA*>(vm.CurrentObject())->LoadCustomValuesFromStream(bytes);
}

// The report notations as a new string list the script owns.
void notationLines(TatVirtualMachine& vm)
{
    const TRetireActNotations& notes = static_cast<PA*>(vm.CurrentObject())->Notations();
    auto* lines = new core::StringList;
    for (int i = 0; i < notes.Count(); ++i)
        lines->Add(notes.Text(i));
    TatPascalScripter& s = vm.Scripter();
    vm.ReturnOutputArg(s.ObjectValueOf(lines, s.ClassOfType(std::type_index(typeid(core::StringList))), true));
}

// An account takes a plan the script made (and owns it from then on); a plan that belongs to a
// catalogue or another account stays where it is. The plan runs the account's scripts, so it is
// not replaced while one of them runs.
void setPlan(TatVirtualMachine& vm)
{
    TatPascalScripter& s = vm.Scripter();
    auto* act = static_cast<PA*>(vm.CurrentObject());
    const Value item = vm.GetInputArg(0);
    plans::TPensionPlan* plan = s.ObjectArg<plans::TPensionPlan>(item);
    if (!plan)
        throw EScriptRuntime(QStringLiteral("A plan is expected, nil given"));
    if (plan == act->Plan())
        return;
    if (!s.IsScriptOwned(item))
        throw EScriptRuntime(QStringLiteral("The plan belongs to another owner"));
    if (act->RunningScript() || (act->Plan() && act->Plan()->CustomPensionCalcs().Calculating()))
        throw EScriptRuntime(QStringLiteral("The plan cannot be changed while its scripts run"));
    s.Disown(item);
    act->SetPlan(std::unique_ptr<plans::TPensionPlan>(plan));
}

// TPensionActScriptErrorEvent: sender, plan ID, plan name, message, and the raise flag coming
// back from the script.
void dispatchPensionScriptError(TatEventDispatcher& d, void* aSender, int aPlanID, const QString& aPlanName, const QString& aErrorMsg,
                                bool& aRaiseException)
{
    TatPascalScripter& s = *d.Scripter();
    std::vector<Value> args{aSender ? s.ObjectValueOfKnown(aSender) : Value::nil(), Value(std::int64_t(aPlanID)), Value(aPlanName),
                            Value(aErrorMsg), Value(aRaiseException)};
    d.Dispatch(args);
    aRaiseException = args[4].toBool();
}

} // namespace

void RegisterPensionMonthlyValues(TatClass& item, TatClass& list)
{
    Constructor<MV, DateTime>(item, "aDate: TDate");
    Property<&MV::Date, nullptr, Dates>(item, "Date");
    Property<&MV::Days>(item, "Days");
    Property<&MV::IsLeapYear>(item, "IsLeapYear");
    Property<&MV::ClientsAge>(item, "ClientsAge");
    Property<&MV::SpousesAge>(item, "SpousesAge");
    Property<&MV::Income>(item, "Income");

    mb::Meth<MVs>(list, "Add",
                  "aDate: TDate; aDays: integer; aIsLeapYear: boolean; aClientAge: double; aSpouseAge: double; aIncome: currency",
                  [](MVs* l, TDate aDate, int aDays, bool aLeap, double aClientAge, double aSpouseAge, Money aIncome) {
                      return &l->Add(aDate, aDays, aLeap, aClientAge, aSpouseAge, aIncome);
                  });
    mb::Meth<MVs>(list, "ItemByDate", "aDate: TDate", [](MVs* l, TDate aDate) { return const_cast<MV*>(l->ItemByDate(aDate)); });
    Method<&MVs::IncomeThroughDate, Dates>(list, "IncomeThroughDate", "aDate: TDate");
    Method<&MVs::IndexOfDate, Dates>(list, "IndexOfDate", "aDate: TDate");
    Property<&MVs::TotalIncome>(list, "TotalIncome");
}

void RegisterPensionAccountPlanMembers(TatClass& c)
{
    c.DefineMethod(QStringLiteral("SaveCustomValuesToStream"), 1, TatTypeKind::tkNone, nullptr, &saveCustomValues, false, 0,
                   QStringLiteral("aStream: TStream"));
    c.DefineMethod(QStringLiteral("LoadCustomValuesFromStream"), 1, TatTypeKind::tkNone, nullptr, &loadCustomValues, false, 0,
                   QStringLiteral("aStream: TStream"));
    c.DefineProp(QStringLiteral("Notations"), TatTypeKind::tkClass, &notationLines, nullptr,
                 c.Scripter().FindClass(QStringLiteral("TStrings")));
    Property<&PA::Plan>(c, "Plan").Setter = &setPlan;
}

void RegisterDBEarlyRetire(TatClass& c)
{
    OwnedPartConstructor<Early, TDBAccount>(c, "aAct: TDBAccount");
    OwnerChecked<TDBAccount>(Method<&Early::Calculate, Dates>(c, "Calculate", "aRetireDate: TDate; aBenefitDate: TDate"));
    OwnerChecked<TDBAccount>(Method<&Early::Assign>(c, "Assign", "aItem: TDBEarlyRetire"));
    OwnerChecked<TDBAccount>(Method<&Early::BeforeCalc>(c, "BeforeCalc"));
    OwnerChecked<TDBAccount>(Property<&Early::IsEarly, &Early::SetIsEarly>(c, "IsEarly"));
    OwnerChecked<TDBAccount>(Property<&Early::RetireAllowed, &Early::SetRetireAllowed>(c, "RetireAllowed"));
    OwnerChecked<TDBAccount>(Property<&Early::PenaltyPercent, &Early::SetPenaltyPercent>(c, "PenaltyPercent"));
    OwnerChecked<TDBAccount>(Property<&Early::PenaltyValue, &Early::SetPenaltyValue>(c, "PenaltyValue"));
    OwnerChecked<TDBAccount>(Property<&Early::MonthsEarly, &Early::SetMonthsEarly>(c, "MonthsEarly"));
    OwnerChecked<TDBAccount>(Property<&Early::Descrip>(c, "Descrip"));
}

void RegisterDBActISSCrediting(TatClass& c)
{
    OwnedPartConstructor<ISS, TDBAccount>(c, "aAct: TDBAccount");
    OwnerChecked<TDBAccount>(Method<&ISS::Assign>(c, "Assign", "aItem: TDBActISSCrediting"));
    OwnerChecked<TDBAccount>(Method<&ISS::Calculate>(c, "Calculate"));
    OwnerChecked<TDBAccount>(Property<&ISS::YOS>(c, "YOS"));
    OwnerChecked<TDBAccount>(Property<&ISS::SSIL, &ISS::SetSSIL>(c, "SSIL"));
    OwnerChecked<TDBAccount>(Property<&ISS::FactoredSSIL>(c, "FactoredSSIL"));
    OwnerChecked<TDBAccount>(Property<&ISS::BelowIncome>(c, "BelowIncome"));
    OwnerChecked<TDBAccount>(Property<&ISS::BelowPercent, &ISS::BelowPercent>(c, "BelowPercent"));
    OwnerChecked<TDBAccount>(Property<&ISS::CreditingFactorBelow>(c, "CreditingFactorBelow"));
    OwnerChecked<TDBAccount>(Property<&ISS::BelowValue>(c, "BelowValue"));
    OwnerChecked<TDBAccount>(Property<&ISS::AboveIncome>(c, "AboveIncome"));
    OwnerChecked<TDBAccount>(Property<&ISS::AbovePercent, &ISS::AbovePercent>(c, "AbovePercent"));
    OwnerChecked<TDBAccount>(Property<&ISS::CreditingFactorAbove>(c, "CreditingFactorAbove"));
    OwnerChecked<TDBAccount>(Property<&ISS::AboveValue>(c, "AboveValue"));
    OwnerChecked<TDBAccount>(Property<&ISS::TotalValue, &ISS::TotalValue>(c, "TotalValue"));
    OwnerChecked<TDBAccount>(Property<&ISS::FinalAvgSSIL>(c, "FinalAvgSSIL"));
    OwnerChecked<TDBAccount>(Property<&ISS::SSILForYear>(c, "SSILForYear"));
    OwnerChecked<TDBAccount>(Property<&ISS::SSILForRetirement>(c, "SSILForRetirement"));
}

void RegisterPensionAccountEvents(TatPascalScripter& s)
{
    s.DefineEventAdapter(QStringLiteral("TPensionActScriptErrorEvent"), QStringLiteral("TatPensionAccountClassDispatcher"),
                         reinterpret_cast<const void*>(&dispatchPensionScriptError));
}

} // namespace qarn::engine::bindings
