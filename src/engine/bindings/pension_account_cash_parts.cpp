// "PensionAccountClass", the balances a defined-benefit plan carries: the cash account with its
// scripted pay dates and fixed income, and the list of a DB account's cash accounts.
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/pension_account_parts.h"
#include "engine/pension/db_account.h"

namespace qarn::engine::bindings {

using namespace qarn::script;
using namespace qarn::script::bind;

namespace {

using BaseCash = TDBBaseCashAccount;
using Cash = TDBCashAccount;
using Ev = TCashActScriptEvent;
using Evs = TCashActScriptevents;
using Chg = TDBCashActFixedIncomeChange;
using Chgs = TDBCashActFixedIncomeChanges;
using Fixed = TDBCashActFixedIncome;
using Cashes = TDBCashAccounts;

void cashItemsGet(TatVirtualMachine& vm)
{
    auto* list = static_cast<Cashes*>(vm.CurrentObject());
    const auto i = vm.GetArrayIndex(0).toInt();
    if (i < 0 || i >= list->Count())
        throw EScriptRuntime(QStringLiteral("List index out of bounds (%1)").arg(i));
    vm.ReturnOutputArg(vm.Scripter().ObjectValue(static_cast<TRetireAccount*>(&list->Items(static_cast<int>(i)))));
}

// Assigning an item copies the account given into the one at that place.
void cashItemsSet(TatVirtualMachine& vm)
{
    auto* list = static_cast<Cashes*>(vm.CurrentObject());
    const auto i = vm.GetArrayIndex(0).toInt();
    if (i < 0 || i >= list->Count())
        throw EScriptRuntime(QStringLiteral("List index out of bounds (%1)").arg(i));
    TRetireAccount* from = vm.Scripter().ObjectArg<TRetireAccount>(vm.GetInputArg(0));
    if (!from)
        throw EScriptRuntime(QStringLiteral("An object is expected, nil given"));
    list->Items(static_cast<int>(i)).Assign(*from);
}

Chg& addDateChange(Chgs& c, TDate aDate, Money aIncome) { return c.AddDateChange(aDate, aIncome); }
Chg& addAgeChange(Chgs& c, double aAge, Money aIncome) { return c.AddAgeChange(aAge, aIncome); }
Chg& addYearsChange(Chgs& c, double aYears, Money aIncome) { return c.AddYearsInRetireChange(aYears, aIncome); }

// A change the list made, handed out as the list's own.
template <Chg& (*Add)(Chgs&, TDate, Money)> void addChangeByDate(TatVirtualMachine& vm)
{
    auto* c = static_cast<Chgs*>(vm.CurrentObject());
    vm.ReturnOutputArg(vm.Scripter().ObjectValue(&Add(*c, TDate(DateTime(vm.GetInputArg(0).toDouble())), vm.GetInputArg(1).toCurrency())));
}

template <Chg& (*Add)(Chgs&, double, Money)> void addChangeByNumber(TatVirtualMachine& vm)
{
    auto* c = static_cast<Chgs*>(vm.CurrentObject());
    vm.ReturnOutputArg(vm.Scripter().ObjectValue(&Add(*c, vm.GetInputArg(0).toDouble(), vm.GetInputArg(1).toCurrency())));
}

} // namespace

void RegisterDBBaseCashAccount(TatClass& c, TatClass& db)
{
    c.DefineMethod(
        QStringLiteral("RetireAccountType"), 0, TatTypeKind::tkVariant, nullptr,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(std::int64_t(static_cast<int>(TRetireAccountType::ratRolloverTSP)))); }, true);
    c.DefineMethod(QStringLiteral("Assign"), 1, TatTypeKind::tkNone, nullptr, &AssignAccountFrom<BaseCash>, false, 0,
                   QStringLiteral("aSource: TPersistent"));
    c.DefineProp(
        QStringLiteral("DBAct"), TatTypeKind::tkClass,
        [](TatVirtualMachine& vm) {
            vm.ReturnOutputArg(AnyObjectValue(vm.Scripter(), static_cast<BaseCash*>(vm.CurrentObject())->DBAct()));
        },
        [](TatVirtualMachine& vm) {
            // The DB account a cash account belongs to is fixed when it is made.
            throw EScriptRuntime(QStringLiteral("The DB account of a cash account cannot be changed"));
        },
        &db);
    Property<&BaseCash::RetireBalance, &BaseCash::SetRetireBalance>(c, "RetireBalance");
    Property<&BaseCash::UseForRetireIncome, &BaseCash::SetUseForRetireIncome>(c, "UseForRetireIncome");
}

