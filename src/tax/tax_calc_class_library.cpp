// The TaxCalcClass script library as a declarative table: classes first (so members know their
// result classes), then each class's methods and properties in registration order, then the
// library's function and constants.
#include "tax/tax_calc_class_library.h"

#include "platform/script/script_binding.h"
#include "scripting/prompt_custom_define.h"
#include "scripting/prompt_custom_values.h"
#include "tax/tax_calc_class.h"
#include "tax/taxed_paycheck.h"

namespace qarn::tax {

using namespace qarn::script;
using namespace qarn::script::bind;

namespace {

// A member the model keeps by value, handed out as an object of its own.
template <auto G> void partGet(TatVirtualMachine& vm)
{
    using T = Fn<decltype(G)>;
    auto* obj = static_cast<typename T::Cls*>(vm.CurrentObject());
    vm.ReturnOutputArg(vm.Scripter().ObjectValue(&((obj->*G)())));
}

template <auto G, class V> TatProperty& PartProperty(TatClass& cls, const QString& name)
{
    return cls.DefineProp(name, TatTypeKind::tkClass, &partGet<G>, nullptr, cls.Scripter().ClassOfType(std::type_index(typeid(V))));
}

// The script members of a year's or status's script holder.
template <class T> void holderMembers(TatClass& cls)
{
    cls.DefineProp(
        "TMSScript", TatTypeKind::tkClass,
        [](TatVirtualMachine& vm) {
            vm.ReturnOutputArg(vm.Scripter().ObjectValue(static_cast<T*>(vm.CurrentObject())->TMSScriptObject()));
        },
        nullptr, cls.Scripter().ClassOfType(std::type_index(typeid(core::StringList))));
    cls.DefineProp(
        "HasScripting", TatTypeKind::tkVariant,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(static_cast<T*>(vm.CurrentObject())->HasScripting())); }, nullptr);
}

template <class T> void runningScript(TatClass& cls)
{
    cls.DefineProp(
        "RunningScript", TatTypeKind::tkVariant,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(static_cast<T*>(vm.CurrentObject())->RunningScript())); }, nullptr);
}

// Destroy frees an object the script made; the model's own objects are refused by the engine.
void destroyMethod(TatClass& cls)
{
    cls.DefineMethod("Destroy", 0, TatTypeKind::tkNone, nullptr, [](TatVirtualMachine& vm) {
        TatPascalScripter& s = vm.Scripter();
        s.FreeObject(s.ObjectValueOf(vm.CurrentObject(), vm.CurrentClass()));
    });
}

// An item the script made changes hands; one that belongs to a list stays there.
template <class List, class Item> void adoptingAdd(TatClass& cls, const QString& argText)
{
    cls.DefineMethod(
        "Add", 1, TatTypeKind::tkInteger, nullptr,
        [](TatVirtualMachine& vm) {
            const Value& arg = vm.GetInputArg(0);
            Item* item = vm.Scripter().ObjectArg<Item>(arg);
            if (!item)
                throw EScriptRuntime(QStringLiteral("An object is expected, nil given"));
            if (!vm.Scripter().IsScriptOwned(arg))
                throw EScriptRuntime(QStringLiteral("The item belongs to another list and cannot be added"));
            vm.Scripter().Disown(arg);
            vm.ReturnOutputArg(Value(std::int64_t(static_cast<List*>(vm.CurrentObject())->Add(item))));
        },
        false, 0, argText);
}

void statusGetTaxDue(TatVirtualMachine& vm)
{
    auto* status = static_cast<TTaxStatus*>(vm.CurrentObject());
    TatPascalScripter& s = vm.Scripter();
    auto* tiers = s.ObjectArg<TTaxedPaycheckTiers>(vm.GetInputArg(0));
    if (!tiers)
        throw EScriptRuntime(QStringLiteral("TTaxedPaycheckTiers expected, nil given"));
    auto* notes = s.ObjectArg<core::StringList>(vm.GetInputArg(5));
    const Money tax = status->GetTaxDue(*tiers, vm.GetInputArg(1).toBool(), vm.GetInputArg(2).toCurrency(),
                                        static_cast<int>(vm.GetInputArg(3).toInt()), static_cast<int>(vm.GetInputArg(4).toInt()), notes);
    vm.ReturnOutputArg(Value(tax));
}

