// "RetireBaseClass", contributions: increases, scheduled changes and their configuration, the
// spreading of annual limits and the captions of savings messages and distribution starts.
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/retire_base_class_parts.h"
#include "engine/cash_contrib_deposit_inc.h"
#include "engine/contrib_change_event.h"
#include "engine/custom_contrib_config.h"
#include "engine/i_cash_act_contrib.h"
#include "engine/max_contrib_mgr.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"

namespace qarn::engine::bindings {

using namespace qarn::script;
using namespace qarn::script::bind;

namespace {

using Inc = TCashContribDepositInc;
using ContribEv = TContribChangeEvent;
using ContribEvs = TContribChangeEvents;
using Cfg = TCustomContribConfig;
using Max = TMaxContribMgr;

void eventsAdd(TatVirtualMachine& vm)
{
    vm.ReturnOutputArg(vm.Scripter().ObjectValue(&static_cast<ContribEvs*>(vm.CurrentObject())->Add()));
}

// aValues is an out argument: what the variable held is not read.
void eventsSaveToString(TatVirtualMachine& vm)
{
    QString values;
    static_cast<ContribEvs*>(vm.CurrentObject())->SaveToString(static_cast<int>(vm.GetInputArg(0).toInt()), values);
    vm.SetInputArg(1, Value(values));
}

// The list belongs to a configuration; nil would leave it without one.
void createEvents(TatVirtualMachine& vm)
{
    TatPascalScripter& s = vm.Scripter();
    auto* cfg = s.ObjectArg<Cfg>(vm.GetInputArg(0));
    if (!cfg)
        throw EScriptRuntime(QStringLiteral("TBaseContribConfig expected, nil given"));
    vm.ReturnOutputArg(s.ObjectValueOf(new ContribEvs(cfg), s.ClassOfType(std::type_index(typeid(ContribEvs))), true));
}

void changeEventTypeGet(TatVirtualMachine& vm)
{
    vm.ReturnOutputArg(Value(std::int64_t(static_cast<Cfg*>(vm.CurrentObject())->ChangeEventType())));
}

void changeEventTypeSet(TatVirtualMachine& vm)
{
    static_cast<Cfg*>(vm.CurrentObject())->SetChangeEventType(static_cast<int>(vm.GetInputArg(0).toInt()));
}

} // namespace

void RegisterContribs(const TRetireBaseContribClasses& k)
{
    Method<&TRetireAddSavingsMsg::AddSavingsMsg>(
        *k.addSavingsMsg, "AddSavingsMsg",
        "aHasSpouse: boolean; aDiffRetireDates: boolean; aCS: TClientSpouse; aPayPerYear: integer; aAddPayConfig: TAddSavingsFreq");
    Method<&TDistStartMethodPrompt::Prompt>(*k.distStartPrompt, "Prompt",
                                            "aStartMethod: TSavingsDistStartMethods; aAssignDefault: Boolean");

    TatClass& inc = *k.depositInc;
    Method<&Inc::Assign>(inc, "Assign", "aItem: TCashContribDepositInc");
    Method<&Inc::Clear>(inc, "Clear");
    Method<&Inc::HasDepositIncrease>(
        inc, "HasDepositIncrease",
        "aRaises: double; aContribMethod: TRetireActDepMethod; aContribValue: double; aEvents: TContribChangeEvents");
    Property<&Inc::EndDate, nullptr, Dates>(inc, "EndDate");
    Property<&Inc::IncMonth>(inc, "IncMonth");
    Property<&Inc::IncDay>(inc, "IncDay");
    Property<&Inc::Method, &Inc::SetMethod>(inc, "Method");
    Property<&Inc::IncDollar, &Inc::SetIncDollar>(inc, "IncDollar");
    Property<&Inc::IncPercent, &Inc::SetIncPercent>(inc, "IncPercent");
    Property<&Inc::IncPercentage, &Inc::SetIncPercentage>(inc, "IncPercentage");
    Property<&Inc::IncLimitMethod, &Inc::SetIncLimitMethod>(inc, "IncLimitMethod");
    Property<&Inc::MaxIncValue, &Inc::SetMaxIncValue>(inc, "MaxIncValue");
    Property<&Inc::IncYears, &Inc::SetIncYears>(inc, "IncYears");
    Property<&Inc::HasMaxContrib, &Inc::SetHasMaxContrib>(inc, "HasMaxContrib");
    Property<&Inc::MaxContrib, &Inc::SetMaxContrib>(inc, "MaxContrib");
    Property<&Inc::IncDate, &Inc::SetIncDate, Dates>(inc, "IncDate");
    Property<&Inc::IncValue>(inc, "IncValue");

    Method<&TICashActContribs::GetTotalPercent>(*k.cashActContribs, "GetTotalPercent", "aIncome: currency");
    Property<&TICashActContribs::RetireBalance>(*k.cashActContribs, "RetireBalance");

    k.baseConfig->DefineProp(QStringLiteral("ChangeEventType"), TatTypeKind::tkEnumeration, &changeEventTypeGet, &changeEventTypeSet);

    TatClass& evs = *k.events;
    evs.DefineMethod(QStringLiteral("Create"), 1, TatTypeKind::tkClass, &evs, &createEvents, true, 0,
                     QStringLiteral("aCustomContribConfig: TBaseContribConfig"));
    Method<&ContribEvs::Assign>(evs, "Assign", "aList: TContribChangeEvents");
    evs.DefineMethod(QStringLiteral("Add"), 0, TatTypeKind::tkClass, k.event, &eventsAdd);
    Method<&ContribEvs::Sort>(evs, "Sort");
    Method<&ContribEvs::ListsDiffer>(evs, "ListsDiffer", "aItems: TContribChangeEvents");
    Method<&ContribEvs::DoChangeItemsMatch>(evs, "DoChangeItemsMatch", "aItem: TContribChangeEvent");
    Method<&ContribEvs::GetEventForDate, Dates>(evs, "GetEventForDate", "aDate: TDate");
    Method<&ContribEvs::Sorted>(evs, "Sorted");
    Method<&ContribEvs::LoadFromString>(evs, "LoadFromString",
                                        "aContribMethod: TRetireActDepMethod; aChangeMethod: TContribChangesEventTypes; aValues: String");
    TatMethod& save = evs.DefineMethod(QStringLiteral("SaveToString"), 2, TatTypeKind::tkNone, nullptr, &eventsSaveToString, false, 0,
                                       QStringLiteral("aChangeMethod: TContribChangesEventTypes; aValues: string"));
    save.VarArgs = {false, true};
    Method<&ContribEvs::UsesContribMethod>(evs, "UsesContribMethod", "aMethod: TRetireActDepMethod");
    Property<&ContribEvs::CustomContribConfig>(evs, "CustomContribConfig");
    Property<&ContribEvs::Loading>(evs, "Loading");
    WriteOnlyProperty<&ContribEvs::SetIncDate, Dates>(evs, "IncDate");

    TatClass& cfg = *k.customConfig;
    DestroyMethod(cfg);
    Method<&Cfg::Clear>(cfg, "Clear");
    Method<&Cfg::Assign>(cfg, "Assign", "aEventDetails: TCustomContribConfig");
    Method<&Cfg::UpdateValues>(cfg, "UpdateValues");
    PartProperty<static_cast<ContribEvs& (Cfg::*)()>(&Cfg::Events)>(cfg, "Events");
    Property<&Cfg::ChangeMethodID, &Cfg::SetChangeMethodID>(cfg, "ChangeMethodID");
    Property<&Cfg::Person, &Cfg::SetPerson>(cfg, "Person");

    TatClass& max = *k.maxContribMgr;
    Constructor<Max>(max);
    Method<&Max::GetContrib>(max, "GetContrib", "aAnnualLimit: currency; aPercentOfMax: double");
    Method<&Max::Assign>(max, "Assign", "aMCM: TMaxContribMgr");
    Property<&Max::ContribPerYear, &Max::SetContribPerYear>(max, "ContribPerYear");
    Property<&Max::ContribPerYearInverse>(max, "ContribPerYearInverse");

    Method<&TCalcContributionValue::CalcElectiveContribValue, Dates>(
        *k.calcContribution, "CalcElectiveContribValue4",
        "aDate: TDate; aBaseIncDate: TDate; aAnnualLimit: currency; aSalary: currency; aOtherDeposits: currency; "
        "aContribMethod: TRetireActDepMethod; aElectivePercent: double; aElectiveDollar: currency; "
        "aIncInfo: TCashContribDepositInc; aPercentOfMax: double; aMaxContribMgr: TMaxContribMgr");
}

void RegisterContribEvent(TatClass& ev)
{
    DestroyMethod(ev);
    Method<&ContribEv::Assign>(ev, "Assign", "aItem: TContribChangeEvent");
    Method<&ContribEv::UpdateValues>(ev, "UpdateValues", "aChangeMethod: TContribChangesEventTypes; aPerson: TRetirePersonBase");
    Method<&ContribEv::ChangeItemsMatch>(ev, "ChangeItemsMatch", "aItem: TContribChangeEvent");
    Property<&ContribEv::Age, &ContribEv::SetAge>(ev, "Age");
    Property<&ContribEv::Date, &ContribEv::SetDate, Dates>(ev, "Date");
    Property<&ContribEv::CalendarYear, &ContribEv::SetCalendarYear>(ev, "CalendarYear");
    Property<&ContribEv::Years, &ContribEv::SetYears>(ev, "Years");
    Property<&ContribEv::ContribMethod, &ContribEv::SetContribMethod>(ev, "ContribMethod");
    Property<&ContribEv::Tag, &ContribEv::Tag>(ev, "Tag");
    Property<&ContribEv::AlwaysFirst, &ContribEv::SetAlwaysFirst>(ev, "AlwaysFirst");
    Property<&ContribEv::PercentContrib, &ContribEv::SetPercentContrib>(ev, "PercentContrib");
    Property<&ContribEv::DollarContrib, &ContribEv::SetDollarContrib>(ev, "DollarContrib");
    Property<&ContribEv::ContribValue, &ContribEv::SetContribValue>(ev, "ContribValue");
    PartProperty<static_cast<TCashContribDepositInc& (ContribEv::*)()>(&ContribEv::IncInfo)>(ev, "IncInfo");
}

} // namespace qarn::engine::bindings
