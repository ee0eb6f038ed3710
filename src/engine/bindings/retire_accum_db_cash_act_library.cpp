// "RetireAccumDBCashAct": the accumulator of a defined-benefit plan's cash-balance account with its
// employee and employer credit settings, the contribution methods and their constant sets.
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/engine_script_libraries.h"
#include "engine/pension/db_cash_account.h"
#include "engine/pension/db_cash_act_accumulator.h"

namespace qarn::engine::bindings {

using namespace qarn::script;
using namespace qarn::script::bind;

namespace {

using Contrib = TDBCashActContrib;
using EE = TDBEECashActContrib;
using ER = TDBERCashActContrib;
using CashAccum = TDBCashActAccumulator;
using CM = TCashActContribMethod;

// The methods of a set as its bit pattern: bit n for the method of ordinal n.
std::int64_t cashActMethodBits(bool (*aIn)(CM))
{
    std::int64_t bits = 0;
    for (int i = 0; i <= static_cast<int>(CM::cacmMTDSalaryTiers); ++i)
        if (aIn(static_cast<CM>(i)))
            bits |= std::int64_t(1) << i;
    return bits;
}

// Any account the script names must be a cash-balance account; nil leaves the accumulator
// without one, as the model allows. The limits may be nil too, even where no library declares them.
void* makeCashActAccumulator(TatVirtualMachine& vm)
{
    TatPascalScripter& s = vm.Scripter();
    auto* act = s.ObjectArg<TRetireAccount>(vm.GetInputArg(0));
    auto* cash = dynamic_cast<TDBCashAccount*>(act);
    if (act && !cash)
        throw EScriptRuntime(QStringLiteral("The account is not a cash account of a defined benefit plan"));
    plans::TAnnualContribInfo* limits = nullptr;
    if (s.Resolve(vm.GetInputArg(1)).ptr)
        limits = s.ObjectArg<plans::TAnnualContribInfo>(vm.GetInputArg(1));
    return new CashAccum(cash, limits);
}

void registerContrib(TatClass& c, TatClass& ee, TatClass& er, TatClass& tiers)
{
    Constructor<Contrib, TRetireAccount*>(c, "aParentAct: TRetireAccount");
    // Create on a descendant builds the descendant (the model's constructor is virtual).
    Constructible<EE, TRetireAccount*>(ee);
    Constructible<ER, TRetireAccount*>(er);
    DestroyMethod(c);
    Method<&Contrib::Clear>(c, "Clear");
    Method<&Contrib::Assign>(c, "Assign", "aItem: TDBCashActContrib");
    Method<&Contrib::Initialize>(c, "Initialize");
    c.DefineProp(QStringLiteral("Tiers"), TatTypeKind::tkClass,
                 &partGet<static_cast<plans::TEEContribTierItems& (Contrib::*)()>(&Contrib::Tiers)>, nullptr, &tiers);
    Property<&Contrib::Balance, &Contrib::SetBalance>(c, "Balance");
    Property<&Contrib::Dollar, &Contrib::SetDollar>(c, "Dollar");
    Property<&Contrib::Percent, &Contrib::SetPercent>(c, "Percent");
    Property<&Contrib::PercentDollarOffset, &Contrib::SetPercentDollarOffset>(c, "PercentDollarOffset");
    Property<&Contrib::AnnualDollarContribInc, &Contrib::SetAnnualDollarContribInc>(c, "AnnualDollarContribInc");
    Property<&Contrib::AnnualDollarContribIncCheckNo, &Contrib::SetAnnualDollarContribIncCheckNo>(c, "AnnualDollarContribIncCheckNo");
    Property<&Contrib::ContribMethod, &Contrib::SetContribMethod>(c, "ContribMethod");

    Method<&EE::AssignPlanContrib>(ee, "AssignPlanContrib", "aContrib: TEEContrib");

    // The employer side copies from any contribution; its match settings only from another employer side.
    er.DefineMethod(
        QStringLiteral("Assign"), 1, TatTypeKind::tkNone, nullptr,
        [](TatVirtualMachine& vm) {
            TatPascalScripter& s = vm.Scripter();
            auto* self = static_cast<ER*>(vm.CurrentObject());
            Contrib* from = s.ObjectArg<Contrib>(vm.GetInputArg(0));
            if (!from)
                throw EScriptRuntime(QStringLiteral("An object is expected, nil given"));
            if (auto* other = dynamic_cast<ER*>(from))
                self->Assign(*other);
            else
                self->TDBCashActContrib::Assign(*from);
        },
        false, 0, QStringLiteral("aItem: TDBCashActContrib"));
    Property<&ER::FERMatchPercent, &ER::FERMatchPercent>(er, "ERMatchPercent");
    Property<&ER::FERMaxMatchPercent, &ER::FERMaxMatchPercent>(er, "ERMaxMatchPercent");
}

void registerCashAccum(TatClass& a, TatClass& ee, TatClass& er)
{
    Constructor<CashAccum, TDBCashAccount*, plans::TAnnualContribInfo*>(a,
                                                                        "aParentAct: TRetireAccount; aContribLimits: TAnnualContribInfo");
    // Its arguments are checked here: any account may be named, and the limits may be nil.
    a.factories.insert(2, &makeCashActAccumulator);
    DestroyMethod(a);
    Method<&CashAccum::Initialize, Dates>(a, "Initialize", "aBalanceDate: TDate");
    Method<&CashAccum::Assign>(a, "Assign", "aItem: TDBCashActAccumulator");
    Property<&CashAccum::PayPerYearSet>(a, "PayPerYearSet");
    a.DefineProp(QStringLiteral("EEContrib"), TatTypeKind::tkClass, &partGet<&CashAccum::EEContrib>, nullptr, &ee);
    a.DefineProp(QStringLiteral("ERContrib"), TatTypeKind::tkClass, &partGet<&CashAccum::ERContrib>, nullptr, &er);
    Property<&CashAccum::FUsePaycheckValues, &CashAccum::FUsePaycheckValues>(a, "UsePaycheckValues");
    Property<&CashAccum::PayPerYear, &CashAccum::SetPayPerYear>(a, "PayPerYear");
    Property<&CashAccum::FInterestAccrueMethod, &CashAccum::FInterestAccrueMethod>(a, "InterestAccrueMethod");
    // The model keeps a 16-bit month: the low 16 bits of what is assigned.
    Property<&CashAccum::FInterestAccrueMonth, &CashAccum::FInterestAccrueMonth>(a, "InterestAccrueMonth");
    Property<&CashAccum::FStartMonthsBeforeRetire, &CashAccum::FStartMonthsBeforeRetire>(a, "StartMonthsBeforeRetire");
    Property<&CashAccum::FStartYearsBeforeRetire, &CashAccum::FStartYearsBeforeRetire>(a, "StartYearsBeforeRetire");
    Property<&CashAccum::FStartMonthsFromNow, &CashAccum::FStartMonthsFromNow>(a, "StartMonthsFromNow");
    Property<&CashAccum::FStartDate, &CashAccum::FStartDate, Dates>(a, "StartDate");
    Property<&CashAccum::FFundClassID, &CashAccum::FFundClassID>(a, "FundClassID");
    Property<&CashAccum::FContribsStopMethod, &CashAccum::FContribsStopMethod>(a, "ContribsStopMethod");
    Property<&CashAccum::FCustomContribStopDate, &CashAccum::FCustomContribStopDate, Dates>(a, "CustomContribStopDate");
}

void registerCashActConstants(TatClass& own)
{
    own.DefineProp(
        QStringLiteral("CASH_ACT_CONTRIB_METHOD_USES_AGE"), TatTypeKind::tkInteger,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(cashActMethodBits(&CashActContribMethodUsesAge))); }, nullptr);
    own.DefineProp(
        QStringLiteral("CASH_ACT_CONTRIB_METHOD_USES_YOS"), TatTypeKind::tkInteger,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(cashActMethodBits(&CashActContribMethodUsesYOS))); }, nullptr);
    for (std::size_t i = 0; i < TCashActContribMethodTexts.size(); ++i)
        own.AddConstant(QString::fromLatin1(TCashActContribMethodTexts[i]), Value(std::int64_t(i)));
    IntegerConstants(own, {{"cacsmRetirement", 0},
                           {"cacsmCustomDate", 1},
                           {"cacsmSeparation", 2},
                           {"caicmNormal", 0},
                           {"caicmAnnual", 1},
                           {"caicmQuarterly", 2},
                           {"cattAge", 0},
                           {"cattYOS", 1}});
}

} // namespace

void TatRetireAccumDBCashActLibrary::Init()
{
    TatPascalScripter& s = Scripter();
    TatClass& contrib = s.DefineClass<Contrib>(QStringLiteral("TDBCashActContrib"));
    TatClass& ee = s.DefineClass<EE, Contrib>(QStringLiteral("TDBEECashActContrib"), QStringLiteral("TDBCashActContrib"));
    TatClass& er = s.DefineClass<ER, Contrib>(QStringLiteral("TDBERCashActContrib"), QStringLiteral("TDBCashActContrib"));
    TatClass& accum = s.DefineClass<CashAccum, TBaseActAccumulator>(QStringLiteral("TDBCashActAccumulator"),
                                                                    QStringLiteral("TBaseActAccumulator"));
    // The tier list is the plan model's; its library may attach after this one.
    TatClass& tiers = s.DefineClass(QStringLiteral("TEEContribTierItems"));
    registerContrib(contrib, ee, er, tiers);
    registerCashAccum(accum, ee, er);
    registerCashActConstants(s.LibraryClass(LibraryName()));
}

} // namespace qarn::engine::bindings
