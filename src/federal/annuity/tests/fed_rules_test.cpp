// The annuity rules checked against OPM's published rules: CSRS/FERS Handbook ch. 50 (computation,
// 80% limit, sick leave), "FERS Information: Computation" and "Types of Retirement" (MRA table,
// MRA+10 reduction, special provisions), "Annuity Supplement", "CSRS Offset", and the survivor
// benefit pages of opm.gov/retirement-center.
#include "core/date_time.h"
#include "federal/annuity/fed_benefit_parts.h"
#include "federal/annuity/fed_crediting.h"
#include "federal/annuity/fed_eligibility.h"

#include <gtest/gtest.h>

using namespace qarn::federal;
using qarn::core::EncodeDate;
using qarn::core::Money;

namespace {
TFedCreditingInput csrs(TFedEmployeeType t, double service, double sick = 0)
{
    TFedCreditingInput in;
    in.PlanID = CSRS_ID;
    in.EmployeeType = t;
    in.Service = service + sick;
    in.ServiceWithoutSick = service;
    in.SickCredited = sick > 0;
    return in;
}
} // namespace

TEST(FedCrediting, CSRSGeneralFormulaAndEightyPercentCap)
{
    // 1.5% for the first five years, 1.75% for the next five, 2% after; at most 80% without the
    // sick-leave part.
    const struct {
        double service, sick, percent, finalYear;
    } cases[] = {{3, 0, 4.5, 1.5}, {5, 0, 7.5, 1.75}, {10, 0, 16.25, 2.0}, {30, 0, 56.25, 2.0},
                 {42, 0, 80, 2.0}, {42, 1, 82, 2.0},  {41, 2, 82.25, 2.0}, {41, 0, 78.25, 2.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.service);
        const auto r = FedCrediting(csrs(TFedEmployeeType::fetRegular, c.service, c.sick));
        EXPECT_NEAR(r.Percent, c.percent, 1e-9);
        EXPECT_DOUBLE_EQ(r.FinalYear, c.finalYear);
    }
}

TEST(FedCrediting, CSRSSpecialCategories)
{
    for (bool byDates : {false, true}) {
        auto in = csrs(TFedEmployeeType::fetLawEnforecement, 25);
        in.ByDates = byDates;
        EXPECT_NEAR(FedCrediting(in).Percent, 60, 1e-9); // 2.5 x 20 + 2 x 5
    }
    EXPECT_GE(FedCrediting(csrs(TFedEmployeeType::fetATC, 20)).Percent, 50);
    EXPECT_NEAR(FedCrediting(csrs(TFedEmployeeType::fetATC, 40)).Percent, 76.25, 1e-9); // general formula is larger
}

TEST(FedCrediting, FERSRates)
{
    TFedCreditingInput in;
    in.PlanID = FERS_ID;
    const struct {
        double service, age, percent;
    } regular[] = {{20, 62, 22}, {20, 61, 20}, {19, 62, 19}, {30, 57, 30}};
    for (const auto& c : regular) {
        in.Service = in.YearsForRateTest = c.service;
        in.RetireAge = c.age;
        EXPECT_NEAR(FedCrediting(in).Percent, c.percent, 1e-9) << c.service << " years at " << c.age;
    }
    in.EmployeeType = TFedEmployeeType::fetFirefighter;
    in.Service = 25;
    EXPECT_NEAR(FedCrediting(in).Percent, 39, 1e-9); // 1.7 x 20 + 1 x 5
    EXPECT_DOUBLE_EQ(FedCrediting(in).FinalYear, 1.0);
    in.EmployeeType = TFedEmployeeType::fetCBPO;
    in.CBPOService = 25;
    EXPECT_NEAR(FedCrediting(in).Percent, 39, 1e-9);
    in.CBPOOptOut = true;
    EXPECT_NEAR(FedCrediting(in).Percent, 25, 1e-9);
}

