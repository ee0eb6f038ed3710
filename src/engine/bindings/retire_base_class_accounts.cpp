// "RetireBaseClass", accounts: the account manager, the base account, the balance-bearing cash
// account and the holder of the retirement tax table.
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/retire_base_class_parts.h"
#include "engine/cash_value_account.h"
#include "engine/custom_contrib_config.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_calc_settings.h"
#include "engine/retire_person_base.h"
#include "engine/tax_brackets.h"

namespace qarn::engine::bindings {

using namespace qarn::script;
using namespace qarn::script::bind;

namespace {

using A = TRetireAccount;
using C = TCashValueAccount;
using M = TRetireActMgr;

constexpr const char* kReRequestArgs = "aRequestType: TRetireAccountRequestType; aDate: TDate; aRequested: currency; "
                                       "aPercentTaxable: double; aBalance: currency; aUpdatedBalances: TRetireUpdatedBalances";

// The 32-bit value the model keeps, handed over as the object value it stands for.
void taxCalcAccounts(TatVirtualMachine& vm)
{
    auto* t = static_cast<TRetireTaxCalcClass*>(vm.CurrentObject());
    vm.ReturnOutputArg(t->Accounts() ? vm.Scripter().ObjectValueOfKnown(t->Accounts()) : Value::nil());
}

[[noreturn]] void abstractError() { throw EScriptRuntime(QStringLiteral("Abstract Error")); }

// What TRetireAccount.Create makes: the base account, whose members that only a kind of account
// can answer raise the abstract-member error.
class ScriptRetireAccount : public TRetireAccount {
public:
    using TRetireAccount::TRetireAccount;
    QString ActName(int) const override { abstractError(); }
    bool HasBalance() override { abstractError(); }
    bool HasRetireBalance() override { abstractError(); }
    QString UniqueName() const override { abstractError(); }
    TRetireAccountType RetireAccountType() const override { abstractError(); }
    Money RequestFunds(TRetireMonthContext&, double&) override { abstractError(); }
    Money ReRequestFunds(TRetireAccountRequestType, DateTime, Money, double, Money&, TRetireUpdatedBalances*) override { abstractError(); }
};

// What TCashValueAccount.Create makes, likewise.
class ScriptCashValueAccount : public TCashValueAccount {
public:
    using TCashValueAccount::TCashValueAccount;
    QString ActName(int) const override { abstractError(); }
    QString UniqueName() const override { abstractError(); }
    TRetireAccountType RetireAccountType() const override { abstractError(); }
    int RMDMethod() const override { abstractError(); }
};

// Registered on an instance: the model's account type is a virtual of the object.
template <class T> void requestMembers(TatClass& c)
{
    Method<&T::Calculate>(c, "Calculate");
    Method<&T::AllowReRequest>(c, "AllowReRequest");
    Method<&T::ReRequestFunds, Dates>(c, "ReRequestFunds", kReRequestArgs);
    Method<&T::GetEOYRMDDist, Dates>(c, "GetEOYRMDDist", "aDate: TDate");
    Method<&T::Changed>(c, "Changed");
}

// The table model is a class no library registers: it travels as a plain object reference, and
// only nil or the table the holder already has can be assigned back (nothing else can be checked).
void taxTableGet(TatVirtualMachine& vm)
{
    auto* t = static_cast<TRetireTaxCalcClass*>(vm.CurrentObject());
    vm.ReturnOutputArg(t->TaxTable ? vm.Scripter().ObjectValueOfKnown(t->TaxTable) : Value::nil());
}

void taxTableSet(TatVirtualMachine& vm)
{
    auto* t = static_cast<TRetireTaxCalcClass*>(vm.CurrentObject());
    void* p = vm.Scripter().Resolve(vm.GetInputArg(0)).ptr;
    if (p && p != t->TaxTable)
        throw EScriptRuntime(QStringLiteral("A tax table model of this projection is expected"));
    t->TaxTable = static_cast<TCustomTaxTableModel*>(p);
}

} // namespace

void RegisterTaxCalcClass(TatClass& c)
{
    c.DefineProp(QStringLiteral("TaxTable"), TatTypeKind::tkVariant, &taxTableGet, &taxTableSet);
    c.DefineProp(QStringLiteral("Accounts"), TatTypeKind::tkVariant, &taxCalcAccounts, nullptr);
}

void RegisterActMgr(TatClass& c)
{
    DestroyMethod(c);
    Method<&M::DataChanged>(c, "DataChanged");
    Method<&M::RegisterAct>(c, "RegisterAct", "aAct: TRetireAccount");
    Method<&M::UnregisterAct>(c, "UnregisterAct", "aAct: TRetireAccount");
    Method<&M::IsValidAct>(c, "IsValidAct", "aAct: TRetireAccount");
    Method<&M::Assign>(c, "Assign", "aActMgr: TRetireActMgr");
    Method<&M::InvalidateCalcs>(c, "InvalidateCalcs");
    Method<&M::EnterCalcs>(c, "EnterCalcs");
    Method<&M::ExitCalcs>(c, "ExitCalcs");
    PartProperty<static_cast<TRetireCalcSettings& (M::*)()>(&M::Settings)>(c, "Settings");
    Property<&M::SpouseHasSameRetireDate>(c, "SpouseHasSameRetireDate");
    Property<&M::RetireEndDate, nullptr, Dates>(c, "RetireEndDate");
    Property<&M::HasSpouse>(c, "HasSpouse");
    Property<&M::SameRetireDate>(c, "SameRetireDate");
    Property<&M::Calculating>(c, "Calculating");
    Property<&M::IsPensionPortal>(c, "IsPensionPortal");
    Property<&M::AccumTrackingMethod, &M::AccumTrackingMethod>(c, "AccumTrackingMethod");
}

void RegisterRetireAccount(TatClass& c)
{
    AccountTypeMethod<A>(c, TatTypeKind::tkEnumeration, std::nullopt);
    // An account a script makes is the script's: it frees it with Free (or the engine frees it when
    // it ends). The manager and the person only list it, and the account takes itself off their
    // lists when it goes, so it is freed exactly once.
    c.LifetimeProbe = [](TatPascalScripter& s) -> std::pair<Value, void*> {
        auto* p = new ScriptRetireAccount(nullptr, nullptr);
        return {s.ObjectValue(static_cast<A*>(p)), p};
    };
    Constructor<ScriptRetireAccount, M*, TRetirePersonBase*>(c, "aActMgr: TRetireActMgr; aPerson: TRetirePersonBase");
    DestroyMethod(c);
    Method<&A::Calculate>(c, "Calculate");
    Method<&A::DepositExcessFunds, Dates>(c, "DepositExcessFunds", "aDate: TDate; aFunds: currency");
    Method<&A::GetEOYRMDDist, Dates>(c, "GetEOYRMDDist", "aDate: TDate");
    Method<&A::ResetRequests>(c, "ResetRequests");
    Method<&A::ReRequestFunds, Dates>(c, "ReRequestFunds", kReRequestArgs);
    Method<&A::AllowReRequest>(c, "AllowReRequest");
    Method<&A::Changed>(c, "Changed");
    Method<&A::Invalidate>(c, "Invalidate");

    Property<&A::ActMgr>(c, "ActMgr");
    Property<&A::UniqueName>(c, "UniqueName");
    Property<&A::HasPerson>(c, "HasPerson");
    Property<&A::DistStartDate, nullptr, Dates>(c, "DistStartDate");
    Property<&A::DistRequestEndDate, nullptr, Dates>(c, "DistEndDate");
    Property<&A::CurrAnnualEEMaxContrib>(c, "CurrAnnualEEMaxContrib");
    Property<&A::ShortName>(c, "ShortName");
    Property<&A::InternalName>(c, "InternalName");
    Property<&A::Active>(c, "Active");
    Property<&A::HasRMDMoney>(c, "HasRMDMoney");
    Property<&A::ActHasAccumu>(c, "ActHasAccum");
    Property<&A::ActHasDist>(c, "ActHasDist");
    PartProperty<&A::PreRetireValues>(c, "PreRetireValues");
    Property<&A::HasBalance>(c, "HasBalance");
    Property<&A::HasRetireBalance>(c, "HasRetireBalance");
    Property<&A::HasIncome>(c, "HasIncome");
    Property<&A::Calculating>(c, "Calculating");
    Property<&A::Person>(c, "Person");
    UntypedPartProperty<static_cast<TRetireActMsgs& (A::*)()>(&A::Errors)>(c, "Errors");
    PartProperty<&A::MonthlyValues>(c, "MonthlyValues");
    Property<&A::HasGrowthYears>(c, "HasGrowthYears");
    Property<&A::Dirty>(c, "Dirty");
    Property<&A::Visible>(c, "Visible");
    UntypedPartProperty<&A::Notes>(c, "Notes");
    Property<&A::ContribLimitClassName>(c, "ContribLimitClassName");
    Property<&A::AllowEEContrib>(c, "AllowEEContrib");
    Property<&A::AllowERContrib>(c, "AllowERContrib");

    Property<&A::Tag, &A::Tag>(c, "Tag");
    Property<&A::PaycheckActType, &A::PaycheckActType>(c, "PaycheckActType");
    Property<&A::Footnote, &A::Footnote>(c, "Footnote");
    Property<&A::ActID, &A::SetActID>(c, "ActID");
    Property<&A::SortOrder, &A::SortOrder>(c, "SortOrder");
    Property<&A::Name, &A::SetName>(c, "Name");
    Property<&A::HasTaxTransfer, &A::SetHasTaxTransfer>(c, "HasTaxTransfer");
    Property<&A::TaxTransferMethod, &A::SetTaxTransferMethod>(c, "TaxTransferMethod");
    Property<&A::TaxTransferDollar, &A::SetTaxTransferDollar>(c, "TaxTransferDollar");
    Property<&A::TaxTransferBracket, &A::SetTaxTransferBracket>(c, "TaxTransferBracket");
    Property<&A::TaxTransferPreTransIncrease, &A::SetTaxTransferPreTransIncrease>(c, "TaxTransferPreTransIncrease");
    Property<&A::TaxTransferTransIncrease, &A::SetTaxTransferTransIncrease>(c, "TaxTransferTransIncrease");
    Property<&A::TaxTransferTargetInternalName, &A::SetTaxTransferTargetInternalName>(c, "TaxTransferTargetInternalName");
    Property<&A::_TaxTransferStartDate, &A::_TaxTransferStartDate, Dates>(c, "_TaxTransferStartDate");
    Property<&A::_TaxTransferStartYears, &A::_TaxTransferStartYears>(c, "_TaxTransferStartYears");
    Property<&A::TaxTransferDisabled, &A::TaxTransferDisabled>(c, "TaxTransferDisabled");
    Property<&A::ContribLimitClassID, &A::SetContribLimitClassID>(c, "ContribLimitClassID");

    Property<&A::UsesPerson>(c, "UsesPerson");
    Property<&A::ActName>(c, "ActName");
    Property<&A::ActShortName>(c, "ActShortName");
}

void RegisterCashValueAccount(TatClass& c)
{
    // Owned by the script that makes it, as the base account is.
    c.LifetimeProbe = [](TatPascalScripter& s) -> std::pair<Value, void*> {
        auto* p = new ScriptCashValueAccount(nullptr, nullptr, 0, TRetirePayoutMethod::rpmAnnuitize,
                                             TSavingsDistStartMethods::sdsmAtRetirement, 0);
        return {s.ObjectValue(static_cast<C*>(p)), p};
    };
    Constructor<ScriptCashValueAccount, M*, TRetirePersonBase*, double, TRetirePayoutMethod, TSavingsDistStartMethods, double>(
        c, "aActMgr: TRetireActMgr; aPerson: TRetirePersonBase; aPayoutROR: double; aPayoutMethod: TRetirePayoutMethod; "
           "aDistStartMethod: TSavingsDistStartMethods; aDistStartValue: double");
    DestroyMethod(c);
    Method<&C::Assign>(c, "Assign", "aSource: TPersistent");
    requestMembers<C>(c);

    Property<&C::RMDMethod>(c, "RMDMethod");
    Property<&C::RMDYearInherited>(c, "RMDYearInherited");
    Property<&C::RetireBalance>(c, "RetireBalance");
    PartProperty<static_cast<TCustomContribConfig& (C::*)()>(&C::CustomContribChanges)>(c, "CustomContribChanges");
    Property<&C::DistStartMethod, &C::SetDistStartMethod>(c, "DistStartMethod");
    Property<&C::DistStartValue, &C::SetDistStartValue>(c, "DistStartValue");
    Property<&C::PayoutMethod, &C::SetPayoutMethod>(c, "PayoutMethod");
    Property<&C::AmortizeEndingBalance, &C::SetAmortizeEndingBalance>(c, "AmortizeEndingBalance");
    Property<&C::PayoutROR, &C::SetPayoutROR>(c, "PayoutROR");
    Property<&C::PayoutPercent, &C::SetPayoutPercent>(c, "PayoutPercent");
    Property<&C::PayoutDollar, &C::SetPayoutDollar>(c, "PayoutDollar");
    Property<&C::PayoutAssetAlloc, &C::SetPayoutAssetAlloc>(c, "PayoutAssetAlloc");
    Property<&C::PayoutTimeHorz, &C::SetPayoutTimeHorz>(c, "PayoutTimeHorz");
}

} // namespace qarn::engine::bindings
