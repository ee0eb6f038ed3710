// The cost of waiting against projections the test runs itself: the scenario's contribution
// started after N years is a projection whose contribution changes after N years; the
// explanation names each changed account; the projection is left as the scenario gives it. The
// zero-percent illustration of the same account, year by year, with its rates put back.
#include "paycheck/pay_projection_ctw.h"

#include "core/date_helpers.h"
#include "engine/pension/dc_account.h"
#include "engine/projection/retire_calcs.h"
#include "paycheck/pay_projection_assign.h"
#include "paycheck/pay_projection_zero_percent.h"
#include "support/paycheck_fixtures.h"

#include <gtest/gtest.h>

using namespace qarn::paycheck;
using namespace qarn::paycheck::testing;
using IT = TPaycheckIllustrationType;
using RDM = qarn::plans::TRetireActDepMethod;
using qarn::core::Money;
using qarn::engine::TDCAccount;
using qarn::engine::TRetireCalcs;

namespace {

void setUpCTWPerson(qarn::engine::TRetirePerson& aPerson)
{
    aPerson.SetDOB(qarn::core::EncodeDate(1980, 6, 1));
    aPerson.SetDOE(qarn::core::EncodeDate(2010, 1, 1));
    aPerson.SetRetireAgeInt(62);
    aPerson.SetRetireMonth(6);
    aPerson.SetRaises(3);
    aPerson.SetPlanID(428);
    aPerson.DCAct()->SetActBalance(Dollars(20000));
    aPerson.DCAct()->SetAccumROR(6);
    // Paid out evenly over a fixed retirement, so that the payout follows the balance.
    aPerson.SetRetireLifeExpectMethod(qarn::engine::TLifeExpectMethod::lemAge);
    aPerson.SetRetireLifeExpectAgeData(90);
    aPerson.DCAct()->Payout().SetPayoutMethod(qarn::engine::TRetirePayoutMethod::rpmAmortizeNoInflation);
    aPerson.DCAct()->Payout().SetPayoutROR(4);
}

// The balance at retirement of 5 % of pay that becomes 10 % after aYears (never when negative),
// projected from scratch.
Money independentBalance(double aYears)
{
    TRetireCalcs calcs(true);
    qarn::engine::TRetirePerson& person = calcs.Client();
    setUpCTWPerson(person);
    person.SetPayPerYear(26);
    person.SetPayrollIncome(Dollars(3000));
    TDCAccount& dc = *person.DCAct();
    dc.SetContribMethod(RDM::radmPercentOfPay);
    dc.SetContribValue(5);
    if (aYears >= 0) {
        dc.IncInfo().SetMethod(qarn::plans::TSavingsActDepIncMethod::sadimCustomize);
        dc.CustomContribChanges().SetChangeEventType(qarn::plans::ccetYears);
        qarn::engine::TContribChangeEvent& e = dc.CustomContribChanges().Events().Add();
        e.SetContribMethod(RDM::radmPercentOfPay);
        e.SetPercentContrib(10);
        e.SetYears(aYears + 1); // past the default first, so that the date is worked out
        e.SetYears(aYears);
    }
    calcs.RetireValues().Calculate();
    return dc.RetireActBalance() + dc.RothAct().RetireBalance();
}

struct PayProjCTWTest : SinglePaycheckTest {
    std::unique_ptr<TRetireCalcs> calcs = std::make_unique<TRetireCalcs>(true);
    TPaycheck selected{&config};

    void SetUp() override
    {
        SinglePaycheckTest::SetUp();
        setUpCTWPerson(calcs->Client());
        p.SetIncome(Dollars(3000));
        p.SetTSAPercent(5);
        selected.SetEmployer(er.get());
        selected.SetFedStatus("S");
        selected.SetIncome(Dollars(3000));
        selected.SetTSAPercent(10);
    }
    payproj::TPayProjCTWRun run() { return {p, selected, IT::pitProposed1, calcs->Client(), calcs->RetireValues(), {}}; }
};

} // namespace

TEST_F(PayProjCTWTest, WaitingIsTheDifferenceOfTwoProjections)
{
    TPayPrjoCTWYears rows;
    payproj::UpdateCTW(run(), rows);
    // Every half year for five years: the person works until 2042.
    ASSERT_EQ(rows.Count(), 11);
    EXPECT_DOUBLE_EQ(rows.Items(0)->YearsToWait(), 0);
    EXPECT_DOUBLE_EQ(rows.Items(10)->YearsToWait(), 5);
    const Money today = independentBalance(0);
    EXPECT_EQ(rows.Items(0)->ActBalance(), today);
    for (int i : {2, 6, 10}) {
        const double years = rows.Items(i)->YearsToWait();
        const Money waited = independentBalance(years);
        EXPECT_EQ(rows.Items(i)->ActBalance(), waited) << years;
        EXPECT_EQ(rows.Items(i)->BalanceDollarChange().toDouble(), (today - waited).toDouble()) << years;
    }
    // Waiting longer always costs more, and the current 5 % for good costs most.
    for (int i = 1; i < rows.Count(); ++i)
        EXPECT_LT(rows.Items(i)->ActBalance(), rows.Items(i - 1)->ActBalance());
    EXPECT_GT(rows.Items(10)->ActBalance(), independentBalance(-1));
    EXPECT_GT(rows.Items(0)->AvgPayout(), rows.Items(10)->AvgPayout());

    // The projection is the illustrated paycheck's again, without the waiting runs' changes.
    TDCAccount* tsa = calcs->Client().DCAct();
    EXPECT_EQ(tsa->CustomContribChanges().Events().Count(), 0);
    EXPECT_DOUBLE_EQ(tsa->ContribValue(), 10);
    EXPECT_EQ(tsa->RetireActBalance(), today);
}

