// The monthly income of a defined-benefit account: cost-of-living adjustments by method, the
// adviser's override, the month-by-month requests with survivor shares and a deferred start.
#include "core/mem_ini.h"
#include "support/pension_household.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qarn::engine;
using namespace qarn::engine::test;
using namespace qarn::plans;

namespace {
struct Ohio : Household {
    explicit Ohio(int aRetireMonth = 1) : Household(183)
    {
        client.fixedRetireYOS = 32;
        retireAt(62, aRetireMonth);
        act->SetPrePenaltyValue(M(12000));
    }
    TDBCOLA& cola() { return plan().COLA(); }
    Money apply(int aYear, int aMonth, Money aCurr, Money aBase = M(1000))
    {
        act->FAS(); // calculated: COLA set up
        const DateTime d = qarn::core::LastDayOfMonth(EncodeDate(aYear, aMonth, 1));
        return act->ApplyCOLA(aYear, aMonth, d, 100, qarn::core::CalculateAge(client.DOB(), d), aCurr, aBase);
    }
    // Requests month by month from the retirement date with the given living status.
    std::vector<Money> run(int aMonths, unsigned char aStatus = 0)
    {
        std::vector<Money> paid;
        TRetireMonthContext c;
        c.Person = &client;
        DateTime prev = qarn::core::PrevMonthLastDay(client.RetireDate());
        DateTime d = client.RetireDate();
        for (int i = 0; i < aMonths; ++i) {
            c.Init(d, prev);
            c.LivingStatus = aStatus;
            double taxable = 0;
            paid.push_back(act->RequestFunds(c, taxable));
            prev = d;
            d = qarn::core::NextMonthLastDay(d);
        }
        return paid;
    }
};
} // namespace

TEST(DBIncome, PlanCOLAByMethod)
{
    {
        Ohio h;
        h.cola().Method = comCompound;
        h.cola().SetRate(2);
        h.cola().Month = 7;
        EXPECT_EQ(h.apply(2029, 7, M(1000)), M(1020));
        EXPECT_EQ(h.apply(2029, 6, M(1000)), M(1000));
    }
    {
        // 3% of a 1,000.00 base is 30.00, cut to 20.00 a month: 20.00 a year, not compounding.
        Ohio h;
        h.cola().Method = comFlatRate;
        h.cola().SetRate(3);
        h.cola().SetMaxAnnualIncrease(M(240));
        h.cola().Prorate = false;
        EXPECT_EQ(h.apply(2029, 1, M(1000)), M(1020));
        EXPECT_EQ(h.apply(2030, 1, M(1020)), M(1040));
    }
    {
        Ohio h;
        h.cola().Method = comCompound;
        h.cola().SetRate(5);
        h.cola().SetMaxTotalRetireCOLA(10);
        Money v = M(1000);
        for (int y = 2029; y < 2033; ++y)
            v = h.apply(y, 1, v);
        EXPECT_EQ(v, M(1100));
    }
    {
        // Retiring in March with a July COLA month and prorating: the first July gets 4/12.
        Ohio h(3);
        h.cola().Requirements.Clear();
        h.mgr.Settings().SetRetireCOLA(3);
        h.cola().Method = comInflation;
        h.cola().Month = 7;
        h.cola().Prorate = true;
        EXPECT_EQ(h.apply(2028, 7, M(1000)), M(1010));
        EXPECT_EQ(h.apply(2029, 7, M(1000)), M(1030));
    }
    {
        // A requirement of one year in retirement: no COLA before it.
        Ohio h;
        h.cola().Method = comCompound;
        h.cola().SetRate(2);
        h.cola().Month = 6;
        EXPECT_EQ(h.apply(2028, 6, M(1000)), M(1000));
        EXPECT_EQ(h.apply(2029, 6, M(1000)), M(1020));
    }
}

TEST(DBIncome, AdvisersCOLAOverride)
{
    Ohio h;
    h.cola().Month = 7;
    TDBCOLAConfig& o = h.act->COLA();
    o.SetOverride(true);
    o.SetMethod(TDBCustomCOLAMethod::dbccmFixedRateCompound);
    o.SetFixedRate(2);
    o.SetFrequency(1); // every other year; retirement in January, before the July COLA month
    std::vector<int> years;
    for (int y = 2028; y < 2034; ++y)
        if (h.apply(y, 7, M(1000)) != M(1000))
            years.push_back(y);
    EXPECT_EQ(years, std::vector<int>({2029, 2031, 2033}));
    h.cola().Month = dbcmAnniversary;
    h.act->Changed();
    years.clear();
    for (int y = 2028; y < 2034; ++y)
        if (h.apply(y, 1, M(1000)) != M(1000))
            years.push_back(y);
    EXPECT_EQ(years, std::vector<int>({2030, 2032}));
    EXPECT_TRUE(h.act->HasCOLA());

    o.SetMethod(TDBCustomCOLAMethod::dbccmInflation);
    o.SetPercentOfCOLA(75);
    o.SetMaxCOLA(3);
    EXPECT_TRUE(o.ReportDescription().endsWith(QStringLiteral("The COLA in retirement is 75% of inflation but will not exceed 3%.")));
    o.SetMethod(TDBCustomCOLAMethod::dbccmNoCOLA);
    EXPECT_FALSE(h.act->HasCOLA());
    // A plan that does not allow overriding keeps its own COLA.
    h.cola().AllowOverride = false;
    EXPECT_FALSE(o.OverrideCOLA());
}

