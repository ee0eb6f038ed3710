// The money rules around the federal annuity: the FERS supplement, the CSRS offset, the survivor
// reductions, the cost-of-living adjustments, sick-leave hours, and the interest and present-value
// factors of deposits and redeposits of service.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "federal/annuity/fed_types.h"

namespace qarn::federal {

// FERS annuity supplement: the Social Security estimate at 62 times FERS civilian years / 40
// (2.5% a year), never more than the estimate.
core::Money FERSSupplement(double aSupplementYOS, core::Money aSS62);

// CSRS Offset: the lesser of the Social Security gained by the offset service and the estimate at
// 62 times offset years / 40.
struct TCSRSOffsetResult {
    core::Money Method1;
    core::Money Method2;
    core::Money Offset;
};
TCSRSOffsetResult CSRSOffset(core::Money aSSAge62, core::Money aOffsetSSAge62, double aOffsetYears);

// The yearly reduction of the employee's annuity for a survivor benefit. FERS: 10% for the full
// (50%) survivor annuity, 5% for the partial (25%) one. CSRS: 2.5% of the first 3,600 of the base
// chosen plus 10% of the rest. aBase is the annual annuity (FERS) or the chosen base (CSRS).
core::Money FERSSurvivorReduction(core::Money aAnnualAnnuity, bool aFullSurvivor);
core::Money CSRSSurvivorReduction(core::Money aAnnualBase);

// The FERS COLA from the CPI-W change r (percent): r below 2 in full, 2 to 3 gives 2, above 3
// one point less.
double FERSCOLARate(double aCPIW);
QString RetireCOLADescrip(bool aIsFERS);

struct TFedCOLAInput {
    int PlanID = FERS_ID;
    TFedEmployeeType EmployeeType = TFedEmployeeType::fetRegular;
    double RetireCOLA = 0; // the assumed CPI-W, percent
    int Age62Year = 0;
    int BirthMonth = 1;
    int RetireYear = 0;
    int RetireMonth = 1;
};
// The monthly value after the January COLA of the year (other months unchanged).
core::Money FedApplyCOLA(const TFedCOLAInput& aIn, int aYear, int aMonth, core::Money aCurrent);

// The hours of a sick-leave year: 2,087, or 2,080 for postal CSRS employees.
int FedSickLeaveHoursPerYear(int aPlanID, bool aIsPostalEmployee);

// Interest on a deposit or redeposit of service from aStart to aEnd: 4% before 1948, 3% to 1984,
// the published yearly rates to 2017, and aLaterRate after.
// Service before October 1982 (a deposit for it, or a redeposit of a refund paid before then) keeps
// 3% a year to the payment (4% before 1948); later service pays the Treasury's variable rate from 1985.
enum class TFedInterestRule { Variable, Fixed3Percent };
double FedDepositInterestRate(int aYear, double aLaterRate, TFedInterestRule aRule = TFedInterestRule::Variable);
core::Money FedDepositInterest(core::Money aInitial, core::DateTime aStart, core::DateTime aEnd, double aLaterRate,
                               TFedInterestRule aRule = TFedInterestRule::Variable);
inline constexpr double kDeposit20YearAverage = 3.906;
// The CSRS present-value factor of a retirement age 40 to 90; -1 outside.
double CSRSPresentValueFactor(int aRetireAge);

} // namespace qarn::federal
