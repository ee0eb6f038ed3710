// The PensionTypes script library as a declarative table, in the order scripts meet it: the
// exception classes and the account base without members, the rate and account-value classes,
// the accumulation-date record, the event adapters, then the library's routines, set constants
// and constants.
#include "scripting/pension_types_library.h"

#include "plans/vocabulary/vocabulary.h"
#include "plans/vocabulary/vocabulary_records.h"
#include "platform/script/script_binding.h"
#include "platform/script/script_events.h"
#include "scripting/model_binding.h"

namespace qarn::scripting {

using namespace qarn::script;
using namespace qarn::script::bind;
using namespace qarn::plans;

namespace {

// Routines with the argument types scripts see (a retirement year as a word, sets as masks).
int fGetRaiseOffsetYear(TPreRetireRaiseMethod aRaiseMethod, bool aHadRaiseThisYear)
{
    return GetRaiseOffsetYear(aRaiseMethod, aHadRaiseThisYear);
}
void fGetRestrictDistDateRange(quint16 aRetireYear, core::DateTime& aMinDate, core::DateTime& aMaxDate)
{
    GetRestrictDistDateRange(aRetireYear, aMinDate, aMaxDate);
}
int fGetAnnualIncMethodCount(TSavingsActDepIncMethodSet aSet) { return GetAnnualIncMethodCount(aSet); }
TSavingsActDepIncMethod fGetAnnualIncMethodFromSet(TSavingsActDepIncMethodSet aSet) { return GetAnnualIncMethodFromSet(aSet); }
TSavingsActDepIncMethodSet fGetAnnualIncMethodsFromID(int aID) { return GetAnnualIncMethodsFromID(aID); }

// The set constants of the unit, each as its bit mask.
const std::pair<const char*, std::uint64_t> kSetConstants[] = {
    {"CREDITING_METHOD_ALLOWS_DATE_YOS_METHOD", CREDITING_METHOD_ALLOWS_DATE_YOS_METHOD.Bits()},
    {"PAYOUT_METHOD_HAS_START_PROMPT", PAYOUT_METHOD_HAS_START_PROMPT.Bits()},
    {"RETIRE_PAYOUT_ANNUITY_METHODS", RETIRE_PAYOUT_ANNUITY_METHODS.Bits()},
    {"RETIRE_PAYOUT_PERCENT_METHODS", RETIRE_PAYOUT_PERCENT_METHODS.Bits()},
    {"USE_RETIRE_BUCKET_PAYOUT_METHOD_AS_DEFAULT", USE_RETIRE_BUCKET_PAYOUT_METHOD_AS_DEFAULT.Bits()},
    {"RETIRE_PAYOUT_DOLLAR_METHODS", RETIRE_PAYOUT_DOLLAR_METHODS.Bits()},
    {"EXCLUDED_PAYOUT_METHODS", EXCLUDED_PAYOUT_METHODS.Bits()},
    {"rsBothRetired", rsBothRetired.Bits()},
    {"DB_CONFIG_VALUES", DB_CONFIG_VALUES.Bits()},
    {"DC_CONFIG_VALUES", DC_CONFIG_VALUES.Bits()},
    {"DB_ACT_CUSTOM_CALCS", DB_ACT_CUSTOM_CALCS.Bits()},
    {"DC_ACT_CUSTOM_CALCS", DC_ACT_CUSTOM_CALCS.Bits()},
    {"OBSOLETE_CREDITING_METHODS", OBSOLETE_CREDITING_METHODS.Bits()},
};

} // namespace

void TatPensionTypesDispatcher::GapDataChanged(TatEventDispatcher& d, void* aSender, std::uint64_t aDataChanged, int aIndex)
{
    // Only the nineteen values of the quick-change data travel.
    std::vector<Value> args{d.Scripter()->ObjectValueOfKnown(aSender), Value(std::int64_t(aDataChanged & 0x7FFFF)), Value(aIndex)};
    d.Dispatch(args);
}

void TatPensionTypesDispatcher::PensionViewerDataChanged(TatEventDispatcher& d, void* aSender, int aAction, std::uint64_t aDataType)
{
    std::vector<Value> args{d.Scripter()->ObjectValueOfKnown(aSender), Value(aAction), Value(std::int64_t(aDataType))};
    d.Dispatch(args);
}

void TatPensionTypesLibrary::Init()
{
    auto& s = Scripter();

    s.DefineClass("EPensionRangeException", "Exception");
    s.DefineClass("ERetirePlanException", "Exception");
    s.DefineClass("EDBOptionTableException", "Exception");
    s.DefineClass("TRetireBaseAct");

    TatClass& ror = s.DefineClass<TROREquivalent>("TROREquivalent");
    TatClass& rors = s.DefineClass<TROREquivalents>("TROREquivalents");
    TatClass& mav = s.DefineClass<TMonthlyActValue>("TMonthlyActValue");

    Constructor<TROREquivalent, double>(ror, "aROR: double");
    Property<&TROREquivalent::ROR>(ror, "ROR");

    mb::Meth<TROREquivalents>(rors, "GetRates", "aROR: double", [](TROREquivalents* l, double aROR) { return &l->GetRates(aROR); });
    mb::Meth<TROREquivalents>(rors, "Add", "aROR: double", [](TROREquivalents* l, double aROR) { return &l->Add(aROR); });

    mb::AssignFrom<TMonthlyActValue>(mav, "aMAV: TMonthlyActValue");
    Property<&TMonthlyActValue::Balance>(mav, "Balance");
    Property<&TMonthlyActValue::Distribution>(mav, "Distribution");

    TatClass& accum = RecordWrapperClass<TAccumDate>(s, "TAccumDateWrapper");
    RecordFieldProp<&TAccumDate::Number>(accum, "Number");
    RecordFieldProp<&TAccumDate::Date>(accum, "Date");
    RecordFieldProp<&TAccumDate::Month>(accum, "Month");
    RecordFieldProp<&TAccumDate::DayOfMonth>(accum, "DayOfMonth");
    RecordFieldProp<&TAccumDate::PaycheckNo>(accum, "PaycheckNo");
    RecordFieldProp<&TAccumDate::Salary>(accum, "Salary");
    RecordFieldProp<&TAccumDate::MTDSalary>(accum, "MTDSalary");
    RecordFieldProp<&TAccumDate::YTDSalary>(accum, "YTDSalary");
    RecordFieldProp<&TAccumDate::Year>(accum, "Year");
    RecordFieldProp<&TAccumDate::IsLeapYear>(accum, "IsLeapYear");
    RecordFieldProp<&TAccumDate::Days>(accum, "Days");
    RecordFieldProp<&TAccumDate::Quarter>(accum, "Quarter");
    RecordFieldProp<&TAccumDate::LastInYear>(accum, "LastInYear");
    RecordFieldProp<&TAccumDate::FirstInYear>(accum, "FirstInYear");
    RecordFieldProp<&TAccumDate::HasDeposit>(accum, "HasDeposit");
    RecordFieldProp<&TAccumDate::YOS>(accum, "YOS");
    RecordFieldProp<&TAccumDate::PrevAge>(accum, "PrevAge");
    RecordFieldProp<&TAccumDate::PrevDate>(accum, "PrevDate");
    RecordFieldProp<&TAccumDate::NextDate>(accum, "NextDate");
    RecordFieldProp<&TAccumDate::NextYear>(accum, "NextYear");
    RecordFieldProp<&TAccumDate::NextQuarter>(accum, "NextQuarter");
    RecordFieldProp<&TAccumDate::NextMonth>(accum, "NextMonth");
    RecordFieldProp<&TAccumDate::IsLastDate>(accum, "IsLastDate");
    RecordFieldProp<&TAccumDate::SSWB>(accum, "SSWB");
    RecordFieldProp<&TAccumDate::Age>(accum, "Age");

    s.DefineEventAdapter("TGapDataChangedEvent", "TatPensionTypesDispatcher",
                         reinterpret_cast<const void*>(&TatPensionTypesDispatcher::GapDataChanged));
    s.DefineEventAdapter("TPensionViewerDataChangedEvent", "TatPensionTypesDispatcher",
                         reinterpret_cast<const void*>(&TatPensionTypesDispatcher::PensionViewerDataChanged));

    const QString lib = LibraryName();
    TatClass& own = s.LibraryClass(lib);
    Function<&fGetRaiseOffsetYear>(s, lib, "GetRaiseOffsetYear", "aRaiseMethod: TPreRetireRaiseMethod; aHadRaiseThisYear: boolean");
    Function<&fGetRestrictDistDateRange, Policy<AsDate>>(s, lib, "GetRestrictDistDateRange",
                                                         "aRetireYear: word; aMinDate: TDate; aMaxDate: TDate");
    Function<&fGetAnnualIncMethodCount>(s, lib, "GetAnnualIncMethodCount", "aIncMethodSet: TSavingsActDepIncMethodSet");
    Function<&fGetAnnualIncMethodFromSet>(s, lib, "GetAnnualIncMethodFromSet", "aIncMethodSet: TSavingsActDepIncMethodSet");
    Function<&fGetAnnualIncMethodsFromID>(s, lib, "GetAnnualIncMethodsFromID", "aID: integer");
    for (const auto& [name, bits] : kSetConstants) {
        const std::int64_t mask = static_cast<std::int64_t>(bits);
        own.DefineProp(
            QLatin1String(name), TatTypeKind::tkInteger, [mask](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(mask)); }, nullptr);
    }
    for (const auto& [name, value] : PensionTypesConstants())
        own.AddConstant(QLatin1String(name), value);
}

void RegisterPensionTypesLibrary() { TatLibraryList::Instance().Register(LibraryClassOf<TatPensionTypesLibrary>()); }

} // namespace qarn::scripting
