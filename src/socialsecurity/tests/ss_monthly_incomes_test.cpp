// Monthly income records and their queries.
#include "socialsecurity/ss_monthly_incomes.h"

#include "support/ss_fixture.h"

#include <gtest/gtest.h>

using namespace qarn::socialsecurity;
using namespace qarn::socialsecurity::testing;
using T = TSSActionType;

TEST(SSMonthlyIncomes, TotalsAndQueries)
{
    TSSBasePerson person;
    person.SetDOB(D(1960, 1, 15));
    TSSMonthlyIncomes incomes(&person);
    EXPECT_EQ(incomes.StartDate(), qarn::core::DateTime());
    EXPECT_EQ(incomes.StartYear(), 0);
    EXPECT_DOUBLE_EQ(incomes.TotalIncome(), 0);

    incomes.BeginUpdate();
    for (int m = 12; m >= 8; --m) // five months of 2027, added backwards
        incomes.Add(D(2027, m, 10), T::ssaFile, 1000);
    incomes.Add(D(2028, 1, 12), T::ssaFile, 1200);
    incomes.Add(D(2028, 1, 12), T::ssaEarnedIncomeFRAAdj, 300);
    incomes.Add(D(2028, 1, 12) + 0.5, T::ssaFile, 10); // the time of day is ignored
    incomes.EndUpdate();

    EXPECT_EQ(incomes.StartDate(), D(2027, 8, 10));
    EXPECT_EQ(incomes.Count(), 6);
    EXPECT_DOUBLE_EQ(incomes.IncomeForMonth(2028, 1), 910);
    EXPECT_DOUBLE_EQ(incomes.IncomeByType(D(2028, 1, 12), {T::ssaFile}), 1210);
    EXPECT_DOUBLE_EQ(incomes.AvgMonthlyIncome(2027), 1000);
    EXPECT_DOUBLE_EQ(incomes.IncomeForYear(2027), 5000);
    EXPECT_EQ(incomes.LastDateForYear(2027), D(2027, 12, 10));
    EXPECT_DOUBLE_EQ(incomes.TotalIncome(), 5910);
    EXPECT_DOUBLE_EQ(incomes.TotalIncomeAtDate(D(2027, 9, 30)), 2000);
    EXPECT_DOUBLE_EQ(incomes.TotalTimeValueOfMoneyAtAge(60, 0), incomes.TotalIncome());
    EXPECT_LT(incomes.TotalTimeValueOfMoneyAtAge(60, 0.05), incomes.TotalIncome());
    EXPECT_TRUE(incomes.IncomeTypes().contains(T::ssaEarnedIncomeFRAAdj));
    EXPECT_EQ(incomes[5].Incomes().Count(), 2); // one entry per type

    EXPECT_DOUBLE_EQ(incomes.EarnedIncomeReduction(D(2027, 9, 10), TClientSpouse::csClient), 1000);
    EXPECT_DOUBLE_EQ(incomes.IncomeForMonth(2027, 9), 0);
    EXPECT_DOUBLE_EQ(incomes.EarnedIncomeReduction(D(2030, 9, 10), TClientSpouse::csClient), 0);

    TSSMonthlyIncomes copy(&person);
    copy.Assign(incomes);
    EXPECT_DOUBLE_EQ(copy.TotalIncome(), incomes.TotalIncome());
    EXPECT_NEAR(copy[0].Age(), 67 + 7.0 / 12 - 5.0 / 360, 1e-9);
}

// A month with more incomes than fit inline keeps them through copies, sorting and Assign, and
// gives them back when the list is cleared or destroyed: lists are dropped without visiting each
// month only while no such month exists.
TEST(SSMonthlyIncomes, CrowdedMonthsAreKeptAndReleased)
{
    TSSBasePerson person;
    person.SetDOB(D(1960, 1, 15));
    ASSERT_FALSE(TSSIncomeTypes::AnyOverflow());
    {
        TSSMonthlyIncomes incomes(&person);
        const T types[] = {T::ssaFile, T::ssaSpousal, T::ssaSurvivor, T::ssaEarnedIncomeOverwithheld, T::ssaEarnedIncomeFRAAdj};
        for (int m = 12; m >= 1; --m) // added backwards: sorted by moving the months
            for (T t : types)
                incomes.Add(D(2030, m, 3), t, 100 * m);
        EXPECT_TRUE(TSSIncomeTypes::AnyOverflow());
        ASSERT_EQ(incomes.Count(), 12);
        EXPECT_EQ(incomes[0].Incomes().Count(), 5);
        EXPECT_DOUBLE_EQ(incomes.IncomeForMonth(2030, 4), 3 * 400); // four paid, one withheld

        TSSMonthlyIncomes copy(&person);
        copy.Assign(incomes);
        copy.Assign(incomes); // over months that hold entries of their own
        incomes.Clear();
        EXPECT_EQ(incomes.Count(), 0);
        EXPECT_DOUBLE_EQ(copy.IncomeForYear(2030), 3 * 100 * 78);
        EXPECT_DOUBLE_EQ(copy.IncomeByType(D(2030, 12, 3), {T::ssaEarnedIncomeOverwithheld}), 1200);
        EXPECT_TRUE(TSSIncomeTypes::AnyOverflow());
    }
    EXPECT_FALSE(TSSIncomeTypes::AnyOverflow());
}