TEST(FedEligibility, MinimumRetirementAgeByBirthYear)
{
    const struct {
        int year;
        double mra;
    } cases[] = {{1940, 55}, {1947, 55},      {1948, 55.1667}, {1950, 55.5}, {1952, 55.8333}, {1953, 56},
                 {1964, 56}, {1965, 56.1667}, {1969, 56.8333}, {1970, 57},   {1990, 57}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FERSMinimumRetirementAge(c.year), c.mra) << c.year;
    EXPECT_DOUBLE_EQ(FedMRA(CSRS_ID, 1970), 55);
}

namespace {
// A full-time employee hired at aHireAge: the age at y years of service is aHireAge + y.
TFedEligibilityInput fers(int aBirthYear, double aHireAge, double aLeaveAge, double aStartAge)
{
    TFedEligibilityInput in;
    in.DOB = EncodeDate(aBirthYear, 6, 15);
    in.AgeAtYOS = [aHireAge](double y) { return aHireAge + y; };
    in.QualifyingYOS = aLeaveAge - aHireAge;
    in.YOSAtRetireAge = in.QualifyingYOS;
    in.RetireDate = FedDateAtAge(in.DOB, aLeaveAge);
    in.BenefitDate = FedDateAtAge(in.DOB, aStartAge);
    in.EarlyReductionApplies = true;
    in.PrePenaltyValue = Money::fromUnits(24000);
    in.PlanName = QStringLiteral("FERS");
    return in;
}
} // namespace

TEST(FedEligibility, MRAPlus10ReductionAndWaivers)
{
    // MRA+10 starting at the MRA (56 for 1960), 5/12 % for each full month under 62 (5 U.S.C.
    // 8415(f)): born 15 June 1960, leaving in June 2016, paid from July 2016 (8464(a)(1)(A)):
    // July 2016 to May 2022, 71 months, 29.5833 %; 24,000 x 29.5833 % / 12 = 591.67 a month.
    auto r = FedEarlyRetire(fers(1960, 46, 56, 56));
    EXPECT_TRUE(r.RetireAllowed);
    EXPECT_TRUE(r.IsEarly);
    EXPECT_EQ(r.MonthsEarly, 71);
    EXPECT_DOUBLE_EQ(r.PenaltyPercent, 29.5833);
    EXPECT_EQ(r.PenaltyValue, Money::fromDouble(591.67 * 12));
    // 12 years, leaving at 57 in June 2017 and starting at once: July 2017 to May 2022, 59 months.
    r = FedEarlyRetire(fers(1960, 45, 57, 57));
    EXPECT_EQ(r.MonthsEarly, 59);
    EXPECT_DOUBLE_EQ(r.PenaltyPercent, 24.5833);
    // Waived: 30 years at the MRA, 20 years at 60, 5 years at 62.
    for (const auto& in : {fers(1960, 26, 56, 56), fers(1960, 40, 60, 60), fers(1960, 57, 62, 62)}) {
        r = FedEarlyRetire(in);
        EXPECT_TRUE(r.RetireAllowed);
        EXPECT_FALSE(r.IsEarly);
        EXPECT_DOUBLE_EQ(r.PenaltyPercent, 0);
    }
    // Postponed to 62: no reduction.
    r = FedEarlyRetire(fers(1960, 46, 56, 62));
    EXPECT_DOUBLE_EQ(r.PenaltyPercent, 0);
    // Under 5 years, starting early: nothing.
    r = FedEarlyRetire(fers(1960, 54, 57, 57));
    EXPECT_FALSE(r.RetireAllowed);
    EXPECT_EQ(r.Descrip, QStringLiteral("The FERS participant does not qualify for retirement benefits."));
}

