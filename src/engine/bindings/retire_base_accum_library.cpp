// "RetireBaseAccum": the accumulator that carries one account's balance to retirement.
#include "engine/act_accumulators.h"
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/engine_script_libraries.h"
#include "engine/pre_retire_values.h"

namespace qarn::engine::bindings {

using namespace qarn::script;
using namespace qarn::script::bind;

namespace {

using BA = TBaseActAccumulator;

// Scripts name the date first; the model takes the payment number first.
void baseAccumProcessDateForLoanPayment(TatVirtualMachine& vm)
{
    auto* a = static_cast<BA*>(vm.CurrentObject());
    a->ProcessDateForLoanPayment(static_cast<int>(vm.GetInputArg(1).toInt()), DateTime(vm.GetInputArg(0).toDouble()));
}

// The record of the accumulation's dates: an object value, its class declared by another library.
void baseAccumValues(TatVirtualMachine& vm)
{
    auto* a = static_cast<BA*>(vm.CurrentObject());
    vm.ReturnOutputArg(AnyObjectValue(vm.Scripter(), a->FAccumValues));
}

} // namespace

void TatRetireBaseAccumLibrary::Init()
{
    TatPascalScripter& s = Scripter();
    TatClass& c = s.DefineClass<BA>(QStringLiteral("TBaseActAccumulator"));

    Method<&BA::Assign>(c, "Assign", "aItem: TBaseActAccumulator");
    c.DefineMethod(QStringLiteral("ProcessDateForLoanPayment"), 2, TatTypeKind::tkNone, nullptr, &baseAccumProcessDateForLoanPayment, false,
                   0, QStringLiteral("aDate: TDate; aPaymentNumber: integer"));
    Method<&BA::Initialize, Dates>(c, "Initialize", "aBalanceDate: TDate");
    Method<&BA::Finalize>(c, "Finalize", "aDepPerYear: integer");

    Property<&BA::GetName>(c, "Name");
    c.DefineProp(QStringLiteral("AccumValues"), TatTypeKind::tkVariant, &baseAccumValues, nullptr);
    Property<&BA::FHasLoan>(c, "HasLoan");
    Property<&BA::FHasEEContrib>(c, "HasEEContrib");
    Property<&BA::FHasERContrib>(c, "HasERContrib");
    Property<&BA::GetRequiresResort>(c, "RequiresResort");
    Property<&BA::GetERContribSortOrder>(c, "ERContribSortOrder");
    Property<&BA::FEEBalance>(c, "EEBalance");
    Property<&BA::FERBalance>(c, "ERBalance");
    Property<&BA::TotalAccumBalance>(c, "TotalAccumBalance");
    Property<&BA::FInitialAnnualRMD>(c, "InitialAnnualRMD");

    Property<&BA::FRequiresAge, &BA::FRequiresAge>(c, "RequiresAge");
    // Through the writer: a new rate recomputes the period rates, the same rate leaves them.
    Property<&BA::ROR, &BA::SetROR>(c, "ROR");
    Property<&BA::FBalance, &BA::FBalance>(c, "Balance");
    Property<&BA::FERActualContrib, &BA::FERActualContrib>(c, "ERActualContrib");
    Property<&BA::FRetireDate, &BA::FRetireDate, Dates>(c, "RetireDate");
    Property<&BA::FInitialDate, &BA::FInitialDate, Dates>(c, "InitialDate");
    Property<&BA::FAnnualFeePercent, &BA::FAnnualFeePercent>(c, "AnnualFeePercent");
}

} // namespace qarn::engine::bindings
