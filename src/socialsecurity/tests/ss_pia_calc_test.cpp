// Benefit formula, full retirement age and claiming adjustments against the published rules.
#include "socialsecurity/ss_pia_calc.h"

#include "socialsecurity/ss_estimator.h"
#include "socialsecurity/ss_person.h"
#include "support/ss_fixture.h"

#include <gtest/gtest.h>

using namespace qarn::socialsecurity;
using namespace qarn::socialsecurity::testing;
using qarn::core::FixedClock;

TEST(SSPIACalc, FullRetirementAgeByYearOfReaching62)
{
    struct Case {
        int age62Year;
        int fra;
        int survivor;
    } cases[] = {
        {1999, 780, 780}, {2000, 782, 780}, {2004, 790, 786}, {2005, 792, 788}, {2016, 792, 792},
        {2017, 794, 792}, {2018, 796, 792}, {2021, 802, 798}, {2022, 804, 800}, {2030, 804, 804},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SSFRAMonths(c.age62Year, 1937), c.fra) << c.age62Year;
        EXPECT_EQ(SSFRAMonths(c.age62Year, 1939), c.survivor) << c.age62Year;
    }
}

TEST(SSPIACalc, EarliestStartDependsOnTheDayOfBirth)
{
    FixedClock clock(D(2020, 1, 10));
    EXPECT_EQ(TSSPIACalc(D(1963, 3, 2)).EarliestStartDate().ToDate(), D(2025, 3, 1));
    EXPECT_EQ(TSSPIACalc(D(1963, 3, 3)).EarliestStartDate().ToDate(), D(2025, 4, 1));
    EXPECT_EQ(TSSPIACalc(D(1963, 3, 1)).EarliestStartDate().ToDate(), D(2025, 3, 1));
    // Already past 62: the month after today.
    EXPECT_EQ(TSSPIACalc(D(1955, 3, 3)).EarliestStartDate().ToDate(), D(2020, 2, 1));
    // Born on 1 January: the benefit rules use the previous day.
    EXPECT_EQ(TSSPIACalc(D(1960, 1, 1)).SSDOB().ToDate(), D(1959, 12, 31));
}

TEST(SSPIACalc, ReductionAndDelayedCreditRates)
{
    // 5/9 of 1% for the first 36 months, 5/12 of 1% after; spousal 25/36 of 1%, then 5/12.
    EXPECT_DOUBLE_EQ(SSReductionFactor(36), 0.20);
    EXPECT_DOUBLE_EQ(SSReductionFactor(60), 0.30);
    EXPECT_DOUBLE_EQ(SSReductionFactor(1), 1.0 / 180);
    EXPECT_DOUBLE_EQ(SSSpousalReductionFactor(36), 0.25);
    EXPECT_DOUBLE_EQ(SSSpousalReductionFactor(48), 0.30);
    EXPECT_DOUBLE_EQ(SSDelayedCreditRate(1943) * 12, 0.08);
    EXPECT_DOUBLE_EQ(SSDelayedCreditRate(1941), 0.00625);
    EXPECT_NEAR(SSDelayedCreditRate(1939) * 12, 0.07, 1e-6);
    EXPECT_NEAR(SSDelayedCreditRate(1937) * 12, 0.065, 1e-6);
    EXPECT_DOUBLE_EQ(SSDelayedCreditRate(1935) * 12, 0.06);
}

