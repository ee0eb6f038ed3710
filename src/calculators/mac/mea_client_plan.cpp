// The client's retirement plan as the MAC worksheet reads it.
#include "calculators/mac/mea_client_plan.h"

#include "core/date_time.h"
#include "core/errors.h"
#include "plans/dc_er_contrib.h"
#include "plans/pension_plan.h"
#include "plans/pension_plan_data.h"
#include "plans/vocabulary/contrib_limits.h"

namespace qarn::calculators::mac {

namespace {
// "Employee Contributions" among the plan's printed items.
constexpr int kEmployeeContributionsItem = 13;
} // namespace

TMEAClientPlan::TMEAClientPlan(int aPlanID) : planID_(aPlanID)
{
    if (aPlanID <= 0)
        return;
    try {
        plan_ = plans::PensionPlanData().GetFreshPensionPlan(aPlanID);
    } catch (const std::exception&) {
        plan_.reset(); // an unknown or unreadable plan counts as none
    }
}

TMEAClientPlan::TMEAClientPlan(int aPlanID, std::unique_ptr<plans::TPensionPlan> aPlan) : planID_(aPlanID), plan_(std::move(aPlan)) {}

TMEAClientPlan::~TMEAClientPlan() = default;

bool TMEAClientPlan::Loaded() const { return plan_ && plan_->PlanType() != plans::TPensionPlanType::pptNone; }

bool TMEAClientPlan::RequiresDOE() const { return plan_ && plan_->EEContrib().RequiresDOE(); }

bool TMEAClientPlan::BenefitPackageIsIncome() const
{
    const auto* db = dynamic_cast<const plans::TDBPlan*>(plan_.get());
    return db && db->BenePackageAsIncome;
}

QString TMEAClientPlan::PlanName() const { return plan_ ? plan_->PlanName : QString(); }

TPensionPlanType TMEAClientPlan::PlanType() const
{
    if (!plan_)
        return TPensionPlanType::pptNone;
    switch (plan_->PlanType()) {
    case plans::TPensionPlanType::pptDB: return TPensionPlanType::pptDB;
    case plans::TPensionPlanType::pptDC: return TPensionPlanType::pptDC;
    default: return TPensionPlanType::pptNone;
    }
}

bool TMEAClientPlan::EEContribMandatory() const { return plan_ && plan_->EEContrib().Mandatory; }

double TMEAClientPlan::PreTaxDollarContrib(double aYOS, double aContribAge, DateTime aContribDate, double aEmploymentAge, DateTime aDOE,
                                           double aSalary) const
{
    if (!plan_)
        return 0;
    return plan_->EEContrib()
        .PreTaxDollarContrib(core::Money(), core::Money::fromDouble(aSalary), aDOE.serial(), aEmploymentAge, aContribDate.serial(),
                             aContribAge, aYOS)
        .toDouble();
}

double TMEAClientPlan::PreTaxPercentContrib(double aYOS, double aContribAge, DateTime aContribDate, double aEmploymentAge, DateTime aDOE,
                                            double aSalary) const
{
    if (!plan_)
        return 0;
    return plan_->EEContrib().PreTaxPercentContrib(core::Money(), core::Money::fromDouble(aSalary), aDOE.serial(), aEmploymentAge,
                                                   aContribDate.serial(), aContribAge, aYOS);
}

double TMEAClientPlan::AfterTaxPercent() const { return plan_ ? plan_->EEContrib().AfterTaxPercent : 0; }

double TMEAClientPlan::AfterTaxDollarContrib(double aSalary) const
{
    return plan_ ? plan_->EEContrib().AfterTaxDollarContrib(core::Money::fromDouble(aSalary)).toDouble() : 0;
}

QString TMEAClientPlan::EmployeeContributionsCustomText() const
{
    const auto* db = dynamic_cast<const plans::TDBPlan*>(plan_.get());
    if (!db)
        return {};
    const auto& item = db->Printing.Items(kEmployeeContributionsItem);
    return item.PrintOption == 1 ? item.CustomText : QString();
}

TDCFundType TMEAClientPlan::FundType() const
{
    const auto* dc = dynamic_cast<const plans::TDCPlan*>(plan_.get());
    return dc ? dc->ContribPlanType() : TDCFundType::dcftNone;
}

double TMEAClientPlan::EmployerContribution(DateTime aPaycheckDate, double aSalaryLimit, double aEEContrib, double aAge, double aYOS) const
{
    const auto* dc = dynamic_cast<const plans::TDCPlan*>(plan_.get());
    if (!dc)
        return 0;
    plans::TAccumDate date;
    date.Date = aPaycheckDate;
    date.Year = static_cast<quint16>(core::YearOf(aPaycheckDate));
    date.Month = static_cast<quint16>(core::MonthOf(aPaycheckDate));
    date.DayOfMonth = static_cast<quint16>(core::DayOf(aPaycheckDate));
    date.Salary = core::Money::fromDouble(salary_);
    date.YTDSalary = date.Salary;
    date.YOS = aYOS;
    date.PrevAge = aAge;
    return dc->ERContrib()
        .PaycheckContribution(date, core::Money::fromDouble(aEEContrib), core::Money(), core::Money::fromDouble(aSalaryLimit))
        .toDouble();
}

double TMEAClientPlan::SalaryLimitForYear(int aYear) const
{
    return plans::TAnnualSalaryLimit::GetSalaryLimitForYear(aYear, plans::TContribLimits::AnnualCompensationCOLA()).toDouble();
}

} // namespace qarn::calculators::mac
