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
#include <memory>
#include <tuple>

using namespace qarn::engine;
using qarn::core::DateTime;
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

namespace {

struct CouplePerson {
    DateTime DOB;
    int RetireAge;
    int RetireMonth;
    int LifeExpectAge;
};

// A couple on benefits without cost-of-living increases: the client claims at 62 and 1 month (or
// the age given) on a PIA of 2,000 with the survivor benefit included, the spouse's own PIA is 500
// (or the one given), claimed at the age given (0: at retirement).
struct SurvivorCouple {
    SurvivorCouple(const CouplePerson& aClient, const CouplePerson& aSpouse, double aSpouseClaimAge, double aClientClaimAge = 62 + 1.0 / 12,
                   int aSpousePIA = 500)
    {
        mgr.Settings().SetRetireCOLA(0);
        mgr.SetPerson(TClientSpouse::csClient, &client);
        mgr.SetPerson(TClientSpouse::csSpouse, &spouse);
        client.SetSpouse(&spouse);
        spouse.SetSpouse(&client);
        for (auto [p, d] : {std::pair{&client, aClient}, std::pair{&spouse, aSpouse}}) {
            p->SetDOB(d.DOB);
            p->SetRetireAgeInt(d.RetireAge);
            p->SetRetireMonth(d.RetireMonth);
            p->SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
            p->SetRetireLifeExpectAgeData(d.LifeExpectAge);
        }
        clientSS = std::make_unique<TSocialSecurityAct>(&mgr, &client);
        spouseSS = std::make_unique<TSocialSecurityAct>(&mgr, &spouse);
        for (auto [ss, pia, claimAge] :
             {std::tuple{clientSS.get(), 2000, aClientClaimAge}, std::tuple{spouseSS.get(), aSpousePIA, aSpouseClaimAge}}) {
            ss->SetValueMethod(TSocialSecurityValueMethod::ssvmFRAValueFuture);
            ss->SetManualValue(Money::fromUnits(pia));
            if (claimAge > 0) {
                ss->SetStartMethod(TSocialSecurityStartMethod::sssmManualAge);
                ss->SetManualStartAge(claimAge);
            } else {
                ss->SetStartMethod(TSocialSecurityStartMethod::sssmRetireAge);
            }
        }
        clientSS->SetIncludeSurvivorBene(true);
    }

    // What the spouse's account pays for the month ending on the date given.
    Money paidToSpouse(DateTime aMonthEnd)
    {
        TRetireMonthContext context;
        context.Person = &spouse;
        context.Init(aMonthEnd, qarn::core::PrevMonthLastDay(aMonthEnd));
        double taxable = 0;
        return spouseSS->RequestFunds(context, taxable);
    }

    qarn::core::FixedClock clock{EncodeDate(2025, 12, 1)};
    TRetireActMgr mgr;
    TRetirePersonBase client{&mgr, TClientSpouse::csClient}, spouse{&mgr, TClientSpouse::csSpouse};
    std::unique_ptr<TSocialSecurityAct> clientSS, spouseSS;
};

} // namespace

// A widow(er)'s limit: where the deceased claimed early, the survivor at or past full retirement
// age gets the larger of the deceased's benefit and 82.5 % of the deceased's PIA (42 U.S.C.
// 402(e)(2)(D); POMS RS 00615.320), the rule the claiming engine applies too. Both born 10 March
// 1964; the client claims at 62 and 1 month on a PIA of 2,000 (59 months early, 29.58 % off:
// 1,408) and dies at 75; the spouse's own PIA is 500. In June 2040 the spouse, 76, gets 1,650.
TEST(SocialSecurityAct, SurvivorOfAnEarlyClaimGetsTheWidowsLimit)
{
    SurvivorCouple couple({EncodeDate(1964, 3, 10), 62, 1, 75}, {EncodeDate(1964, 3, 10), 62, 1, 90}, 62 + 1.0 / 12);
    ASSERT_EQ(couple.clientSS->InitialValue(), Money::fromUnits(1408));
    ASSERT_TRUE(couple.spouseSS->Active());
    couple.spouseSS->InitialValue();
    EXPECT_EQ(couple.paidToSpouse(EncodeDate(2040, 6, 30)), Money::fromUnits(1650));

    // Under the survivor's full retirement age the age reduction applies to the PIA, and the
    // result stays within the limit: 71.5 % of 2,000 is 1,430; 90 % would be 1,800, held to 1,650.
    EXPECT_EQ(couple.clientSS->SurvivorBenefit(0.715), Money::fromUnits(1430));
    EXPECT_EQ(couple.clientSS->SurvivorBenefit(0.9), Money::fromUnits(1650));
}

