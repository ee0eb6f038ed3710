// A federal employee with full-time service from the date of employment, and the federal
// account on one of the built-in federal plans, for the account tests of this folder.
#pragma once

#include "core/clock.h"
#include "core/date_helpers.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"
#include "federal/annuity/federal_account.h"
#include "plans/pension_plan_data.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace qarn::federal::test {

using qarn::core::DateTime;
using qarn::core::EncodeDate;
using qarn::core::Money;

// Full-time service from the date of employment.
class ServicePerson : public qarn::engine::TRetirePersonBase {
public:
    using TRetirePersonBase::TRetirePersonBase;
    double YOSThrough(DateTime aDate) override
    {
        return aDate <= DOE() ? 0 : qarn::engine::RoundTo(qarn::core::CalculateYears(DOE(), aDate), 4);
    }
    double RetireYOS() override { return YOSThrough(RetireDate()); }
    double CalcBaseYOS(qarn::engine::TYOSCalcType) override { return RetireYOS(); }
    double YOSBetween(DateTime aStart, DateTime aEnd) override
    {
        const DateTime start = std::max(aStart, DOE());
        return aEnd <= start ? 0 : qarn::engine::RoundTo(qarn::core::CalculateYears(start, aEnd), 4);
    }
    double YOSAtAge(double aAge) override { return YOSThrough(qarn::core::CalculateDate(DOB(), aAge)); }
    DateTime DateForQualifyingYOS(double aYOS, double) override { return qarn::core::CalculateDate(DOE(), aYOS); }
    // The last day of the years' service.
    DateTime DateAtYOS(double aYOS) override { return qarn::core::CalculateDate(DOE(), aYOS) - 1.0; }
};

struct Federal {
    qarn::core::FixedClock clock{EncodeDate(2026, 6, 15)};
    qarn::engine::TRetireActMgr mgr;
    ServicePerson client{&mgr, qarn::core::TClientSpouse::csClient};
    std::unique_ptr<TFederalAccount> act;

    Federal(int aPlanID, DateTime aDOE, int aRetireAge, int aBirthYear = 1972)
    {
        client.SetDOB(EncodeDate(aBirthYear, 1, 15));
        client.SetDOE(aDOE);
        client.SetPayPerYear(26);
        client.SetPayrollIncome(Money::fromUnits(4000));
        client.SetRetireLifeExpectMethod(qarn::engine::TLifeExpectMethod::lemAge);
        client.SetRetireLifeExpectAgeData(90);
        client.SetRetireAgeInt(aRetireAge);
        client.SetRetireMonth(1);
        act = std::make_unique<TFederalAccount>(&mgr, &client);
        act->SetPlan(qarn::plans::PensionPlanData().GetFreshPensionPlan(aPlanID));
    }
    std::vector<Money> run(int aMonths)
    {
        std::vector<Money> paid;
        qarn::engine::TRetireMonthContext c;
        c.Person = &client;
        DateTime prev = qarn::core::PrevMonthLastDay(client.RetireDate());
        DateTime d = client.RetireDate();
        for (int i = 0; i < aMonths; ++i) {
            c.Init(d, prev);
            double taxable = 0;
            paid.push_back(act->RequestFunds(c, taxable));
            prev = d;
            d = qarn::core::NextMonthLastDay(d);
        }
        return paid;
    }
};

// The text of the account's report notation with the ID, empty when it has none.
inline QString NotationText(TFederalAccount& aAct, int aID)
{
    for (int i = 0; i < aAct.Notations().Count(); ++i)
        if (aAct.Notations().ID(i) == aID)
            return aAct.Notations().Text(i);
    return QString();
}

} // namespace qarn::federal::test
