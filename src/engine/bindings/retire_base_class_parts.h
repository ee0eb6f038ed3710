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
void RegisterDateDaysRaise(script::TatClass& item, script::TatClass& items);
void RegisterDatesAndAges(script::TatClass& item, script::TatClass& items);
void RegisterUpdatedBalances(script::TatClass& item, script::TatClass& items);
void RegisterBaseClassGlobals(script::TatClass& own);
void RegisterRetireMonths(script::TatClass& month, script::TatClass& months);
void RegisterPreRetireBalances(script::TatClass& balance, script::TatClass& balances, script::TatClass& values);

// The contribution classes, defined before their members are added.
struct TRetireBaseContribClasses {
    script::TatClass* addSavingsMsg;
    script::TatClass* depositInc;
    script::TatClass* distStartPrompt;
    script::TatClass* cashActContribs;
    script::TatClass* baseConfig;
    script::TatClass* events;
    script::TatClass* customConfig;
    script::TatClass* maxContribMgr;
    script::TatClass* calcContribution;
    script::TatClass* event;
};
void RegisterContribs(const TRetireBaseContribClasses& k);
void RegisterContribEvent(script::TatClass& ev);

} // namespace qarn::engine::bindings
