// The year-to-date figures of a paycheck through a check: only the checks that carry an item
// count it, a hidden 457 plan counts nothing, and the paycheck is left on "any check".
#include "paycheck/ytd_paycheck_calculator.h"

#include "support/paycheck_fixtures.h"

using namespace qarn::paycheck;
using namespace qarn::paycheck::testing;
using qarn::core::Money;

namespace {

using YTDPaycheckTest = SinglePaycheckTest;

TEST_F(YTDPaycheckTest, CountsEachItemOnTheChecksThatCarryIt)
{
    p.SetIncome(Dollars(2000));
    p.SetAddIncome(Dollars(100));
    p.SetSec125(Dollars(50));
    p.SetTSAPercent(5);
    p.SetFour57Dollar(Dollars(40));
    er->SetScheduleAddIncome(QStringLiteral("TFTF")); // additional income on checks 1 and 3 only
    er->SetSchedule125(QStringLiteral("FTTT"));
    p.SetCheckNo(7);
    const TYTDPaycheckCalculator y(p, 4);
    EXPECT_EQ(p.CheckNo(), 0);
    EXPECT_EQ(y.Income(), Dollars(8000));
    EXPECT_EQ(y.AddIncome(), Dollars(200));
    EXPECT_EQ(y.Sec125(), Dollars(150));
    EXPECT_EQ(y.Four57(), Dollars(160));
    p.SetCheckNo(2);
    const Money tsaOnce = p.TSADollarCalc();
    EXPECT_EQ(y.TSA(), Money::fromRaw(tsaOnce.raw() * 4));
    // Federal tax differs between checks with and without the additional income.
    Money fed;
    for (int n : {1, 2, 3, 4}) {
        p.SetCheckNo(n);
        fed += p.FedTaxCalc();
    }
    EXPECT_EQ(y.FederalTaxes(), fed);
    EXPECT_GT(y.StateTaxes(), Money());
}

TEST_F(YTDPaycheckTest, NoChecksHiddenPlanAndLossesCountNothing)
{
    p.SetIncome(Dollars(2000));
    p.SetFour57Dollar(Dollars(40));
    const TYTDPaycheckCalculator none(p, 0);
    EXPECT_EQ(none.Income(), Money());
    EXPECT_EQ(none.FederalTaxes(), Money());

    er->HiddenFields().SetHide457(true);
    p.SetAddIncome(Dollars(-100));
    const TYTDPaycheckCalculator y(p, 3);
    EXPECT_EQ(y.Four57(), Money());
    EXPECT_EQ(y.AddIncome(), Money());
    EXPECT_EQ(y.Income(), Dollars(6000));
}

} // namespace
