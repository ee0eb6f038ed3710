// "RetireCashValueCalc": the list of a projection's accumulators, the inputs an accumulation
// continues from, and the driver that projects an account's balance to retirement.
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/engine_script_libraries.h"
#include "engine/cash_calc_retire_balance.h"

namespace qarn::engine::bindings {

using namespace qarn::script;
using namespace qarn::script::bind;

namespace {

using Accums = TActAccumulators;
using Last = TAccumLastData;
using Driver = TCashCalcRetireBalance;

void registerAccumulators(TatClass& c)
{
    Method<&Accums::SortForEndDateProcessing>(c, "SortForEndDateProcessing");
    Property<&Accums::HasLoan>(c, "HasLoan");
    Property<&Accums::InitialDate, nullptr, Dates>(c, "InitialDate");
    Property<&Accums::MaxYOSRequired>(c, "MaxYOSRequired");
    Property<&Accums::RequiresAge>(c, "RequiresAge");
    Property<&Accums::SSWBRequired>(c, "SSWBRequired");
    Property<&Accums::Dirty>(c, "Dirty");
}

void registerLastData(TatClass& c)
{
    DestroyMethod(c);
    Method<&Last::Assign>(c, "Assign", "aItem: TAccumLastData");
    Property<&Last::PayPerYear, &Last::PayPerYear>(c, "PayPerYear");
    Property<&Last::PayrollIncome, &Last::PayrollIncome>(c, "PayrollIncome");
    Property<&Last::Raises, &Last::Raises>(c, "Raises");
    Property<&Last::RaiseCheckNo, &Last::RaiseCheckNo>(c, "RaiseCheckNo");
    Property<&Last::InitDate, &Last::InitDate, Dates>(c, "InitDate");
    Property<&Last::EndDate, &Last::EndDate, Dates>(c, "EndDate");
    Property<&Last::DOB, &Last::DOB, Dates>(c, "DOB");
    Property<&Last::RaiseMethod, &Last::RaiseMethod>(c, "RaiseMethod");
    Property<&Last::RaiseStartDate, &Last::RaiseStartDate, Dates>(c, "RaiseStartDate");
    Property<&Last::YOSMethod, &Last::YOSMethod>(c, "YOSMethod");
    Property<&Last::DOE, &Last::DOE, Dates>(c, "DOE");
    Property<&Last::YOSDate, &Last::YOSDate, Dates>(c, "YOSDate");
    Property<&Last::YOSThroughDate, &Last::YOSThroughDate>(c, "YOSThroughDate");
    Property<&Last::MaxYOSRequired, &Last::MaxYOSRequired>(c, "MaxYOSRequired");
    Property<&Last::RequiresAge, &Last::RequiresAge>(c, "RequiresAge");
    // The history has no script class of its own: scripts see the object value, as the person's.
    c.DefineProp(
        QStringLiteral("PlanHistory"), TatTypeKind::tkVariant,
        [](TatVirtualMachine& vm) {
            auto* d = static_cast<Last*>(vm.CurrentObject());
            vm.ReturnOutputArg(AnyObjectValue(vm.Scripter(), &d->PlanHistory));
        },
        nullptr);
}

void registerDriver(TatClass& c)
{
    DestroyMethod(c);
    Method<&Driver::Assign>(c, "Assign", "aItem: TCashCalcRetireBalance");
    Method<static_cast<void (Driver::*)(Accums&)>(&Driver::Calculate)>(c, "Calculate", "aActs: TActAccumulators");
    Property<&Driver::AnnualRMD>(c, "AnnualRMD");
    Property<&Driver::PayPerYearInverse>(c, "PayPerYearInverse");
    Property<&Driver::PayPerYear, &Driver::SetPayPerYear>(c, "PayPerYear");
    Property<&Driver::AnnualPercentFee, &Driver::SetAnnualPercentFee>(c, "AnnualPercentFee");
}

} // namespace

void TatRetireCashValueCalcLibrary::Init()
{
    TatPascalScripter& s = Scripter();
    registerAccumulators(s.DefineClass<Accums>(QStringLiteral("TActAccumulators")));
    registerLastData(s.DefineClass<Last>(QStringLiteral("TAccumLastData")));
    registerDriver(s.DefineClass<Driver>(QStringLiteral("TCashCalcRetireBalance")));
}

} // namespace qarn::engine::bindings
