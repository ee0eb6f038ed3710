// The sample 401(k) plan whose employer contributions its script computes (the automatic 1% of pay
// and the 100%-of-3% plus 50%-of-2% match of the federal Thrift Savings Plan for FERS employees):
// pay date by pay date in a member's accumulation, and inside the household's projection.
#include "engine/bindings/engine_script_libraries.h"
#include "engine/cash_calc_retire_balance.h"
#include "engine/pension/tests/support/dc_saver.h"
#include "engine/projection/tests/support/reference_household.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::engine;
using qarn::engine::test::M;

namespace {

constexpr int kScriptedMatchPlan = 431;

// Paid 7,500 a month with no growth: each pay date adds the employee's deferral and the
// employer's 75 (1%) plus the match.
TEST(SampleDCPlanScript, TheScriptPaysTheAutomaticContributionAndTheMatch)
{
    bindings::RegisterEngineScriptLibraries();
    struct Case {
        double deferral; // percent of pay
        double employee, employer;
    };
    // 6%: 450 deferred, 75 + 225 + 0.5 x 150 = 375; 2%: 150 deferred, 75 + 150 = 225; none: 75.
    for (const Case& c : {Case{6, 450, 375}, Case{2, 150, 225}, Case{0, 0, 75}}) {
        test::DCSaver s(kScriptedMatchPlan, 1);
        ASSERT_TRUE(s.act->DCPlan());
        ASSERT_TRUE(s.act->DCPlan()->CustomPensionCalcs().Active(scripting::TCustomPensionCalcTypes::cpcDCOverrideERContrib));
        s.act->SetElectivePercent(c.deferral);
        const int n = s.payDates();
        ASSERT_GT(n, 12);
        EXPECT_EQ(s.act->RetireActBalance(), M(n * (c.employee + c.employer))) << c.deferral << "%";
        EXPECT_FALSE(s.act->DCPlan()->CustomPensionCalcs().ErrorFlag());
    }
}

// The spouse of the reference household on the scripted plan, paid 6,000 a month without raises,
// deferring 6% with no balance and no growth: each pay date of the projection credits 360 from
// her and 60 + 180 + 0.5 x 120 = 300 from the employer.
TEST(SampleDCPlanScript, TheProjectionRunsThePlanScript)
{
    bindings::RegisterEngineScriptLibraries();
    test::ReferenceHousehold house;
    TRetirePerson& spouse = house.calcs->Spouse();
    spouse.SetPlanID(kScriptedMatchPlan);
    spouse.SetRaises(0);
    auto* dc = dynamic_cast<TDCAccount*>(spouse.Pension());
    ASSERT_NE(dc, nullptr);
    dc->SetElectivePercent(6);
    dc->SetActBalance(M(0));
    dc->SetAccumROR(0);
    house.calcs->Calculate();
    EXPECT_FALSE(dc->DCPlan()->CustomPensionCalcs().ErrorFlag());
    const int n = static_cast<int>(TCashCalcRetireBalance::AccumDates(spouse).size()) - 1;
    ASSERT_GT(n, 12);
    EXPECT_EQ(dc->RetireActBalance(), M(n * (360 + 300.0)));
}

} // namespace
