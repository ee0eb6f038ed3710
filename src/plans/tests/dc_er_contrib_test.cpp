// Employer contributions of a paycheck: match, tiers, wage-base split, dollar timing, conditional
// contributions and the income limit.
#include "core/errors.h"
#include "plans/pension_plan.h"
#include "plans/vocabulary/vocabulary.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::plans;
using core::Money;

namespace {

Money dollars(double d) { return Money::fromDouble(d); }

TAccumDate paycheck(double salary, double ytdBefore, int month = 1, int nextMonth = 1, int quarter = 1, int nextQuarter = 1)
{
    TAccumDate d;
    d.Salary = dollars(salary);
    d.YTDSalary = dollars(ytdBefore + salary);
    d.Month = month, d.NextMonth = nextMonth, d.Quarter = quarter, d.NextQuarter = nextQuarter;
    d.Year = d.NextYear = 2026;
    d.SSWB = dollars(184500);
    return d;
}

TEST(DCERContrib, MatchAndTiersOfThePartsExamples)
{
    TDCPlan plan;
    TDCERContrib& er = plan.ERContrib();
    er.MatchPercent = 100;
    er.MatchMaxPercent = 6;
    const Money limit = dollars(360000);
    EXPECT_EQ(er.PaycheckContribution(paycheck(2000, 0), dollars(200), {}, limit), dollars(120));
    er.MatchMaxDollar = 100;
    EXPECT_EQ(er.PaycheckContribution(paycheck(2000, 0), dollars(200), {}, limit), dollars(100));
    // Half of the paycheck lies above the income limit: the match is prorated.
    er.MatchMaxDollar = 0;
    EXPECT_EQ(er.PaycheckContribution(paycheck(2000, 359000), dollars(200), {}, limit), dollars(60));
    // Beyond the limit only the dollar and outside contributions remain.
    er.SetDollarContribFreq(TEmployerDollarContribFreq::edcfAllChecks);
    er.DollarContribValue = dollars(25);
    EXPECT_EQ(er.PaycheckContribution(paycheck(2000, 360000), dollars(200), dollars(7), limit), dollars(32));

    TDCPlan tiered;
    TDCERContrib& t = tiered.ERContrib();
    t.TierMethod = TEmployerTierMethod::etmPercentMatching;
    t.AddPercentMatchingTier(0.05, 0.5);
    t.AddPercentMatchingTier(0.03, 1);
    EXPECT_EQ(t.PaycheckContribution(paycheck(1000, 0), dollars(40), {}, limit), dollars(35)); // 30 + 5
    double combined, pretax, roth;
    t.GetMatchingMaxPercent(dollars(1000), 0, combined, pretax, roth);
    EXPECT_DOUBLE_EQ(pretax, 5);
}

TEST(DCERContrib, WageBaseDollarTimingAndConditionalContributions)
{
    const Money limit = dollars(360000);
    TDCPlan plan;
    TDCERContrib& er = plan.ERContrib();
    er.SSWB.Active = true;
    er.SSWB.PercentBelow = 2;
    er.SSWB.PercentAbove = 5;
    // 4,000 of pay: 1,500 below the wage base of 184,500, 2,500 above.
    EXPECT_EQ(er.PaycheckContribution(paycheck(4000, 183000), {}, {}, limit), dollars(30 + 125));

    TDCPlan quarterly;
    TDCERContrib& q = quarterly.ERContrib();
    q.SetDollarContribFreq(TEmployerDollarContribFreq::edcfLastOfQuarter);
    q.DollarContribValue = dollars(100);
    EXPECT_EQ(q.PaycheckContribution(paycheck(1000, 0, 2, 3, 1, 1), {}, {}, limit), dollars(0));
    EXPECT_EQ(q.PaycheckContribution(paycheck(1000, 0, 3, 4, 1, 2), {}, {}, limit), dollars(100));

    TDCPlan cond;
    TDCERContrib& c = cond.ERContrib();
    c.ConditionalEEMin = 5;
    c.ConditionalERContrib = 3;
    EXPECT_EQ(c.PaycheckContribution(paycheck(1000, 0), dollars(49.5), {}, limit), dollars(30)); // 4.95 %: tolerance
    EXPECT_EQ(c.PaycheckContribution(paycheck(1000, 0), dollars(48), {}, limit), dollars(0));
}

TEST(DCERContrib, ServiceAndSalaryTiersAndGuards)
{
    const Money limit = dollars(360000);
    TDCPlan plan;
    TDCERContrib& y = plan.ERContrib();
    y.TierMethod = TEmployerTierMethod::etmYOSPercentMatching;
    y.AddYOSPercentMachingTier(5, 0.5, 0.04);
    y.AddYOSPercentMachingTier(99, 0.5, 0.06);
    y.AddYOSPercentMachingTier(99, 1, 0.04);
    TAccumDate d = paycheck(1000, 0);
    d.YOS = 10;
    // Service group 99: 100% of the first 4% and 50% of the next 2% of a 6% contribution.
    EXPECT_EQ(y.PaycheckContribution(d, dollars(60), {}, limit), dollars(50));
    d.YOS = 2;
    EXPECT_EQ(y.PaycheckContribution(d, dollars(60), {}, limit), dollars(20));
    EXPECT_DOUBLE_EQ(y.MaxYOSRequired(), 5);

    TDCPlan salary;
    TDCERContrib& s = salary.ERContrib();
    s.TierMethod = TEmployerTierMethod::etmSalary;
    s.AddSalaryTier(dollars(50000), 2);
    s.AddSalaryTier(dollars(-1), 4);
    EXPECT_THROW(s.AddAgeTier(40, 1), ERetirePlanException);
    // 2,000 of pay crossing 50,000 of salary: 1,000 at 2% and 1,000 at 4%.
    EXPECT_EQ(s.PaycheckContribution(paycheck(2000, 49000), {}, {}, limit), dollars(60));

    TDCPlan broken;
    broken.ERContrib().Tiers().Add(1, 1);
    EXPECT_THROW(broken.ERContrib().PaycheckContribution(paycheck(1000, 0), {}, {}, limit), core::EQARNError);

    TDCProfitSharingEmployerClasses classes;
    classes.Add("A", 3), classes.Add("B", 2), classes.Add("C", 2);
    EXPECT_EQ(classes.LowestRate()->EmployeeClass, QStringLiteral("B"));
    EXPECT_EQ(classes.RateByClass("c"), 2);
}

} // namespace
