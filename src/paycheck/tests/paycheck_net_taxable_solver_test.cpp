// The taxable pay that withholds a wanted amount: the band of pay found to the cent against the
// paycheck's own withholding, and the three reasons no band is found.
#include "paycheck/paycheck_net_taxable_solver.h"

#include "support/paycheck_fixtures.h"
#include "testsupport/fixed_clock.h"

#include <gtest/gtest.h>

using namespace qarn::paycheck;
using namespace qarn::paycheck::testing;
using qarn::core::Money;

namespace {

struct NetTaxableTest : SinglePaycheckTest {
    void SetUp() override
    {
        SinglePaycheckTest::SetUp();
        p.SetTSAPercent(5);
    }
    Money fedAt(Money aPay)
    {
        p.SetIncome(aPay);
        return p.FedTaxCalc();
    }
    Money stateAt(Money aPay)
    {
        p.SetIncome(aPay);
        return p.StateTaxCalc();
    }
};

const Money kCent = Money::fromRaw(100);

} // namespace

TEST_F(NetTaxableTest, FindsTheWholeBandOfPayThatWithholdsTheAmount)
{
    // 2,000 a biweekly paycheck, single, withholds 156.15 (worked by hand in the paycheck tests);
    // at 12 % the withholding moves a cent about every 8 cents of pay.
    const TNetTaxableRange r = SolveNetTaxableRange(p, false, Dollars(156.15));
    ASSERT_TRUE(r.Found) << r.Error.toStdString();
    EXPECT_TRUE(r.Error.isEmpty());
    EXPECT_LE(r.Low, Dollars(2000));
    EXPECT_GE(r.High, Dollars(2000));
    EXPECT_LT(r.High - r.Low, Dollars(0.10));
    EXPECT_EQ(fedAt(r.Low), Dollars(156.15));
    EXPECT_EQ(fedAt(r.High), Dollars(156.15));
    EXPECT_LT(fedAt(r.Low - kCent), Dollars(156.15));
    EXPECT_GT(fedAt(r.High + kCent), Dollars(156.15));
    // The primary plan's contribution was taken out of the pay it varied.
    EXPECT_EQ(p.TSADollarCalc(), Money());
}

TEST_F(NetTaxableTest, StateWithholdingHasItsOwnBand)
{
    // The solver varies the pay without the 403(b), which New York taxes after.
    p.SetTSAPercent(0);
    const Money wanted = stateAt(Dollars(2500));
    ASSERT_GT(wanted, Money());
    const TNetTaxableRange r = SolveNetTaxableRange(p, true, wanted);
    ASSERT_TRUE(r.Found) << r.Error.toStdString();
    EXPECT_LE(r.Low, Dollars(2500));
    EXPECT_GE(r.High, Dollars(2500));
    EXPECT_EQ(stateAt(r.Low), wanted);
    EXPECT_EQ(stateAt(r.High), wanted);
    EXPECT_LT(stateAt(r.Low - kCent), wanted);
    EXPECT_GT(stateAt(r.High + kCent), wanted);
}

TEST_F(NetTaxableTest, ReasonsNoPayIsFound)
{
    {
        const TNetTaxableRange r = SolveNetTaxableRange(p, false, Money());
        EXPECT_FALSE(r.Found);
        EXPECT_EQ(r.Error, QStringLiteral("Value must be entered for withholding taxes."));
    }
    {
        // 50 of additional tax: a pay of 10 already withholds more than 10.
        p.SetFedAddTx(Dollars(50));
        const TNetTaxableRange r = SolveNetTaxableRange(p, false, Dollars(10));
        EXPECT_FALSE(r.Found);
        EXPECT_EQ(r.Error, QStringLiteral("Unable to calculate taxable income. Low income ($10.00) value resulted with calculated "
                                          "withholding taxes ($50.00) higher then desired withholding taxes."));
        p.SetFedAddTx(Money());
    }
    {
        // A flat 0 % withholds nothing at any pay.
        p.SetFedUsePercent(true);
        p.SetFedPercent(0);
        const TNetTaxableRange r = SolveNetTaxableRange(p, false, Dollars(25));
        EXPECT_FALSE(r.Found);
        EXPECT_EQ(r.Error, QStringLiteral("Unable to calculate taxable income. Highest income ($250,000,000.00) value resulted with "
                                          "calculated withholding taxes ($0.00) lower then desired value."));
    }
}

TEST_F(NetTaxableTest, TheRangeIsTaxablePayWhateverElseComesOffBeforeTax)
{
    // 2,000 with 100 of Section 125 is 1,900 of taxable pay: the withholding of that paycheck is
    // found at 1,900, not at the 2,000 of gross pay that has the 100 taken off again.
    p.SetTSAPercent(0);
    p.SetSec125(Dollars(100));
    const Money wanted = fedAt(Dollars(2000));
    ASSERT_EQ(p.NetTaxableCalc(), Dollars(1900));
    const TNetTaxableRange r = SolveNetTaxableRange(p, false, wanted);
    ASSERT_TRUE(r.Found) << r.Error.toStdString();
    EXPECT_LE(r.Low, Dollars(1900));
    EXPECT_GE(r.High, Dollars(1900));
    EXPECT_LT(r.High - r.Low, Dollars(0.10));
    // Solved on its own employer file again, the Section 125 applying as before.
    EXPECT_EQ(p.Employer(), er.get());
    EXPECT_EQ(fedAt(Dollars(2000)), wanted);
}
