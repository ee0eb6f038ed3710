// "RetireBaseClass": the base classes of the projection engine. The classes are defined first,
// in the library's order, so that members find the classes of their results; each part adds
// its members.
#include "engine/act_retire_months.h"
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/engine_script_libraries.h"
#include "engine/bindings/retire_base_class_parts.h"
#include "engine/cash_contrib_deposit_inc.h"
#include "engine/cash_value_account.h"
#include "engine/contrib_change_event.h"
#include "engine/custom_contrib_config.h"
#include "engine/dates_and_ages_items.h"
#include "engine/i_cash_act_contrib.h"
#include "engine/max_contrib_mgr.h"
#include "engine/person_income_history.h"
#include "engine/pre_retire_values.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"

namespace qarn::engine::bindings {

using namespace qarn::script;
using namespace qarn::script::bind;

void RegisterDatesAndAges(TatClass& item, TatClass& items)
{
    using I = TDatesAndAgesItem;
    using L = TDatesAndAgesItems;
    Property<&I::Date, nullptr, Dates>(item, "Date");
    Property<&I::Days>(item, "Days");
    Property<&I::LeapYear>(item, "LeapYear");
    Property<&I::Age>(item, "Age");

    Constructor<L>(items);
    DestroyMethod(items);
    Method<&L::Assign>(items, "Assign", "aItem: TDatesAndAgesItems");
    Method<&L::Update>(items, "Update");
    // The one TDateTime of the library: a date value to scripts.
    Property<&L::StartDate, &L::SetStartDate>(items, "StartDate");
    Property<&L::StartAge, &L::SetStartAge>(items, "StartAge");
    Property<&L::Count, &L::SetCount>(items, "Count");
}

namespace {
// The list's new item stays the list's.
void raiseItemsAdd(TatVirtualMachine& vm)
{
    auto* list = static_cast<TDateDaysRaiseItems*>(vm.CurrentObject());
    TDateDaysRaiseItem& item = list->Add(DateTime(vm.GetInputArg(0).toDouble()), static_cast<int>(vm.GetInputArg(1).toInt()),
                                         vm.GetInputArg(2).toBool());
    vm.ReturnOutputArg(vm.Scripter().ObjectValue(&item));
}
} // namespace

void RegisterDateDaysRaise(TatClass& item, TatClass& items)
{
    using I = TDateDaysRaiseItem;
    Constructor<I, DateTime, int, bool>(item, "aDate: TDateTime; aDays: integer; aDoRaise: boolean");
    Property<&I::Month>(item, "Month");
    Property<&I::LeapYear>(item, "LeapYear");
    Property<&I::Date, &I::SetDate, Dates>(item, "Date");
    Property<&I::Days, &I::Days>(item, "Days");
    Property<&I::DoRaise, &I::DoRaise>(item, "DoRaise");
    items.DefineMethod(QStringLiteral("Add"), 3, TatTypeKind::tkClass, &item, &raiseItemsAdd, false, 0,
                       QStringLiteral("aDate: TDateTime; aDays: integer; aDoRaise: boolean"));
}

void TatRetireBaseClassLibrary::Init()
{
    TatPascalScripter& s = Scripter();
    TRetireBaseContribClasses k{};
    k.addSavingsMsg = &s.DefineClass(QStringLiteral("TRetireAddSavingsMsg"));
    k.depositInc = &s.DefineClass<TCashContribDepositInc>(QStringLiteral("TCashContribDepositInc"));
    k.distStartPrompt = &s.DefineClass(QStringLiteral("TDistStartMethodPrompt"));
    TatClass& raiseItem = s.DefineClass<TDateDaysRaiseItem>(QStringLiteral("TDateDaysRaiseItem"));
    TatClass& raiseItems = s.DefineClass<TDateDaysRaiseItems>(QStringLiteral("TDateDaysRaiseItems"));
    TatClass& datesItem = s.DefineClass<TDatesAndAgesItem>(QStringLiteral("TDatesAndAgesItem"));
    TatClass& datesItems = s.DefineClass<TDatesAndAgesItems>(QStringLiteral("TDatesAndAgesItems"));
    k.cashActContribs = &s.DefineClass<TICashActContribs>(QStringLiteral("TICashActContribs"));
    k.baseConfig = &s.DefineClass(QStringLiteral("TBaseContribConfig"));
    k.events = &s.DefineClass<TContribChangeEvents>(QStringLiteral("TContribChangeEvents"));
    k.customConfig = &s.DefineClass<TCustomContribConfig, TBaseContribConfig>(QStringLiteral("TCustomContribConfig"),
                                                                              QStringLiteral("TBaseContribConfig"));
    k.maxContribMgr = &s.DefineClass<TMaxContribMgr>(QStringLiteral("TMaxContribMgr"));
    k.calcContribution = &s.DefineClass(QStringLiteral("TCalcContributionValue"));
    TatClass& updated = s.DefineClass<TRetireUpdatedBalance>(QStringLiteral("TRetireUpdatedBalance"));
    TatClass& updatedList = s.DefineClass<TRetireUpdatedBalances>(QStringLiteral("TRetireUpdatedBalances"));
    TatClass& month = s.DefineClass<TActRetireMonth>(QStringLiteral("TActRetireMonth"));
    TatClass& months = s.DefineClass<TActRetireMonths>(QStringLiteral("TActRetireMonths"));
    TatClass& balance = s.DefineClass<TPreRetireBalance>(QStringLiteral("TPreRetireBalance"));
    TatClass& balances = s.DefineClass<TPreRetireBalances>(QStringLiteral("TPreRetireBalances"));
    TatClass& preRetire = s.DefineClass<TPreRetireValues>(QStringLiteral("TPreRetireValues"));
    TatClass& taxCalc = s.DefineClass<TRetireTaxCalcClass>(QStringLiteral("TRetireTaxCalcClass"));
    TatClass& mgr = s.DefineClass<TRetireActMgr>(QStringLiteral("TRetireActMgr"));
    TatClass& act = s.DefineClass<TRetireAccount>(QStringLiteral("TRetireAccount"));
    k.event = &s.DefineClass<TContribChangeEvent>(QStringLiteral("TContribChangeEvent"));
    TatClass& cash = s.DefineClass<TCashValueAccount, TRetireAccount>(QStringLiteral("TCashValueAccount"),
                                                                      QStringLiteral("TRetireAccount"));
    TatClass& history = s.DefineClass<TPersonIncomeHistory>(QStringLiteral("TPersonIncomeHistory"));
    TatClass& person = s.DefineClass<TRetirePersonBase>(QStringLiteral("TRetirePersonBase"));

    RegisterContribs(k);
    RegisterDateDaysRaise(raiseItem, raiseItems);
    RegisterDatesAndAges(datesItem, datesItems);
    RegisterUpdatedBalances(updated, updatedList);
    RegisterRetireMonths(month, months);
    RegisterPreRetireBalances(balance, balances, preRetire);
    RegisterTaxCalcClass(taxCalc);
    RegisterActMgr(mgr);
    RegisterRetireAccount(act);
    RegisterContribEvent(*k.event);
    RegisterCashValueAccount(cash);
    RegisterIncomeHistory(history);
    RegisterPersonBase(person);
    RegisterBaseClassGlobals(s.LibraryClass(LibraryName()));
}

} // namespace qarn::engine::bindings
