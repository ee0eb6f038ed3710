// What the pay projection reads of a paycheck: the Roth sides an employer file shows, the deposit
// method of a scenario, and the pre-tax share of a maximum contribution by Quick Max option.
#include "paycheck/pay_projection_base.h"

#include "support/paycheck_fixtures.h"
#include "testsupport/fixed_clock.h"

#include <gtest/gtest.h>

using namespace qarn::paycheck;
using namespace qarn::paycheck::testing;
using IT = TPaycheckIllustrationType;
using M = qarn::plans::TRetireActDepMethod;
using qarn::core::TEEContribMethod;

namespace {

struct PayProjBaseTest : SinglePaycheckTest {
    void SetUp() override
    {
        SinglePaycheckTest::SetUp();
        p.SetIncome(Dollars(3000));
    }
};

} // namespace

TEST_F(PayProjBaseTest, DepositMethodOfAScenario)
{
    EXPECT_EQ(payproj::GetDepMethod(IT::pitMaximum, true, TEEContribMethod::ecmPercent), M::radmMaximum);
    EXPECT_EQ(payproj::GetDepMethod(IT::pitMaximum, false, TEEContribMethod::ecmPercent), M::radmPercentOfPay);
    EXPECT_EQ(payproj::GetDepMethod(IT::pitProposed1, true, TEEContribMethod::ecmDollar), M::radmDollar);
    EXPECT_FALSE(payproj::GetIsProposedScenario(IT::pitCurrent));
    EXPECT_FALSE(payproj::GetIsProposedScenario(IT::pitMaximum));
    EXPECT_TRUE(payproj::GetIsProposedScenario(IT::pitProposed1));
    EXPECT_TRUE(payproj::GetIsProposedScenario(IT::pitPartialYear));
}

TEST_F(PayProjBaseTest, PreTaxShareOfAMaximumContribution)
{
    ASSERT_TRUE(payproj::GetHasTSARoth(*er));
    EXPECT_TRUE(payproj::GetHas457(*er));
    p.SetTSAPercent(6);
    p.SetRothTSAContribConfig(TPayContribConfig::pccPercent);
    p.SetRothTSAPercent(4);
    ASSERT_DOUBLE_EQ(p.TSAPercentCalc(), 6);
    ASSERT_DOUBLE_EQ(p.RothTSAPercentCalc(), 4);
    const double a = p.GetTSAMaxContribPercent(true);
    ASSERT_GT(a, 10);
    using O = TPaycheckQuickMaxIncContrb;
    struct Case {
        O option;
        double expected;
    } cases[] = {
        {O::pqmiccPreTax, 100},
        {O::pqmiccRothOnly, 0},
        {O::pqmiccProportional, 60},
        // Half of the room left under the maximum goes to each side: with a maximum of 20 %,
        // (6 + 5) / 20 = 55 %.
        {O::pqmiccEvenInc, (6 + (a - 10) * 0.5) / a * 100},
    };
    for (const Case& c : cases) {
        p.SetMaxTSAIncOption(c.option);
        EXPECT_NEAR(payproj::GetPreTaxPercentOfMax(p), c.expected, 1e-9) << static_cast<int>(c.option);
    }
    // Nothing contributed yet: the proportional split follows its own option.
    p.SetTSAPercent(0);
    p.SetRothTSAPercent(0);
    p.SetMaxTSAIncOption(O::pqmiccProportional);
    for (auto [prop, expected] :
         {std::pair{TPaycheckQuickMaxPropIncOption::pqmpicBoth, 50.0}, std::pair{TPaycheckQuickMaxPropIncOption::pqmpicRoth, 0.0},
          std::pair{TPaycheckQuickMaxPropIncOption::pqmpicPreTax, 100.0}}) {
        p.SetMaxTSAIncPropOption(prop);
        EXPECT_DOUBLE_EQ(payproj::GetPreTaxPercentOfMax(p), expected);
    }
    // Without a visible Roth side everything is pre-tax.
    er->HiddenFields().SetHideTSARoth(true);
    p.SetMaxTSAIncOption(O::pqmiccRothOnly);
    EXPECT_FALSE(payproj::GetHasTSARoth(*er));
    EXPECT_DOUBLE_EQ(payproj::GetPreTaxPercentOfMax(p), 100);
}
