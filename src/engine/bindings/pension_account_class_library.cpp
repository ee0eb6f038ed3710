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
    AccountTypeMethod<PA>(c, TatTypeKind::tkVariant, TRetireAccountType::ratPension);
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
    c.DefineProp(
        QStringLiteral("PlanType"), TatTypeKind::tkEnumeration,
        [](TatVirtualMachine& vm) {
            vm.ReturnOutputArg(Value(std::int64_t(static_cast<int>(static_cast<PA*>(vm.CurrentObject())->PlanType()))));
        },
        nullptr);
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
    // Classes of libraries that attach after this one are declared with their parents.
    s.DefineClass(QStringLiteral("TCashValueAccount"), QStringLiteral("TRetireAccount"));
    s.DefineClass(QStringLiteral("TMaxContribMgr"));
    TatClass& accum = s.DefineClass(QStringLiteral("TDBCashActAccumulator"), QStringLiteral("TBaseActAccumulator"));

    TatClass& month = s.DefineClass<TPensionMonthlyValues>(QStringLiteral("TPensionMonthlyValues"));
    TatClass& months = s.DefineClass<TPensionMonthlyValuesList>(QStringLiteral("TPensionMonthlyValuesList"));
    TatClass& row = s.DefineClass<TPensionComparison>(QStringLiteral("TPensionComparison"));
    TatClass& rows = s.DefineClass<TPensionComparisons>(QStringLiteral("TPensionComparisons"));
    TatClass& pension = s.DefineClass<PA, TRetireAccount>(QStringLiteral("TPensionAccount"), QStringLiteral("TRetireAccount"));
    TatClass& option = s.DefineClass<TDBActBaseOption>(QStringLiteral("TDBActBaseOption"));
    TatClass& options = s.DefineClass<TDBActBaseOptions>(QStringLiteral("TDBActBaseOptions"));
    TatClass& primary = s.DefineClass<TDBActPrimaryOption, TDBActBaseOption>(QStringLiteral("TDBActPrimaryOption"),
                                                                             QStringLiteral("TDBActBaseOption"));
    TatClass& planOption = s.DefineClass<TDBActOption, TDBActBaseOption>(QStringLiteral("TDBActOption"),
                                                                         QStringLiteral("TDBActBaseOption"));
    TatClass& early = s.DefineClass<TDBEarlyRetire>(QStringLiteral("TDBEarlyRetire"));
    TatClass& iss = s.DefineClass<TDBActISSCrediting>(QStringLiteral("TDBActISSCrediting"));
    TatClass& baseCash = s.DefineClass<TDBBaseCashAccount, TCashValueAccount>(QStringLiteral("TDBBaseCashAccount"),
                                                                              QStringLiteral("TCashValueAccount"));
    TatClass& event = s.DefineClass<TCashActScriptEvent>(QStringLiteral("TCashActScriptEvent"));
    TatClass& events = s.DefineClass<TCashActScriptevents>(QStringLiteral("TCashActScriptevents"));
    TatClass& change = s.DefineClass<TDBCashActFixedIncomeChange>(QStringLiteral("TDBCashActFixedIncomeChange"));
    TatClass& changes = s.DefineClass<TDBCashActFixedIncomeChanges>(QStringLiteral("TDBCashActFixedIncomeChanges"));
    TatClass& fixed = s.DefineClass<TDBCashActFixedIncome>(QStringLiteral("TDBCashActFixedIncome"));
    TatClass& cash = s.DefineClass<TDBCashAccount, TDBBaseCashAccount>(QStringLiteral("TDBCashAccount"),
                                                                       QStringLiteral("TDBBaseCashAccount"));
    TatClass& cashes = s.DefineClass<TDBCashAccounts>(QStringLiteral("TDBCashAccounts"));
    TatClass& cola = s.DefineClass<TDBCOLAConfig>(QStringLiteral("TDBCOLAConfig"));
    TatClass& deferData = s.DefineClass<TDBActDeferredRetireData>(QStringLiteral("TDBActDeferredRetireData"));
    TatClass& defer = s.DefineClass<TDBActDeferredRetire>(QStringLiteral("TDBActDeferredRetire"));
    TatClass& reduce = s.DefineClass<TDBReduceAccount>(QStringLiteral("TDBReduceAccount"));
    TatClass& held = s.DefineClass<THoldQualifiedHistory>(QStringLiteral("THoldQualifiedHistory"));
    TatClass& heldItems = s.DefineClass<THoldQualifiedHistoryItems>(QStringLiteral("THoldQualifiedHistoryItems"));
    TatClass& db = s.DefineClass<TDBAccount, PA>(QStringLiteral("TDBAccount"), QStringLiteral("TPensionAccount"));
    // Known to scripts as a class; it offers only what its ancestors offer.
    s.DefineClass(QStringLiteral("TDBAccountList"));
    TatClass& preTaxMgr = s.DefineClass<TDPreTaxCMaxContribMgr, TMaxContribMgr>(QStringLiteral("TDPreTaxCMaxContribMgr"),
                                                                                QStringLiteral("TMaxContribMgr"));
    TatClass& rothMgr = s.DefineClass<TDCRothMaxContribMgr, TMaxContribMgr>(QStringLiteral("TDCRothMaxContribMgr"),
                                                                            QStringLiteral("TMaxContribMgr"));
    TatClass& roth = s.DefineClass<TDCRothAccount, TCashValueAccount>(QStringLiteral("TDCRothAccount"),
                                                                      QStringLiteral("TCashValueAccount"));
    TatClass& dc = s.DefineClass<TDCAccount, PA>(QStringLiteral("TDCAccount"), QStringLiteral("TPensionAccount"));
    TatClass& eligibility = RecordWrapperClass<TDBRetireAgeElgibilityOptions>(s, QStringLiteral("TDBRetireAgeElgibilityOptionsWrapper"));

    RegisterPensionMonthlyValues(month, months);
    RegisterPensionComparisons(row, rows);
    RegisterPensionAccount(pension);
    RegisterPensionAccountPlanMembers(pension);
    RegisterDBActOptions(option, options, primary, planOption);
    RegisterDBEarlyRetire(early);
    RegisterDBActISSCrediting(iss);
    RegisterDBBaseCashAccount(baseCash, db);
    RegisterCashActScriptEvents(event, events);
    RegisterCashActFixedIncome(change, changes, fixed);
    RegisterDBCashAccount(cash, events, fixed, accum);
    RegisterDBCashAccounts(cashes, cash);
    RegisterDBAccountParts(cola, deferData, defer, reduce, held, heldItems);
    RegisterDBAccount(db, eligibility);
    RegisterMaxContribMgrs(preTaxMgr, rothMgr);
    RegisterDCRothAccount(roth);
    RegisterDCAccount(dc);
    RegisterPensionAccountEvents(s);
    RegisterPensionAccountConstants(s.LibraryClass(LibraryName()));
}

} // namespace qarn::engine::bindings
