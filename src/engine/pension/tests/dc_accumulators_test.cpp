// The defined-contribution accumulators through the account: the year-end match true-up, the
// participation waiting period, employer deposit timing, profit sharing with Social Security
// integration and the Roth side's employer money.
#include "core/ss_yearly_constants.h"
#include "engine/pre_retire_values.h"
#include "support/dc_saver.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using namespace qarn::engine::test;
using namespace qarn::plans;

namespace {
struct AccumulatingSaver : DCSaver {
    AccumulatingSaver() : DCSaver(427, 6)
    {
        // A plain match of 50% of deferrals up to 6% of pay, nothing else from the employer.
        TDCERContrib& er = act->DCPlan()->ERContrib();
        er.ClearTiers();
        er.TierMethod = TEmployerTierMethod::etmNone;
        er.Percent = 0;
        er.MatchPercent = 50;
        er.MatchMaxPercent = 6;
        er.MatchMaxDollar = 0;
        er.SetDollarContribFreq(TEmployerDollarContribFreq::edcfNone);
        er.ConditionalEEMin = er.ConditionalERContrib = 0;
        er.SSWB.Active = false;
    }
    // The employer and employee money booked in one year.
    std::pair<Money, Money> year(int aYear)
    {
        act->RetireActBalance();
        const TPreRetireBalances& rows = act->PreRetireValues().ItemizedValues();
        Money er, ee;
        for (int i = 0; i < rows.Count(); ++i)
            if (qarn::core::YearOf(rows.Items(i).Date()) == aYear)
                er += rows.Items(i).ERContrib(), ee += rows.Items(i).EEContrib();
        return {er, ee};
    }
};
} // namespace

// True-up (public rule: an annual true-up "ensures that each participant receives the full match for
// the plan year regardless of when they make deferrals throughout the year", Newfront, "401(k)ology -
// Annual Match True Up"). Deferring 6,000 of each 7,500 paycheck reaches the year's employee limit
// (the limits table's 402(g) limit with the age 60-63 catch-up) in June; from July the paychecks are
// matched with nothing. With the true-up the year still gets 50% of 6% of the year's pay.
TEST(DCPreTaxAccumulator, TrueUpGivesAFrontLoaderTheFullYearsMatch)
{
    AccumulatingSaver without;
    // Limits kept at the table's last year (24,500 and the catch-up of ages 60 to 63).
    without.mgr.Settings().SetPreRetireCOLA(0);
    without.act->SetContribMethod(TRetireActDepMethod::radmDollar);
    without.act->SetElectiveDollar(M(6000));
    const auto [erWithout, ee] = without.year(2027);
    // The limit stops the deferrals within the year: 50% of each paycheck's deferral up to 6% of
    // its pay is all the match there is.
    ASSERT_LT(ee, M(12 * 6000.0));
    ASSERT_GT(ee, M(4 * 6000.0));
    const TPreRetireBalances& rows = without.act->PreRetireValues().ItemizedValues();
    Money perPaycheck;
    for (int i = 1; i < rows.Count(); ++i)
        if (qarn::core::YearOf(rows.Items(i).Date()) == 2027)
            perPaycheck += Cents(std::min(rows.Items(i).EEContrib(), M(450)).toExtended() * 0.5L);
    EXPECT_EQ(erWithout, perPaycheck);
    EXPECT_LT(erWithout, M(12 * 225.0));
    int lastDeferral = 0;
    for (int i = 1; i < rows.Count(); ++i)
        if (qarn::core::YearOf(rows.Items(i).Date()) == 2027 && rows.Items(i).EEContrib() > Money())
            lastDeferral = qarn::core::MonthOf(rows.Items(i).Date());
    EXPECT_EQ(lastDeferral, 6);
    TAnnualContribInfo limits;
    limits.Assign(without.act->DCPlan()->ContribLimits());
    limits.SetFundClass(without.act->DCPlan()->FundClass());
    limits.UpdateLimitsForYear(2027, 1966, true, true, true, false, 0);
    EXPECT_EQ(ee, limits.EEAnnualLimit.TotalLimit());

    AccumulatingSaver with;
    with.mgr.Settings().SetPreRetireCOLA(0);
    with.act->DCPlan()->ERContrib().MatchHasTrueUp = true;
    with.act->SetContribMethod(TRetireActDepMethod::radmDollar);
    with.act->SetElectiveDollar(M(6000));
    const auto [erWith, eeWith] = with.year(2027);
    EXPECT_EQ(eeWith, ee);
    EXPECT_EQ(erWith, M(0.06 * 0.5 * 90000));
    EXPECT_TRUE(with.act->Accumulator().FERMatchHasTrueUp);

    // An even deferral is matched on every paycheck: the true-up adds nothing.
    AccumulatingSaver even;
    even.act->DCPlan()->ERContrib().MatchHasTrueUp = true;
    even.act->SetElectivePercent(6);
    EXPECT_EQ(even.year(2027).first, M(12 * 225.0));
}

// The true-up is paid only from a whole dollar owed; tiers and the single rate compete.
TEST(DCPreTaxAccumulator, TrueUpAmounts)
{
    AccumulatingSaver s;
    TDCPreTaxAccumulator& a = s.act->Accumulator();
    a.FERMatchTrueUpMaxPercentOfIncome = 0.06;
    a.FERMatchTrueUpPercentMatch = 0.5;
    struct Case {
        double ytdER, trueUp;
    } cases[] = {{2700, 0}, {2699.01, 0}, {2699, 1}, {3000, 0}, {0, 2700}};
    for (const Case& c : cases)
        EXPECT_EQ(a.GetERTrueUp(2027, M(20000), M(c.ytdER), M(90000)), M(c.trueUp)) << c.ytdER;
    EXPECT_EQ(a.GetERTrueUp(2027, Money(), Money(), M(90000)), Money());
    a.FERMatchTrueUpTiers.Add(1.0, 0.03);
    a.FERMatchTrueUpTiers.Add(0.5, 0.05);
    // Tiers give 3% + 1%: more than the single rate's 3%.
    EXPECT_EQ(a.GetERTrueUp(2027, M(20000), Money(), M(90000)), M(3600));
}

