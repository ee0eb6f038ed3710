// The projection person: retirement and life-expectancy dates, the two dirty flags, spouse life
// expectancy, the month table after retirement and moving the life-expectancy date.
#include "engine/retire_person_base.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/format.h"
#include "core/number_text.h"
#include "engine/retire_act_mgr.h"
#include "support/engine_test_values.h"
#include "support/test_accounts.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using qarn::core::EncodeDate;
using test::M;
using test::Today;

TEST(RetirePersonBase, RetirementDateRule)
{
    Today t;
    struct Case {
        DateTime dob;
        int age, month;
        DateTime expected;
    } cases[] = {
        {EncodeDate(1970, 3, 15), 65, 2, EncodeDate(2036, 2, 29)}, // February before March: one year later, leap
        {EncodeDate(1970, 3, 15), 65, 12, EncodeDate(2035, 12, 31)},
        {EncodeDate(1970, 3, 15), 65, 3, EncodeDate(2035, 3, 31)},
        {EncodeDate(1950, 1, 1), 65, 6, EncodeDate(2026, 6, 30)}, // passed: the current month end
    };
    for (const Case& c : cases) {
        TRetirePersonBase p;
        p.SetDOB(c.dob);
        p.SetRetireAgeInt(c.age);
        p.SetRetireMonth(c.month);
        EXPECT_EQ(p.RetireDate(), c.expected) << c.month;
        EXPECT_EQ(p.RetireDate(), qarn::core::LastDayOfMonth(p.RetireDate()));
    }
    TRetirePersonBase p;
    p.SetDOB(EncodeDate(1965, 1, 1));
    p.SetRetireAgeInt(65);
    p.SetRetireMonth(6);
    EXPECT_EQ(p.RetireDate(), EncodeDate(2030, 6, 30));
    EXPECT_NEAR(p.RetireAgeDbl(), 65.4972, 1e-9);
    EXPECT_EQ(p.RetireAgeNumMonths(), 5);
    EXPECT_NEAR(p.CurrentAge(), 61.4556, 1e-9);
    EXPECT_EQ(p.BirthYear(), 1965);
    EXPECT_EQ(p.RMDYear(), 2037);
    EXPECT_NEAR(p.SSFRA(), 67, 1e-9);
    EXPECT_EQ(p.FirstName(), QStringLiteral("Client"));
}

// The age at retirement in years and months, as the Overview and the gap report write it: whole
// months stay whole although the age is kept to four places (10 months is 0.8333 of a year).
TEST(RetirePersonBase, RetirementAgeInYearsAndMonths)
{
    Today t;
    struct Case {
        DateTime dob;
        int age, month;
        const char* text;
    } cases[] = {
        {EncodeDate(1960, 1, 31), 67, 11, "67y 10m"}, // 30 November 2027
        {EncodeDate(1961, 6, 30), 66, 7, "66y 1m"},   // 31 July 2027
        {EncodeDate(1962, 3, 31), 65, 7, "65y 4m"},   {EncodeDate(1960, 5, 31), 67, 12, "67y 7m"},
        {EncodeDate(1960, 7, 31), 67, 7, "67y"},      {EncodeDate(1960, 3, 15), 67, 12, "67y 9m"}, // and 15 days
        {EncodeDate(1965, 1, 1), 65, 6, "65y 5m"},                                                 // a day short of 6 months
    };
    for (const Case& c : cases) {
        TRetirePersonBase p;
        p.SetDOB(c.dob);
        p.SetRetireAgeInt(c.age);
        p.SetRetireMonth(c.month);
        EXPECT_EQ(qarn::core::GetYearsDescription(p.RetireAgeDbl(), true, false, true), QString::fromLatin1(c.text))
            << qarn::core::DateToStr(c.dob).toStdString() << " to " << qarn::core::DateToStr(p.RetireDate()).toStdString() << ": "
            << p.RetireAgeDbl();
    }
}

