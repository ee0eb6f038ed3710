// The Social Security income account in estimate mode: month records from retirement, the COLA
// step each January, and the survivor benefit's early-claiming factor.
#include "engine/accounts/social_security_act.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

using namespace qarn::engine;
using qarn::core::EncodeDate;
using qarn::core::Money;

// 20 CFR 404.410: 71.5 % at 60 for every year of birth, rising by equal monthly steps to 100 % at
// the survivor full retirement age (a widow(er) at 60 on a PIA of 2,400 gets 1,716.00).
TEST(SocialSecurityAct, SurvivorBenefitFactorByYearOfBirth)
{
    EXPECT_NEAR(TSocialSecurityAct::SurvivorBenefitFactor(1958, 62.25), 0.81625, 1e-9);
    EXPECT_DOUBLE_EQ(TSocialSecurityAct::SurvivorBenefitFactor(1962, 70), 1.0);
    for (const int birthYear : {1939, 1941, 1950, 1958, 1962, 1970})
        EXPECT_NEAR(TSocialSecurityAct::SurvivorBenefitFactor(birthYear, 60), 0.715, 1e-12) << birthYear;
    EXPECT_NEAR(TSocialSecurityAct::SurvivorBenefitFactor(1966, 60) * 2400, 1716.00, 1e-9);
    EXPECT_NEAR(TSocialSecurityAct::SurvivorBenefitFactor(1966, 63.5), 1 - 0.285 * 42 / 84, 1e-12);
}

TEST(SocialSecurityAct, EstimatedMonthsFromRetirementWithJanuaryCOLA)
{
    qarn::core::FixedClock clock{EncodeDate(2026, 6, 15)};
    TRetireActMgr mgr;
    mgr.Settings().SetRetireCOLA(2);
    TRetirePersonBase client{&mgr, TClientSpouse::csClient};
    client.SetDOB(EncodeDate(1964, 5, 20));
    client.SetPayPerYear(12);
    client.SetPayrollIncome(Money::fromUnits(6000));
    client.SetRetireAgeInt(67);
    client.SetRetireMonth(6); // 30 June 2031
    client.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
    client.SetRetireLifeExpectAgeData(90);
    TSocialSecurityAct ss(&mgr, &client);
    EXPECT_FALSE(ss.Active()); // does not calculate
    ss.SetStartMethod(TSocialSecurityStartMethod::sssmRetireAge);
    ASSERT_TRUE(ss.Active());
    const Money first = ss.InitialValue();
    ASSERT_GT(first, Money());
    TActRetireMonths& m = ss.MonthlyValues();
    ASSERT_GT(m.Count(), 200);
    EXPECT_EQ(m.Items(0).Date(), EncodeDate(2031, 6, 30));
    EXPECT_EQ(m.Items(0).TotalDist(), Money()); // the retirement date itself pays nothing
    EXPECT_EQ(m.Items(1).TotalDist(), first);
    const TActRetireMonth* dec = m.ItemByDate(EncodeDate(2031, 12, 31));
    const TActRetireMonth* jan = m.ItemByDate(EncodeDate(2032, 1, 31));
    ASSERT_TRUE(dec && jan);
    EXPECT_EQ(dec->TotalDist(), first);
    // Every benefit payable is a whole dollar, rounded down after the reduction or credit and
    // after each cost-of-living increase (42 U.S.C. 415(g)).
    EXPECT_EQ(first, Money::fromUnits(static_cast<std::int64_t>(first.toDouble())));
    EXPECT_EQ(jan->TotalDist(), Money::fromUnits(static_cast<std::int64_t>(std::floor(first.toDouble() * 1.02))));
    EXPECT_EQ(ss.DistRequestEndDate(), client.RetireLifeExpectDate());
    EXPECT_EQ(ss.StartAgeDescrip().left(28), QStringLiteral("Retirement or 62 (Latter of)"));
    TRetireMonthContext c;
    c.Person = &client;
    c.Init(EncodeDate(2032, 1, 31), EncodeDate(2031, 12, 31));
    double taxable = 0;
    EXPECT_EQ(ss.RequestFunds(c, taxable), jan->TotalDist());
    EXPECT_DOUBLE_EQ(taxable, 1.0);
}