// Where the account finds that no early reduction applies, an early start waits for the
// unreduced annuity instead (FERS), and a CSRS VERA annuity is not reduced.
TEST(FedEligibility, WithoutTheEarlyReductionTheAnnuityWaitsUnreduced)
{
    auto in = fers(1960, 46, 56, 56);
    in.EarlyReductionApplies = false;
    auto r = FedEarlyRetire(in);
    EXPECT_TRUE(r.RetireAllowed);
    EXPECT_TRUE(r.IsEarly);
    EXPECT_EQ(r.MonthsEarly, 0);
    EXPECT_DOUBLE_EQ(r.PenaltyPercent, 0);
    EXPECT_EQ(r.IncomeStartDate, FedDateAtAge(in.DOB, 62)); // 62 with 10 years
    auto vera = fers(1975, 25, 50, 50);
    vera.PlanID = CSRS_ID;
    vera.RetireType = TFedRetireType::frtOptionalGovtOffer;
    vera.EarlyReductionApplies = false;
    r = FedEarlyRetire(vera);
    EXPECT_TRUE(r.RetireAllowed);
    EXPECT_DOUBLE_EQ(r.PenaltyPercent, 0);
}

TEST(FedEligibility, SpecialCategoryNeedsTwentyYears)
{
    auto in = fers(1970, 36, 55, 55);
    in.EmployeeType = TFedEmployeeType::fetLawEnforecement;
    EXPECT_FALSE(FedEarlyRetire(in).RetireAllowed); // 19 years
    in = fers(1970, 30, 50, 50);
    in.EmployeeType = TFedEmployeeType::fetLawEnforecement;
    EXPECT_TRUE(FedEarlyRetire(in).RetireAllowed); // 50 with 20
}

TEST(FedEligibility, CSRSEarlyAnnuityReducedUnder55)
{
    // CSRS discontinued-service/VERA annuity: 1/6 of 1% for each full month under 55 (5 U.S.C.
    // 8339(h)). Born 15 June 1975, separating 30 June 2025: 4 years, 11 months and 16 days under
    // 55, 59 full months, 9.8333 %; 24,000 x 9.8333 % / 12 = 196.67 a month, 2,360.04 a year.
    auto in = fers(1975, 25, 50, 50);
    in.PlanID = CSRS_ID;
    in.RetireType = TFedRetireType::frtOptionalGovtOffer;
    const auto r = FedEarlyRetire(in);
    EXPECT_TRUE(r.RetireAllowed);
    EXPECT_FALSE(r.IsEarly); // immediately eligible at 50 with 25 years
    EXPECT_EQ(r.MonthsEarly, 59);
    EXPECT_DOUBLE_EQ(r.PenaltyPercent, 9.8333);
    EXPECT_EQ(r.PenaltyValue, Money::fromDouble(2360.04));
    // Separating 31 January 2027, born 15 or 1 January 1975: 35 full months, 5.8333 %.
    for (const int day : {15, 1}) {
        in.DOB = EncodeDate(1975, 1, day);
        in.RetireDate = in.BenefitDate = EncodeDate(2027, 1, 31);
        const auto j = FedEarlyRetire(in);
        EXPECT_EQ(j.MonthsEarly, 35) << day;
        EXPECT_DOUBLE_EQ(j.PenaltyPercent, 5.8333) << day;
    }
    auto optional = fers(1975, 25, 55, 55); // optional retirement at 55 with 30 years: none
    optional.PlanID = CSRS_ID;
    const auto o = FedEarlyRetire(optional);
    EXPECT_TRUE(o.RetireAllowed);
    EXPECT_DOUBLE_EQ(o.PenaltyPercent, 0);
}