TEST_F(PayProjCTWTest, ShortCareersGetFewerRows)
{
    calcs->Client().SetRetireAgeInt(46); // June 2026: only the row for today
    TPayPrjoCTWYears rows;
    payproj::UpdateCTW(run(), rows);
    EXPECT_EQ(rows.Count(), 1);
    calcs->Client().SetRetireAgeInt(47); // June 2027: today, half a year and a year
    payproj::UpdateCTW(run(), rows);
    EXPECT_EQ(rows.Count(), 3);
}

TEST_F(PayProjCTWTest, ExplanationNamesTheChangedAccounts)
{
    payproj::AssignPaycheckToClient(IT::pitProposed1, false, selected, calcs->Client());
    const QString text = payproj::CTWDescriptionFor(p, selected, calcs->Client());
    EXPECT_TRUE(text.startsWith("If the account is to earn 6% until retirement")) << text.toStdString();
    EXPECT_TRUE(text.contains("from 5% to 10% for the 403(b) account?")) << text.toStdString();
    selected.SetTSAPercent(5);
    EXPECT_EQ(payproj::CTWDescriptionFor(p, selected, calcs->Client()),
              "There are not changes to the retirement accounts and therefore no cost to wait is illustrated below.");
}

TEST_F(PayProjCTWTest, ZeroPercentIllustrationAndTheRatesPutBack)
{
    TDCAccount* tsa = calcs->Client().DCAct();
    payproj::AssignPaycheckToClient(IT::pitProposed1, false, selected, calcs->Client());
    calcs->RetireValues().Calculate();
    const Money before = tsa->RetireActBalance();
    const double feeBefore = tsa->DCPlan()->AnnualPercentFee;

    payproj::TPayProjZeroPercent z;
    payproj::UpdateZeroPercent(selected, calcs->Client(), calcs->RetireValues(), z);
    const TPayProjZeroRORPrompts& in = z.Prompts;
    EXPECT_EQ(in.CurrBalance, Dollars(20000));
    EXPECT_EQ(in.DepPerYear, 26);
    EXPECT_EQ(in.DepValue, Dollars(300)); // 10 % of 3,000
    EXPECT_DOUBLE_EQ(in.AnnualFeePercent, 2);
    EXPECT_DOUBLE_EQ(in.AccumROR, 0);
    EXPECT_EQ(in.DistPerYear, 12);
    EXPECT_NEAR(in.AccumYears, 16.33, 0.01); // 2 March 2026 to July 2042

    // Nothing earned, 2 % a year charged: each year ends with last year's balance, the year's
    // deposits, less the fee.
    ASSERT_GT(z.AccumYears.Count(), 15);
    EXPECT_EQ(z.AccumYears.Items(0)->Year, 1);
    // The first year closes in December 2026, at 46.
    EXPECT_EQ(z.AccumYears.Items(0)->Date, qarn::core::EncodeDate(2026, 12, 31));
    EXPECT_EQ(z.AccumYears.Items(0)->Age, 46);
    Money previous = in.CurrBalance, deposits;
    for (int i = 0; i < z.AccumYears.Count(); ++i) {
        const TPayProjZeroPercentAccumYear& y = *z.AccumYears.Items(i);
        EXPECT_EQ(y.Age, 46 + i);
        EXPECT_NEAR(y.EOYBalance.toDouble(), (previous + y.EEContrib + y.ERContrib - y.FeeDollar).toDouble(), 0.05) << i;
        if (i > 0 && i + 1 < z.AccumYears.Count())
            EXPECT_GT(y.FeeDollar, Money()) << i;
        deposits += y.EEContrib + y.ERContrib;
        previous = y.EOYBalance;
    }
    EXPECT_EQ(in.RetireBalance, previous);
    EXPECT_LT(in.RetireBalance, in.CurrBalance + deposits);

    // After retirement the balance only goes down, and the fee empties it before the payments
    // planned without it would; the first row is the retirement month.
    ASSERT_GT(z.DistYears.Count(), 20);
    EXPECT_EQ(z.DistYears.Items(0)->Year, 0);
    EXPECT_GT(in.InitialPaymentValue, Money());
    for (int i = 1; i < z.DistYears.Count(); ++i) {
        EXPECT_LE(z.DistYears.Items(i)->Balance, z.DistYears.Items(i - 1)->Balance) << i;
        if (i < 10)
            EXPECT_GT(z.DistYears.Items(i)->Distribution, Money()) << i;
    }
    EXPECT_EQ(z.DistYears.Items(z.DistYears.Count() - 1)->Balance, Money());

    // The account's own rates and fee are back, and so is its projection.
    EXPECT_DOUBLE_EQ(tsa->AccumROR(), 6);
    EXPECT_DOUBLE_EQ(tsa->Payout().PayoutROR(), 4);
    EXPECT_DOUBLE_EQ(tsa->DCPlan()->AnnualPercentFee, feeBefore);
    EXPECT_EQ(tsa->RetireActBalance(), before);
}
