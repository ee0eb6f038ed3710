// Claiming actions: dates, order, the actions in force and the adjustment actions.
#include "socialsecurity/ss_actions.h"

#include "socialsecurity/ss_person.h"
#include "support/ss_fixture.h"

#include <gtest/gtest.h>

using namespace qarn::socialsecurity;
using namespace qarn::socialsecurity::testing;
using qarn::core::FixedClock;
using T = TSSActionType;

namespace {
TSSAction* NewAction(T type, qarn::core::DateTime date, double income = 1000) { return new TSSAction(type, date, income, 0); }

std::vector<T> Types(const TSSActions& a)
{
    std::vector<T> r;
    for (int i = 0; i < a.Count(); ++i)
        r.push_back(a[i]->ActionType);
    return r;
}
} // namespace

TEST(SSActions, DatesOrderAndAges)
{
    TSSBasePerson person;
    person.SetDOB(D(1965, 3, 10));
    TSSActions actions(&person);
    actions.Add(NewAction(T::ssaSpousal, D(2030, 5, 17)));
    actions.Add(NewAction(T::ssaFile, D(2030, 5, 1)));
    EXPECT_EQ(actions[0]->ActionType, T::ssaFile);
    EXPECT_EQ(actions[1]->Date(), D(2030, 5, 1));
    EXPECT_EQ(actions[1]->Years, 65);
    EXPECT_EQ(actions[1]->Months, 2);
    EXPECT_EQ(actions.Add(static_cast<TSSAction*>(nullptr)), -1);
    EXPECT_TRUE(actions[1]->SubjectToGPO());
    EXPECT_FALSE(actions[0]->SubjectToGPO());
}

// An age is attained the day before the birthday (20 CFR 404.2(c)(4)): one born on 1 September
// 1966 is 60 in August 2026, and at full retirement age 67 in August 2033 (no month early);
// one born on the 2nd is 59 and 11 months in that August.
TEST(SSActions, AnAgeIsAttainedTheDayBeforeTheBirthday)
{
    const struct {
        qarn::core::DateTime dob, date;
        int years, months;
    } cases[] = {
        {D(1966, 9, 1), D(2026, 8, 1), 60, 0},
        {D(1966, 9, 1), D(2033, 8, 1), 67, 0},
        {D(1966, 9, 2), D(2026, 8, 1), 59, 11},
        {D(1966, 9, 10), D(2026, 9, 1), 60, 0},
    };
    for (const auto& c : cases) {
        TSSBasePerson person;
        person.SetDOB(c.dob);
        TSSActions actions(&person);
        actions.Add(NewAction(T::ssaSurvivor, c.date));
        const std::string dob = qarn::core::DateToInvariantString(c.dob).toStdString();
        EXPECT_EQ(actions[0]->Years, c.years) << dob;
        EXPECT_EQ(actions[0]->Months, c.months) << dob;
    }
}

TEST(SSActions, ActionsInForce)
{
    TSSBasePerson person;
    person.SetDOB(D(1965, 3, 10));
    TSSActions actions(&person);
    actions.Add(NewAction(T::ssaFile, D(2027, 4, 1)));
    actions.Add(NewAction(T::ssaSpousal, D(2030, 4, 1)));
    actions.Add(NewAction(T::ssaNote, D(2028, 1, 1), 0)); // no income: never in force
    TSSActions inForce(&person, false);
    qarn::core::DateTime next;
    actions.GetActionsForDate(D(2029, 1, 1), inForce, next);
    EXPECT_EQ(Types(inForce), std::vector<T>({T::ssaFile}));
    EXPECT_EQ(next, D(2030, 4, 1));
    actions.GetActionsForDate(D(2031, 1, 1), inForce, next);
    EXPECT_EQ(Types(inForce), std::vector<T>({T::ssaFile, T::ssaSpousal}));
    EXPECT_EQ(next, qarn::core::DateTime(9999999));
    actions.GetActionsForDate(D(2026, 1, 1), inForce, next);
    EXPECT_TRUE(inForce.Empty());
    EXPECT_EQ(next, D(2027, 4, 1));

    // A recomputed own benefit replaces the filed one; a survivor benefit ends the walk.
    actions.Add(new TSSPIAAdjAction(T::ssaEaringIncomePIAAdj, D(2032, 4, 1), 1, 0));
    actions.GetActionsForDate(D(2033, 1, 1), inForce, next);
    EXPECT_EQ(Types(inForce), std::vector<T>({T::ssaSpousal, T::ssaEaringIncomePIAAdj}));
    actions.Add(NewAction(T::ssaSurvivor, D(2040, 1, 1)));
    actions.GetActionsForDate(D(2041, 1, 1), inForce, next);
    EXPECT_EQ(Types(inForce), std::vector<T>({T::ssaSurvivor}));
    EXPECT_EQ(actions.GetPrevAction(actions[0]), nullptr);
    EXPECT_EQ(actions.GetPrevAction(actions.GetActionByType(T::ssaEaringIncomePIAAdj))->ActionType, T::ssaFile);
}

TEST(SSActions, EarningsTestAdjustments)
{
    FixedClock clock(TestToday());
    TSSPerson person(TClientSpouse::csClient);
    SetUpPerson(person, {D(1965, 3, 10), 2000, 90});
    person.Calculate();
    TSSActions actions(&person);
    actions.AddEarnedIncomeAdj(person);
    TSSPIAAdjAction* adj = actions.AddEarnedIncomeAdj(person);
    ASSERT_NE(adj, nullptr);
    EXPECT_EQ(actions.Count(), 1);
    EXPECT_EQ(adj->EarnedIncomeAdjMonths, 2);
    EXPECT_EQ(adj->Date(), person.FRAYearMonth());
    actions.ResetEarnedIncomeAdj();
    EXPECT_EQ(adj->EarnedIncomeAdjMonths, 0);

    // Copies keep the class and the withheld months.
    adj->IncEarnedIncomeAdjMonths();
    TSSActions copy(&person);
    copy.Assign(actions);
    auto* copied = dynamic_cast<TSSPIAAdjAction*>(copy[0]);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->EarnedIncomeAdjMonths, 1);

    person.LifeExpectAge = 62; // dies before FRA: no adjustment
    person.Calculate();
    TSSActions none(&person);
    EXPECT_EQ(none.AddEarnedIncomeAdj(person), nullptr);
    EXPECT_NE(none.AddEarnedIncomeSpousalAdj(person), nullptr);
}