// A survivor's benefit rests on the deceased's PIA whether or not he had claimed (42 U.S.C.
// 402(e)(1), (2)(A)), with the delayed credits he had earned by the month before the death
// (402(e)(2)(C), 402(w)). Both born 10 March 1964 (full retirement age 67, March 2031); the client's
// PIA is 2,000 and he planned to claim at 70.
TEST(SocialSecurityAct, ASurvivorOfADeathBeforeTheClaimGetsTheBenefitOnThePIA)
{
    // Dies at 63; she retires at the end of March 2030 and takes it from April 2030, 11 months
    // before her survivor full retirement age: 2,000 x (1 - 28.5 % x 11 / 84) = 1,925.
    {
        SurvivorCouple couple({EncodeDate(1964, 3, 10), 62, 1, 63}, {EncodeDate(1964, 3, 10), 66, 3, 90}, 0, 70);
        ASSERT_TRUE(couple.spouseSS->Active());
        EXPECT_EQ(couple.paidToSpouse(EncodeDate(2030, 3, 31)), Money());
        EXPECT_EQ(couple.paidToSpouse(EncodeDate(2030, 4, 30)), Money::fromUnits(1925));
    }
    // Dies at 69, in March 2033, retired: 24 months of credits from March 2031 to February 2033,
    // 2,000 x (1 + 24 x 2/3 %) = 2,320 to her, past her full retirement age.
    {
        SurvivorCouple couple({EncodeDate(1964, 3, 10), 62, 1, 69}, {EncodeDate(1964, 3, 10), 62, 1, 90}, 62 + 1.0 / 12, 70);
        ASSERT_EQ(couple.client.RetireLifeExpectDate(), EncodeDate(2033, 3, 31));
        EXPECT_EQ(couple.paidToSpouse(EncodeDate(2033, 6, 30)), Money::fromUnits(2320));
    }
}

// A widow(er)'s benefit rests on the deceased's claim even where he claimed while still working
// and died before retiring, so that no month of the projection paid it (42 U.S.C. 402(e)(1),
// (2)(D)). Both born 10 March 1964; the client claims at 62 and 1 month (April 2026: 1,408 on a PIA
// of 2,000), means to retire at 65 and is expected to live to 64: the projection ends his life at
// the retirement date, March 2029, whose record pays nothing. The spouse, retired, with 300 of her
// own, is 23 months before her survivor full retirement age in April 2029: 92.2 % of 2,000 is
// 1,843, held to the larger of 1,408 and 82.5 % of 2,000: 1,650.
TEST(SocialSecurityAct, ASurvivorOfOneWhoClaimedAndDiedBeforeRetiringGetsTheWidowsBenefit)
{
    SurvivorCouple couple({EncodeDate(1964, 3, 10), 65, 3, 64}, {EncodeDate(1964, 3, 10), 62, 1, 90}, 62 + 1.0 / 12, 62 + 1.0 / 12, 300);
    ASSERT_EQ(couple.clientSS->InitialValue(), Money::fromUnits(1408));
    ASSERT_EQ(couple.client.RetireLifeExpectDate(), EncodeDate(2029, 3, 31));
    ASSERT_TRUE(couple.spouseSS->Active());
    couple.spouseSS->InitialValue();
    EXPECT_EQ(couple.paidToSpouse(EncodeDate(2029, 4, 30)), Money::fromUnits(1650));
    EXPECT_EQ(couple.paidToSpouse(EncodeDate(2035, 1, 31)), Money::fromUnits(1650));
}

