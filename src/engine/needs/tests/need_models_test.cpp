// The monthly need of the two need models and the per-person facts of every need date.
#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/money_literal.h"
#include "engine/needs/dollar_need_model.h"
#include "engine/needs/percent_need_model.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using qarn::core::EncodeDate;
using qarn::core::Money;

namespace {
using qarn::core::M;

// A household of today 15 June 2026 whose client retires at the end of a given month.
struct Household {
    qarn::core::FixedClock clock{EncodeDate(2026, 6, 15)};
    TRetireActMgr mgr;
    TRetirePersonBase client{&mgr, TClientSpouse::csClient};
    TRetirePersonBase spouse{&mgr, TClientSpouse::csSpouse};
    TRetireIncomeNeeds months{TRetireMoneyType::rmtMonthly, &mgr, nullptr};

    Household(int aBirthYear, int aRetireAge, int aRetireMonth)
    {
        client.SetDOB(EncodeDate(aBirthYear, 1, 15));
        client.SetPayPerYear(12);
        client.SetPayrollIncome(M(5000));
        client.SetRetireAgeInt(aRetireAge);
        client.SetRetireMonth(aRetireMonth);
        client.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
        client.SetRetireLifeExpectAgeData(90);
    }
    void addSpouse(int aBirthYear, int aRetireAge, double aLifeExpect)
    {
        client.SetSpouse(&spouse);
        spouse.SetSpouse(&client);
        spouse.SetDOB(EncodeDate(aBirthYear, 6, 15));
        spouse.SetPayPerYear(12);
        spouse.SetPayrollIncome(M(3000));
        spouse.SetRetireAgeInt(aRetireAge);
        spouse.SetRetireMonth(6);
        spouse.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
        spouse.SetRetireLifeExpectAgeData(aLifeExpect);
    }
    int indexOf(int y, int m) { return months.IndexOfDate(qarn::core::LastDayOfMonth(EncodeDate(y, m, 1))); }
};
} // namespace

TEST(PercentNeedModel, SingleClientEightyPercentOfPayWithRetirementCOLA)
{
    Household h(1965, 65, 3); // retires 31 March 2030
    h.mgr.Settings().SetRetireCOLA(2);
    TRetireIncomePercentModel model(&h.mgr, {});
    model.SetFirstRetired(80);
    model.SetRetireCOLA(2);
    model.UpdateDataAndIncomes(h.months);
    ASSERT_GT(h.months.Count(), 24);
    EXPECT_EQ(h.months[0].Date(), EncodeDate(2030, 3, 31));
    struct Row {
        int year, month;
        double need;
    };
    for (const Row& r : {Row{2030, 3, 0}, Row{2030, 4, 4000}, Row{2031, 2, 4000}, Row{2031, 3, 4080}, Row{2032, 3, 4161.60}}) {
        const int i = h.indexOf(r.year, r.month);
        ASSERT_GE(i, 0);
        EXPECT_EQ(h.months[i].GetNeed(TClientSpouse::csClient), M(r.need)) << r.year << "-" << r.month;
    }
    // A percent offset of 10 makes the 80% an 88%.
    model.SetPercentOffset(10);
    h.months.Clear();
    model.UpdateDataAndIncomes(h.months);
    EXPECT_EQ(h.months[1].GetNeed(TClientSpouse::csClient), M(4400));
}

