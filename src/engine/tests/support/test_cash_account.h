// A balance-bearing account whose retirement balance a test sets, and a small month driver that
// opens and requests each month end from the owner's retirement on.
#pragma once

#include "core/date_helpers.h"
#include "engine/cash_value_account.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"

#include <vector>

namespace qarn::engine::test {

class TTestCashAccount : public TCashValueAccount {
public:
    TTestCashAccount(TRetireActMgr* aMgr, TRetirePersonBase* aPerson, double aROR, TRetirePayoutMethod aMethod,
                     TSavingsDistStartMethods aStart = TSavingsDistStartMethods::sdsmAtRetirement, double aStartValue = 0)
        : TCashValueAccount(aMgr, aPerson, aROR, aMethod, aStart, aStartValue)
    {}
    QString ActName(int) const override { return Name(); }
    QString UniqueName() const override { return QStringLiteral("cash"); }
    TRetireAccountType RetireAccountType() const override { return TRetireAccountType::ratSavings; }
    int RMDMethod() const override { return rmdMethod; }
    void Calculate() override
    {
        ++calculateCount;
        TCashValueAccount::Calculate();
        SetRetireBalanceValue(balance);
        EndCalculate();
    }
    Money balance;
    int rmdMethod = plans::rarmNone;
    int calculateCount = 0;
};

// Runs aMonths month ends from the owner's retirement date; answers the scheduled amounts.
inline std::vector<Money> RunMonths(TRetireAccount& aAct, TRetirePersonBase& aOwner, int aMonths)
{
    std::vector<Money> paid;
    DateTime prev = aOwner.RetireDate();
    DateTime d = prev;
    for (int i = 0; i < aMonths; ++i) {
        TRetireMonthContext c;
        c.Person = &aOwner;
        c.Init(d, prev);
        aAct.BeginMonth(c);
        double taxable = 0;
        paid.push_back(aAct.RequestFunds(c, taxable));
        prev = d;
        d = core::NextMonthLastDay(d, 1);
    }
    return paid;
}

} // namespace qarn::engine::test