TEST(SSPIACalc, BenefitAtClaimingDate)
{
    FixedClock clock(TestToday());
    TSSPIACalc calc(D(1964, 5, 20)); // FRA 67 in May 2031
    calc.SetSSIncomeFRA(M(2000));
    int m = 0;
    EXPECT_EQ(calc.MonthlyBenefitAtDate(D(2031, 5, 1), m), M(2000));
    EXPECT_EQ(m, 0);
    EXPECT_EQ(calc.MonthlyBenefitAtDate(D(2028, 5, 1), m), M(1600)); // 36 months early: -20%
    EXPECT_EQ(m, -36);
    // 59 months early: 1,408.33 by the reduction, paid in whole dollars (42 U.S.C. 415(g)).
    EXPECT_EQ(calc.MonthlyBenefitAtDate(D(2026, 6, 1), m), M(1408));
    EXPECT_EQ(m, -59);
    EXPECT_EQ(calc.MonthlyBenefitAtDate(D(2034, 5, 1), m), M(2480)); // 36 months late: +24%
    EXPECT_EQ(calc.MonthlyBenefitAtDate(D(2034, 7, 1), m), M(2480)); // capped at 70
    EXPECT_EQ(m, 36);
    EXPECT_EQ(calc.MonthlyBenefitAtDate(D(2026, 4, 1), m), M(0)); // before 62
    // At 62 the first month the person is 62 throughout: June 2026, 59 months early.
    EXPECT_EQ(calc.SSIncomeAge62(), M(1408));
    EXPECT_EQ(calc.SSIncomeAge70(), M(2480));
}

TEST(SSPIACalc, BendPointFormula)
{
    TSSPIATiers tiers;
    tiers.InitForYear(2026);
    EXPECT_DOUBLE_EQ(tiers.BendPoint1, 1286);
    EXPECT_DOUBLE_EQ(tiers.BendPoint2, 7749);
    tiers.CalcFromAIME(8000);
    // 90% of 1,286 + 32% of 6,463 + 15% of 251.
    EXPECT_EQ(tiers.GetPIA(), M(1157.40 + 2068.16 + 37.65));
    tiers.CalcFromAIME(1000);
    EXPECT_EQ(tiers.GetPIA(), M(900));
    tiers.InitForYear(2024);
    EXPECT_DOUBLE_EQ(tiers.BendPoint1, 1174);
    tiers.InitForYear(1970); // before the published bend points: the latest ones
    EXPECT_DOUBLE_EQ(tiers.BendPoint1, 1286);
    tiers.InitForYear(2028);
    EXPECT_NEAR(tiers.BendPoint1, 1286 * 1.03420101 * 1.03420101, 1e-9);

    // The reverse formula finds the AIME again.
    tiers.InitForYear(2026);
    tiers.CalcFromPIA(M(3000));
    EXPECT_NEAR(tiers.GetPIA().toDouble(), 3000, 0.001);
}

TEST(SSPIACalc, WindfallEliminationProvision)
{
    TSSPIATiers tiers;
    tiers.InitForYear(2026);
    tiers.CalcFromAIME(3000); // tier 1 = 1,157.40
    const double rest = tiers.Tier2Value.toDouble() + tiers.Tier3Value.toDouble();
    EXPECT_NEAR(tiers.GetWEPPIA(20, M(0)).toDouble(), 1157.40 * 40 / 90 + rest, 1e-4);
    EXPECT_NEAR(tiers.GetWEPPIA(25, M(0)).toDouble(), 1157.40 * 65 / 90 + rest, 1e-4);
    EXPECT_EQ(tiers.GetWEPPIA(30, M(0)), tiers.GetPIA());
    EXPECT_EQ(tiers.GetWEPPIA(35, M(0)), tiers.GetPIA());
    // The reduction never exceeds half the non-covered pension.
    EXPECT_EQ(tiers.GetWEPPIA(20, M(400)), tiers.GetPIA() - M(200));
}

