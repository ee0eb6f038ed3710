// Monthly calculation of claiming scenarios: own, spousal and survivor benefits, the earnings
// test with its repayment and recomputation at FRA, life expectancy and the scenario texts.
#include "socialsecurity/ss_scenario.h"

#include "support/ss_fixture.h"

#include <gtest/gtest.h>

using namespace qarn::socialsecurity;
using namespace qarn::socialsecurity::testing;
using qarn::core::FixedClock;
using T = TSSActionType;

namespace {
std::unique_ptr<TSSAction> ScenarioAction(T type, qarn::core::DateTime date, double income, int monthsEarly = 0)
{
    return std::make_unique<TSSAction>(type, date, income, monthsEarly);
}
} // namespace

TEST(SSScenario, OwnBenefitUntilLifeExpectancy)
{
    FixedClock clock(TestToday());
    auto data = MakeData({D(1964, 5, 20), 2000, 90});
    TSSScenario s(data.get(), D(2031, 5, 1), {});
    s.Client().AddAction(ScenarioAction(T::ssaFile, D(2031, 5, 1), 2000));
    s.Calculate();
    const auto& incomes = s.Client().Incomes();
    ASSERT_EQ(incomes.Count(), 23 * 12 + 1);      // May 2031 to May 2054
    EXPECT_EQ(incomes[0].Date(), D(2031, 5, 21)); // third Wednesday for a birthday on the 20th
    EXPECT_DOUBLE_EQ(s.LifetimeIncome(), 2000.0 * incomes.Count());
    EXPECT_EQ(s.IncomeStartDate(), D(2031, 5, 21));
    EXPECT_EQ(s.EndYear(), 2054);
    EXPECT_DOUBLE_EQ(s.Client().Actions()[0]->IncomeFV, 2000);
    EXPECT_FALSE(s.Dirty());
    EXPECT_EQ(s.Category(), "Traditional");

    // Cost-of-living growth from next year on; the raised benefit, 2,208.16, is paid in whole
    // dollars (42 U.S.C. 415(g)).
    data->COLAMethod = TSSCOLAMethod::ssimCustom;
    data->COLACustomValue = 2;
    data->CalcPersons();
    s.Invalidate();
    s.Calculate();
    EXPECT_DOUBLE_EQ(s.IncomeForMonth(2031, 5), 2208);
}

TEST(SSScenario, SpousalBenefitPaysOnlyTheExcess)
{
    FixedClock clock(TestToday());
    PersonSpec client{D(1964, 5, 20), 2000, 90};
    PersonSpec spouse{D(1965, 5, 20), 700, 92};
    auto data = MakeData(client, &spouse);
    TSSScenario s(data.get(), D(2026, 7, 1), D(2030, 5, 1));
    s.Client().AddAction(ScenarioAction(T::ssaFile, D(2026, 7, 1), 1416.67));
    const double own = 606.67, excess = 250.0;
    s.Spouse().AddAction(ScenarioAction(T::ssaFile, D(2030, 5, 1), own));
    s.Spouse().AddAction(ScenarioAction(T::ssaSpousal, D(2030, 5, 1), own + excess));
    s.Calculate();
    ASSERT_FALSE(s.HasErrors());
    EXPECT_NEAR(s.Spouse().Incomes().IncomeForMonth(2030, 6), own + excess, 1e-9);
    EXPECT_NEAR(s.Spouse().Incomes().IncomeByType(D(2030, 6, 19), {T::ssaSpousal}), excess, 1e-9);
    EXPECT_NEAR(s.IncomeForMonth(2030, 6), 1416.67 + own + excess, 1e-9);
    EXPECT_EQ(s.Spouse().Actions()[0]->MonthsEarly, 24);
}

TEST(SSScenario, SurvivorAndRestrictedApplicationReplaceEarlierIncomes)
{
    FixedClock clock(TestToday());
    auto data = MakeData({D(1964, 5, 20), 2000, 90});
    TSSScenario s(data.get(), {}, {});
    s.Client().AddAction(ScenarioAction(T::ssaFile, D(2027, 1, 1), 1500));
    s.Client().AddAction(ScenarioAction(T::ssaSpousal, D(2028, 1, 1), 1800));
    s.Client().AddAction(ScenarioAction(T::ssaSurvivor, D(2040, 1, 1), 2100));
    s.Calculate();
    EXPECT_DOUBLE_EQ(s.IncomeForMonth(2039, 12), 1800);
    EXPECT_DOUBLE_EQ(s.IncomeForMonth(2040, 1), 2100);
    EXPECT_DOUBLE_EQ(s.Client().Incomes().IncomeByType(s.Client().Incomes()[200].Date(), {T::ssaFile}), 0);

    TSSScenario r(data.get(), {}, {});
    r.Client().AddAction(ScenarioAction(T::ssaRestrictedApplication, D(2029, 1, 1), 900));
    r.Client().AddAction(ScenarioAction(T::ssaFile, D(2032, 1, 1), 2300));
    r.Calculate();
    EXPECT_DOUBLE_EQ(r.IncomeForMonth(2031, 12), 900);
    EXPECT_DOUBLE_EQ(r.IncomeForMonth(2032, 1), 2300);
    EXPECT_EQ(r.Category(), "Restricted Application");
}