TEST(PercentNeedModel, CouplePhasesAndEventModel)
{
    Household h(1965, 65, 3);  // client retires March 2030, lives to 90 (January 2055)
    h.addSpouse(1967, 65, 80); // spouse retires June 2032, lives to 80 (June 2047)
    TRetireIncomePercentModel model(&h.mgr, {});
    model.SetHasSpouse(true);
    model.SetFirstRetired(70);
    model.SetBothRetired(80);
    model.SetSurvivor(60);
    model.UpdateDataAndIncomes(h.months);
    const auto need = [&](int y, int m, TClientSpouse cs) { return h.months[h.indexOf(y, m)].GetNeed(cs); };
    EXPECT_EQ(need(2031, 1, TClientSpouse::csClient), M(3500));
    EXPECT_EQ(need(2031, 1, TClientSpouse::csSpouse), Money());
    EXPECT_EQ(need(2033, 1, TClientSpouse::csClient), M(4000));
    EXPECT_EQ(need(2033, 1, TClientSpouse::csSpouse), M(2400));
    // The survivor needs 60% of the household's pay (5,000 + 3,000), not of the survivor's own alone.
    EXPECT_EQ(need(2048, 1, TClientSpouse::csClient), M(4800));
    EXPECT_EQ(need(2048, 1, TClientSpouse::csSpouse), Money());
    const TRetireIncomeNeed& late = h.months[h.indexOf(2048, 1)];
    EXPECT_EQ(late.IncomeStatus(), TIncomeTimePeriods::itpSurvivor);
    EXPECT_EQ(late.GetLivingStatus(TClientSpouse::csClient), TRetireLivingStatus::rlsClientAlone);
    EXPECT_EQ(late.GetLivingStatus(TClientSpouse::csSpouse), TRetireLivingStatus::rlsSpouseAlone);
    // Events: 100% at the first retirement, 80% five years after it.
    model.SetPercentMethod(TRetirePercentIncomeMethod::rpimModel);
    model.Model().Events = {{TRetireIncomeEvent::rieFirstRetire, 0, 0, 100}, {TRetireIncomeEvent::rieYearsAfterFirstRetire, 0, 5, 80}};
    model.Changed();
    EXPECT_DOUBLE_EQ(model.GetPercentForDate(EncodeDate(2035, 2, 28)), 100);
    EXPECT_DOUBLE_EQ(model.GetPercentForDate(EncodeDate(2035, 3, 31)), 80);
    EXPECT_DOUBLE_EQ(model.GetPercentForDate(EncodeDate(2020, 1, 1)), 100);
    model.ChangeIncomeLevel(-10);
    EXPECT_DOUBLE_EQ(model.FirstRetired(), 63);
    EXPECT_DOUBLE_EQ(model.BothRetired(), 72);
}

TEST(DollarNeedModel, InflatedBeforeAndDuringRetirementWithChanges)
{
    Household h(1963, 65, 3); // retires 31 March 2028: two calendar years after 2026
    TRetireIncomeDollarModel model(&h.mgr, {});
    model.SetClientIncome(M(4000));
    model.SetPreRetireCOLA(3);
    model.SetRetireCOLA(2);
    model.UpdateDataAndIncomes(h.months);
    EXPECT_EQ(h.months[0].GetNeed(TClientSpouse::csClient), Money());
    EXPECT_EQ(h.months[h.indexOf(2028, 4)].GetNeed(TClientSpouse::csClient), M(4243.60));
    EXPECT_EQ(h.months[h.indexOf(2028, 12)].GetNeed(TClientSpouse::csClient), M(4243.60));
    EXPECT_EQ(h.months[h.indexOf(2029, 1)].GetNeed(TClientSpouse::csClient), M(4328.47));
    // A dollar cut below zero floors the level at 0; a later rise starts from there.
    model.SetPreRetireCOLA(0);
    model.SetRetireCOLA(0);
    model.IncomeLevelChanges().Add(TRetireIncomeChangeEvent::riceAge, 70, TRetireIncomeChangeMethod::ricmDollar, -10000);
    model.IncomeLevelChanges().Add(TRetireIncomeChangeEvent::riceAge, 72, TRetireIncomeChangeMethod::ricmDollar, 1000);
    model.IncomeLevelChanges().Add(TRetireIncomeChangeEvent::riceAge, 60, TRetireIncomeChangeMethod::ricmPercent, 50);
    h.months.Clear();
    model.UpdateDataAndIncomes(h.months);
    EXPECT_EQ(h.months[h.indexOf(2032, 6)].GetNeed(TClientSpouse::csClient), M(4000)); // the change before retirement never applies
    EXPECT_EQ(h.months[h.indexOf(2033, 6)].GetNeed(TClientSpouse::csClient), Money());
    EXPECT_EQ(h.months[h.indexOf(2035, 6)].GetNeed(TClientSpouse::csClient), M(1000));
    EXPECT_EQ(model.IncomeLevelChanges().Items(2).Description(), QStringLiteral("At age 72 income increases by $1,000"));
    model.SetClientIncome(M(4321.40));
    model.ChangeIncomeLevel(0);
    EXPECT_EQ(model.ClientIncome(), M(4321));
}