TEST(FedBenefitParts, SupplementOffsetAndSurvivorReductions)
{
    // Supplement: SS at 62 x FERS years / 40, at most the whole estimate.
    EXPECT_EQ(FERSSupplement(30, Money::fromUnits(1600)), Money::fromUnits(1200));
    EXPECT_EQ(FERSSupplement(45, Money::fromUnits(1600)), Money::fromUnits(1600));
    // The service counts in whole years, rounded to the nearest, six months up (5 CFR
    // 842.504(a)(1)): 32 years 1 month of an estimate of 1,800 is 32 / 40 of it.
    EXPECT_EQ(FERSSupplement(32 + 1.0 / 12, Money::fromUnits(1800)), Money::fromUnits(1440));
    EXPECT_EQ(FERSSupplement(32 + 5.0 / 12, Money::fromUnits(1800)), Money::fromUnits(1440));
    EXPECT_EQ(FERSSupplement(32.5, Money::fromUnits(1800)), Money::fromUnits(1485));
    // CSRS Offset: the lesser of the two methods.
    const auto off = CSRSOffset(Money::fromUnits(1000), Money::fromUnits(800), 12);
    EXPECT_EQ(off.Offset, Money::fromUnits(200));
    EXPECT_EQ(off.Method2, Money::fromUnits(300));
    // FERS: 10% for the full survivor annuity, 5% for the partial one.
    EXPECT_EQ(FERSSurvivorReduction(Money::fromUnits(30000), true), Money::fromUnits(3000));
    EXPECT_EQ(FERSSurvivorReduction(Money::fromUnits(30000), false), Money::fromUnits(1500));
    // CSRS: 2.5% of the first 3,600 plus 10% of the rest: 90 + 2,640 on 30,000.
    EXPECT_EQ(CSRSSurvivorReduction(Money::fromUnits(30000)), Money::fromUnits(2730));
    EXPECT_EQ(CSRSSurvivorReduction(Money::fromUnits(3000)), Money::fromUnits(75));
}

TEST(FedBenefitParts, COLARules)
{
    const struct {
        double cpi, rate;
    } rates[] = {{1.5, 0.015}, {2.0, 0.02}, {2.6, 0.02}, {3.0, 0.02}, {4.0, 0.03}};
    for (const auto& c : rates)
        EXPECT_NEAR(FERSCOLARate(c.cpi), c.rate, 1e-12) << c.cpi;

    // A regular FERS retiree at 57 (born March 1970, 62 in 2032): nothing until January 2033,
    // which is prorated by the birth month.
    TFedCOLAInput in;
    in.RetireCOLA = 3;
    in.Age62Year = 2032;
    in.BirthMonth = 3;
    in.RetireYear = 2027;
    in.RetireMonth = 3;
    const Money m = Money::fromUnits(2000);
    EXPECT_EQ(FedApplyCOLA(in, 2030, 1, m), m);
    EXPECT_EQ(FedApplyCOLA(in, 2032, 1, m), m);
    EXPECT_EQ(FedApplyCOLA(in, 2033, 1, m), Money::fromUnits(2030)); // 2% x 9/12
    EXPECT_EQ(FedApplyCOLA(in, 2034, 1, m), Money::fromUnits(2040));
    EXPECT_EQ(FedApplyCOLA(in, 2034, 2, m), m);
}

// The first COLA after retirement (5 U.S.C. 8340(c), 8462(c); OPM and CBP retirement guidance): the
// annuity goes on the roll the month after retirement, the increase effective 1 December (paid in
// January) is prorated one twelfth for each month on the roll before it and rounded to a tenth of
// a percent; CSRS and FERS alike, and a regular FERS retiree who starts after 62 too.
TEST(FedBenefitParts, FirstCOLAIsProratedByTheMonthsOnTheRoll)
{
    const Money m = Money::fromUnits(2000);
    const struct {
        int plan;
        TFedEmployeeType type;
        double cpi;
        int retireYear, retireMonth, payYear;
        double expected;
        const char* how;
    } cases[] = {
        {CSRS_ID, TFedEmployeeType::fetRegular, 3.0, 2027, 6, 2028, 2026.00, "retired June: July-November, 3% x 5/12 = 1.25 -> 1.3%"},
        {CSRS_ID, TFedEmployeeType::fetRegular, 3.0, 2027, 3, 2028, 2040.00, "retired March: April-November, 8/12 = 2.0%"},
        {CSRS_ID, TFedEmployeeType::fetRegular, 3.3, 2027, 5, 2028, 2034.00, "on the roll 6 months: 1.65 -> 1.7%"},
        {CSRS_ID, TFedEmployeeType::fetRegular, 3.0, 2027, 11, 2028, 2000.00, "on the roll from December: nothing before 1 December"},
        {CSRS_ID, TFedEmployeeType::fetRegular, 3.0, 2027, 11, 2029, 2060.00, "a year on the roll: the full 3%"},
        {CSRS_ID, TFedEmployeeType::fetRegular, 3.0, 2027, 12, 2029, 2056.00,
         "retired December: on the roll January-November, 2.75 -> 2.8%"},
        {CSRS_OFFSET_ID, TFedEmployeeType::fetRegular, 2.5, 2026, 12, 2027, 2000.00,
         "on the roll from January: not for the COLA of 1 December 2026"},
        {FERS_ID, TFedEmployeeType::fetLawEnforecement, 4.0, 2027, 6, 2028, 2026.00, "special category: FERS 3% x 5/12 = 1.25 -> 1.3%"},
        {FERS_ID, TFedEmployeeType::fetRegular, 4.0, 2034, 6, 2035, 2026.00, "regular, retired at 64: prorated, not paid in full"},
        {FERS_ID, TFedEmployeeType::fetRegular, 4.0, 2034, 6, 2036, 2060.00, "regular, the year after: full"},
    };
    for (const auto& c : cases) {
        TFedCOLAInput in;
        in.PlanID = c.plan;
        in.EmployeeType = c.type;
        in.RetireCOLA = c.cpi;
        in.Age62Year = 2032; // born March 1970
        in.BirthMonth = 3;
        in.RetireYear = c.retireYear;
        in.RetireMonth = c.retireMonth;
        EXPECT_EQ(FedApplyCOLA(in, c.payYear, 1, m), Money::fromDouble(c.expected)) << c.how;
    }
}