TEST(SSScenario, EarningsTestWithholdsAndRepays)
{
    FixedClock clock(TestToday());
    auto data = MakeData({D(1964, 5, 20), 2000, 90, TSSBenefitMethod::ssbmProjectedValue, 68, 6});
    data->Client().Income.PayPerYear = 12;
    data->Client().Income.Income = M(4000);
    data->CalcPersons();
    TSSScenario s(data.get(), {}, {});
    const double benefit = 2000 * (1 - 0.2 - 22.0 / 240); // 58 months early
    s.Client().AddAction(ScenarioAction(T::ssaFile, D(2026, 7, 1), benefit));
    s.Calculate();
    // 2026: a reduction of 11,760 takes all six months.
    EXPECT_NEAR(s.IncomeForYear(2026), 0, 1e-6);
    // 2027: (48,000 - 25,290) / 2 = 11,355 takes nine months; the excess comes back in January.
    EXPECT_NEAR(s.IncomeForMonth(2027, 9), 0, 1e-6);
    const double benefit2027 = qarn::core::MoneyRound(benefit); // grown amounts are in cents
    EXPECT_NEAR(s.IncomeForMonth(2027, 10), benefit2027, 1e-6);
    const double over = s.Client().Incomes().IncomeByType(D(2028, 1, 19), {T::ssaEarnedIncomeOverwithheld});
    EXPECT_NEAR(over, 9 * benefit2027 - 11355, 1e-6);
    EXPECT_TRUE(s.Client().Actions()[0]->HasEarningsTestNote());

    // At FRA the benefit is recomputed for the months withheld.
    const auto* adj = dynamic_cast<const TSSPIAAdjAction*>(s.Client().Actions().GetActionByType(T::ssaEaringIncomePIAAdj));
    ASSERT_NE(adj, nullptr);
    EXPECT_EQ(adj->Date(), D(2031, 5, 1));
    EXPECT_GT(adj->EarnedIncomeAdjMonths, 15);
    const int k = 58 - adj->EarnedIncomeAdjMonths;
    const double recomputed = data->Client().CalcAdjustedBenefit(M(2000), -std::max(0, k)).toDouble();
    EXPECT_NEAR(s.IncomeForMonth(2031, 6), qarn::core::MoneyRound(recomputed), 1e-9);
    EXPECT_GT(recomputed, benefit);

    // Calculating again gives the same months withheld.
    const int months = adj->EarnedIncomeAdjMonths;
    s.Invalidate();
    s.Calculate();
    EXPECT_EQ(adj->EarnedIncomeAdjMonths, months);
}

// A survivor benefit goes through the earnings test as every benefit under full retirement age
// does (20 CFR 404.415): a widow of 61 earning 60,000 in 2026 has (60,000 - 24,480) / 2 = 17,760
// withheld; a survivor benefit of 1,518 for each month of 2026 (18,216) is withheld whole and
// the 456 withheld over that comes back in January 2027, when she no longer works.
TEST(SSScenario, TheEarningsTestWithholdsASurvivorBenefit)
{
    FixedClock clock(D(2025, 12, 20));
    auto data = MakeData({D(1965, 3, 10), 1800, 90, TSSBenefitMethod::ssbmProjectedValue, 61, 12});
    data->Client().Income.PayPerYear = 12;
    data->Client().Income.Income = M(5000);
    data->CalcPersons();
    TSSScenario s(data.get(), {}, {});
    s.Client().AddAction(ScenarioAction(T::ssaSurvivor, D(2026, 1, 1), 1518));
    s.Calculate();
    EXPECT_NEAR(s.IncomeForYear(2026), 0, 1e-6);
    EXPECT_NEAR(s.IncomeForMonth(2027, 1), 1518 + 456, 1e-6);
    EXPECT_NEAR(s.IncomeForMonth(2027, 2), 1518, 1e-6);
    EXPECT_TRUE(s.Client().Actions()[0]->HasEarningsTestNote());
}

