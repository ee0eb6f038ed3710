// "PensionAccountClass", the defined-contribution account: the maximum-contribution shares of
// its pre-tax and Roth sides, its Roth side account and the account itself with its payout.
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/pension_account_parts.h"
#include "engine/pension/dc_account.h"
#include "platform/script/script_function.h"
#include "scripting/model_binding.h"

namespace qarn::engine::bindings {

using namespace qarn::script;
using namespace qarn::script::bind;
namespace mb = qarn::scripting::mb;

namespace {

using DC = TDCAccount;
using Roth = TDCRothAccount;
using PreTaxMgr = TDPreTaxCMaxContribMgr;

// The payout settings of a DC account are those of its payout part.
template <class V, V (TCashValueAccount::*Get)() const, void (TCashValueAccount::*Set)(V)>
void payoutProperty(TatClass& c, const char* name)
{
    mb::GetSet<DC>(
        c, QString::fromLatin1(name), [](DC* a) { return (a->Payout().*Get)(); }, [](DC* a, V aValue) { (a->Payout().*Set)(aValue); });
}

// A fee function a script handed over: the script's routine called with the pay date.
// Once that script's engine has ended, the plan's fee applies again.
struct ScriptFee {
    script::TatScriptFunction Routine;
    const DC* Account = nullptr;
    double operator()(DateTime aDate) const
    {
        if (!Routine.Alive())
            return Account->DCPlan() ? Account->DCPlan()->AnnualPercentFee : 0.0;
        std::vector<Value> args{Value(aDate)};
        return Routine.Call(args).toDouble();
    }
};

// AnnualFeeAccumFunc: a script sets its own fee function (@Name, a function of the date giving
// the yearly fee percent) or nil for the plan's fee, and reads back the routine it set (nil for
// the plan's own).
void annualFeeGet(TatVirtualMachine& vm)
{
    auto* a = static_cast<DC*>(vm.CurrentObject());
    const ScriptFee* fee = a->AnnualFeeAccumFunc().target<ScriptFee>();
    vm.ReturnOutputArg(fee ? fee->Routine.AsValue() : Value::nil());
}

void annualFeeSet(TatVirtualMachine& vm)
{
    auto* a = static_cast<DC*>(vm.CurrentObject());
    script::TatScriptFunction f = script::TatScriptFunction::FromValue(vm.Scripter(), vm.GetInputArg(0));
    if (f.IsEmpty())
        a->SetAnnualFeeAccumFunc(nullptr);
    else
        a->SetAnnualFeeAccumFunc(ScriptFee{std::move(f), a});
}

} // namespace

void RegisterMaxContribMgrs(TatClass& preTax, TatClass& roth)
{
    for (TatClass* c : {&preTax, &roth}) {
        Method<&PreTaxMgr::GetContrib>(*c, "GetContrib", "aAnnualLimit: currency; aPercentOfMax: double");
        Property<&PreTaxMgr::DCAct, &PreTaxMgr::DCAct>(*c, "DCAct");
    }
}

void RegisterDCRothAccount(TatClass& c)
{
    c.DefineMethod(
        QStringLiteral("RetireAccountType"), 0, TatTypeKind::tkVariant, nullptr,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(std::int64_t(static_cast<int>(TRetireAccountType::ratRolloverTSP)))); }, true);
    DestroyMethod(c);
    Method<&Roth::Calculate>(c, "Calculate");
    Method<&Roth::Init>(c, "Init");
    c.DefineMethod(QStringLiteral("Assign"), 1, TatTypeKind::tkNone, nullptr, &AssignAccountFrom<Roth>, false, 0,
                   QStringLiteral("aAct: TDCRothAccount"));
    Method<&Roth::Changed>(c, "Changed");
    Method<&Roth::MaxEEAnnualContrib>(c, "MaxEEAnnualContrib", "aIncludeCatchup: boolean; aIncludeAge60Increase: boolean; aCOLA: double");

    Property<&Roth::DCAct>(c, "DCAct");
    mb::Get<Roth>(c, "DCPlan", [](Roth* r) { return r->DCAct() ? r->DCAct()->DCPlan() : nullptr; });
    UntypedPartProperty<static_cast<TCashContribDepositInc& (Roth::*)()>(&Roth::IncInfo)>(c, "IncInfo");
    Property<&Roth::ActBalance, &Roth::SetActBalance>(c, "ActBalance");
    Property<&Roth::AccumROR, &Roth::SetAccumROR>(c, "AccumROR");
    Property<&Roth::ContribValuePic>(c, "ContribValuePic");
    Property<&Roth::ContribValue, &Roth::SetContribValue>(c, "ContribValue");
    Property<&Roth::HasContrib>(c, "HasContrib");
    Property<&Roth::ContribMethod, &Roth::SetContribMethod>(c, "ContribMethod").Kind = TatTypeKind::tkVariant;
    Property<&Roth::ElectivePercent, &Roth::SetElectivePercent>(c, "ElectivePercent");
    Property<&Roth::ElectiveDollar, &Roth::SetElectiveDollar>(c, "ElectiveDollar");
    Property<&Roth::DollarContribCalc>(c, "DollarContribCalc");
    Property<&Roth::RothPercentOfMax>(c, "RothPercentOfMax");
    Property<&Roth::HasDepositInc>(c, "HasDepositInc");
    Property<&Roth::UsesMaxContribMethod>(c, "UsesMaxContribMethod");
    Property<&Roth::ContribMethodForDate, nullptr, Dates>(c, "ContribMethodForDate").Kind = TatTypeKind::tkVariant;
    Property<&Roth::HasLoan, &Roth::SetHasLoan>(c, "HasLoan");
    Property<&Roth::LoanNumPayments, &Roth::SetLoanNumPayments>(c, "LoanNumPayments");
    Property<&Roth::LoanPayment, &Roth::SetLoanPayment>(c, "LoanPayment");
}