void RegisterCashActScriptEvents(TatClass& ev, TatClass& evs)
{
    Constructor<Ev, TCashActScriptFreq, double>(ev, "aFreq: TCashActScriptFreq; aValue: double");
    Property<&Ev::Freq, &Ev::Freq>(ev, "Freq");
    Property<&Ev::Value, &Ev::Value>(ev, "Value");

    Method<&Evs::Clear>(evs, "Clear");
    // The list's own event (an equal one already there, or the new one).
    evs.DefineMethod(
        QStringLiteral("Add"), 2, TatTypeKind::tkClass, &ev,
        [](TatVirtualMachine& vm) {
            auto* l = static_cast<Evs*>(vm.CurrentObject());
            Ev& e = l->Add(static_cast<TCashActScriptFreq>(vm.GetInputArg(0).toInt()), vm.GetInputArg(1).toDouble());
            vm.ReturnOutputArg(vm.Scripter().ObjectValue(&e));
        },
        false, 0, QStringLiteral("aFreq: TCashActScriptFreq; aValue: double"));
    Method<&Evs::Assign>(evs, "Assign", "aEvents: TCashActScriptevents");
    Property<&Evs::HasEventType>(evs, "HasEventType");
}

void RegisterCashActFixedIncome(TatClass& chg, TatClass& chgs, TatClass& fixed)
{
    Property<&Chg::ChangeType, &Chg::ChangeType>(chg, "ChangeType");
    Property<&Chg::ChangeValue, &Chg::ChangeValue>(chg, "ChangeValue");
    Property<&Chg::Income, &Chg::Income>(chg, "Income");

    Method<&Chgs::Assign>(chgs, "Assign", "aItems: TDBCashActFixedIncomeChanges");
    chgs.DefineMethod(QStringLiteral("AddDateChange"), 2, TatTypeKind::tkClass, &chg, &addChangeByDate<&addDateChange>, false, 0,
                      QStringLiteral("aDate: TDate; aNewIncome: currency"));
    chgs.DefineMethod(QStringLiteral("AddAgeChange"), 2, TatTypeKind::tkClass, &chg, &addChangeByNumber<&addAgeChange>, false, 0,
                      QStringLiteral("aAge: double; aNewIncome: currency"));
    chgs.DefineMethod(QStringLiteral("AddYearsInRetireChange"), 2, TatTypeKind::tkClass, &chg, &addChangeByNumber<&addYearsChange>, false,
                      0, QStringLiteral("aYearsInRetire: double; aNewIncome: currency"));

    Constructor<Fixed>(fixed);
    DestroyMethod(fixed);
    Method<&Fixed::Assign>(fixed, "Assign", "aItem: TDBCashActFixedIncome");
    Property<&Fixed::IsFixedIncome, &Fixed::IsFixedIncome>(fixed, "IsFixedIncome");
    Property<&Fixed::StartDate, &Fixed::StartDate, Dates>(fixed, "StartDate");
    Property<&Fixed::EndDate, &Fixed::EndDate, Dates>(fixed, "EndDate");
    Property<&Fixed::Income, &Fixed::Income>(fixed, "Income");
    fixed.DefineProp(
        QStringLiteral("Changes"), TatTypeKind::tkClass,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(vm.Scripter().ObjectValue(&static_cast<Fixed*>(vm.CurrentObject())->Changes)); },
        nullptr, &chgs);
}