// The PIA is rounded down to the next lower dime after the benefit formula (42 U.S.C.
// 415(a)(1)(A)); with the 2026 bend points of 1,286 and 7,749 an AIME of 5,000 gives 2,345.88 by
// the formula and a PIA of 2,345.80.
TEST(SSPIACalc, PIAIsRoundedDownToTheDime)
{
    FixedClock clock(TestToday());
    const struct {
        double aime, pia;
    } cases[] = {{5000, 2345.80}, {8000, 3263.20}, {1287, 1157.70}, {1000, 900.00}, {1001, 900.90}};
    for (const auto& c : cases) {
        TSSPIACalc calc(D(1964, 5, 20)); // 62 in 2026
        calc.SetAIME(M(c.aime));
        EXPECT_EQ(calc.SSIncomeFRA(), M(c.pia)) << c.aime;
        TSSPIACalcDetails details;
        EXPECT_EQ(TSSEstimator::CalcSSIncome(2026, 1.0, M(c.aime), details), M(c.pia)) << c.aime;
    }
    EXPECT_EQ(SSPIARoundDown(M(1234.5678)), M(1234.50));
    EXPECT_EQ(SSPIARoundDown(M(1234.50)), M(1234.50));
}

// The PIA grows by every cost-of-living increase from December of the year of reaching 62,
// claimed or not, and is rounded down to the dime after each (42 U.S.C. 415(i)). On an AIME of
// 5,000 in June 2026: eligible 2024 (bend points 1,174 / 7,078) 2,280.90, raised 2.5% and 2.8% to
// 2,403.30; eligible 2025 (1,226 / 7,391) 2,311.00, raised 2.8% to 2,375.70; eligible 2026: none.
TEST(SSPIACalc, ThePIAOfAnEarlierYearOfEligibilityCarriesTheIncreasesSince)
{
    FixedClock clock(TestToday());
    const struct {
        int birthYear;
        double pia;
    } cases[] = {{1962, 2403.30}, {1963, 2375.70}, {1964, 2345.80}};
    for (const auto& c : cases) {
        TSSPIACalc calc(D(c.birthYear, 3, 15));
        calc.SetAIME(M(5000));
        EXPECT_EQ(calc.SSIncomeFRA(), M(c.pia)) << c.birthYear;
    }
    // Born 1 January 1963: 62 on 31 December 2024, so the 2024 increase counts too.
    TSSPIACalc newYear(D(1963, 1, 1));
    newYear.SetAIME(M(5000));
    EXPECT_EQ(newYear.SSIncomeFRA(), M(2403.30));
}

// A benefit of one's own is payable from the first month the person is 62 throughout (20 CFR
// 404.311; an age is attained the day before the birthday): born on the 1st or 2nd, the month of
// the 62nd birthday, otherwise the month after. With an FRA of 67 and a PIA of 2,000 that month
// is 60 months early (1,400) only for a birthday on the 2nd; born on the 1st the FRA month is the
// month before the birthday's, so it is 59 months early (1,408) as it is for the later birthdays.
TEST(SSPIACalc, AnOwnBenefitStartsInTheFirstMonthOfBeingSixtyTwoThroughout)
{
    FixedClock clock(D(2020, 1, 10));
    const struct {
        qarn::core::DateTime dob, before, first;
        double benefit;
    } cases[] = {
        {D(1960, 5, 1), D(2022, 4, 1), D(2022, 5, 1), 1408},
        {D(1960, 5, 2), D(2022, 4, 1), D(2022, 5, 1), 1400},
        {D(1960, 5, 3), D(2022, 5, 1), D(2022, 6, 1), 1408},
        {D(1960, 5, 31), D(2022, 5, 1), D(2022, 6, 1), 1408},
    };
    for (const auto& c : cases) {
        const std::string dob = qarn::core::DateToInvariantString(c.dob).toStdString();
        TSSPIACalc calc(c.dob);
        calc.SetSSIncomeFRA(M(2000));
        int m = 0;
        EXPECT_EQ(calc.FirstEntitlementMonth().ToDate(), c.first) << dob;
        EXPECT_EQ(calc.MonthlyBenefitAtDate(c.before, m), M(0)) << dob;
        EXPECT_EQ(calc.MonthlyBenefitAtDate(c.first, m), M(c.benefit)) << dob;
        EXPECT_EQ(calc.SSIncomeAge62(), M(c.benefit)) << dob;
    }
}