TEST(RetirePersonBase, LifeExpectancySnapsToMonthEnds)
{
    Today t;
    TRetirePersonBase p;
    p.SetDOB(EncodeDate(1965, 1, 1));
    p.SetRetireAgeInt(65);
    p.SetRetireMonth(6); // 30 June 2030 at 65.4972
    p.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
    struct Case {
        double age;
        DateTime expected;
        int months;
    } cases[] = {
        {85.51, EncodeDate(2050, 6, 30), 240}, // 20.01 years: the raw date falls on 4 July
        {85.52, EncodeDate(2050, 7, 31), 241}, // 20.02 years: 7 July
    };
    for (const Case& c : cases) {
        p.SetRetireLifeExpectAgeData(c.age);
        EXPECT_EQ(p.RetireLifeExpectDate(), c.expected) << c.age;
        EXPECT_EQ(p.MonthsRetired(), c.months);
        EXPECT_EQ(p.RetireValues().Count(), c.months + 1);
    }
    EXPECT_NEAR(p.RetireLifeExpectAgeData(), 85.52, 1e-9);
    p.SetRetireLifeExpectOffset(-100); // below zero years counts as none
    EXPECT_EQ(p.RetireLifeExpectDate(), EncodeDate(2030, 6, 30));
    EXPECT_EQ(p.MonthsRetired(), 0);
    EXPECT_EQ(p.RetireValues().Count(), 1);
    EXPECT_DOUBLE_EQ(p.RetireLifeExpectYears(), 0);
}

TEST(RetirePersonBase, EmploymentAgeOnlyInsideTheRange)
{
    Today t;
    TRetirePersonBase p;
    p.SetDOB(EncodeDate(1940, 1, 1));
    struct Case {
        DateTime doe;
        double age;
    } cases[] = {{EncodeDate(1949, 12, 31), 0}, {EncodeDate(1950, 1, 1), 10}, {EncodeDate(2100, 1, 1), 0}};
    for (const Case& c : cases) {
        p.SetDOE(c.doe);
        EXPECT_NEAR(p.EmploymentAge(), c.age, 1e-9);
    }
}

TEST(RetirePersonBase, RetireAgeAsFractionPicksTheMonth)
{
    Today t;
    TRetirePersonBase p;
    p.SetDOB(EncodeDate(1965, 1, 5));
    p.SetRetireAgeInt(60);
    p.SetRetireAgeDbl(66.0); // reached 5 January: day 1-9 belongs to December
    EXPECT_EQ(p.RetireAgeInt(), 66);
    EXPECT_EQ(p.RetireMonth(), 12);
    TRetirePersonBase q;
    q.SetDOB(EncodeDate(1965, 1, 20));
    q.SetRetireAgeDbl(66.0);
    EXPECT_EQ(q.RetireMonth(), 1);
    const int before = q.RetireMonth();
    q.SetRetireAgeInt(66);
    q.SetRetireMonth(3);
    q.SetRetireAgeDbl(q.RetireAgeDbl() + 0.005); // within 0.01: nothing changes
    EXPECT_EQ(q.RetireMonth(), 3);
    EXPECT_NE(before, 3);
    q.SetRetireDate(EncodeDate(2033, 8, 31));
    EXPECT_EQ(q.RetireAgeInt(), 68);
    EXPECT_EQ(q.RetireMonth(), 8);
}

TEST(RetirePersonBase, TwoFlagsRecalculateOncePerChange)
{
    Today t;
    TRetireActMgr mgr;
    TRetirePersonBase p(&mgr);
    p.SetDOB(EncodeDate(1970, 5, 5));
    p.SetRetireAgeInt(65);
    p.SetPayrollIncome(Money::fromUnits(4000));
    int recalcs = 0, changes = 0;
    p.OnRecalculated = [&](TRetirePersonBase&) { ++recalcs; };
    p.OnChanged = [&](TRetirePersonBase&) { ++changes; };
    p.RetireAnnualIncome();
    p.RetireAnnualIncome();
    EXPECT_EQ(recalcs, 1);
    p.SetPayrollIncome(Money::fromUnits(4100));
    EXPECT_FALSE(p.DatesDirty());
    EXPECT_TRUE(p.IncomeDirty());
    EXPECT_EQ(p.RetireAnnualIncome(), Money::fromUnits(49200));
    EXPECT_EQ(recalcs, 2);
    EXPECT_EQ(changes, 1);
    mgr.BeginUpdate();
    p.SetPayrollIncome(Money::fromUnits(4200));
    mgr.EndUpdate();
    EXPECT_EQ(changes, 1); // no notifications while the manager is updating
    p.SetRetireMonth(7);
    EXPECT_TRUE(p.DatesDirty());
    EXPECT_EQ(changes, 2);
}

