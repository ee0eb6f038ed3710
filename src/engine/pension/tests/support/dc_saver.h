// A client of 60 (today fixed at 15 June 2026) paid 7,500 a month, employed since 2011, with a
// defined-contribution account on a fresh sample plan; retirement at 62 in the given month.
#pragma once

#include "engine/cash_calc_retire_balance.h"
#include "engine/pension/dc_account.h"
#include "support/pension_household.h"

#include <memory>

namespace qarn::engine::test {

struct DCSaver {
    core::FixedClock clock{EncodeDate(2026, 6, 15)};
    TRetireActMgr mgr;
    TServicePerson client{&mgr, TClientSpouse::csClient};
    std::unique_ptr<TDCAccount> act;
    DCSaver(int aPlanID, int aRetireMonth)
    {
        client.SetDOB(EncodeDate(1966, 1, 15));
        client.SetDOE(EncodeDate(2011, 1, 1));
        client.SetPayPerYear(12);
        client.SetPayrollIncome(M(7500));
        client.SetRetireAgeInt(62);
        client.SetRetireMonth(aRetireMonth);
        client.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
        client.SetRetireLifeExpectAgeData(90);
        act = std::make_unique<TDCAccount>(&mgr, &client);
        act->SetPlan(plans::PensionPlanData().GetFreshPensionPlan(aPlanID));
    }
    int payDates() { return static_cast<int>(TCashCalcRetireBalance::AccumDates(client).size()) - 1; }
};

} // namespace qarn::engine::test