void addObjectTo(TatVirtualMachine& vm, bool year)
{
    const QString name = vm.GetInputArg(0).toString();
    auto* taxes = vm.Scripter().ObjectArg<TTaxedPaycheck>(vm.GetInputArg(1));
    if (year)
        static_cast<TTaxYear*>(vm.CurrentObject())->AddObject(name, taxes);
    else
        static_cast<TTaxStatus*>(vm.CurrentObject())->AddObject(name, taxes);
}

TTaxTables* globalTaxTables() { return &TaxTables(); }

} // namespace

void TatTaxCalcClassLibrary::Init()
{
    auto& s = Scripter();
    using Tier = TTaxedPaycheckTier;
    using Tiers = TTaxedPaycheckTiers;
    using Paycheck = TTaxedPaycheck;

    // Classes of the prompt units that tax objects hand out.
    s.DefineClass<scripting::TCustomPromptDefMgr>("TCustomPromptDefMgr");
    s.DefineClass<scripting::TCustomPromptDatas>("TCustomPromptDatas");

    TatClass& tier = s.DefineClass<Tier>("TTaxedPaycheckTier");
    TatClass& tiers = s.DefineClass<Tiers>("TTaxedPaycheckTiers");
    TatClass& bracket = s.DefineClass<TTaxBracket>("TTaxBracket");
    TatClass& brackets = s.DefineClass<TTaxBrackets>("TTaxBrackets");
    TatClass& status = s.DefineClass<TTaxStatus>("TTaxStatus");
    TatClass& statuses = s.DefineClass<TTaxStatuses>("TTaxStatuses");
    TatClass& year = s.DefineClass<TTaxYear>("TTaxYear");
    TatClass& years = s.DefineClass<TTaxYears>("TTaxYears");
    TatClass& table = s.DefineClass<TTaxTable>("TTaxTable");
    TatClass& tables = s.DefineClass<TTaxTables>("TTaxTables");
    TatClass& taxes = s.DefineClass<Paycheck>("TTaxedPaycheck");

    Constructor<Tier, Tiers*>(tier, "aTiers: TTaxedPaycheckTiers");
    Property<&Tier::High>(tier, "High");
    Property<&Tier::Rate>(tier, "Rate");
    Property<&Tier::TotalTierTaxable>(tier, "TotalTierTaxable");
    Property<&Tier::PercentOfIncome>(tier, "PercentOfIncome");
    Property<&Tier::PercentOfTaxation>(tier, "PercentOfTaxation");
    Property<&Tier::Taxed>(tier, "Taxed");
    Property<&Tier::Taxes>(tier, "Taxes");

    Method<&Tiers::Assign>(tiers, "Assign", "aTiers: TTaxedPaycheckTiers");
    Method<static_cast<int (Tiers::*)(Money, double, Money, Money, Money)>(&Tiers::Add)>(
        tiers, "Add", "aHigh: currency; aRate: double; aTotalTierTaxable: currency; aTaxed: currency; aTaxes: currency");
    Method<&Tiers::Clear>(tiers, "Clear");
    Property<&Tiers::BracketIndex, &Tiers::BracketIndex>(tiers, "BracketIndex");
    Property<&Tiers::TaxBracket>(tiers, "TaxBracket");
    Property<&Tiers::TopIncomeBracket>(tiers, "TopIncomeBracket");
    Property<&Tiers::TotalIncome>(tiers, "TotalIncome");
    Property<&Tiers::TotalTaxation>(tiers, "TotalTaxation");

    Constructor<TTaxBracket, std::int32_t, Money, Money, Money, double, Money>(
        bracket, "aID: integer; aLow: currency; aHigh: currency; aSubtract: currency; aPercent: double; aAdd: currency");
    Property<&TTaxBracket::TaxBracketID>(bracket, "TaxBracketID");
    Property<&TTaxBracket::High>(bracket, "High");
    Property<&TTaxBracket::Subtract>(bracket, "Subtract");
    Property<&TTaxBracket::Percent>(bracket, "Percent");
    Property<&TTaxBracket::PercentUse>(bracket, "PercentUse");
    Property<&TTaxBracket::Add>(bracket, "Add");
    Property<&TTaxBracket::BracketTaxable>(bracket, "BracketTaxable");
    Property<&TTaxBracket::BracketTax>(bracket, "BracketTax");

    adoptingAdd<TTaxBrackets, TTaxBracket>(brackets, "AItem: TTaxBracket");
    Property<&TTaxBrackets::TaxBracketByID>(brackets, "TaxBracketByID");
    Property<&TTaxBrackets::HighCommaText>(brackets, "HighCommaText");

    Constructor<TTaxStatus, std::int32_t>(status, "aStatusID: integer");
    destroyMethod(status);
    status.DefineMethod("GetTaxDue", 6, TatTypeKind::tkVariant, nullptr, &statusGetTaxDue, false, 0,
                        "aBrackets: TTaxedPaycheckTiers; aIs1040: boolean; aIncome: currency; aAllow: integer; aAddAllow: integer; "
                        "aNotations: TStrings");
    status.DefineMethod(
        "AddObject", 2, TatTypeKind::tkNone, nullptr, [](TatVirtualMachine& vm) { addObjectTo(vm, false); }, false, 0,
        "aName: string; aObject: TObject");
    Property<&TTaxStatus::StatusID>(status, "StatusID");
    Property<&TTaxStatus::StatusName, &TTaxStatus::StatusName>(status, "StatusName");
    Property<&TTaxStatus::StatusAbbr, &TTaxStatus::StatusAbbr>(status, "StatusAbbr");
    Property<&TTaxStatus::Visible, &TTaxStatus::Visible>(status, "Visible");
    Property<&TTaxStatus::Deduction, &TTaxStatus::Deduction>(status, "Deduction");
    Property<&TTaxStatus::Allowance, &TTaxStatus::Allowance>(status, "Allowance");
    Property<&TTaxStatus::AddAllow, &TTaxStatus::AddAllow>(status, "AddAllow");
    holderMembers<TTaxStatus>(status);
    PartProperty<static_cast<TTaxBrackets& (TTaxStatus::*)()>(&TTaxStatus::TaxBrackets), TTaxBrackets>(status, "TaxBrackets");
    Property<&TTaxStatus::TaxableIncome>(status, "TaxableIncome");
    runningScript<TTaxStatus>(status);

    Constructor<TTaxStatuses, TTaxYear*>(statuses, "aTaxYear: TTaxYear");
    Method<static_cast<TTaxStatus* (TTaxStatuses::*)(std::int32_t)>(&TTaxStatuses::Add)>(statuses, "Add", "aID: integer");
    Method<&TTaxStatuses::FindStatusByName>(statuses, "FindStatusByName", "aName: string");
    Method<&TTaxStatuses::GetStatusList>(statuses, "GetStatusList", "aStrs: TStrings; aIncludeNonVisible: boolean = false");
    Method<&TTaxStatuses::GetStatusAbbrList>(statuses, "GetStatusAbbrList", "aStrs: TStrings; aIncludeNonVisible: boolean = false");
    Property<&TTaxStatuses::StatusByName>(statuses, "StatusByName");
    Property<&TTaxStatuses::StatusByAbbr>(statuses, "StatusByAbbr");
    Property<&TTaxStatuses::DefaultStatus>(statuses, "DefaultStatus");

    Constructor<TTaxYear, std::int32_t, QString>(year, "aTaxYearID: integer; aDescription: String");
    destroyMethod(year);
    year.DefineMethod(
        "AddObject", 2, TatTypeKind::tkNone, nullptr, [](TatVirtualMachine& vm) { addObjectTo(vm, true); }, false, 0,
        "aName: string; aObject: TObject");
    Property<&TTaxYear::TaxYearID>(year, "TaxYearID");
    Property<&TTaxYear::Description>(year, "Description");
    Property<&TTaxYear::AfterDeduction, &TTaxYear::AfterDeduction>(year, "AfterDeduction");
    Property<&TTaxYear::AfterCredit, &TTaxYear::AfterCredit>(year, "AfterCredit");
    Property<&TTaxYear::AddAllow, &TTaxYear::AddAllow>(year, "AddAllow");
    Property<&TTaxYear::StatusPrompt, &TTaxYear::SetStatusPrompt>(year, "StatusPrompt");
    Property<&TTaxYear::StatusHeader, &TTaxYear::SetStatusHeader>(year, "StatusHeader");
    Property<&TTaxYear::StatusAllowPrompt, &TTaxYear::SetStatusAllowPrompt>(year, "StatusAllowPrompt");
    Property<&TTaxYear::LastModified, &TTaxYear::LastModified>(year, "LastModified");
    Property<&TTaxYear::AllowPrompt, &TTaxYear::SetAllowPrompt>(year, "AllowPrompt");
    Property<&TTaxYear::AddAllowPrompt, &TTaxYear::SetAddAllowPrompt>(year, "AddAllowPrompt");
    holderMembers<TTaxYear>(year);
    Property<&TTaxYear::HasCalcs, &TTaxYear::HasCalcs>(year, "HasCalcs");
    Property<&TTaxYear::ShowStatusPrompt, &TTaxYear::ShowStatusPrompt>(year, "ShowStatusPrompt");
    Property<&TTaxYear::ShowAllowPrompt, &TTaxYear::ShowAllowPrompt>(year, "ShowAllowPrompt");
    Property<&TTaxYear::CustomPromptsActive, &TTaxYear::CustomPromptsActive>(year, "CustomPromptsActive");
    Property<&TTaxYear::CustomPrompts>(year, "CustomPrompts");
    PartProperty<static_cast<TTaxStatuses& (TTaxYear::*)()>(&TTaxYear::Statuses), TTaxStatuses>(year, "Statuses");
    runningScript<TTaxYear>(year);

    Constructor<TTaxYears, TTaxTable*>(years, "aTaxTable: TTaxTable");
    adoptingAdd<TTaxYears, TTaxYear>(years, "AItem: TTaxYear");
    Method<&TTaxYears::SortByYear>(years, "SortByYear");
    Property<&TTaxYears::YearByID>(years, "YearByID");
    Property<&TTaxYears::DefaultYearIdx, &TTaxYears::SetDefaultYearIdx>(years, "DefaultYearIdx");
    Property<&TTaxYears::DefaultYear, &TTaxYears::SetDefaultYear>(years, "DefaultYear");
    Property<&TTaxYears::DefaultYearID, &TTaxYears::SetDefaultYearID>(years, "DefaultYearID");
    Property<&TTaxYears::ActiveYearIdx, &TTaxYears::SetActiveYearIdx>(years, "ActiveYearIdx");
    Property<&TTaxYears::ActiveYear>(years, "ActiveYear");
    Property<&TTaxYears::ActiveYearID, &TTaxYears::SetActiveYearID>(years, "ActiveYearID");

    Constructor<TTaxTable, std::int32_t>(table, "aTaxTableID: integer");
    destroyMethod(table);
    Method<&TTaxTable::Clear>(table, "Clear");
    Property<&TTaxTable::TaxTableID>(table, "TaxTableID");
    Property<&TTaxTable::TableName, &TTaxTable::TableName>(table, "TableName");
    Property<&TTaxTable::TableAbbr, &TTaxTable::TableAbbr>(table, "TableAbbr");
    Property<&TTaxTable::IsState, &TTaxTable::IsState>(table, "IsState");
    Property<&TTaxTable::StateID, &TTaxTable::StateID>(table, "StateID");
    Property<&TTaxTable::Visible, &TTaxTable::Visible>(table, "Visible");
    Property<&TTaxTable::RetirectID, &TTaxTable::RetirectID>(table, "RetirectID");
    Property<&TTaxTable::DefaultYearID, &TTaxTable::DefaultYearID>(table, "DefaultYearID");
    PartProperty<static_cast<TTaxYears& (TTaxTable::*)()>(&TTaxTable::Years), TTaxYears>(table, "Years");
    Property<&TTaxTable::DefaultYear>(table, "DefaultYear");
    Property<&TTaxTable::ActiveYear>(table, "ActiveYear");
    Property<&TTaxTable::UsingDefaultYear>(table, "UsingDefaultYear");

    Method<&TTaxTables::RemoveByID>(tables, "RemoveByID", "aID: integer");
    Method<&TTaxTables::ValidTaxTableID>(tables, "ValidTaxTableID", "aTaxTableID: integer");
    Method<&TTaxTables::GetTaxTableNames>(tables, "GetTaxTableNames", "aOnlyStates: boolean; aOnlyVisible: boolean; aStrs: TStrings");
    Method<&TTaxTables::GetStatusName>(tables, "GetStatusName", "aTaxTableID: integer; aStatus: string");
    Property<&TTaxTables::TaxTableByID>(tables, "TaxTableByID");
    Property<&TTaxTables::FederalTable>(tables, "FederalTable");
    Property<&TTaxTables::GetStateIDValid>(tables, "StateIDValid");

    Constructor<Paycheck, TTaxTables*>(taxes, "aTaxTables: TTaxTables");
    destroyMethod(taxes);
    Method<&Paycheck::SetValues>(taxes, "SetValues",
                                 "aTaxTableID: integer; aIncome: currency; aStatusAbbr: String; aFedUsePre2020W4: boolean; "
                                 "aFedMultipleJobs: boolean; aFedTax: currency; aFedBracket: currency; aFICAMedicare: currency; "
                                 "aAllow: integer; aAddAllow: integer; aNumPay: integer; aPrompts: TCustomPromptDatas");
    Method<&Paycheck::Invalidate>(taxes, "Invalidate");
    Property<&Paycheck::Brackets>(taxes, "Brackets");
    Property<&Paycheck::TaxYear>(taxes, "TaxYear");
    Property<&Paycheck::TaxTableID, &Paycheck::SetTaxTableID>(taxes, "TaxTableID");
    Property<&Paycheck::TaxYearID, &Paycheck::SetTaxYearID>(taxes, "TaxYearID");
    Property<&Paycheck::Income, &Paycheck::SetIncome>(taxes, "Income");
    Property<&Paycheck::TableName>(taxes, "TableName");
    Property<&Paycheck::FedUsePre2020W4, &Paycheck::SetFedUsePre2020W4>(taxes, "FedUsePre2020W4");
    Property<&Paycheck::FedMultipleJobs, &Paycheck::SetFedMultipleJobs>(taxes, "FedMultipleJobs");
    Property<&Paycheck::StatusAbbr, &Paycheck::SetStatusAbbr>(taxes, "StatusAbbr");
    Property<&Paycheck::FedTaxes, &Paycheck::SetFedTaxes>(taxes, "FedTaxes");
    Property<&Paycheck::FedBracket, &Paycheck::SetFedBracket>(taxes, "FedBracket");
    Property<&Paycheck::Allow, &Paycheck::SetAllow>(taxes, "Allow");
    Property<&Paycheck::AddAllow, &Paycheck::SetAddAllow>(taxes, "AddAllow");
    Property<&Paycheck::FICA, &Paycheck::SetFICA>(taxes, "FICA");
    Property<&Paycheck::NumPay, &Paycheck::SetNumPay>(taxes, "NumPay");
    Property<&Paycheck::Notations>(taxes, "Notations");
    Property<&Paycheck::TaxDue, &Paycheck::SetTaxDue>(taxes, "TaxDue");
    Property<&Paycheck::TaxBracket, &Paycheck::SetTaxBracket>(taxes, "TaxBracket");
    Property<&Paycheck::TaxBracketTaxes, &Paycheck::SetTaxBracketTaxes>(taxes, "TaxBracketTaxes");
    Property<&Paycheck::TaxableIncome, &Paycheck::SetTaxableIncome>(taxes, "TaxableIncome");
    Property<&Paycheck::TaxTable>(taxes, "TaxTable");
    Property<&Paycheck::ErrorMsg>(taxes, "ErrorMsg");
    Property<&Paycheck::ScriptError>(taxes, "ScriptError");
    Property<&Paycheck::Error>(taxes, "Error");
    Property<&Paycheck::Prompts>(taxes, "Prompts");
    Property<&Paycheck::TaxSubtract, &Paycheck::TaxSubtract>(taxes, "TaxSubtract");
    Property<&Paycheck::TaxAdd, &Paycheck::TaxAdd>(taxes, "TaxAdd");
    Property<&Paycheck::TaxedIncome, &Paycheck::TaxedIncome>(taxes, "TaxedIncome");
    Property<&Paycheck::HasCalcs>(taxes, "HasCalcs");
    Property<&Paycheck::ShowStatus>(taxes, "ShowStatus");
    Property<&Paycheck::ShowAllow>(taxes, "ShowAllow");
    Property<&Paycheck::HasAddAllow>(taxes, "HasAddAllow");

    const QString lib = LibraryName();
    TatClass& own = s.LibraryClass(lib);
    Function<&globalTaxTables>(s, lib, "TaxTables");
    own.AddConstant("clState", Value(std::int64_t(static_cast<int>(TTaxCalcLevel::clState))));
    own.AddConstant("clStatus", Value(std::int64_t(static_cast<int>(TTaxCalcLevel::clStatus))));
}

} // namespace qarn::tax