TEST(RetirePersonBase, SpouseLifeExpectancyFromTheSpouseOrTheBirthDate)
{
    Today t;
    TRetirePersonBase p;
    p.SetDOB(EncodeDate(1965, 1, 1));
    p.SetRetireAgeInt(65);
    p.SetSpousesDOB(EncodeDate(1968, 1, 1)); // valid date but no spouse object: results are 0
    EXPECT_DOUBLE_EQ(p.RetireSpouseLifeExpectYears(), 0);
    EXPECT_DOUBLE_EQ(p.SpousesAge(), 58.4556);
    p.InvalidateSpouseDOB();
    EXPECT_FALSE(p.ShowSpouse());
    EXPECT_DOUBLE_EQ(p.RetireSpouseLifeExpectYears(), 0);

    TRetirePersonBase s(nullptr, TClientSpouse::csSpouse);
    s.SetDOB(EncodeDate(1968, 1, 1));
    s.SetRetireAgeInt(65);
    p.SetSpouse(&s);
    s.SetSpouse(&p);
    p.SetSpousesDOB(EncodeDate(1968, 1, 1));
    p.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
    p.SetRetireLifeExpectAgeData(90);
    // Without customising, the spouse is measured with this person's method: age 90.
    EXPECT_NEAR(p.RetireSpouseAge(), 62.0806, 1e-9); // on 31 January 2030
    EXPECT_NEAR(p.RetireSpouseLifeExpectYears(), 90 - 62.0806, 1e-9);
    p.SetCustomizeSpouseLifeExpect(true);
    p.SetRetireSpouseLifeExpectMethod(TLifeExpectMethod::lemAge);
    p.SetRetireSpouseLifeExpectAgeData(80);
    EXPECT_NEAR(p.RetireSpouseLifeExpectYears(), 80 - 62.0806, 1e-9);
    EXPECT_EQ(p.RetireSpouseLifeExpectDate(), s.RetireLifeExpectDate()); // the spouse object's own result
}

TEST(RetirePersonBase, MonthTableAfterRetirementAcrossAYearEnd)
{
    Today t;
    TRetirePersonBase p;
    p.SetDOB(EncodeDate(1960, 11, 15));
    p.SetRetireAgeInt(67);
    p.SetRetireMonth(11); // 30 November 2027
    TDatesAndAgesItems& v = p.RetireValues();
    ASSERT_GT(v.Count(), 14);
    EXPECT_EQ(v.Items(0).Date, EncodeDate(2027, 11, 30));
    EXPECT_EQ(v.Items(1).Date, EncodeDate(2027, 12, 31));
    EXPECT_EQ(v.Items(2).Date, EncodeDate(2028, 1, 31));
    EXPECT_FALSE(v.Items(2).LeapYear); // January to November 2028 keep December 2027's flag
    EXPECT_FALSE(v.Items(12).LeapYear);
    EXPECT_TRUE(v.Items(13).LeapYear); // December 2028
    EXPECT_EQ(v.Items(3).Days, 29);
    EXPECT_NEAR(v.Items(2).Age - v.Items(1).Age, 31.0 / 365.0, 1e-12);
    EXPECT_NEAR(v.Items(13).Age - v.Items(12).Age, 31.0 / 366.0, 1e-12);
}