// The monthly benefit payable is rounded down to the whole dollar after the reduction for an early
// claim or the delayed credits (42 U.S.C. 415(g)); the PIA keeps its dimes.
TEST(SSPIACalc, MonthlyBenefitsAreRoundedDownToTheWholeDollar)
{
    FixedClock clock(TestToday());
    const struct {
        double pia;
        int months; // from the FRA month (May 2031)
        double benefit;
    } cases[] = {
        {2345.80, 0, 2345},  {2345.80, -1, 2332}, {2345.80, -36, 1876}, {2345.80, 12, 2533},
        {2345.80, 36, 2908}, {1234.56, 0, 1234},  {1000.00, -36, 800},  {1999.90, -59, 1408},
    };
    for (const auto& c : cases) {
        TSSPIACalc calc(D(1964, 5, 20));
        calc.SetSSIncomeFRA(M(c.pia));
        int m = 0;
        EXPECT_EQ(calc.MonthlyBenefitAtDate(qarn::core::IncMonth(D(2031, 5, 1), c.months), m), M(c.benefit)) << c.pia << " " << c.months;
        TSSPerson p(TClientSpouse::csClient);
        p.SetDOB(D(1964, 5, 20));
        p.BenefitMethod = TSSBenefitMethod::ssbmProjectedValue;
        EXPECT_EQ(p.CalcAdjustedBenefit(M(c.pia), c.months), M(c.benefit)) << c.pia << " " << c.months;
    }
    TSSPerson p(TClientSpouse::csClient);
    SetUpPerson(p, {D(1964, 5, 20), 2345.80});
    p.Calculate();
    EXPECT_EQ(p.PIA(), M(2345.80));
    EXPECT_EQ(p.BenefitAtFRA(), M(2345));
    EXPECT_EQ(p.SSIncomeAge62(), M(1651)); // 59 months early: 1,651.83
    EXPECT_EQ(p.SSIncomeAge70(), M(2908)); // 124 %: 2,908.79
}

// The Social Security Fairness Act of 2023 (Public Law 118-273) repealed the windfall elimination
// provision for benefits payable for months after December 2023. Born 15 May 1960 with a PIA of
// 2,000 (2022's bend points 1,024 and 6,172) and 20 years of substantial earnings, the provision
// took the first tier from 921.60 to 409.60: a PIA of 1,488 for December 2023 (41 months early,
// 1,159), none for January 2024 (40 months early, 1,566 on the full PIA). The setting stays.
TEST(SSPIACalc, TheWindfallEliminationProvisionReducesNoBenefitAfter2023)
{
    FixedClock clock(TestToday());
    TSSPIACalc calc(D(1960, 5, 15));
    calc.SetSSIncomeFRA(M(2000));
    calc.SubjectToWEP = true;
    calc.WEPYears = 20;
    int m = 0;
    EXPECT_EQ(calc.PIAForMonth(D(2023, 12, 1)), M(1488));
    EXPECT_EQ(calc.MonthlyBenefitAtDate(D(2023, 12, 1), m), M(1159));
    EXPECT_EQ(calc.PIAForMonth(D(2024, 1, 1)), M(2000));
    EXPECT_EQ(calc.MonthlyBenefitAtDate(D(2024, 1, 1), m), M(1566));
    EXPECT_EQ(calc.PIACalc(), M(2000));

    TSSPerson p(TClientSpouse::csClient);
    SetUpPerson(p, {D(1960, 5, 15), 2000});
    p.SubjectToWEP = true;
    p.WEPYears = 20;
    p.Calculate();
    EXPECT_TRUE(p.SubjectToWEP);
    EXPECT_EQ(p.PIA(), M(2000));
    EXPECT_EQ(p.BenefitAtFRA(), M(2000));
}

