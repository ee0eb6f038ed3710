// The parts of the "RetireBaseClass" library, one source each; the library's Init defines the
// classes in order and calls these to add their members.
#pragma once

#include "platform/script/script_class.h"

namespace qarn::engine::bindings {

void RegisterIncomeHistory(script::TatClass& c);
void RegisterPersonBase(script::TatClass& c);
void RegisterTaxCalcClass(script::TatClass& c);
void RegisterActMgr(script::TatClass& c);
void RegisterRetireAccount(script::TatClass& c);
void RegisterCashValueAccount(script::TatClass& c);
void RegisterDatesAndAges(script::TatClass& item, script::TatClass& items);
void RegisterBaseClassGlobals(script::TatClass& own);

} // namespace qarn::engine::bindings