// A widow(er)'s benefit withheld under the earnings test is recomputed at the survivor full
// retirement age without the reduction for the months withheld (20 CFR 404.412). Born 10 March
// 1966 (survivor full retirement age 67, March 2033), the deceased's PIA 2,000, the survivor
// benefit from January 2027, 74 months early: 2,000 x (1 - 28.5 % x 74 / 84) = 1,497. Earning
// 10,000 a month to the end of 2029, all 36 months of 2027-2029 are withheld: from March 2033,
// 38 months early, 2,000 x (1 - 28.5 % x 38 / 84) = 1,742.
TEST(SSScenario, AWithheldSurvivorBenefitIsRecomputedAtFullRetirementAge)
{
    FixedClock clock(D(2025, 12, 20));
    auto data = MakeData({D(1966, 3, 10), 800, 90, TSSBenefitMethod::ssbmProjectedValue, 63, 12});
    data->Client().Income.PayPerYear = 12;
    data->Client().Income.Income = M(10000);
    data->Client().HasWidowBenes = true;
    data->Client().PredeceasedPIA = M(2000);
    data->CalcPersons();
    TSSScenario s(data.get(), {}, {});
    s.Client().AddAction(ScenarioAction(T::ssaSurvivor, D(2027, 1, 1), 1497));
    s.Calculate();
    EXPECT_NEAR(s.IncomeForYear(2028), 0, 1e-6);
    EXPECT_NEAR(s.IncomeForMonth(2031, 6), 1497, 1e-6);
    EXPECT_NEAR(s.IncomeForMonth(2033, 2), 1497, 1e-6);
    EXPECT_NEAR(s.IncomeForMonth(2033, 3), 1742, 1e-6);
    EXPECT_NEAR(s.IncomeForMonth(2040, 3), 1742, 1e-6);
}

// The annual earnings test counts the whole year's earnings, those before the benefit starts too
// (20 CFR 404.430); in the first year of benefits only months worked in are withheld (404.435).
// Pay of 3,500 a month, a benefit of 1,755 from July 2029, the 2029 exempt amount 26,990 (24,480
// grown 3.3045% a year, in tens). Working through December: (42,000 - 26,990) / 2 = 7,505 takes
// July to November, 1,270 comes back in January. Retiring at the end of September: (31,500 -
// 26,990) / 2 = 2,255 takes July and August, 1,255 comes back; September to December are paid.
TEST(SSScenario, TheEarningsTestOfTheFirstYearCountsTheWholeYearAndWithholdsOnlyMonthsWorked)
{
    FixedClock clock(TestToday());
    const struct {
        int retireMonth;
        int lastWithheld;
        double repaid;
    } cases[] = {{12, 11, 1270}, {9, 8, 1255}};
    for (const auto& c : cases) {
        auto data = MakeData({D(1964, 5, 20), 2000, 90, TSSBenefitMethod::ssbmProjectedValue, 65, c.retireMonth});
        data->Client().Income.PayPerYear = 12;
        data->Client().Income.Income = M(3500);
        data->CalcPersons();
        TSSScenario s(data.get(), {}, {});
        s.Client().AddAction(ScenarioAction(T::ssaFile, D(2029, 7, 1), 1755));
        s.Calculate();
        for (int month = 7; month <= 12; ++month)
            EXPECT_NEAR(s.IncomeForMonth(2029, month), month <= c.lastWithheld ? 0 : 1755, 1e-6) << c.retireMonth << " " << month;
        EXPECT_NEAR(s.IncomeForMonth(2030, 1), 1755 + c.repaid, 1e-6) << c.retireMonth;
    }
}

