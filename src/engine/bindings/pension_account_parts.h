// The parts of the "PensionAccountClass" library, one source each; the library's Init defines the
// classes in order and calls these to add their members.
#pragma once

#include "platform/script/script_class.h"

namespace qarn::engine::bindings {

void RegisterPensionComparisons(script::TatClass& item, script::TatClass& list);
void RegisterPensionAccount(script::TatClass& c);
void RegisterDBBaseCashAccount(script::TatClass& c, script::TatClass& db);
void RegisterCashActScriptEvents(script::TatClass& ev, script::TatClass& evs);
void RegisterCashActFixedIncome(script::TatClass& chg, script::TatClass& chgs, script::TatClass& fixed);
void RegisterDBCashAccount(script::TatClass& c, script::TatClass& evs, script::TatClass& fixed, script::TatClass& accum);
void RegisterDBCashAccounts(script::TatClass& list, script::TatClass& cash);
void RegisterPensionAccountConstants(script::TatClass& own);

} // namespace qarn::engine::bindings