// 20 CFR 404.410: a widow(er)'s benefit is 71.5 % of the deceased's PIA at 60, rising by equal
// monthly steps to 100 % at the survivor full retirement age (67 here: 84 months from 60).
TEST(SSPIACalc, SurvivorFactor)
{
    const struct {
        int monthsEarly;
        double factor;
    } cases[] = {{84, 0.715}, {83, 1 - 0.285 * 83 / 84}, {42, 0.8575}, {1, 1 - 0.285 / 84}, {0, 1}, {-5, 1}};
    for (const auto& c : cases)
        EXPECT_NEAR(SSSurvivorFactor(c.monthsEarly, 804), c.factor, 1e-12) << c.monthsEarly;
    EXPECT_NEAR(SSSurvivorFactor(84, 804) * 2400, 1716.00, 1e-9);
}

// An age is attained the day before the birthday (SSA: born on 1 January, use the year before;
// born on the 1st of a month, the month before). Born 1 January 1960: reaches 62 in 2021, so full
// retirement age 66 and 10 months, attained in October 2026, with 2021's bend points; survivor
// full retirement age 66 and 6 months; 70 in December 2029. The neighbours keep their own.
TEST(SSPIACalc, AgesAreAttainedTheDayBeforeTheBirthday)
{
    FixedClock clock(D(2020, 1, 10));
    const struct {
        qarn::core::DateTime dob;
        int eligibility, fra, survivorFra;
        qarn::core::DateTime fraMonth, age70, earliest;
    } cases[] = {
        {D(1960, 1, 1), 2021, 802, 798, D(2026, 10, 1), D(2029, 12, 31), D(2022, 1, 1)},
        {D(1959, 12, 31), 2021, 802, 798, D(2026, 10, 1), D(2029, 12, 31), D(2022, 1, 1)},
        {D(1960, 1, 2), 2022, 804, 800, D(2027, 1, 1), D(2030, 1, 2), D(2022, 1, 1)},
        {D(1960, 5, 1), 2022, 804, 800, D(2027, 4, 1), D(2030, 4, 30), D(2022, 5, 1)},
        {D(1960, 5, 15), 2022, 804, 800, D(2027, 5, 1), D(2030, 5, 15), D(2022, 6, 1)},
    };
    for (const auto& c : cases) {
        const QString dob = qarn::core::DateToInvariantString(c.dob);
        TSSPIACalc calc(c.dob);
        EXPECT_EQ(calc.EligibilityYear(), c.eligibility) << dob.toStdString();
        EXPECT_EQ(calc.FRA(), c.fra) << dob.toStdString();
        EXPECT_EQ(calc.SurvivorFRA(), c.survivorFra) << dob.toStdString();
        EXPECT_EQ(qarn::core::FirstDayOfMonth(calc.FRADate().ToDate()), c.fraMonth) << dob.toStdString();
        EXPECT_EQ(calc.Age70Date().ToDate(), c.age70) << dob.toStdString();
        EXPECT_EQ(calc.EarliestStartDate().ToDate(), c.earliest) << dob.toStdString();
        // Unreduced from the month the full retirement age is attained, reduced the month before,
        // and the credits stop in the month 70 is attained.
        calc.SetSSIncomeFRA(M(2000));
        int m = 0;
        EXPECT_EQ(calc.MonthlyBenefitAtDate(c.fraMonth, m), M(2000)) << dob.toStdString();
        EXPECT_EQ(m, 0);
        EXPECT_LT(calc.MonthlyBenefitAtDate(qarn::core::IncMonth(c.fraMonth, -1), m), M(2000)) << dob.toStdString();
        EXPECT_EQ(m, -1);
        calc.MonthlyBenefitAtDate(qarn::core::IncMonth(qarn::core::FirstDayOfMonth(c.age70), -1), m);
        EXPECT_EQ(m, 840 - c.fra - 1) << dob.toStdString();
    }
    // Born 1 January 1960 the AIME of 5,000 takes 2021's bend points (996 and 6,002):
    // 896.40 + 1,281.28 = 2,177.68, a PIA of 2,177.60.
    TSSPIACalc calc(D(1960, 1, 1));
    calc.SetAIME(M(5000));
    EXPECT_EQ(calc.SSIncomeFRA(), M(2177.60));
}
