// The cash-balance adjustment hook of a custom plan: before each pay date it is set for, the
// plan's script sees the pay date and the account's accumulator and may change the credits from
// that date on.
#include "engine/pension/db_account.h"
#include "engine/pension/db_cash_account.h"
#include "plans/vocabulary/vocabulary.h"
#include "platform/script/script_binding.h"

namespace qarn::engine {

using namespace plans;

namespace {

const QString kCashActScriptObject = QStringLiteral("CashAct");

} // namespace

void TDBAccount::RunCashActHook(TDBCashActAccumulator& aAccum, const TAccumDate& aDate)
{
    constexpr TCustomPensionCalcTypes hook = TCustomPensionCalcTypes::cpcDBCashActAdjContrib;
    scripting::TCustomPensionCalc* calc = dbPlan_ ? dbPlan_->CustomPensionCalcs().ByType(ToScriptCalc(hook), true) : nullptr;
    if (!calc)
        return;
    script::TatPascalScripter& engine = calc->Engine();
    // Without the engine's script classes the script cannot name the accumulator.
    if (!engine.ClassOfType(std::type_index(typeid(TBaseActAccumulator))))
        return;
    const script::Value accum = engine.ObjectValue(static_cast<TBaseActAccumulator*>(&aAccum));
    calc->AddObject(STR_SCRIPT_ACCUMULATOR, accum);
    calc->AddObject(kCashActScriptObject, accum);
    // The pay date is the script's copy for this run; its handles end with the run.
    using DateWrapper = script::bind::TatRecordWrapper<TAccumDate>;
    script::HostOwned<DateWrapper> date(new DateWrapper(aDate));
    if (script::TatClass* cls = engine.ClassOfType(std::type_index(typeid(DateWrapper))))
        calc->AddObject(STR_SCRIPT_ACCUM_DATE, engine.ObjectValueOf(date.get(), cls));
    RunPlanHook(hook);
}

} // namespace qarn::engine
