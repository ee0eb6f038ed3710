// "RetireBaseClass", globals: the two event adapters, the reciprocals of the year lengths and the
// constants of the account layer.
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/retire_base_class_parts.h"
#include "engine/contrib_change_event.h"
#include "engine/retire_act_mgr.h"
#include "platform/script/script_events.h"

namespace qarn::engine::bindings {

using namespace qarn::script;

namespace {

// TRetireAccountEvent: the sender and the account.
void dispatchAccountEvent(TatEventDispatcher& d, void* aSender, TRetireAccount* aAct)
{
    TatPascalScripter& s = *d.Scripter();
    std::vector<Value> args{aSender ? s.ObjectValueOfKnown(aSender) : Value::nil(), s.ObjectValue(aAct)};
    d.Dispatch(args);
}

// TInitEventValuesEvent: the contribution-change event alone.
void dispatchInitEventValues(TatEventDispatcher& d, TContribChangeEvent* aEvent)
{
    TatPascalScripter& s = *d.Scripter();
    std::vector<Value> args{aEvent ? s.ObjectValueOfKnown(aEvent) : Value::nil()};
    d.Dispatch(args);
}

void stringConstants(TatClass& own, std::initializer_list<std::pair<const char*, const QString*>> items)
{
    for (const auto& [name, value] : items)
        own.AddConstant(QLatin1String(name), Value(*value));
}

} // namespace

void RegisterBaseClassGlobals(TatClass& own)
{
    TatPascalScripter& s = own.Scripter();
    const QString dispatcher = QStringLiteral("TatRetireBaseClassDispatcher");
    s.DefineEventAdapter(QStringLiteral("TRetireAccountEvent"), dispatcher, reinterpret_cast<const void*>(&dispatchAccountEvent));
    s.DefineEventAdapter(QStringLiteral("TInitEventValuesEvent"), dispatcher, reinterpret_cast<const void*>(&dispatchInitEventValues));

    own.DefineProp(
        QStringLiteral("RECIPROCAL_365"), TatTypeKind::tkVariant, [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(RECIPROCAL_365)); },
        nullptr);
    own.DefineProp(
        QStringLiteral("RECIPROCAL_366"), TatTypeKind::tkVariant, [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(RECIPROCAL_366)); },
        nullptr);

    IntegerConstants(own, {{"rmtMonthly", 0},
                           {"rmtAnnualTotal", 1},
                           {"rmtMonthlyAverage", 2},
                           {"rmtRetireAverage", 3},
                           {"sdsmAtRetirement", 0},
                           {"sdsmDate", 1},
                           {"sdsmOwnersAge", 2},
                           {"sdsmYearsAfterRetirement", 3},
                           {"sdsm59Half", 4},
                           {"sdsvtNone", sdsvtNone},
                           {"sdsvtDate", sdsvtDate},
                           {"sdsvtAge", sdsvtAge},
                           {"sdsvtYears", sdsvtYears},
                           {"rttmDollar", rttmDollar},
                           {"rttmTaxBracketLimit", rttmTaxBracketLimit},
                           {"rttmMinAnnualDist", rttmMinAnnualDist},
                           {"yctCurrent", 0},
                           {"yctRetirement", 1}});
    own.AddConstant(QStringLiteral("MIN_SHORTFALL"), Value(MIN_SHORTFALL));
    IntegerConstants(
        own, {{"MAX_DOLLAR_PAYOUT", MAX_DOLLAR_PAYOUT}, {"PAYOUTMETHOD_LO", PAYOUTMETHOD_LO}, {"PAYOUTMETHOD_HI", PAYOUTMETHOD_HI}});
    stringConstants(own, {{"STR_TAX_TRANS_ANNUAL_DOLLAR_TRANSFER", &STR_TAX_TRANS_ANNUAL_DOLLAR_TRANSFER},
                          {"STR_TAX_TRANS_ANNUAL_MIN_DIST", &STR_TAX_TRANS_ANNUAL_MIN_DIST},
                          {"STR_TAX_TRANS_TAX_BRACKET_LIMIT", &STR_TAX_TRANS_TAX_BRACKET_LIMIT}});
    own.AddConstant(QStringLiteral("MIN_MONTHLY_ROR"), Value(MIN_MONTHLY_ROR));
    own.AddConstant(QStringLiteral("MAX_MONTHLY_ROR"), Value(MAX_MONTHLY_ROR));
    stringConstants(own, {{"STR_MAIN", &STR_MAIN},
                          {"STR_AGE", &STR_AGE},
                          {"STR_CALENDAR_YEAR", &STR_CALENDAR_YEAR},
                          {"STR_DATE", &STR_DATE},
                          {"STR_YEARS", &STR_YEARS},
                          {"STR_METHOD", &STR_METHOD},
                          {"STR_CONTRIB_METHOD_INI", &STR_CONTRIB_METHOD_INI},
                          {"STR_PERCENT", &STR_PERCENT},
                          {"STR_DOLLAR", &STR_DOLLAR},
                          {"STR_ITEM", &STR_ITEM},
                          {"STR_PRE_TAX_PERCENT_OF_MAX", &STR_PRE_TAX_PERCENT_OF_MAX}});
    own.AddConstant(QStringLiteral("ROR_MONTHLY_RECIPOCAL"), Value(ROR_MONTHLY_RECIPOCAL));
    IntegerConstants(own, {{"MIN_RETIRE_TRANSFER_PERCENT", MIN_RETIRE_TRANSFER_PERCENT},
                           {"MAX_RETIRE_TRANSFER_PERCENT", MAX_RETIRE_TRANSFER_PERCENT},
                           {"MIN_RETIRE_TRANSFER_DOLLAR", MIN_RETIRE_TRANSFER_DOLLAR},
                           {"MAX_RETIRE_TRANSFER_DOLLAR", MAX_RETIRE_TRANSFER_DOLLAR}});
    stringConstants(own, {{"STR_FORMAT_NEW_ACT_NAME", &STR_FORMAT_NEW_ACT_NAME}});
}

} // namespace qarn::engine::bindings
