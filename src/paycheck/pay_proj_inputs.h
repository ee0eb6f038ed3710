// The account projection's own inputs: the primary and 457 plans of the projected person set up
// from the employer file (plan, Roth side, employer contribution, the paychecks that carry no
// deferral), and the person's projection columns of PersonInfo (retirement age and life
// expectancy, raise, cost of living, balances and rates of return) read into and written from
// the projected person.
#pragma once

#include "paycheck/paycheck.h"

namespace qarn::db {
class TDBDataset;
}
namespace qarn::plans {
class TDCPlan;
}
namespace qarn::core {
class TIntegerList;
}
namespace qarn::engine {
class TRetireCalcs;
class TRetirePerson;
} // namespace qarn::engine

namespace qarn::paycheck::payproj {

// The built-in DC plan the projection uses for a slot without a custom plan.
inline constexpr int kPayProjDCPlanID = 426;

// The plan id of an employer slot: its custom plan, else the built-in DC plan.
int GetDCPlanID(const clients::TERRetSysContrib& aContrib);
// The slot's plan name, Roth side and employer contribution written into a built-in DC plan.
void ConfigureDCPlan(plans::TDCPlan& aPlan, bool aAllowRoth, const clients::TERRetSysContrib& aContrib, bool aERMatchesRoth);
// Paychecks 1..aPayPerYear on which the slot's employer contribution is not active.
void FillSkipPaycheckSchedule(core::TIntegerList& aList, const clients::TERRetSysContrib& aContrib, int aPayPerYear);

// The primary plan of the projected person from the active paycheck's employer file; with
// aResetPlans the plan is built again even when its id did not change.
void ConfigureTSAPlan(TPaycheck& aPaycheck, engine::TRetirePerson& aPerson, bool aResetPlans);
// The 457 account (the person's one further plan account) when the employer file shows a 457
// plan; none otherwise.
void Configure457Account(TPaycheck& aPaycheck, engine::TRetirePerson& aPerson, bool aReset);

// The person's PersonInfo row into the projected person and its accounts, and back. The money
// columns are stored as float dollars; the 457 columns only while the person holds exactly one
// further plan account, the Roth columns only while the account allows a Roth side; the
// life-expectancy percentile while it is the method.
void LoadProjectionInputs(db::TDBDataset& aPerson, engine::TRetireCalcs& aCalcs);
void SaveProjectionInputs(db::TDBDataset& aPerson, engine::TRetireCalcs& aCalcs);

} // namespace qarn::paycheck::payproj