TEST(RetirePersonBase, MovingTheLifeExpectancyDate)
{
    Today t;
    TRetirePersonBase p;
    p.SetDOB(EncodeDate(1965, 1, 1));
    p.SetRetireAgeInt(65);
    p.SetRetireMonth(6);
    try {
        p.IncLifeExpectDate();
        FAIL() << "the IRS table method has no input to move";
    } catch (const qarn::core::EQARNError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Unable to set life expectancy date when using \"IRS Tables\" life expectancy method [ID: 0]"));
    }
    p.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
    p.SetRetireLifeExpectAgeData(118);
    for (int i = 0; i < 40; ++i)
        p.IncLifeExpectDate();
    EXPECT_EQ(p.RetireLifeExpectDate(), EncodeDate(2084, 12, 31)); // the month end before the 120th birthday
    p.SetRetireLifeExpectAgeData(67);
    for (int i = 0; i < 40; ++i)
        p.DecLifeExpectDate();
    EXPECT_EQ(p.RetireLifeExpectDate(), EncodeDate(2030, 7, 31)); // the month after retirement

    // Table plus years: every press moves exactly one month, also when the table's own date lies
    // days before its month end.
    p.SetRetireLifeExpectMethod(TLifeExpectMethod::lemIRSTablesPlusYears);
    for (const DateTime dob : {EncodeDate(1965, 1, 1), EncodeDate(1961, 8, 10), EncodeDate(1970, 2, 28), EncodeDate(1958, 12, 31)}) {
        p.SetDOB(dob);
        p.SetRetireLifeExpectAddYears(0);
        DateTime expected = p.RetireLifeExpectDate();
        for (int step : {1, 1, -1, -1, -1, -1, 1, -1, 1, 1, 1}) {
            step > 0 ? p.IncLifeExpectDate() : p.DecLifeExpectDate();
            expected = step > 0 ? qarn::core::NextMonthLastDay(expected, 1) : qarn::core::PrevMonthLastDay(expected);
            ASSERT_EQ(p.RetireLifeExpectDate(), expected) << qarn::core::DateToInvariantString(dob).toStdString();
        }
    }

    p.SetRetireLifeExpectMethod(TLifeExpectMethod::lemPercentile);
    p.SetRetireLifeExpectProb(50);
    p.IncLifeExpectDate();
    EXPECT_GT(p.RetireLifeExpectProb(), 50);
    EXPECT_LT(p.RetireLifeExpectProb(), 100);
}

TEST(RetirePersonBase, DestroyingThePersonCutsTheLinks)
{
    Today t;
    TRetireActMgr mgr;
    auto p = std::make_unique<TRetirePersonBase>(&mgr);
    test::TTestAccount a(&mgr, p.get());
    EXPECT_EQ(mgr.ClientPerson(), p.get());
    p.reset();
    EXPECT_EQ(a.Person(), nullptr);
    EXPECT_EQ(mgr.ClientPerson(), nullptr);
}

TEST(RetirePersonBase, AssignCopiesInputsAndResultsButNotLinks)
{
    Today t;
    TRetireActMgr mgr;
    TRetirePersonBase a(&mgr);
    a.SetDOB(EncodeDate(1966, 9, 20));
    a.SetRetireAgeInt(64);
    a.SetRetireMonth(10);
    a.SetPayPerYear(24);
    a.SetPayrollIncome(Money::fromUnits(3000));
    a.SetRaises(2.5);
    a.SetFirstName(QStringLiteral("Lee"));
    a.PlanHistory().AddTier(EncodeDate(2000, 1, 1), EncodeDate(2010, 12, 31), 50);
    a.RetireValues();
    TRetirePersonBase b;
    b.Assign(a);
    EXPECT_EQ(b.RetireDate(), a.RetireDate());
    EXPECT_EQ(b.FirstName(), QStringLiteral("Lee"));
    EXPECT_EQ(b.PayPerYear(), 24);
    EXPECT_DOUBLE_EQ(b.RaiseFactor(), 1.025);
    EXPECT_EQ(b.RetireValues().Count(), a.RetireValues().Count());
    EXPECT_EQ(b.PlanHistory().Count(), 1);
    EXPECT_EQ(b.ActMgr(), nullptr);
    EXPECT_EQ(b.Accounts().Count(), 0);
    EXPECT_EQ(b.RetireAnnualIncome(), a.RetireAnnualIncome());
}
