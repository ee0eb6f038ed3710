// Builders of Social Security inputs for the tests: a fixed today and client/spouse persons.
#pragma once

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/date_time.h"
#include "core/money_literal.h"
#include "socialsecurity/ss_data.h"
#include "testsupport/fixed_clock.h"

#include <QString>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace qarn::core {
inline void PrintTo(const Money& m, std::ostream* os) { *os << m.toInvariantString().toStdString(); }
inline void PrintTo(const DateTime& d, std::ostream* os) { *os << DateToInvariantString(d).toStdString(); }
} // namespace qarn::core

namespace qarn::socialsecurity::testing {

inline core::DateTime D(int y, int m, int d) { return core::EncodeDate(y, m, d); }
using core::M;

using testsupport::TestToday; // 15 June 2026

struct PersonSpec {
    core::DateTime dob;
    double pia = 2000;
    double lifeExpectAge = 90;
    TSSBenefitMethod method = TSSBenefitMethod::ssbmProjectedValue;
    int retireAge = 60;
    int retireMonth = 12;
};

inline void SetUpPerson(TSSPerson& p, const PersonSpec& s)
{
    p.SetDOB(s.dob);
    p.SSIncomeFRA = M(s.pia);
    p.LifeExpectAge = s.lifeExpectAge;
    p.BenefitMethod = s.method;
    p.RetireAge = s.retireAge;
    p.RetireMonth = s.retireMonth;
}

inline std::unique_ptr<TSocialSecurityData> MakeData(const PersonSpec& client, const PersonSpec* spouse = nullptr)
{
    auto data = std::make_unique<TSocialSecurityData>();
    SetUpPerson(data->Client(), client);
    if (spouse) {
        SetUpPerson(data->Spouse(), *spouse);
        data->IncludeSpouse = true;
    }
    data->COLAMethod = TSSCOLAMethod::ssimZero;
    data->CalcPersons();
    return data;
}

// A couple both reaching 62 in the coming months, every claiming month from 62 to 70 ahead of
// them, on the monthly grid (9,216 scenarios): the grid the timing and the result checks use.
inline std::unique_ptr<TSocialSecurityData> MonthlyCoupleGrid()
{
    auto data = std::make_unique<TSocialSecurityData>();
    const core::DateTime today = core::Clock::today();
    data->Client().SetDOB(core::IncMonth(core::FirstDayOfMonth(today), -61 * 12 - 11) + 14);
    data->Client().SSIncomeFRA = core::Money::fromUnits(2400);
    data->Client().LifeExpectAge = 88;
    data->Client().RetireAge = 62;
    data->Spouse().SetDOB(core::IncMonth(core::FirstDayOfMonth(today), -61 * 12 - 10) + 4);
    data->Spouse().SSIncomeFRA = core::Money::fromUnits(1000);
    data->Spouse().LifeExpectAge = 92;
    data->Spouse().RetireAge = 62;
    data->IncludeSpouse = true;
    data->ScenarioFreq = TScenarioFrequency::sfMonthly;
    data->COLAMethod = TSSCOLAMethod::ssim20YearAvg;
    data->CalcPersons();
    return data;
}

} // namespace qarn::socialsecurity::testing
