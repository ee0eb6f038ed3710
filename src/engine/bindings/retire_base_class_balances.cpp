// "RetireBaseClass", balances: an account's months in retirement and its values before it.
#include "engine/act_retire_months.h"
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/retire_base_class_parts.h"
#include "engine/pre_retire_values.h"
#include "engine/retire_act_mgr.h"

namespace qarn::engine::bindings {

using namespace qarn::script;
using namespace qarn::script::bind;

namespace {

using Mo = TActRetireMonth;
using Ms = TActRetireMonths;
using B = TPreRetireBalance;
using Bs = TPreRetireBalances;
using PV = TPreRetireValues;

// Set indexes keep their lowest byte, as the model's one-byte set does.
Money distsExcept(const Mo& m, int aTypes)
{
    return m.DistsExcept(TRetireAccountRequestTypes::FromBits(static_cast<std::uint64_t>(aTypes) & 0xffu));
}

void monthDistsExcept(TatVirtualMachine& vm)
{
    auto* m = static_cast<Mo*>(vm.CurrentObject());
    vm.ReturnOutputArg(Value(distsExcept(*m, static_cast<int>(vm.GetArrayIndex(0).toInt()))));
}

// A month the script made joins the list, which owns it from then on.
void monthsAdd(TatVirtualMachine& vm)
{
    TatPascalScripter& s = vm.Scripter();
    const Value& arg = vm.GetInputArg(0);
    Mo* item = s.ObjectArg<Mo>(arg);
    if (!item)
        throw EScriptRuntime(QStringLiteral("An object is expected, nil given"));
    if (!s.IsScriptOwned(arg))
        throw EScriptRuntime(QStringLiteral("The item belongs to another list and cannot be added"));
    s.Disown(arg);
    vm.ReturnOutputArg(Value(std::int64_t(static_cast<Ms*>(vm.CurrentObject())->Add(std::unique_ptr<Mo>(item)))));
}

void balancesLast(TatVirtualMachine& vm)
{
    auto* list = static_cast<Bs*>(vm.CurrentObject());
    if (list->Count() == 0)
        throw EScriptRuntime(QStringLiteral("List index out of bounds (-1)"));
    vm.ReturnOutputArg(vm.Scripter().ObjectValue(list->Last()));
}

void balancesItems(TatVirtualMachine& vm)
{
    auto* list = static_cast<Bs*>(vm.CurrentObject());
    const auto i = vm.GetArrayIndex(0).toInt();
    if (i < 0 || i >= list->Count())
        throw EScriptRuntime(QStringLiteral("List index out of bounds (%1)").arg(i));
    vm.ReturnOutputArg(vm.Scripter().ObjectValue(&list->Items(static_cast<int>(i))));
}

// Indexes: an amount, the month's position, the request types left out. The model answers from
// the position and the types alone; the amount is taken for the call's shape and not used.
void monthsEstMaxDist(TatVirtualMachine& vm)
{
    auto* list = static_cast<Ms*>(vm.CurrentObject());
    (void)vm.GetArrayIndex(0).toCurrency();
    const auto i = vm.GetArrayIndex(1).toInt();
    const auto types = TRetireAccountRequestTypes::FromBits(static_cast<std::uint64_t>(vm.GetArrayIndex(2).toInt()) & 0xffu);
    const int index = i < 0 || i >= list->Count() ? -1 : static_cast<int>(i);
    vm.ReturnOutputArg(Value(list->EstMaxDist(index, types)));
}

void monthsItems(TatVirtualMachine& vm)
{
    auto* list = static_cast<Ms*>(vm.CurrentObject());
    vm.ReturnOutputArg(vm.Scripter().ObjectValue(&list->Items(static_cast<int>(vm.GetArrayIndex(0).toInt()))));
}

void balancesAdd(TatVirtualMachine& vm)
{
    auto* list = static_cast<Bs*>(vm.CurrentObject());
    TPreRetireBalance& b = list->Add(DateTime(vm.GetInputArg(0).toDouble()), vm.GetInputArg(1).toCurrency());
    vm.ReturnOutputArg(vm.Scripter().ObjectValue(&b));
}

void updatedBalancesAdd(TatVirtualMachine& vm)
{
    auto* list = static_cast<TRetireUpdatedBalances*>(vm.CurrentObject());
    TRetireUpdatedBalance& item = list->Add(DateTime(vm.GetInputArg(0).toDouble()), vm.GetInputArg(1).toCurrency());
    vm.ReturnOutputArg(vm.Scripter().ObjectValue(&item));
}

} // namespace

void RegisterUpdatedBalances(TatClass& item, TatClass& items)
{
    using U = TRetireUpdatedBalance;
    Constructor<U, TDate, Money>(item, "aDate: TDate; aBalance: currency");
    Property<&U::Date, nullptr, Dates>(item, "Date");
    Property<&U::Balance>(item, "Balance");
    items.DefineMethod(QStringLiteral("Add"), 2, TatTypeKind::tkClass, &item, &updatedBalancesAdd, false, 0,
                       QStringLiteral("aDate: TDate; aBalance: currency"));
}

void RegisterRetireMonths(TatClass& month, TatClass& months)
{
    Constructor<Mo, Ms*, TDate, double, Money, Money, double>(
        month, "aOwner: TActRetireMonths; aDate: TDate; aAge: double; aBalance: currency; aInterest: currency; aMonthlyRate: double");
    Method<&Mo::Assign>(month, "Assign", "aItem: TActRetireMonth");
    Method<&Mo::IncDist>(month, "IncDist2",
                         "aRequestType: TRetireAccountRequestType; aValue: currency; aAdjustBalance: boolean; aExcludeRequired: boolean");
    Method<&Mo::SetDistNoBalanceAdj>(month, "SetDistNoBalanceAdj", "aRequestType: TRetireAccountRequestType; aValue: currency");
    Method<&Mo::SetBalance>(month, "SetBalance", "aValue: currency");
    Method<&Mo::DepositFunds>(month, "DepositFunds", "aDepositType: TReitreActDepositType; aValue: currency");
    Method<&Mo::ChangeBalance>(month, "ChangeBalance", "aChange: currency");
    Method<&Mo::AssessFee>(month, "AssessFee", "aPercent: double");
    Property<&Mo::Date, nullptr, Dates>(month, "Date");
    Property<&Mo::DateInt>(month, "DateInt");
    Property<&Mo::LeapYear>(month, "LeapYear");
    Property<&Mo::Year>(month, "Year");
    Property<&Mo::Month>(month, "Month");
    Property<&Mo::Days>(month, "Days");
    Property<&Mo::Age>(month, "Age");
    Property<&Mo::MonthlyRate>(month, "MonthlyRate");
    Property<&Mo::HasMonthlyRate>(month, "HasMonthlyRate");
    Property<&Mo::MonthlyRateInverse>(month, "MonthlyRateInverse");
    Property<&Mo::Balance>(month, "Balance");
    Property<&Mo::TotalDist>(month, "TotalDist");
    Property<&Mo::Interest>(month, "Interest");
    Property<&Mo::Fee>(month, "Fee");
    Property<&Mo::TotalDeposits>(month, "TotalDeposits");
    Property<&Mo::PercentTaxable, &Mo::SetPercentTaxable>(month, "PercentTaxable");
    Property<static_cast<Money (Mo::*)(TRetireAccountRequestType) const>(&Mo::Dist)>(month, "Dist");
    month.DefineProp(QStringLiteral("DistsExcept"), TatTypeKind::tkVariant, &monthDistsExcept, nullptr, nullptr, false, 1);
    Property<&Mo::Deposit>(month, "Deposit");

    DestroyMethod(months);
    Method<&Ms::Clear>(months, "Clear");
    Method<&Ms::IndexOfDate, Dates>(months, "IndexOfDate", "aDate: TDate");
    months.DefineMethod(QStringLiteral("Add"), 1, TatTypeKind::tkInteger, nullptr, &monthsAdd, false, 0,
                        QStringLiteral("AItem: TActRetireMonth"));
    Method<&Ms::ItemByDate, Dates>(months, "ItemByDate", "aDate: TDate");
    Method<&Ms::TotalDistsForYear>(months, "TotalDistsForYear", "aYear: word");
    Method<&Ms::TotalDepForYear>(months, "TotalDepForYear", "aYear: word");
    Method<&Ms::AvgDepForYear>(months, "AvgDepForYear", "aYear: word");
    Method<&Ms::YTDWithdrawals>(months, "YTDWithdrawals", "aYear: word");
    Method<&Ms::EOYBalance>(months, "EOYBalance", "aYear: word");
    Method<&Ms::GetMaximumWithdrawal>(months, "GetMaximumWithdrawal", "aIndex: integer");
    Method<&Ms::ChangeBalance, Dates>(months, "ChangeBalance", "aDate: TDate; aExcludeRequired: boolean; aValue: currency");
    Method<&Ms::ChangeBalanceByIdx>(months, "ChangeBalanceByIdx", "aStartIdx: integer; aExcludeRequired: boolean; aValue: currency");
    Method<&Ms::DepositFundsByDate, Dates>(
        months, "DepositFundsByDate", "aDate: TDate; aExcludeRequired: boolean; aDepositType: TReitreActDepositType; aDeposit: currency");
    Method<&Ms::ClearBalances, Dates>(months, "ClearBalances", "aDate: TDate");
    Method<&Ms::DateInRange, Dates>(months, "DateInRange", "aDate: TDate");
    Method<&Ms::Assign>(months, "Assign", "aValues: TActRetireMonths");
    Method<&Ms::UpdateTotals>(months, "UpdateTotals");
    Method<&Ms::AnnualizeValues>(months, "AnnualizeValues", "aAnnualValues: TActRetireMonths");
    Method<&Ms::DepositedToAct, Dates>(months, "DepositedToAct", "aTimePeriodType: TRetireMoneyType; aDate: TDate");
    Property<&Ms::TotalsUpdated>(months, "TotalsUpdated");
    Property<&Ms::Count>(months, "Count");
    Property<&Ms::FirstDistDate, nullptr, Dates>(months, "FirstDistDate");
    Property<&Ms::DistEndDate, nullptr, Dates>(months, "DistEndDate");
    Property<&Ms::TotalDist>(months, "TotalDist");
    Property<&Ms::HasBalance>(months, "HasBalance");
    Property<&Ms::BalanceStartDate, nullptr, Dates>(months, "BalanceStartDate");
    Property<&Ms::BalanceEndDate, nullptr, Dates>(months, "BalanceEndDate");
    Property<&Ms::InitialBalance>(months, "InitialBalance");
    Property<&Ms::UsesFixedDistROR, &Ms::UsesFixedDistROR>(months, "UsesFixedDistROR");
    Default(months, months.DefineProp(QStringLiteral("Items"), TatTypeKind::tkClass, &monthsItems, nullptr, &month, false, 1));
    months.DefineProp(QStringLiteral("EstMaxDist"), TatTypeKind::tkVariant, &monthsEstMaxDist, nullptr, nullptr, false, 3);
    Property<&Ms::BalanceForDate, nullptr, Dates>(months, "BalanceForDate");
}

void RegisterPreRetireBalances(TatClass& balance, TatClass& balances, TatClass& values)
{
    Constructor<B, TDate, double, Money, Money, Money, Money, Money, Money, Money, Money, Money, Money, Money>(
        balance, "aDate: TDate; aROR: double; aEEContrib: currency; aEEInterest: currency; aEEBalance: currency; "
                 "aERContrib: currency; aERInterest: currency; aERBalance: currency; aLoanPayment: currency; "
                 "aInterest: currency; aBalance: currency; aFee: currency; aRMD: currency");
    Method<&B::AddValues>(balance, "AddValues", "aItem: TPreRetireBalance; aAddBalances: boolean");
    Method<&B::AssignDateValues>(balance, "AssignDateValues", "aItem: TPreRetireBalance");
    Property<&B::Date, &B::SetDate, Dates>(balance, "Date");
    Property<&B::ROR, &B::SetROR>(balance, "ROR");
    Property<&B::EEContrib>(balance, "EEContrib");
    Property<&B::EEInterest>(balance, "EEInterest");
    Property<&B::EEBalance>(balance, "EEBalance");
    Property<&B::ERContrib>(balance, "ERContrib");
    Property<&B::ERInterest>(balance, "ERInterest");
    Property<&B::ERBalance>(balance, "ERBalance");
    Property<&B::LoanPayment>(balance, "LoanPayment");
    Property<&B::Interest>(balance, "Interest");
    Property<&B::Balance>(balance, "Balance");
    Property<&B::TotalBalance>(balance, "TotalBalance");
    Property<&B::TotalContrib>(balance, "TotalContrib");
    Property<&B::Month>(balance, "Month");
    Property<&B::Year>(balance, "Year");
    Property<&B::Fee>(balance, "Fee");
    Property<&B::RMD>(balance, "RMD");

    balances.DefineMethod(QStringLiteral("Add"), 2, TatTypeKind::tkClass, &balance, &balancesAdd, false, 0,
                          QStringLiteral("aDate: TDate; aBalance: currency"));
    Method<&Bs::ContribsForYear>(balances, "ContribsForYear", "aYear: word");
    Method<&Bs::IndexOfDate, Dates>(balances, "IndexOfDate", "aDate: TDate");
    Method<&Bs::AddAllValues>(balances, "AddAllValues", "aPreRetireValues: TPreRetireBalances");
    Method<&Bs::EEContribForYear>(balances, "EEContribForYear", "aYear: word");
    balances.DefineMethod(QStringLiteral("Last"), 0, TatTypeKind::tkClass, &balance, &balancesLast);
    Method<&Bs::Count>(balances, "Count");
    Property<&Bs::BalanceForDate, nullptr, Dates>(balances, "BalanceForDate");
    Property<&Bs::EOYBalance>(balances, "EOYBalance");
    Default(balances, balances.DefineProp(QStringLiteral("Items"), TatTypeKind::tkClass, &balancesItems, nullptr, &balance, false, 1));

    Constructor<PV, TRetireActMgr*>(values, "aActMgr: TRetireActMgr");
    DestroyMethod(values);
    Method<&PV::Clear>(values, "Clear");
    Method<&PV::UpdateAnnualizedList>(values, "UpdateAnnualizedList", "aPayPerYear: integer");
    PartProperty<static_cast<Bs& (PV::*)()>(&PV::ItemizedValues)>(values, "ItemizedValues");
    PartProperty<static_cast<Bs& (PV::*)()>(&PV::AnnualValues)>(values, "AnnualValues");
    Property<&PV::HasLoanPayment>(values, "HasLoanPayment");
    Property<&PV::HasTotalContrib>(values, "HasTotalContrib");
    Property<&PV::RetireBalance>(values, "RetireBalance");
    Property<&PV::HasRMD>(values, "HasRMD");
    Property<&PV::HasContrib, &PV::HasContrib>(values, "HasContrib");
    Property<&PV::ContribHeader, &PV::ContribHeader>(values, "ContribHeader");
    Property<&PV::ContribGroupItemizedHeader, &PV::ContribGroupItemizedHeader>(values, "ContribGroupItemizedHeader");
    Property<&PV::ContribGroupAnnualHeader, &PV::ContribGroupAnnualHeader>(values, "ContribGroupAnnualHeader");
    Property<&PV::ShowBalanceAccum, &PV::ShowBalanceAccum>(values, "ShowBalanceAccum");
    Property<&PV::ShowContribBalance, &PV::ShowContribBalance>(values, "ShowContribBalance");
    Property<&PV::HasEEContrib, &PV::SetHasEEContrib>(values, "HasEEContrib");
    Property<&PV::HasEEBalance, &PV::HasEEBalance>(values, "HasEEBalance");
    Property<&PV::HasERContrib, &PV::SetHasERContrib>(values, "HasERContrib");
    Property<&PV::HasERBalance, &PV::HasERBalance>(values, "HasERBalance");
    Property<&PV::ERContribHeader, &PV::ERContribHeader>(values, "ERContribHeader");
    Property<&PV::ERBalanceHeader, &PV::ERBalanceHeader>(values, "ERBalanceHeader");
    Property<&PV::BalanceGroupHeader, &PV::BalanceGroupHeader>(values, "BalanceGroupHeader");
    Property<&PV::BalanceHeader, &PV::BalanceHeader>(values, "BalanceHeader");
    Property<&PV::Tag, &PV::Tag>(values, "Tag");
}

} // namespace qarn::engine::bindings