// The own benefit recomputed at FRA for months withheld leaves the spousal excess as it was.
// Own PIA 700 filed in July 2026, 58 months early (495), all six months of 2026 withheld (48,000
// earned); at FRA (May 2031) 52 months early: 513. Spousal excess of 300 from July 2028, 34 months
// early: 229, so 495 + 229 = 724 a month, and 513 + 229 = 742 after FRA.
TEST(SSScenario, TheOwnBenefitsRecomputationAtFRAKeepsTheSpousalExcess)
{
    FixedClock clock(TestToday());
    PersonSpec worker{D(1964, 5, 20), 2000, 90};
    auto data = MakeData({D(1964, 5, 20), 700, 90, TSSBenefitMethod::ssbmProjectedValue, 62, 12}, &worker);
    data->Client().Income.PayPerYear = 12;
    data->Client().Income.Income = M(4000);
    data->CalcPersons();
    TSSScenario s(data.get(), {}, {});
    s.Client().AddAction(ScenarioAction(T::ssaFile, D(2026, 7, 1), 495, 58));
    s.Client().AddAction(ScenarioAction(T::ssaSpousal, D(2028, 7, 1), 724, 34));
    s.Spouse().AddAction(ScenarioAction(T::ssaFile, D(2028, 7, 1), 1700));
    s.Calculate();
    TSSMonthlyIncomes& incomes = s.Client().Incomes();
    EXPECT_NEAR(incomes.IncomeForMonth(2026, 12), 0, 1e-6);
    EXPECT_NEAR(incomes.IncomeForMonth(2027, 2), 495, 1e-6);
    EXPECT_NEAR(incomes.IncomeForMonth(2031, 4), 724, 1e-6);
    EXPECT_NEAR(incomes.IncomeForMonth(2031, 6), 742, 1e-6);
}

TEST(SSScenario, DeathMonthAndErrors)
{
    FixedClock clock(TestToday());
    PersonSpec client{D(1964, 5, 20), 2000, 85.8}; // dies in March 2050
    PersonSpec spouse{D(1966, 5, 20), 1500, 95};
    auto data = MakeData(client, &spouse);
    ASSERT_EQ(qarn::core::MonthOf(data->Client().LifeExpectDate()), 3);
    TSSScenario s(data.get(), {}, {});
    s.Client().AddAction(ScenarioAction(T::ssaFile, D(2031, 5, 1), 2000));
    s.Spouse().AddAction(ScenarioAction(T::ssaFile, D(2033, 5, 1), 1500));
    s.Calculate();
    EXPECT_DOUBLE_EQ(s.Client().Incomes().IncomeForMonth(2050, 3), 2000);
    EXPECT_GE(s.Client().Incomes().IndexOfYearMonth(2050, 4), 0); // recorded with 0
    EXPECT_DOUBLE_EQ(s.Client().Incomes().IncomeForMonth(2050, 4), 0);
    EXPECT_LT(s.Client().Incomes().IndexOfYearMonth(2051, 1), 0);
    EXPECT_DOUBLE_EQ(s.Spouse().Incomes().IncomeForMonth(2055, 1), 1500);

    TSSScenario bad(data.get(), {}, {});
    bad.Client().AddAction(ScenarioAction(T::ssaFile, D(2026, 6, 1), 1400)); // the current month
    bad.Calculate();
    EXPECT_TRUE(bad.HasErrors());
    EXPECT_EQ(bad.Client().Incomes().Count(), 0);
}

TEST(SSScenario, TagNamesAndPresentValue)
{
    FixedClock clock(TestToday());
    auto data = MakeData({D(1964, 5, 20), 2000, 90});
    TSSScenario s(data.get(), {}, {});
    struct Case {
        const char* tag;
        const char* wrapped;
    } cases[] = {
        {"Earliest Client, Latest Spouse", "Earliest Client,\rLatest Spouse"},
        {"Highest Total Income", "Highest Total\rIncome"},
        {"Earliest Start", "Earliest\rStart"},
        {"Latest Start Date", "Latest\rDate"},
        {"Scenario 12; copy", "Scenario 12\rcopy"},
        {"Scenario 3", "Scenario 3"},
    };
    for (const auto& c : cases) {
        s.TagName = c.tag;
        EXPECT_EQ(s.WrappedTagName(), c.wrapped) << c.tag;
    }

    s.Client().AddAction(ScenarioAction(T::ssaFile, D(2031, 5, 1), 2000));
    s.Calculate();
    EXPECT_DOUBLE_EQ(s.TimeValueOfMoney(), s.LifetimeIncome()); // rate 0
    s.SetTimeValueRate(0.03);
    const double pv = s.TimeValueOfMoney();
    EXPECT_LT(pv, s.LifetimeIncome());
    EXPECT_GT(pv, s.LifetimeIncome() / 3);
    s.SetTimeValueRate(0.03);
    EXPECT_DOUBLE_EQ(s.TimeValueOfMoney(), pv);

    TSSScenario copy(data.get(), {}, {});
    copy.Assign(s);
    EXPECT_DOUBLE_EQ(copy.LifetimeIncome(), s.LifetimeIncome());
    EXPECT_EQ(copy.Client().Actions().Count(), 1);
    EXPECT_EQ(copy.GetDescription(TSSDescriptionType::ssdtShort), "67y file");
}