TEST(DBIncome, MonthlyRequests)
{
    Ohio h;
    h.cola().Method = comCompound;
    h.cola().SetRate(2);
    const auto paid = h.run(14);
    // The retirement month is the first distribution marker: nothing is paid for it.
    EXPECT_EQ(h.act->DistStartDate(), h.client.RetireDate());
    EXPECT_EQ(paid[0], Money());
    for (int i = 1; i < 12; ++i)
        EXPECT_EQ(paid[i], M(1000)) << i;
    EXPECT_EQ(paid[12], M(1020)); // January 2029: a year in retirement, the anniversary COLA
    EXPECT_EQ(paid[13], M(1020));
    EXPECT_EQ(h.act->MonthlyValues().Count(), 14);
    EXPECT_EQ(h.act->MonthlyValues().Items(12).Dist(TRetireAccountRequestType::rartRequired), M(1020));
    EXPECT_EQ(h.act->PrimaryOption()->TotalRetireDist(), M(11 * 1000 + 2 * 1020));
}

TEST(DBIncome, SurvivorShareAfterTheMembersDeath)
{
    Ohio h;
    h.client.SetSpousesDOB(EncodeDate(1968, 1, 15));
    h.act->SetActiveOptionID(2); // joint and 50% survivor
    h.cola().Method = comUndefined;
    const Money both = h.act->ActiveOption()->MonthlyValue();
    ASSERT_GT(both, Money());
    const auto alive = h.run(3);
    EXPECT_EQ(alive[1], both);
    // A fresh run in which only the spouse lives: half of the joint benefit.
    h.act->Changed();
    const auto survivor = h.run(3, 2);
    EXPECT_EQ(survivor[1], Cents(both.toExtended() * 0.5L));
    // The ten-years-certain option keeps paying the member's value during the guarantee.
    qarn::core::MemIni ini;
    ini.WriteString(QStringLiteral("T"), QStringLiteral("VERSION"), QStringLiteral("1"));
    ini.WriteString(QStringLiteral("T"), QStringLiteral("ClientAges"), QStringLiteral("62"));
    ini.WriteString(QStringLiteral("T"), QStringLiteral("OptionValues62"), QStringLiteral("97"));
    h.plan().Options().ByID(3)->Table().LoadFromINIFile(ini, QStringLiteral("T"));
    h.act->SetActiveOptionID(3);
    ASSERT_EQ(h.act->ActiveOptionID(), 3);
    const Money certain = h.act->ActiveOption()->MonthlyValue();
    const auto guaranteed = h.run(4, 2);
    EXPECT_EQ(guaranteed[2], certain);
}

TEST(DBIncome, DeferredStartPaysFromTheBenefitDate)
{
    // Leaving at 61 with 15 years under a plan without early retirement: the benefit can start
    // at 62 (31 January 2028).
    Household h(156);
    h.plan().EarlyRetire.Allowed = false;
    h.client.fixedRetireYOS = 15;
    h.retireAt(61, 1);
    h.act->SetPrePenaltyValue(M(12000));
    EXPECT_EQ(h.act->BenefitStartDate(), EncodeDate(2028, 1, 31));
    EXPECT_EQ(h.act->DistStartDate(), EncodeDate(2027, 12, 31));
    bool noted = false;
    for (int i = 0; i < h.act->Notations().Count(); ++i)
        noted |= h.act->Notations().Text(i) == QStringLiteral("The monthly income from Sample California Teachers Plan begins "
                                                              "in January, 2028.");
    EXPECT_TRUE(noted) << h.act->Notations().AllText().toStdString();
    // The lifetime schedule leaves the account's choices as they were.
    const int active = h.act->ActiveOptionIdx();
    EXPECT_GT(h.act->GetLifetimeIncome(h.act->Options().Items(0)), Money());
    EXPECT_EQ(h.act->ActiveOptionIdx(), active);
    EXPECT_EQ(h.client.RetireLifeExpectMethod(), TLifeExpectMethod::lemAge);
}

TEST(DBIncome, DeferredRetirementElection)
{
    Household h(156);
    h.client.fixedRetireYOS = 20;
    TDBActDeferredRetire& d = h.act->DeferredRetire();
    d.Data().SetMethod(1);
    d.Data().SetDelayStartDate(EncodeDate(2029, 3, 15));
    d.Data().SetElection(dbdreDelayBenefits);
    EXPECT_EQ(d.DelayDate(), EncodeDate(2029, 3, 31));
    EXPECT_NEAR(d.DelayAge(), 63.2, 0.01);
    EXPECT_EQ(h.act->IncomeStartDate(), EncodeDate(2029, 3, 31));
    EXPECT_EQ(h.act->BenefitStartDate(), EncodeDate(2029, 3, 31));
    // By age: an age already passed gives the end of the current month.
    d.Data().SetMethod(0);
    d.Data().SetElection(dbdreSeparateBefore);
    d.Data().SetSeparationStartAge(50);
    d.Data().SetSeparationStartMonth(1);
    EXPECT_EQ(d.SeparationDate(), EncodeDate(2026, 6, 30));
    EXPECT_EQ(h.act->SeparationDate(), EncodeDate(2026, 6, 30));
    EXPECT_EQ(h.act->FASDate(), EncodeDate(2026, 6, 30));
}
