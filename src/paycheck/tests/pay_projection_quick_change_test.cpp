// The Quick Change contribution bar's range for a paycheck and the bars' captions.
#include "paycheck/pay_projection_quick_change.h"

#include "support/paycheck_fixtures.h"

#include <gtest/gtest.h>

using namespace qarn::paycheck;
using namespace qarn::paycheck::testing;
using qarn::core::TEEContribMethod;

TEST(PayProjQuickChange, ContributionBarRange)
{
    struct Case {
        TEEContribMethod method;
        double maxPerCheck, income;
        int factor, maximum;
    } cases[] = {
        {TEEContribMethod::ecmPercent, 1000, 2000, 10, 500},    // 50.0 % in steps of 0.1
        {TEEContribMethod::ecmPercent, 1000.75, 3000, 10, 333}, // whole dollars, whole steps
        {TEEContribMethod::ecmPercent, 5000, 2000, 10, 990},    // never above 99 % of pay
        {TEEContribMethod::ecmPercent, 1000, 0, 10, 100},       // no pay yet
        {TEEContribMethod::ecmDollar, 1000.75, 2000, 1, 1000},  {TEEContribMethod::ecmDollar, 0, 2000, 1, 0},
    };
    for (const Case& c : cases) {
        const payproj::TQuickChangeContribTrack t = payproj::QuickChangeContribTrack(c.method, Dollars(c.maxPerCheck), Dollars(c.income));
        EXPECT_EQ(t.Factor, c.factor) << c.maxPerCheck << " " << c.income;
        EXPECT_EQ(t.Maximum, c.maximum) << c.maxPerCheck << " " << c.income;
    }
}

TEST_F(SinglePaycheckTest, QuickChangeBarFollowsThePaychecksMaximum)
{
    p.SetIncome(Dollars(3000));
    p.SetTSAPercent(5);
    const payproj::TQuickChangeContribTrack t = payproj::QuickChangeContribTrack(p);
    const double maximum = p.GetMACDollars(qarn::clients::TERRetirePlanType::eptTSA, qarn::core::Money(), true, true, 0).toDouble();
    ASSERT_GT(maximum, 0);
    EXPECT_EQ(t.Factor, 10);
    EXPECT_EQ(t.Maximum, static_cast<int>(10 * std::min(std::trunc(maximum) * 100 / 3000, 99.0)));
}

TEST(PayProjQuickChange, Captions)
{
    EXPECT_EQ(payproj::QuickChangeContribCaption(TEEContribMethod::ecmPercent, 6.5), "Contribution Level: 6.5%");
    EXPECT_EQ(payproj::QuickChangeContribCaption(TEEContribMethod::ecmDollar, 1200), "Contribution Level: $1,200");
    EXPECT_EQ(payproj::QuickChangeRateCaption(QStringLiteral("Accumulation Rate of Return: "), 7.25), "Accumulation Rate of Return: 7.25%");
}