void RegisterDCAccount(TatClass& c)
{
    DestroyMethod(c);
    Method<&DC::Invalidate>(c, "Invalidate");
    Method<&DC::Calculate>(c, "Calculate");
    Method<&DC::AllowReRequest>(c, "AllowReRequest");
    Method<&DC::GetEOYRMDDist, Dates>(c, "GetEOYRMDDist", "aDate: TDate");
    Method<&DC::MaxEEAnnualContrib>(c, "MaxEEAnnualContrib", "aIncludeCatchup: boolean; aIncludeAge60Increase: boolean; aCOLA: double");

    Property<&DC::AllowRothAct, &DC::SetAllowRothAct>(c, "AllowRothAct");
    Property<&DC::ContribMethod, &DC::SetContribMethod>(c, "ContribMethod").Kind = TatTypeKind::tkVariant;
    Property<&DC::HasContrib>(c, "HasContrib");
    Property<&DC::ContribValuePic>(c, "ContribValuePic");
    Property<&DC::ElectiveDollar, &DC::SetElectiveDollar>(c, "ElectiveDollar");
    Property<&DC::ContribValue, &DC::SetContribValue>(c, "ContribValue");
    Property<&DC::ProfitSharingClass, &DC::SetProfitSharingClass>(c, "ProfitSharingClass");
    Property<&DC::HasDepositInc>(c, "HasDepositInc");
    UntypedPartProperty<static_cast<TCashContribDepositInc& (DC::*)()>(&DC::IncInfo)>(c, "IncInfo");
    Property<&DC::RequiresPreTaxPercentOfMax>(c, "RequiresPreTaxPercentOfMax");
    Property<&DC::DollarContribCalc>(c, "DollarContribCalc");
    Property<&DC::CanHaveEEContrib>(c, "CanHaveEEContrib");
    Property<&DC::PreTaxPercentOfMax, &DC::SetPreTaxPercentOfMax>(c, "PreTaxPercentOfMax");
    UntypedPartProperty<static_cast<TCustomContribConfig& (DC::*)()>(&DC::CustomContribChanges)>(c, "CustomContribChanges");
    Property<&DC::RetireActBalance>(c, "RetireActBalance");
    payoutProperty<TRetirePayoutMethod, &TCashValueAccount::StoredPayoutMethod, &TCashValueAccount::SetPayoutMethod>(c, "PayoutMethod");
    payoutProperty<Money, &TCashValueAccount::AmortizeEndingBalance, &TCashValueAccount::SetAmortizeEndingBalance>(c,
                                                                                                                   "AmortizeEndingBalance");
    payoutProperty<double, &TCashValueAccount::PayoutROR, &TCashValueAccount::SetPayoutROR>(c, "PayoutROR");
    payoutProperty<double, &TCashValueAccount::PayoutPercent, &TCashValueAccount::SetPayoutPercent>(c, "PayoutPercent");
    payoutProperty<Money, &TCashValueAccount::PayoutDollar, &TCashValueAccount::SetPayoutDollar>(c, "PayoutDollar");
    PartProperty<static_cast<Roth& (DC::*)()>(&DC::RothAct)>(c, "RothAct");
    payoutProperty<TSavingsDistStartMethods, &TCashValueAccount::DistStartMethod, &TCashValueAccount::SetDistStartMethod>(
        c, "DistStartMethod");
    payoutProperty<double, &TCashValueAccount::DistStartValue, &TCashValueAccount::SetDistStartValue>(c, "DistStartValue");
    payoutProperty<TRetirePayoutAssetAlloc, &TCashValueAccount::PayoutAssetAlloc, &TCashValueAccount::SetPayoutAssetAlloc>(
        c, "PayoutAssetAlloc");
    payoutProperty<TRetirePayoutTimeHorizons, &TCashValueAccount::PayoutTimeHorz, &TCashValueAccount::SetPayoutTimeHorz>(c,
                                                                                                                         "PayoutTimeHorz");
    payoutProperty<TAnnuitySurvivorReduceMethod, &TCashValueAccount::AnnuityReduceMethod, &TCashValueAccount::SetAnnuityReduceMethod>(
        c, "AnnuitySurvivorReduceMethod");
    payoutProperty<double, &TCashValueAccount::AnnuityReduceValue, &TCashValueAccount::SetAnnuityReduceValue>(c,
                                                                                                              "AnnuitySurvivorReduceValue");
    Property<&DC::ActBalance, &DC::SetActBalance>(c, "ActBalance");
    Property<&DC::AccumROR, &DC::SetAccumROR>(c, "AccumROR");
    Property<&DC::UsesMaxContribMethod>(c, "UsesMaxContribMethod");
    Property<&DC::DCPlan>(c, "DCPlan");
    c.DefineProp(QStringLiteral("AnnualFeeAccumFunc"), TatTypeKind::tkVariant, &annualFeeGet, &annualFeeSet).IsEvent = true;
    Property<&DC::ContribMethodForDate, nullptr, Dates>(c, "ContribMethodForDate").Kind = TatTypeKind::tkVariant;
    Property<&DC::HasLoan, &DC::SetHasLoan>(c, "HasLoan");
    Property<&DC::LoanNumPayments, &DC::SetLoanNumPayments>(c, "LoanNumPayments");
    Property<&DC::LoanPayment, &DC::SetLoanPayment>(c, "LoanPayment");
}

} // namespace qarn::engine::bindings