// The Treasury's yearly rates for 2018-2025 (2.125, 2.75, 2.25, 1.375, 1.375, 1.375, 3.75, 4.375 %,
// as announced each autumn) are the law's, not an average; service before October 1982 keeps 3%
// to the payment (5 U.S.C. 8334(e); SF 2803, "How Interest Is Computed on Deposits").
TEST(FedBenefitParts, DepositInterestFollowsTheAnnouncedRatesAndTheOldFixedRate)
{
    using qarn::federal::TFedInterestRule;
    EXPECT_EQ(FedDepositInterest(Money::fromUnits(1000), EncodeDate(2018, 1, 1), EncodeDate(2026, 1, 1), 0), Money::fromDouble(210.47));
    EXPECT_DOUBLE_EQ(qarn::federal::FedDepositInterestRate(2025, 9), 4.375);
    EXPECT_DOUBLE_EQ(qarn::federal::FedDepositInterestRate(2026, 9), 9);
    EXPECT_DOUBLE_EQ(qarn::federal::FedDepositInterestRate(1990, 9, TFedInterestRule::Fixed3Percent), 3);
    EXPECT_DOUBLE_EQ(qarn::federal::FedDepositInterestRate(1947, 9, TFedInterestRule::Fixed3Percent), 4);
}

TEST(FedBenefitParts, DepositInterestAndFactors)
{
    // Service 1982-1985 paid at retirement in 2030: 3% to 1984, the Treasury's rates to 2025, 3.906% after.
    const Money i = FedDepositInterest(Money::fromUnits(1000), EncodeDate(1982, 7, 1), EncodeDate(2030, 1, 1), kDeposit20YearAverage);
    EXPECT_GT(i, Money::fromUnits(2000));
    // Start and end in one year: interest for that part of the year only.
    const Money one = FedDepositInterest(Money::fromUnits(1000), EncodeDate(1990, 1, 1), EncodeDate(1990, 7, 2), 0);
    EXPECT_EQ(one, Money::fromDouble(87.5)); // 8.75% for the whole of 1990 from 1 January
    EXPECT_DOUBLE_EQ(CSRSPresentValueFactor(40), 378.1);
    EXPECT_DOUBLE_EQ(CSRSPresentValueFactor(90), 52.2);
    EXPECT_DOUBLE_EQ(CSRSPresentValueFactor(91), -1);
    EXPECT_EQ(FedSickLeaveHoursPerYear(CSRS_ID, true), 2080);
    EXPECT_EQ(FedSickLeaveHoursPerYear(FERS_ID, true), 2087);
}
