// The contribution terms an account uses on one pay date. While the automatic increase is the
// customised kind, the scheduled change in force at the date replaces the account's own method,
// values and increase, and that change's increases count from the day after it took effect.
#pragma once

#include "engine/cash_contrib_deposit_inc.h"
#include "engine/contrib_change_event.h"
#include "engine/engine_types.h"

namespace qarn::engine {

struct TContribTerms {
    TRetireActDepMethod Method = TRetireActDepMethod::radmPercentOfPay;
    double Percent = 0;
    Money Dollar;
    const TCashContribDepositInc* IncInfo = nullptr;
    DateTime BaseIncDate;
};

// aOwnTerms carries the account's own method, values and increase; its BaseIncDate is ignored
// (increases of the account's own terms count from tomorrow).
TContribTerms ContribTermsForDate(DateTime aDate, const TContribTerms& aOwnTerms, const TContribChangeEvents& aChanges);

// The method of the scheduled change in force at aDate, else the account's own method.
TRetireActDepMethod ContribMethodForDate(DateTime aDate, TRetireActDepMethod aOwnMethod, const TContribChangeEvents& aChanges);

// The account contributes the maximum now or through one of its scheduled changes.
bool UsesMaxContribMethod(TRetireActDepMethod aOwnMethod, const TCashContribDepositInc& aIncInfo, const TContribChangeEvents& aChanges);

class TCustomContribConfig;

// Increases of the account's contribution and of its scheduled changes fall on the owner's raise
// day. The date follows the owner and is no input of the account, so setting it reports no change
// (it is set in the middle of the account's calculation).
void SetRaiseDayIncDate(int aRaiseDayOfTheYear, TCashContribDepositInc& aIncInfo, TCustomContribConfig& aChanges);

} // namespace qarn::engine
