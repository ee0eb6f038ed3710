// The client's plan from the plan model as the worksheet reads it: a stored custom plan and a
// plan id the plan model does not know.
#include "calculators/mac/mea_client_plan.h"

#include "calculators/mac/mea_window_model.h"
#include "core/date_time.h"
#include "db/stored/shared_db_access.h"
#include "plans/custom_pension_plans.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"

#include <gtest/gtest.h>

namespace qarn::calculators::mac {
namespace {

// A 457(b) that sets the employee's contribution itself (5 % of pay) and pays 2 % of pay.
const QString k457Prescribed = QStringLiteral(
    "[Main]\r\nVersion=1\r\nPlanType=2\r\nDCPlanType=1\r\n[DC]\r\nEEAllowElective=0\r\nEEContribPercent=5\r\nERPercent=2\r\n");

TEST(MEAClientPlan, ReadsTheClientsPlanFromThePlanModel)
{
    const core::FixedClock clock = testsupport::ClockAt(2026, 6, 1);
    auto access = testsupport::OpenClientDatabase(QStringLiteral("mea_client_plan.fdb"));
    db::stored::SetSharedDBAccess(access.get());
    const int id = plans::GetCustomPensionPlansDM().CreatePlan(QStringLiteral("County 457"), true, k457Prescribed);

    TMEAClientPlan plan(id);
    ASSERT_TRUE(plan.Loaded());
    EXPECT_EQ(plan.PlanName(), QStringLiteral("County 457"));
    EXPECT_EQ(plan.PlanType(), TPensionPlanType::pptDC);
    EXPECT_TRUE(plan.HasActivePensionAccount());
    const DateTime end = core::EncodeDate(2026, 12, 31);
    const double employee = plan.PreTaxDollarContrib(10, 50, end, 30, core::EncodeDate(2016, 1, 1), 100000);
    EXPECT_DOUBLE_EQ(employee, 5000) << "5 % of pay";
    EXPECT_EQ(plan.FundType(), TDCFundType::dcft457);
    EXPECT_FALSE(plan.EEContribMandatory());
    plan.SetSalary(100000);
    EXPECT_DOUBLE_EQ(plan.EmployerContribution(core::EncodeDate(2026, 6, 1), plan.SalaryLimitForYear(2026), employee, 50, 10), 2000)
        << "2 % of pay";
    EXPECT_GT(plan.SalaryLimitForYear(2026), 300000);

    TMEAInputClass in;
    in.SetMEAYear(2026);
    in.SetDOB(core::EncodeDate(1976, 1, 1));
    in.SetAnnualGrossComp(core::Money::fromDouble(100000));
    EXPECT_EQ(RetirementContributionsText(&plan, in),
              QStringLiteral("Employee: Voluntary pre-tax contributions 5% of income totaling $5,000 this year."));
    EXPECT_EQ(RetirementContributionsText(nullptr, in), QStringLiteral("Pension Plan is Undefined."));

    TMEAClientPlan none(987654);
    EXPECT_FALSE(none.Loaded());
    EXPECT_FALSE(none.HasActivePensionAccount());
    EXPECT_EQ(none.PlanType(), TPensionPlanType::pptNone);
    EXPECT_DOUBLE_EQ(none.PreTaxDollarContrib(10, 50, end, 30, core::EncodeDate(2016, 1, 1), 100000), 0);
    db::stored::SetSharedDBAccess(nullptr);
}

} // namespace
} // namespace qarn::calculators::mac
