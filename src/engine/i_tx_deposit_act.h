// The transfer-deposit view of an account that takes money moved from another account into one of
// its retirement months (the defined-contribution account).
#pragma once

#include "engine/engine_types.h"

namespace qarn::engine {

class TRetireAccount;

class ITxDepostAct {
public:
    virtual ~ITxDepostAct() = default;
    virtual TRetireAccount* TxDepositAccount() = 0;
    virtual TClientSpouse TxDepositOwner() const = 0;
    // The index of the retirement month of aDate; aFound tells whether there is one.
    virtual int TxMonthIndexOfDate(DateTime aDate, bool& aFound) = 0;
    // Deposits aAmount into the month of aDate (the last month when aDate is its date); raises an
    // error naming the date when the account has no such month.
    virtual void TxDepositForDate(DateTime aDate, Money aAmount) = 0;
};

} // namespace qarn::engine
