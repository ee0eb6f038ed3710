// "PensionAccountClass": a person's pension accounts as plan formulas see them.
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/engine_script_libraries.h"
#include "engine/bindings/pension_account_parts.h"
#include "engine/pension/db_account.h"
#include "engine/pension/dc_account.h"

namespace qarn::engine::bindings {

using namespace qarn::script;
using namespace qarn::script::bind;

namespace {

using PA = TPensionAccount;

} // namespace

void RegisterPensionAccount(TatClass& c)
{
    c.DefineMethod(QStringLiteral("RetireAccountType"), 0, TatTypeKind::tkVariant, nullptr, [](TatVirtualMachine& vm) {
        vm.ReturnOutputArg(Value(std::int64_t(static_cast<int>(static_cast<PA*>(vm.CurrentObject())->RetireAccountType()))));
    });
    Method<&PA::Calculate>(c, "Calculate");
    Method<&PA::ClearCustomization>(c, "ClearCustomization");
    Method<&PA::Initialize>(c, "Initialize");
    Method<&PA::ConfigChanged>(c, "ConfigChanged");
    Method<&PA::AddCustomNotation>(c, "AddCustomNotation", "aID: integer; aNotation: String");
    Method<&PA::Update>(c, "Update");

    Property<&PA::Initialized>(c, "Initialized");
    PartProperty<&PA::ScriptErrors>(c, "ScriptErrors");
    Property<&PA::ShowYOS>(c, "ShowYOS");
    Property<&PA::ShowCreditingAndQualifingYOS>(c, "ShowCreditingAndQualifingYOS");
    Property<&PA::ElectivePercent, &PA::SetElectivePercent>(c, "ElectivePercent");
    Property<&PA::ScriptedYOSEndDate, &PA::SetScriptedYOSEndDate, Dates>(c, "ScriptedYOSEndDate");
    PartProperty<&PA::Comparisons>(c, "Comparisons");
    Property<&PA::AltActName>(c, "AltActName");
    Property<&PA::AllowDateYOSMethod>(c, "AllowDateYOSMethod");
    c.DefineProp(QStringLiteral("PlanType"), TatTypeKind::tkEnumeration, [](TatVirtualMachine& vm) {
        vm.ReturnOutputArg(Value(std::int64_t(static_cast<int>(static_cast<PA*>(vm.CurrentObject())->PlanType()))));
    }, nullptr);
    Property<&PA::PlanID>(c, "PlanID");
    Property<&PA::CustomPlanName, &PA::SetCustomPlanName>(c, "CustomPlanName");
    Property<&PA::CreditingYOSThrough, nullptr, Dates>(c, "CreditingYOSThrough");
    Property<&PA::CreditingYOS>(c, "CreditingYOS");
    PartProperty<&PA::Custom>(c, "Custom");
    Property<&PA::HasCustomPrompts>(c, "HasCustomPrompts");
    Property<&PA::IsCustomPlan>(c, "IsCustomPlan");
    Property<&PA::RetireYOSAdjust>(c, "RetireYOSAdjust");
    Property<&PA::CurrYOSAdjust>(c, "CurrYOSAdjust");
    Property<&PA::RunningScript>(c, "RunningScript");
}

void TatPensionAccountClassLibrary::Init()
{
    TatPascalScripter& s = Scripter();
    TatClass& row = s.DefineClass<TPensionComparison>(QStringLiteral("TPensionComparison"));
    TatClass& rows = s.DefineClass<TPensionComparisons>(QStringLiteral("TPensionComparisons"));
    TatClass& pension = s.DefineClass<PA, TRetireAccount>(QStringLiteral("TPensionAccount"), QStringLiteral("TRetireAccount"));
    // Classes of libraries that attach after this one are declared with their parents.
    s.DefineClass(QStringLiteral("TCashValueAccount"), QStringLiteral("TRetireAccount"));
    TatClass& baseCash =
        s.DefineClass<TDBBaseCashAccount, TCashValueAccount>(QStringLiteral("TDBBaseCashAccount"), QStringLiteral("TCashValueAccount"));
    TatClass& event = s.DefineClass<TCashActScriptEvent>(QStringLiteral("TCashActScriptEvent"));
    TatClass& events = s.DefineClass<TCashActScriptevents>(QStringLiteral("TCashActScriptevents"));
    TatClass& change = s.DefineClass<TDBCashActFixedIncomeChange>(QStringLiteral("TDBCashActFixedIncomeChange"));
    TatClass& changes = s.DefineClass<TDBCashActFixedIncomeChanges>(QStringLiteral("TDBCashActFixedIncomeChanges"));
    TatClass& fixed = s.DefineClass<TDBCashActFixedIncome>(QStringLiteral("TDBCashActFixedIncome"));
    TatClass& cash = s.DefineClass<TDBCashAccount, TDBBaseCashAccount>(QStringLiteral("TDBCashAccount"), QStringLiteral("TDBBaseCashAccount"));
    TatClass& cashes = s.DefineClass<TDBCashAccounts>(QStringLiteral("TDBCashAccounts"));
    TatClass& db = s.DefineClass<TDBAccount, PA>(QStringLiteral("TDBAccount"), QStringLiteral("TPensionAccount"));
    s.DefineClass<TDCAccount, PA>(QStringLiteral("TDCAccount"), QStringLiteral("TPensionAccount"));
    TatClass& accum = s.DefineClass(QStringLiteral("TDBCashActAccumulator"), QStringLiteral("TBaseActAccumulator"));

    RegisterPensionComparisons(row, rows);
    RegisterPensionAccount(pension);
    RegisterDBBaseCashAccount(baseCash, db);
    RegisterCashActScriptEvents(event, events);
    RegisterCashActFixedIncome(change, changes, fixed);
    RegisterDBCashAccount(cash, events, fixed, accum);
    RegisterDBCashAccounts(cashes, cash);
    RegisterPensionAccountConstants(s.LibraryClass(LibraryName()));
}

} // namespace qarn::engine::bindings
