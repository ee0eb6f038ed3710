// What the maximum-allowable-contribution worksheet asks of the client's retirement plan: its
// type, the employee-contribution rule and, for a DC plan, its fund type, employer contribution
// and compensation limit. The plan model supplies an implementation for the person's plan.
#pragma once

#include "core/date_time.h"
#include "plans/vocabulary/vocabulary_enums.h"

#include <QString>

namespace qarn::calculators::mac {

using core::DateTime;

enum class TPensionPlanType { pptNone, pptDB, pptDC };
using plans::TDCFundType;

class TMEARetirementPlan {
public:
    virtual ~TMEARetirementPlan() = default;
    virtual QString PlanName() const = 0;
    virtual TPensionPlanType PlanType() const = 0;
    // The person has an active pension account in the plan.
    virtual bool HasActivePensionAccount() const = 0;
    // The employee contribution rule is mandatory.
    virtual bool EEContribMandatory() const = 0;
    // The employee's pre-tax contribution of a year under the rule (dollars).
    virtual double PreTaxDollarContrib(double aYOS, double aContribAge, DateTime aContribDate, double aEmploymentAge, DateTime aDOE,
                                       double aSalary) const = 0;
    virtual TDCFundType FundType() const = 0;
    // The employer contribution the plan's rule gives for a year's employee contribution.
    virtual double EmployerContribution(DateTime aPaycheckDate, double aSalaryLimit, double aEEContrib, double aAge, double aYOS) const = 0;
    // The compensation limit of a year (dollars).
    virtual double SalaryLimitForYear(int aYear) const = 0;
};

} // namespace qarn::calculators::mac
