// The client's retirement plan as the MAC worksheet reads it, from the plan model.
#pragma once

#include "calculators/mac/mea_retirement_plan.h"

#include <memory>

namespace qarn::plans {
class TPensionPlan;
}

namespace qarn::calculators::mac {

class TMEAClientPlan : public TMEARetirementPlan {
public:
    // No plan when the id is not a plan the plan model can load.
    explicit TMEAClientPlan(int aPlanID);
    // A plan the caller has already made.
    TMEAClientPlan(int aPlanID, std::unique_ptr<plans::TPensionPlan> aPlan);
    ~TMEAClientPlan() override;

    int PlanID() const { return planID_; }
    // A plan of no kind (what the plan model gives for an id it does not know) counts as none.
    bool Loaded() const;
    // The plan's employee-contribution rule needs a date of employment.
    bool RequiresDOE() const;
    // A defined-benefit plan whose definition counts the benefit package as income.
    bool BenefitPackageIsIncome() const;
    // The annual salary a DC plan's employer contribution is worked out on.
    void SetSalary(double aSalary) { salary_ = aSalary; }
    const plans::TPensionPlan* Plan() const { return plan_.get(); }

    QString PlanName() const override;
    TPensionPlanType PlanType() const override;
    bool HasActivePensionAccount() const override { return Loaded(); }
    bool EEContribMandatory() const override;
    double PreTaxDollarContrib(double aYOS, double aContribAge, DateTime aContribDate, double aEmploymentAge, DateTime aDOE,
                               double aSalary) const override;
    TDCFundType FundType() const override;
    double EmployerContribution(DateTime aPaycheckDate, double aSalaryLimit, double aEEContrib, double aAge, double aYOS) const override;
    double SalaryLimitForYear(int aYear) const override;

    // The rule's pre-tax and after-tax contributions for the retirement-contributions text.
    double PreTaxPercentContrib(double aYOS, double aContribAge, DateTime aContribDate, double aEmploymentAge, DateTime aDOE,
                                double aSalary) const;
    double AfterTaxPercent() const;
    double AfterTaxDollarContrib(double aSalary) const;
    // The custom text of the plan's printed "Employee Contributions" item when the plan prints it.
    QString EmployeeContributionsCustomText() const;

private:
    int planID_;
    double salary_ = 0;
    std::unique_ptr<plans::TPensionPlan> plan_;
};

} // namespace qarn::calculators::mac
