// The parts of the "PensionAccountClass" library, one source each; the library's Init defines the
// classes in order and calls these to add their members.
#pragma once

#include "platform/script/script_class.h"
#include "platform/script/script_engine.h"

namespace qarn::engine::bindings {

void RegisterPensionComparisons(script::TatClass& item, script::TatClass& list);
void RegisterPensionAccount(script::TatClass& c);
void RegisterDBBaseCashAccount(script::TatClass& c, script::TatClass& db);
void RegisterCashActScriptEvents(script::TatClass& ev, script::TatClass& evs);
void RegisterCashActFixedIncome(script::TatClass& chg, script::TatClass& chgs, script::TatClass& fixed);
void RegisterDBCashAccount(script::TatClass& c, script::TatClass& evs, script::TatClass& fixed, script::TatClass& accum);
void RegisterDBCashAccounts(script::TatClass& list, script::TatClass& cash);
void RegisterPensionAccountConstants(script::TatClass& own);
void RegisterPensionMonthlyValues(script::TatClass& item, script::TatClass& list);
void RegisterPensionAccountPlanMembers(script::TatClass& c);
void RegisterDBActOptions(script::TatClass& base, script::TatClass& list, script::TatClass& primary, script::TatClass& option);
void RegisterDBEarlyRetire(script::TatClass& c);
void RegisterDBActISSCrediting(script::TatClass& c);
void RegisterPensionAccountEvents(script::TatPascalScripter& s);
void RegisterDBAccountParts(script::TatClass& cola, script::TatClass& data, script::TatClass& deferred, script::TatClass& reduce,
                            script::TatClass& held, script::TatClass& heldItems);
void RegisterDBAccount(script::TatClass& c, script::TatClass& eligibility);
void RegisterMaxContribMgrs(script::TatClass& preTax, script::TatClass& roth);
void RegisterDCRothAccount(script::TatClass& c);
void RegisterDCAccount(script::TatClass& c);

} // namespace qarn::engine::bindings