void RegisterDBCashAccount(TatClass& c, TatClass& evs, TatClass& fixed, TatClass& accum)
{
    DestroyMethod(c);
    Method<&Cash::Invalidate>(c, "Invalidate");
    Method<&Cash::AllowReRequest>(c, "AllowReRequest");
    Method<&Cash::Calculate>(c, "Calculate");
    c.DefineMethod(QStringLiteral("Assign"), 1, TatTypeKind::tkNone, nullptr, &AssignAccountFrom<Cash>, false, 0,
                   QStringLiteral("aSource: TPersistent"));
    c.DefineProp(QStringLiteral("ScriptEvents"), TatTypeKind::tkClass, &partGet<&Cash::ScriptEvents>, nullptr, &evs);
    Property<&Cash::RequiresAge, &Cash::RequiresAge>(c, "RequiresAge");
    Property<&Cash::RequiresYOS, &Cash::RequiresYOS>(c, "RequiresYOS");
    Property<&Cash::InterestCredit, &Cash::InterestCredit>(c, "InterestCredit");
    Property<&Cash::AllowPreRetireWithdrawal, &Cash::AllowPreRetireWithdrawal>(c, "AllowPreRetireWithdrawal");
    Property<&Cash::AllowRetireWithdrawal, &Cash::AllowRetireWithdrawal>(c, "AllowRetireWithdrawal");
    // Read as the account answers it (the plan's while the account follows the plan), written as its own.
    Property<&Cash::IncludeCashActBalanceInFootnote, &Cash::OwnFootnote>(c, "IncludeCashActBalanceInFootnote");
    Property<&Cash::UseDBPlanDef, &Cash::UseDBPlanDef>(c, "UseDBPlanDef");
    Property<&Cash::ActActive, &Cash::ActActive>(c, "ActActive");
    Property<&Cash::Name, &Cash::OwnName>(c, "Name");
    Property<&Cash::CustomPayoutROR, &Cash::SetCustomPayoutROR>(c, "CustomPayoutROR");
    Property<&Cash::ReduceBalanceWithDist, &Cash::ReduceBalanceWithDist>(c, "ReduceBalanceWithDist");
    Property<&Cash::NormalPayoutStartDate, &Cash::NormalPayoutStartDate, Dates>(c, "NormalPayoutStartDate");
    Property<&Cash::ActHasAccum, &Cash::ActHasAccum>(c, "ActHasAccum");
    Property<&Cash::AllowDist, &Cash::AllowDist>(c, "AllowDist");
    c.DefineProp(QStringLiteral("ContribLimits"), TatTypeKind::tkClass, &partGet<&Cash::ContribInfo>, nullptr,
                 &c.Scripter().DefineClass(QStringLiteral("TAnnualContribInfo")));
    c.DefineProp(QStringLiteral("Accum"), TatTypeKind::tkClass, &partGet<&Cash::Accum>, nullptr, &accum);
    c.DefineProp(QStringLiteral("FixedIncome"), TatTypeKind::tkClass, &partGet<&Cash::FixedIncome>, nullptr, &fixed);
    Property<&Cash::AssignPayoutOptions>(c, "AssignPayoutOptions");
    Property<&Cash::RetireEEBalance>(c, "RetireEEBalance");
    Property<&Cash::RetireERBalance>(c, "RetireERBalance");
    Property<&Cash::ScriptFreq, &Cash::ScriptFreq>(c, "ScriptFreq");
    Property<&Cash::ScriptFreqValue, &Cash::ScriptFreqValue>(c, "ScriptFreqValue");
}

void RegisterDBCashAccounts(TatClass& list, TatClass& cash)
{
    list.DefineMethod(
        QStringLiteral("Add"), 2, TatTypeKind::tkClass, &cash,
        [](TatVirtualMachine& vm) {
            auto* l = static_cast<Cashes*>(vm.CurrentObject());
            TDBCashAccount& a = l->Add(static_cast<int>(vm.GetInputArg(0).toInt()), vm.GetInputArg(1).toString());
            vm.ReturnOutputArg(vm.Scripter().ObjectValue(static_cast<TRetireAccount*>(&a)));
        },
        false, 0, QStringLiteral("aID: integer; aName: string"));
    list.DefineMethod(
        QStringLiteral("ByID"), 1, TatTypeKind::tkClass, &cash,
        [](TatVirtualMachine& vm) {
            auto* l = static_cast<Cashes*>(vm.CurrentObject());
            vm.ReturnOutputArg(AnyObjectValue(vm.Scripter(), l->ByID(static_cast<int>(vm.GetInputArg(0).toInt()))));
        },
        false, 0, QStringLiteral("aID: integer"));
    list.DefineMethod(
        QStringLiteral("ByName"), 1, TatTypeKind::tkClass, &cash,
        [](TatVirtualMachine& vm) {
            auto* l = static_cast<Cashes*>(vm.CurrentObject());
            vm.ReturnOutputArg(AnyObjectValue(vm.Scripter(), l->ByName(vm.GetInputArg(0).toString())));
        },
        false, 0, QStringLiteral("aName: string"));
    Method<&Cashes::Assign>(list, "Assign", "aItems: TDBCashAccounts");
    Default(list, list.DefineProp(QStringLiteral("Items"), TatTypeKind::tkClass, &cashItemsGet, &cashItemsSet, &cash, false, 1));
}

} // namespace qarn::engine::bindings