// A widow(er)'s benefit starts at 60, an age Social Security reaches the day before the birthday
// (20 CFR 404.2(c)(4)): the widow born 1 September 1967 is 60 on 31 August 2027, and that month
// pays 71.5 % of the 2,000 PIA (1,430); July does not. The client, born 10 March 1964, claimed at
// 62 and 1 month and dies at 63. She retired at 59, before the death, so the survivor benefit is
// hers from 60.
TEST(SocialSecurityAct, AWidowsBenefitStartsInTheMonthSocialSecurityCountsHerSixty)
{
    SurvivorCouple couple({EncodeDate(1964, 3, 10), 62, 1, 63}, {EncodeDate(1967, 9, 1), 59, 1, 90}, 62 + 1.0 / 12);
    couple.clientSS->InitialValue();
    couple.spouseSS->InitialValue();
    EXPECT_EQ(couple.paidToSpouse(EncodeDate(2027, 7, 31)), Money());
    EXPECT_EQ(couple.paidToSpouse(EncodeDate(2027, 8, 31)), Money::fromUnits(1430));
}

// A survivor still working at the death takes the survivor benefit as the projection takes her
// own, once retired, and it is reduced for her age in its first month (20 CFR 404.410: 28.5 %
// over the months from 60 to the survivor full retirement age). The client, born 10 March 1964,
// claims at 62 and 1 month on a PIA of 2,000 (1,408) and dies at 63, in March 2027; the spouse,
// born 10 March 1966, retires at the end of March 2028: from April 2028, 59 months before her
// survivor full retirement age (67, March 2033), 79.98 % of 2,000 = 1,599, under the 1,650 limit
// (42 U.S.C. 402(e)(2)(D)). Nothing is paid while she works.
TEST(SocialSecurityAct, ASurvivorNotYetRetiredTakesTheBenefitAtRetirementReducedForThatAge)
{
    SurvivorCouple couple({EncodeDate(1964, 3, 10), 62, 1, 63}, {EncodeDate(1966, 3, 10), 62, 3, 90}, 0);
    ASSERT_EQ(couple.clientSS->InitialValue(), Money::fromUnits(1408));
    ASSERT_EQ(couple.spouse.RetireDate(), EncodeDate(2028, 3, 31));
    ASSERT_TRUE(couple.spouseSS->Active());
    const struct {
        DateTime month;
        std::int64_t paid;
    } cases[] = {{EncodeDate(2027, 6, 30), 0},
                 {EncodeDate(2028, 3, 31), 0},
                 {EncodeDate(2028, 4, 30), 1599},
                 {EncodeDate(2035, 4, 30), 1599}};
    for (const auto& c : cases)
        EXPECT_EQ(couple.paidToSpouse(c.month), Money::fromUnits(c.paid)) << qarn::core::DateToInvariantString(c.month).toStdString();
}

// The estimate pays a benefit in full from its start; started before full retirement age while
// the person still works, the earnings test would withhold some of it (42 U.S.C. 403(b), (f)), so
// the estimate says that it leaves the test out. Born 16 May 1960, full retirement age 67 on 16 May
// 2027, earning 20,000 a month: claimed at 66 and 10 months (March 2027) while working to 68 the
// estimate leaves the test out; retired before the claim, or claimed at 67, nothing is left out.
TEST(SocialSecurityAct, TheEstimateSaysItLeavesOutTheEarningsTest)
{
    qarn::core::FixedClock clock{EncodeDate(2026, 6, 15)};
    const struct {
        double startAge;
        int retireAge, retireMonth;
        bool leftOut;
    } cases[] = {{66 + 10 / 12.0, 68, 12, true}, {66 + 10 / 12.0, 66, 1, false}, {67, 68, 12, false}};
    for (const auto& c : cases) {
        TRetireActMgr mgr;
        TRetirePersonBase client{&mgr, TClientSpouse::csClient};
        client.SetDOB(EncodeDate(1960, 5, 16));
        client.SetPayPerYear(12);
        client.SetPayrollIncome(Money::fromUnits(20000));
        client.SetRetireAgeInt(c.retireAge);
        client.SetRetireMonth(c.retireMonth);
        client.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
        client.SetRetireLifeExpectAgeData(90);
        TSocialSecurityAct ss(&mgr, &client);
        ss.SetStartMethod(TSocialSecurityStartMethod::sssmManualAge);
        ss.SetManualStartAge(c.startAge);
        ASSERT_TRUE(ss.Active()) << c.startAge << " " << c.retireAge;
        EXPECT_EQ(!ss.EstimateLeavesOut().isEmpty(), c.leftOut) << c.startAge << " " << c.retireAge;
    }
}

