// A projection person whose service runs from the date of employment at full time, and a
// household with a fixed today around a defined-benefit account on a fresh sample plan.
#pragma once

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/money_literal.h"
#include "engine/pension/db_account.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"
#include "plans/pension_plan_data.h"

#include <algorithm>
#include <memory>

namespace qarn::engine::test {

using core::DateTime;
using core::EncodeDate;
using core::Money;

using core::M;

class TServicePerson : public TRetirePersonBase {
public:
    using TRetirePersonBase::TRetirePersonBase;
    double YOSThrough(DateTime aDate) override
    {
        if (fixedRetireYOS >= 0 && aDate == RetireDate())
            return fixedRetireYOS;
        return aDate <= DOE() ? 0 : RoundTo(core::CalculateYears(DOE(), aDate), 4);
    }
    double RetireYOS() override { return YOSThrough(RetireDate()); }
    // When set, the service at the retirement date (a test's given figure).
    double fixedRetireYOS = -1;
    double YOSBetween(DateTime aStart, DateTime aEnd) override
    {
        const DateTime start = std::max(aStart, DOE());
        return aEnd <= start ? 0 : RoundTo(core::CalculateYears(start, aEnd), 4);
    }
    double YOSAtAge(double aAge) override { return YOSThrough(core::CalculateDate(DOB(), aAge)); }
    DateTime DateForQualifyingYOS(double aYOS, double) override { return core::CalculateDate(DOE(), aYOS); }
    // Age and service both grow a year a year from today.
    DateTime DateForAgePlusQualifyingYOS(double aN, double) override
    {
        const DateTime today = core::Clock::today();
        const double now = core::CalculateAge(DOB(), today) + YOSThrough(today);
        return core::CalculateDate(today, std::max(0.0, (aN - now) / 2));
    }
};

// Today is 15 June 2026; the client is born 15 January 1966 and works from aDOE.
struct Household {
    core::FixedClock clock{EncodeDate(2026, 6, 15)};
    TRetireActMgr mgr;
    TServicePerson client{&mgr, TClientSpouse::csClient};
    std::unique_ptr<TDBAccount> act;

    explicit Household(int aPlanID, DateTime aDOE = EncodeDate(2011, 1, 1))
    {
        client.SetDOB(EncodeDate(1966, 1, 15));
        client.SetDOE(aDOE);
        client.SetPayPerYear(12);
        client.SetPayrollIncome(M(7500));
        client.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
        client.SetRetireLifeExpectAgeData(90);
        retireAt(62, 1);
        act = std::make_unique<TDBAccount>(&mgr, &client);
        act->SetPlan(plans::PensionPlanData().GetFreshPensionPlan(aPlanID));
    }
    // The last day of the month in which the client reaches aAge.
    void retireAt(int aAge, int aMonth)
    {
        client.SetRetireAgeInt(aAge);
        client.SetRetireMonth(aMonth);
    }
    plans::TDBPlan& plan() { return *act->DBPlan(); }
    plans::TDBCrediting& crediting() { return *plan().Crediting.Items(0); }
};

} // namespace qarn::engine::test
