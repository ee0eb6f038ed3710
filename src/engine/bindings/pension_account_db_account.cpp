// "PensionAccountClass", the defined-benefit account: its COLA override, deferral, reduction
// prompt and qualifying-service cache, the account itself, and the record through which a script
// receives its retirement-age eligibility.
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/pension_account_parts.h"
#include "engine/pension/db_account.h"
#include "scripting/model_binding.h"

namespace qarn::engine::bindings {

using namespace qarn::script;
using namespace qarn::script::bind;
namespace mb = qarn::scripting::mb;

namespace {

using DB = TDBAccount;
using COLA = TDBCOLAConfig;
using Data = TDBActDeferredRetireData;
using Deferred = TDBActDeferredRetire;
using Reduce = TDBReduceAccount;
using Held = THoldQualifiedHistory;
using HeldItems = THoldQualifiedHistoryItems;
using Elig = TDBRetireAgeElgibilityOptions;
using EligWrapper = TatRecordWrapper<Elig>;

// The record's money fields reach scripts as Double amounts and go back rounded to the money's
// four decimals, halves to even.
template <Money Elig::*F> void eligMoneyGet(TatVirtualMachine& vm)
{
    vm.ReturnOutputArg(Value((static_cast<EligWrapper*>(vm.CurrentObject())->Rec.*F).toDouble()));
}
template <Money Elig::*F> void eligMoneySet(TatVirtualMachine& vm)
{
    static_cast<EligWrapper*>(vm.CurrentObject())->Rec.*F = Money::fromDouble(vm.GetInputArg(0).toDouble());
}
template <DateTime Elig::*F> void eligDateGet(TatVirtualMachine& vm)
{
    vm.ReturnOutputArg(Value((static_cast<EligWrapper*>(vm.CurrentObject())->Rec.*F).serial()));
}
template <DateTime Elig::*F> void eligDateSet(TatVirtualMachine& vm)
{
    static_cast<EligWrapper*>(vm.CurrentObject())->Rec.*F = DateTime(vm.GetInputArg(0).toDouble());
}

template <Money Elig::*F> void eligMoney(TatClass& w, const char* name)
{
    w.DefineProp(QString::fromLatin1(name), TatTypeKind::tkVariant, &eligMoneyGet<F>, &eligMoneySet<F>);
}
template <DateTime Elig::*F> void eligDate(TatClass& w, const char* name)
{
    w.DefineProp(QString::fromLatin1(name), TatTypeKind::tkVariant, &eligDateGet<F>, &eligDateSet<F>);
}

Value newEligWrapper(TatVirtualMachine& vm, const Elig& aRecord)
{
    TatPascalScripter& s = vm.Scripter();
    return s.ObjectValueOf(new EligWrapper(aRecord), s.ClassOfType(std::type_index(typeid(EligWrapper))), true);
}

// The model only fills the record: the script's variable gets a new wrapper of the result.
void calcNormalRetireOptions(TatVirtualMachine& vm)
{
    Elig rec;
    static_cast<DB*>(vm.CurrentObject())->CalcNormalRetireOptions(rec);
    vm.SetInputArg(0, newEligWrapper(vm, rec));
}

// The model reads and updates the record: a wrapper passed in is read (nil or another object
// stands for a fresh record) and left as it was; the variable gets a new wrapper.
void calcEarlyRetireOptions(TatVirtualMachine& vm)
{
    TatPascalScripter& s = vm.Scripter();
    Elig rec;
    const auto r = s.Resolve(vm.GetInputArg(0));
    const TatClass* cls = s.ClassOfType(std::type_index(typeid(EligWrapper)));
    if (r.ptr && cls && r.cls->InheritsFrom(cls))
        rec = static_cast<EligWrapper*>(r.ptr)->ObjToRec();
    static_cast<DB*>(vm.CurrentObject())->CalcEarlyRetireOptions(rec);
    vm.SetInputArg(0, newEligWrapper(vm, rec));
}

DateTime delayedStartDate(DB* a)
{
    DateTime date;
    double age = 0, yos = 0;
    a->GetBenefitStart(date, age, yos);
    return date;
}

} // namespace

void RegisterDBAccountParts(TatClass& cola, TatClass& data, TatClass& deferred, TatClass& reduce, TatClass& held, TatClass& heldItems)
{
    Method<&COLA::Assign>(cola, "Assign", "aItem: TDBCOLAConfig");
    Property<&COLA::ReportDescription>(cola, "ReportDescription");
    Property<&COLA::OverrideCOLA, &COLA::SetOverride>(cola, "OverrideCOLA");
    Property<&COLA::Method, &COLA::SetMethod>(cola, "Method").Kind = TatTypeKind::tkVariant;
    Property<&COLA::Frequency, &COLA::SetFrequency>(cola, "Frequency");
    Property<&COLA::MaxCOLA, &COLA::SetMaxCOLA>(cola, "MaxCOLA");
    Property<&COLA::EffectiveMaxCOLA>(cola, "EffectiveMaxCOLA");
    Property<&COLA::PercentOfCOLA, &COLA::SetPercentOfCOLA>(cola, "PercentOfCOLA");
    Property<&COLA::EffectivePercentOfCOLA>(cola, "EffectivePercentOfCOLA");
    Property<&COLA::FixedRate, &COLA::SetFixedRate>(cola, "FixedRate");
    Property<&COLA::EffectiveFixedRate>(cola, "EffectiveFixedRate");

    OwnedPartConstructor<Data, Deferred>(data, "aDeferredRetire: TDBActDeferredRetire");
    OwnerChecked<Deferred>(Method<&Data::Assign>(data, "Assign", "aItem: TDBActDeferredRetireData"));
    OwnerChecked<Deferred>(Property<&Data::Election, &Data::SetElection>(data, "Election"));
    OwnerChecked<Deferred>(Property<&Data::Method, &Data::SetMethod>(data, "Method"));
    OwnerChecked<Deferred>(Property<&Data::SeparationStartAge, &Data::SetSeparationStartAge>(data, "SeparationStartAge"));
    OwnerChecked<Deferred>(Property<&Data::SeparationStartMonth, &Data::SetSeparationStartMonth>(data, "SeparationStartMonth"));
    OwnerChecked<Deferred>(Property<&Data::SeparationStartDate, &Data::SetSeparationStartDate, Dates>(data, "SeparationStartDate"));
    OwnerChecked<Deferred>(
        Property<&Data::SeparationStartBenefitStart, &Data::SetSeparationStartBenefitStart>(data, "SeparationStartBenefitStart"));
    OwnerChecked<Deferred>(Property<&Data::DelayStartAge, &Data::SetDelayStartAge>(data, "DelayStartAge"));
    OwnerChecked<Deferred>(Property<&Data::DelayStartMonth, &Data::SetDelayStartMonth>(data, "DelayStartMonth"));
    OwnerChecked<Deferred>(Property<&Data::DelayStartDate, &Data::SetDelayStartDate, Dates>(data, "DelayStartDate"));

    DestroyMethod(deferred);
    Method<&Deferred::Assign>(deferred, "Assign", "aItem: TDBActDeferredRetire");
    PartProperty<static_cast<Data& (Deferred::*)()>(&Deferred::Data)>(deferred, "Data");
    Property<&Deferred::DelayDate, nullptr, Dates>(deferred, "DelayDate");
    Property<&Deferred::DelayAge>(deferred, "DelayAge");
    Property<&Deferred::DelaySpousesAge>(deferred, "DelaySpousesAge");
    Property<&Deferred::SeparationDate, nullptr, Dates>(deferred, "SeparationDate");
    Property<&Deferred::SeparationAge>(deferred, "SeparationAge");
    Property<&Deferred::SeparationSpousesAge>(deferred, "SeparationSpousesAge");

    OwnedPartConstructor<Reduce, DB>(reduce, "aAct: TDBAccount");
    OwnerChecked<DB>(Method<&Reduce::Assign>(reduce, "Assign", "aItem: TDBReduceAccount"));
    OwnerChecked<DB>(Method<&Reduce::Reset>(reduce, "Reset"));
    OwnerChecked<DB>(Property<&Reduce::Active, &Reduce::Active>(reduce, "Active"));
    OwnerChecked<DB>(Property<&Reduce::Text, &Reduce::Text>(reduce, "Text"));
    OwnerChecked<DB>(Property<&Reduce::Value, &Reduce::Value>(reduce, "Value"));
    OwnerChecked<DB>(Property<&Reduce::Visible>(reduce, "Visible"));

    Constructor<Held>(held);
    DestroyMethod(held);
    mb::Meth<Held>(held, "Clear", QString(), [](Held* h) { *h = Held(); });
    Property<&Held::DOE, nullptr, Dates>(held, "DOE");
    Property<&Held::EndDate, nullptr, Dates>(held, "EndDate");
    Property<&Held::PlanID>(held, "PlanID");
    // The employment history the result came from, as its number of periods.
    mb::Get<Held>(held, "History", [](Held* h) { return static_cast<int>(h->History.size()); });
    Property<&Held::YOS>(held, "YOS");

    Method<&HeldItems::ByEndDate, Dates>(heldItems, "ByEndDate", "aEndDate: TDate");
}

void RegisterDBAccount(TatClass& c, TatClass& eligibility)
{
    eligDate<&Elig::EarliestLeaveDate>(eligibility, "EarliestLeaveDate");
    eligMoney<&Elig::EarliestLeaveAge>(eligibility, "EarliestLeaveAge");
    eligMoney<&Elig::EarliestLeaveYOS>(eligibility, "EarliestLeaveYOS");
    eligDate<&Elig::DeferredStartDate>(eligibility, "DeferredStartDate");
    eligMoney<&Elig::DeferredStartAge>(eligibility, "DeferredStartAge");
    eligDate<&Elig::SameLeaveAndBenefitDate>(eligibility, "SameLeaveAndBenefitDate");
    eligMoney<&Elig::SameLeaveAndBenefitAge>(eligibility, "SameLeaveAndBenefitAge");
    eligMoney<&Elig::SameLeaveAndBenefitYOS>(eligibility, "SameLeaveAndBenefitYOS");
    eligDate<&Elig::CurrentBenefitDate>(eligibility, "CurrentBenefitDate");
    eligMoney<&Elig::CurrentBenefitAge>(eligibility, "CurrentBenefitAge");
    eligMoney<&Elig::CurrentBenefitYOS>(eligibility, "CurrentBenefitYOS");

    DestroyMethod(c);
    Method<&DB::Invalidate>(c, "Invalidate");
    Method<&DB::Calculate>(c, "Calculate");
    Method<&DB::Initialize>(c, "Initialize");
    Method<&DB::ResetRequests>(c, "ResetRequests");
    Method<&DB::GetMonthlyIncome, Dates>(
        c, "GetMonthlyIncome",
        "aOption: TDBActBaseOption; aClientLifeDate: TDate; aSpouseLifeDate: TDate; aMonthlyValues: TPensionMonthlyValuesList");
    Method<&DB::GetLifetimeIncome>(c, "GetLifetimeIncome", "aOption: TDBActBaseOption");
    Method<&DB::GetClientIncomeThroughDate, Dates>(c, "GetClientIncomeThroughDate", "aOption: TDBActBaseOption; aLifeExpectDate: TDate");
    Method<&DB::ClearCustomization>(c, "ClearCustomization");
    Method<&DB::CalcAltOptions>(c, "CalcAltOptions");
    Method<&DB::AllowReRequest>(c, "AllowReRequest");
    Method<&DB::CalcFASSimple, Dates>(c, "CalcFASSimple", "aRetireDate: TDate; aAdjMonths: integer");
    Method<&DB::CalcFASExact, Dates>(c, "CalcFASExact", "aRetireDate: TDate; aAdjMonths: integer");
    c.DefineMethod(QStringLiteral("CalcNormalRetireOptions"), 1, TatTypeKind::tkNone, nullptr, &calcNormalRetireOptions, false, 0,
                   QStringLiteral("aRetireAgeOptions: TDBRetireAgeElgibilityOptions"))
        .SetVarArgs({0});
    c.DefineMethod(QStringLiteral("CalcEarlyRetireOptions"), 1, TatTypeKind::tkNone, nullptr, &calcEarlyRetireOptions, false, 0,
                   QStringLiteral("aRetireAgeOptions: TDBRetireAgeElgibilityOptions"))
        .SetVarArgs({0});
    Method<&DB::ClearRetireAgeCalcs>(c, "ClearRetireAgeCalcs");
    Method<&DB::GetOptionList>(c, "GetOptionList", "aStrs: TStrings; aOnlyVisible: boolean");

    PartProperty<&DB::CashActs>(c, "CashActs");
    Property<&DB::Loading>(c, "Loading");
    PartProperty<&DB::COLA>(c, "COLA");
    // A day count held as a whole number.
    mb::GetSet<DB>(
        c, "COLAStartDate", [](DB* a) { return static_cast<int>(a->COLAStartDate.serial()); },
        [](DB* a, int aValue) { a->COLAStartDate = DateTime(static_cast<double>(aValue)); });
    mb::Get<DB, Dates>(c, "DelayedStartDate", &delayedStartDate);
    Property<&DB::QualifyingYOS>(c, "QualifyingYOS");
    Property<&DB::QualifyingYOSThrough, nullptr, Dates>(c, "QualifyingYOSThrough");
    // The benefit formula's crediting is never entered by hand here.
    mb::Get<DB>(c, "ManualCrediting", [](DB*) { return false; });
    Property<&DB::ActiveCreditingMethod>(c, "ActiveCreditingMethod");
    Property<&DB::ScriptDelayedStartDate, &DB::ScriptDelayedStartDate, Dates>(c, "ScriptDelayedStartDate");
    Property<&DB::HasDivorceReduction>(c, "HasDivorceReduction");
    Property<&DB::DivorceReduceMethod, &DB::SetDivorceReduceMethod>(c, "DivorceReduceMethod");
    Property<&DB::DivorceReduceDollar, &DB::SetDivorceReduceDollar>(c, "DivorceReduceDollar");
    Property<&DB::DivorceReducePercent, &DB::SetDivorceReducePercent>(c, "DivorceReducePercent");
    Property<&DB::DivorcePercentYOS, &DB::SetDivorcePercentYOS>(c, "DivorcePercentYOS");
    PartProperty<&DB::DeferredRetire>(c, "DeferredRetire");
    Property<&DB::RetireCOLADescrip>(c, "RetireCOLADescrip");
    Property<&DB::Crediting>(c, "Crediting");
    PartProperty<&DB::ReductionPrompt>(c, "ReductionPrompt");
    Property<&DB::DBPlan>(c, "DBPlan");
    Property<&DB::FASDate, nullptr, Dates>(c, "FASDate");
    Property<&DB::BenefitStartDate, nullptr, Dates>(c, "BenefitStartDate");
    Property<&DB::BenefitStartAge>(c, "BenefitStartAge");
    Property<&DB::BenefitStartSpouseAge>(c, "BenefitStartSpouseAge");
    Property<&DB::BenefitStartYear>(c, "BenefitStartYear");
    Property<&DB::SeparationDate, nullptr, Dates>(c, "SeparationDate");
    Property<&DB::SeparationAge>(c, "SeparationAge");
    Property<&DB::SeparationSpouseAge>(c, "SeparationSpouseAge");
    Property<&DB::SeparationYear>(c, "SeparationYear");
    Property<&DB::IncomeStartDate, nullptr, Dates>(c, "IncomeStartDate");
    Property<&DB::SurvivorBenefitClientAge>(c, "SurvivorBenefitClientAge");
    Property<&DB::SurvivorBenefitSpouseAge>(c, "SurvivorBenefitSpouseAge");
    Property<&DB::SurvivorBenefitElectionDate, nullptr, Dates>(c, "SurvivorBenefitElectionDate");
    Property<&DB::RetirePenaltyAge>(c, "RetirePenaltyAge");
    Property<&DB::PrimaryOption>(c, "PrimaryOption");
    PartProperty<&DB::Options>(c, "Options");
    Property<&DB::ActiveOptionVisibleIdx, &DB::SetActiveOptionVisibleIdx>(c, "ActiveOptionVisibleIdx");
    Property<&DB::ActiveOptionIdx, &DB::SetActiveOptionIdx>(c, "ActiveOptionIdx");
    Property<&DB::ActiveOption, &DB::SetActiveOption>(c, "ActiveOption");
    Property<&DB::ActiveOptionID, &DB::SetActiveOptionID>(c, "ActiveOptionID");
    Property<&DB::ActiveOptionName, &DB::SetActiveOptionName>(c, "ActiveOptionName");
    PartProperty<&DB::SSIL>(c, "SSIL");
    Property<&DB::RetireAllowed>(c, "RetireAllowed");
    Property<&DB::CustomizedPrimaryOption>(c, "CustomizedPrimaryOption");
    Property<&DB::OptionsCustomized>(c, "OptionsCustomized");
    Property<&DB::SSOffsetValue, &DB::SetSSOffsetValue>(c, "SSOffsetValue");
    Property<&DB::SSOffsetAge, &DB::SSOffsetAge>(c, "SSOffsetAge");
    Property<&DB::PensionAdjAge, &DB::PensionAdjAge>(c, "PensionAdjAge");
    Property<&DB::PensionAdjValue, &DB::SetPensionAdjValue>(c, "PensionAdjValue");
    Property<&DB::CalcFAS>(c, "CalcFAS");
    Property<&DB::FAS, &DB::SetFAS>(c, "FAS");
    Property<&DB::FASCalc>(c, "FASCalc");
    Property<&DB::FASExact, &DB::SetFASExact>(c, "FASExact");
    Property<&DB::FASSimple, &DB::SetFASSimple>(c, "FASSimple");
    Property<&DB::FASManual, &DB::SetFASManual>(c, "FASManual");
    Property<&DB::MinMonthlyValue, &DB::MinMonthlyValue>(c, "MinMonthlyValue");
    Property<&DB::EarliestNormalRetireAge>(c, "EarliestNormalRetireAge");
    Property<&DB::EarliestNormalRetireDate, nullptr, Dates>(c, "EarliestNormalRetireDate");
    Property<&DB::HasCOLA>(c, "HasCOLA");
    Property<&DB::FASMethod, &DB::SetFASMethod>(c, "FASMethod").Kind = TatTypeKind::tkVariant;
    PartProperty<&DB::EarlyRetire>(c, "EarlyRetire");
    PartProperty<&DB::CashAct>(c, "CashAct");
    Property<&DB::AddCreditingYOS, &DB::SetAddCreditingYOS>(c, "AddCreditingYOS");
    Property<&DB::ScriptedAddCreditingYOS, &DB::ScriptedAddCreditingYOS>(c, "ScriptedAddCreditingYOS");
    Property<&DB::AddQualifyingYOS, &DB::SetAddQualifyingYOS>(c, "AddQualifyingYOS");
    Property<&DB::ScriptedAddQualifyingYOS, &DB::ScriptedAddQualifyingYOS>(c, "ScriptedAddQualifyingYOS");
    Property<&DB::AddFunds, &DB::SetAddFunds>(c, "AddFunds");
    Property<&DB::PrePenaltyValue, &DB::SetPrePenaltyValue>(c, "PrePenaltyValue");
    Property<&DB::AverageCrediting>(c, "AverageCrediting");
    Property<&DB::MaxPercentCreditingUsed, &DB::SetMaxPercentCreditingUsed>(c, "MaxPercentCreditingUsed");
    Property<&DB::CreditingValue, &DB::SetCreditingValue>(c, "CreditingValue");
    Property<&DB::FinalYearCrediting, &DB::SetFinalYearCrediting>(c, "FinalYearCrediting");
    Property<&DB::AnnualCrediting, &DB::SetAnnualCrediting>(c, "AnnualCrediting");
    Property<&DB::UseAnnualCrediting, &DB::SetUseAnnualCrediting>(c, "UseAnnualCrediting");
    Property<&DB::AlwaysConsiderSpouseAlive, &DB::AlwaysConsiderSpouseAlive>(c, "AlwaysConsiderSpouseAlive");
    Property<&DB::HasCreditingNote>(c, "HasCreditingNote");
    Property<&DB::CreditingNote, &DB::CreditingNote>(c, "CreditingNote");
}

} // namespace qarn::engine::bindings