// Participation waits for the plan's years of service after the date of employment; without a
// date of employment it never starts.
TEST(DCPreTaxAccumulator, WaitingPeriodHoldsBackContributions)
{
    struct Case {
        DateTime doe;
        double wait;
        bool contributesNow, contributesEver;
    } cases[] = {{EncodeDate(2011, 1, 1), 1, true, true},
                 {EncodeDate(2026, 1, 1), 1, false, true},
                 {DateTime(), 1, false, false},
                 {DateTime(), 0, true, true}};
    for (const Case& c : cases) {
        AccumulatingSaver s;
        s.client.SetDOE(c.doe);
        s.act->DCPlan()->QualifyingYears = c.wait;
        s.act->SetElectivePercent(6);
        EXPECT_EQ(s.year(2026).second > Money(), c.contributesNow) << c.wait;
        EXPECT_EQ(s.year(2027).second > Money(), c.contributesEver) << c.wait;
    }
}

// Employer money held to the last paycheck of the quarter or the year.
TEST(DCPreTaxAccumulator, DepositTimingHoldsEmployerMoney)
{
    AccumulatingSaver q;
    q.act->DCPlan()->ERContrib().DepositTiming = TDCERDepositTiming::dedtLastContribOfQuarter;
    q.act->SetElectivePercent(6);
    q.act->RetireActBalance();
    const TPreRetireBalances& rows = q.act->PreRetireValues().ItemizedValues();
    int deposits = 0;
    for (int i = 1; i < rows.Count(); ++i)
        if (qarn::core::YearOf(rows.Items(i).Date()) == 2027 && rows.Items(i).ERContrib() > Money()) {
            ++deposits;
            EXPECT_EQ(qarn::core::MonthOf(rows.Items(i).Date()) % 3, 0);
            EXPECT_EQ(rows.Items(i).ERContrib(), M(3 * 225.0));
        }
    EXPECT_EQ(deposits, 4);
    AccumulatingSaver y;
    y.act->DCPlan()->ERContrib().DepositTiming = TDCERDepositTiming::dedtLastContribOfYear;
    y.act->SetElectivePercent(6);
    EXPECT_EQ(y.year(2027).first, M(12 * 225.0));
}

// Profit sharing at the year's end: the rate on the year's pay, plus the integration percent on
// pay above the Social Security wage base, capped by the plan's maximum.
TEST(DCPreTaxAccumulator, ProfitSharingWithSocialSecurityIntegration)
{
    struct Case {
        double pay, flat, max;
        TDCERProfitSharingSSIMethod ssi;
    } cases[] = {{7500, 5, 0, TDCERProfitSharingSSIMethod::depsssimNone},
                 {20000, 5, 0, TDCERProfitSharingSSIMethod::depsssimDouble},
                 {20000, 5, 10000, TDCERProfitSharingSSIMethod::depsssimDouble}};
    for (const Case& c : cases) {
        AccumulatingSaver s;
        s.client.SetPayrollIncome(M(c.pay));
        TDCProfitSharing& ps = s.act->DCPlan()->ERContrib().ProfitSharing;
        ps.Method = TEmployerProfitSharingMethod::epsmFlatRate;
        ps.FlatPercent = c.flat;
        ps.MaxDollar = c.max;
        ps.SSIMethod = c.ssi;
        const Money er = s.year(2027).first;
        // No deferral, so no match: the year's employer money is the profit sharing alone.
        const long double annual = c.pay * 12;
        const long double capped = std::min<long double>(annual, s.act->ContribInfo().AnnualSalaryLimit.toExtended());
        Money expected = Cents(capped * c.flat / 100);
        const Money wageBase = qarn::core::GetSSILForYear(2027);
        if (c.ssi != TDCERProfitSharingSSIMethod::depsssimNone && capped > wageBase.toExtended())
            expected += Cents((capped - wageBase.toExtended()) * 0.05);
        if (c.max > 0)
            expected = std::min(expected, M(c.max));
        EXPECT_EQ(er, expected) << c.pay << " " << c.max;
    }
}

// Employer money computed on the Roth side is deposited on the pre-tax side on the same date.
TEST(DCRothAccumulator, RothEmployerMoneyLandsOnThePreTaxSide)
{
    AccumulatingSaver s;
    s.act->DCPlan()->StoredHasRothAct = true;
    ASSERT_TRUE(s.act->DCPlan()->HasRothAct());
    TDCERRothMatchingContrib& roth = s.act->DCPlan()->ERRothContrib();
    roth.MatchPercent = 100;
    roth.MatchMaxPercent = 2;
    s.act->DCPlan()->ERContrib().MatchPercent = 0;
    s.act->DCPlan()->ERContrib().MatchMaxPercent = 0;
    s.act->RothAct().SetElectivePercent(4);
    const auto [er, ee] = s.year(2027);
    EXPECT_EQ(er, M(12 * 150.0));
    const TPreRetireBalances& rothRows = s.act->RothAct().PreRetireValues().ItemizedValues();
    for (int i = 0; i < rothRows.Count(); ++i)
        EXPECT_EQ(rothRows.Items(i).ERContrib(), Money());
}
