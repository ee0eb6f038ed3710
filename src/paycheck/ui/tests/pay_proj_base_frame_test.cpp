// The pay projection pages' base: the first scenario set initialises, later ones change; the
// active employer's plans and names; the active paycheck written into the projection.
#include "paycheck/ui/pay_proj_base_frame.h"

#include "engine/pension/dc_account.h"
#include "engine/projection/retire_calcs.h"
#include "support/paycheck_window_fixture.h"

namespace qarn::paycheck::ui {
namespace {

using namespace windowtest;

class PayProjBaseFrameProbe : public TframePayProjBase {
public:
    using TframePayProjBase::TframePayProjBase;
    int Inits = 0, Changes = 0;

protected:
    void InitActiveScenario() override { ++Inits; }
    void ActiveScenarioChanged() override { ++Changes; }
};

TEST_F(PaycheckWindowTest, PayProjectionPagesInitialiseOnceThenFollowTheScenario)
{
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    PayProjBaseFrameProbe f(nullptr, w.PayCalc());
    f.SetActiveScenario(IT::pitCurrent);
    f.SetActiveScenario(IT::pitCurrent);
    EXPECT_EQ(f.Inits, 1);
    EXPECT_EQ(f.Changes, 0);
    f.SetActiveScenario(IT::pitProposed1);
    EXPECT_EQ(f.Changes, 1);
    EXPECT_EQ(f.Inits, 1);
    EXPECT_TRUE(f.GetIsProposedScenario());

    EXPECT_EQ(f.GetActiveTSAName(), "403(b)");
    EXPECT_EQ(f.GetActiveTSARothName(), "403(b) Roth");
    EXPECT_TRUE(f.GetActiveHas457());
    EXPECT_EQ(f.GetActive457RothName(), f.GetActive457Name() + " Roth");
    ASSERT_TRUE(f.GetActiveEmployer());
    EXPECT_TRUE(f.GetShowTSAContrib(*f.GetActiveEmployer()));
    EXPECT_EQ(f.GetPlanContribMethods()[0], core::TEEContribMethod::ecmPercent);
    EXPECT_EQ(f.GetPlanContribMethods()[2], core::TEEContribMethod::ecmDollar);

    // The projection's client gets the active paycheck's pay.
    TPaycheck& p = f.GetActivePaycheck();
    f.AssignPaycheck(IT::pitProposed1, p);
    EXPECT_EQ(w.PayCalc().RetireCalcs().Client().PayrollIncome(), p.Income());
    EXPECT_EQ(w.PayCalc().RetireCalcs().Client().PayPerYear(), p.ActualPayPerYear());
}

} // namespace
} // namespace qarn::paycheck::ui