// "Retirement or 62 (Latter of)" starts on the first of the month after the retirement date the
// projection uses (a typed date already past moves to the current month), and never before the
// first month of being 62 throughout (20 CFR 404.311).
TEST(SocialSecurityAct, RetirementStartFollowsTheRetirementDateUsed)
{
    const struct {
        DateTime today, dob;
        int retireAge, retireMonth;
        DateTime retire, start;
    } cases[] = {
        // July 2030 typed, past on 2 January 2031: retirement 31 January, benefit from February.
        {EncodeDate(2031, 1, 2), EncodeDate(1964, 3, 31), 66, 7, EncodeDate(2031, 1, 31), EncodeDate(2031, 2, 1)},
        // A leap-day birthday: from 1 January, not a day before the retirement.
        {EncodeDate(2026, 6, 15), EncodeDate(1960, 2, 29), 67, 12, EncodeDate(2027, 12, 31), EncodeDate(2028, 1, 1)},
    };
    for (const auto& c : cases) {
        qarn::core::FixedClock clock{c.today};
        TRetireActMgr mgr;
        TRetirePersonBase client{&mgr, TClientSpouse::csClient};
        client.SetDOB(c.dob);
        client.SetPayPerYear(12);
        client.SetPayrollIncome(Money::fromUnits(6000));
        client.SetRetireAgeInt(c.retireAge);
        client.SetRetireMonth(c.retireMonth);
        client.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
        client.SetRetireLifeExpectAgeData(90);
        TSocialSecurityAct ss(&mgr, &client);
        ss.SetStartMethod(TSocialSecurityStartMethod::sssmRetireAge);
        ASSERT_TRUE(ss.Active());
        EXPECT_EQ(client.RetireDate(), c.retire);
        EXPECT_EQ(ss.StartDate(), c.start) << qarn::core::DateToInvariantString(ss.StartDate()).toStdString();
        const TActRetireMonth* first = ss.MonthlyValues().ItemByDate(qarn::core::LastDayOfMonth(c.start));
        ASSERT_NE(first, nullptr);
        EXPECT_GT(first->TotalDist(), Money());
    }
}

// A start age already passed is read as a claim not yet made, effective no earlier than the month
// it is filed (20 CFR 404.621(a)): born 10 March 1962 (full retirement age 67, March 2029), 62
// chosen on 15 February 2026, retiring in March 2027, 2,000 at full retirement age: filed in
// February 2026, 37 months early, 2,000 x (1 - 20 % - 5/12 %) = 1,591, paid from the retirement,
// and the page says how the age was read. A start still ahead is kept and says nothing.
TEST(SocialSecurityAct, AStartAgeAlreadyPassedIsAClaimFiledThisMonth)
{
    qarn::core::FixedClock clock{EncodeDate(2026, 2, 15)};
    const struct {
        double startAge;
        DateTime start;
        std::int64_t value;
        bool noted;
    } cases[] = {{62, EncodeDate(2026, 2, 1), 1591, true}, {65, EncodeDate(2027, 3, 11), 1733, false}};
    for (const auto& c : cases) {
        TRetireActMgr mgr;
        mgr.Settings().SetRetireCOLA(0);
        TRetirePersonBase client{&mgr, TClientSpouse::csClient};
        client.SetDOB(EncodeDate(1962, 3, 10));
        client.SetRetireAgeInt(65);
        client.SetRetireMonth(3);
        client.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
        client.SetRetireLifeExpectAgeData(90);
        TSocialSecurityAct ss(&mgr, &client);
        ss.SetValueMethod(TSocialSecurityValueMethod::ssvmFRAValueFuture);
        ss.SetManualValue(Money::fromUnits(2000));
        ss.SetStartMethod(TSocialSecurityStartMethod::sssmManualAge);
        ss.SetManualStartAge(c.startAge);
        ASSERT_TRUE(ss.Active()) << c.startAge;
        EXPECT_EQ(ss.StartDate(), c.start) << qarn::core::DateToInvariantString(ss.StartDate()).toStdString();
        EXPECT_EQ(ss.InitialValue(), Money::fromUnits(c.value)) << c.startAge;
        const TActRetireMonth* april = ss.MonthlyValues().ItemByDate(EncodeDate(2027, 4, 30));
        ASSERT_NE(april, nullptr);
        EXPECT_EQ(april->TotalDist(), Money::fromUnits(c.value)) << c.startAge;
        EXPECT_EQ(ss.EstimateNotes().contains(QStringLiteral("February 2026")), c.noted) << ss.EstimateNotes().toStdString();
    }
}