TEST(NeedDates, AgesRMDAndLifeExpectancyBalance)
{
    struct Case {
        int birthYear;
        double eoyAge;
        bool rmd;
    };
    // Retirement dates lie ahead of today, so the rule before 1950 cannot be reached here.
    for (const Case& c : {Case{1955, 72, false}, Case{1955, 73, true}, Case{1960, 74, false}, Case{1960, 75, true}}) {
        Household h(c.birthYear, 70, 1);
        h.client.SetRetireLifeExpectAgeData(100);
        TRetireIncomePercentModel model(&h.mgr, {});
        model.UpdateDataAndIncomes(h.months);
        // The need date in January of the year the client turns the age.
        const int i = h.indexOf(c.birthYear + static_cast<int>(c.eoyAge), 1);
        ASSERT_GE(i, 0) << c.birthYear;
        EXPECT_NEAR(h.months[i].GetEOYAge(TClientSpouse::csClient), c.eoyAge + 0.96, 0.01);
        EXPECT_EQ(h.months[i].GetRMDRequired(TClientSpouse::csClient), c.rmd) << c.birthYear << " at " << c.eoyAge;
    }
    Household h(1965, 65, 3);
    TRetireIncomePercentModel model(&h.mgr, {});
    model.SetDesireLifeExpectBalance(250000);
    model.UpdateDataAndIncomes(h.months);
    const TRetireIncomeNeed& last = h.months[h.months.Count() - 1];
    EXPECT_EQ(last.CustomExpenses().GetByID(-1), M(250000));
    EXPECT_EQ(h.months[h.months.Count() - 2].CustomExpenses().Count(), 0);
    EXPECT_EQ(h.months[0].Days(), 0);
    EXPECT_DOUBLE_EQ(h.months[1].GetYearsRetired(TClientSpouse::csClient), 1.0 / 12);
    EXPECT_DOUBLE_EQ(h.months[0].GetYearsRetired(TClientSpouse::csClient), 0);
    EXPECT_EQ(h.months.IndexOfDate(EncodeDate(2030, 4, 15)), -1);
}

// The running age of the need dates reaches each age on the birthday, not a day or two before as
// 30/360 ages carried on by days / 365 did: born 1 January 1960, retiring at the end of June
// 2026, the client is still 66 on 31 December 2026 and 67 from 1 January 2027 (30 / 365 into the
// year of age by 31 January).
TEST(NeedDates, TheRunningAgeReachesEachAgeOnTheBirthday)
{
    Household h(1960, 66, 6);
    h.client.SetDOB(EncodeDate(1960, 1, 1));
    TRetireIncomePercentModel model(&h.mgr, {});
    model.UpdateDataAndIncomes(h.months);
    const int before = h.indexOf(2026, 12), after = h.indexOf(2027, 1);
    ASSERT_GE(before, 0);
    EXPECT_LT(h.months[before].GetAge(TClientSpouse::csClient), 67);
    EXPECT_NEAR(h.months[before].GetAge(TClientSpouse::csClient), 66 + 364.0 / 365, 1e-9);
    EXPECT_NEAR(h.months[after].GetAge(TClientSpouse::csClient), 67 + 30.0 / 365, 1e-9);
}
