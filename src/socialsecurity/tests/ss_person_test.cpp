// Person calculation, input checks, earnings test years, spousal amounts and the pension offset.
#include "socialsecurity/ss_data.h"
#include "support/ss_fixture.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace qarn::socialsecurity;
using namespace qarn::socialsecurity::testing;
using qarn::core::FixedClock;

namespace {
QStringList Messages(const TSSErrors& errors)
{
    QStringList r;
    for (int i = 0; i < errors.Count(); ++i)
        r << errors[i].ErrorMsg;
    return r;
}
} // namespace

TEST(SSPerson, DateOfBirthValues)
{
    FixedClock clock(TestToday());
    TSSBasePerson p;
    p.SetDOB(D(1960, 1, 1));
    EXPECT_EQ(p.SSBirthYear(), 1959);
    p.SetDOB(D(1960, 1, 2));
    EXPECT_EQ(p.SSBirthYear(), 1960);
    p.SetDOB(D(2009, 1, 1));
    EXPECT_TRUE(p.DOBValid());
    p.SetDOB(D(2009, 1, 2));
    EXPECT_FALSE(p.DOBValid());
    EXPECT_EQ(p.BirthYear(), 0);
}

TEST(SSPerson, CalculatedValues)
{
    FixedClock clock(TestToday());
    TSSPerson p(TClientSpouse::csClient);
    SetUpPerson(p, {D(1958, 8, 20), 2000, 85}); // reaches 62 in 2020: FRA 66 and 8 months
    p.Calculate();
    EXPECT_DOUBLE_EQ(p.FRA(), 800 / 12.0);
    EXPECT_EQ(p.FRADescrip(), "66 years, 8 months");
    EXPECT_EQ(p.FRAFirstDayOfMonth(), D(2025, 4, 1));
    EXPECT_EQ(p.LifeExpectDate(), D(2043, 8, 20));
    EXPECT_EQ(p.PIA(), M(2000));
    EXPECT_EQ(p.EarliestStartDate(), D(2026, 7, 1));
    EXPECT_EQ(p.SSDayOfMonth(), TSSPaymentDayOfMonth::ssdom3rdWed);

    SetUpPerson(p, {D(1954, 11, 20), 2000}); // 62 in 2016: 66 years
    p.Calculate();
    EXPECT_EQ(p.FRADescrip(), "66 years");
    SetUpPerson(p, {D(1960, 5, 5), 2000}); // 62 in 2022: 67
    p.Calculate();
    EXPECT_EQ(p.FRADescrip(), "67 years");
    // At 62 from June 2022, the first month of being 62 throughout: 59 months early.
    EXPECT_EQ(p.SSIncomeAge62(), M(1408));
    EXPECT_EQ(p.SSIncomeAge70(), M(2480));

    p.SetDOB(D(1900, 1, 1));
    p.Calculate();
    EXPECT_EQ(p.PIA(), M(-1));
    EXPECT_EQ(p.FRADate(), qarn::core::DateTime(-1));
}

// Born on 1 January 1960 a person counts as born in 1959 (an age is attained the day before the
// birthday): full retirement age 66 and 10 months, attained in October 2026, for the own and the
// spousal benefit alike (a spousal claim in October is not reduced, in September it is by one
// month), and the survivor full retirement age of 1959, 66 and 6 months, attained in June 2026.
TEST(SSPerson, BornOnTheFirstOfJanuaryTakesTheYearBefore)
{
    FixedClock clock(TestToday());
    TSSPerson p(TClientSpouse::csClient);
    SetUpPerson(p, {D(1960, 1, 1), 2000, 90});
    p.Calculate();
    EXPECT_EQ(p.FRADescrip(), "66 years, 10 months");
    EXPECT_EQ(p.FRAFirstDayOfMonth(), D(2026, 10, 1));
    EXPECT_DOUBLE_EQ(p.SurvivorFRA(), 798 / 12.0);
    EXPECT_EQ(p.SurvivorFRAFirstDayOfMonth(), D(2026, 6, 1));
    int early = -1;
    EXPECT_DOUBLE_EQ(p.GetSpousalBenefitPenalty(D(2026, 10, 1), early), 0);
    EXPECT_EQ(early, 0);
    EXPECT_GT(p.GetSpousalBenefitPenalty(D(2026, 9, 1), early), 0);
    EXPECT_EQ(early, 1);
}

TEST(SSPerson, InputChecks)
{
    FixedClock clock(TestToday());
    TSocialSecurityData data;
    data.Client().SetDOB(qarn::core::DateTime(-1));
    data.Client().LifeExpectAge = 60;
    data.GetHasErrors();
    EXPECT_EQ(Messages(data.Errors()),
              QStringList({"The client's DOB is not entered. It must be between 1/1/1920 and 1/1/2009.",
                           "The client's life expectancy age must be at least 62.",
                           "Enter the client's estimated monthly benefit at full retirement age in \"Estimate Monthly "
                           "Primary Insurance Amount (PIA) at the Member's FRA\" on the client's page, or choose "
                           "another Benefit Method."}));

    data.Client().SetDOB(D(1956, 6, 15)); // exactly 70 today
    data.Client().LifeExpectAge = 90;
    data.Client().BenefitMethod = TSSBenefitMethod::ssbmHistoricalIncome;
    data.GetHasErrors();
    EXPECT_EQ(Messages(data.Errors()),
              QStringList({"The client is already age 70. Set the Benefit Method to Currently Receiving Benefits and "
                           "enter the amount they are receiving."}));

    data.Client().SetDOB(D(1965, 1, 1));
    data.Client().BenefitMethod = TSSBenefitMethod::ssbmMonthlyIncome;
    data.GetHasErrors();
    EXPECT_EQ(Messages(data.Errors()), QStringList({"Enter the value for the client's current benefit.",
                                                    "The client's age must be at least 62 years old to illustrate a current benefit."}));

    data.Client().BenefitMethod = TSSBenefitMethod::ssbmNone;
    data.Client().HasWidowBenes = true;
    EXPECT_TRUE(data.GetHasErrors());
    EXPECT_EQ(Messages(data.Errors()), QStringList({"The client must have earnings."}));
    data.Client().PredeceasedPIA = M(1500);
    EXPECT_FALSE(data.GetHasErrors());

    data.IncludeSpouse = true;
    data.Spouse().SetDOB(D(2010, 1, 1));
    data.Spouse().LifeExpectAge = 90;
    data.Spouse().BenefitMethod = TSSBenefitMethod::ssbmNone;
    EXPECT_FALSE(data.GetHasErrors({TClientSpouse::csClient})); // the spouse is not checked
    data.GetHasErrors();
    EXPECT_EQ(Messages(data.Errors()), QStringList({"The spouse' DOB is out of range. It must be between 1/1/1920 and 1/1/2009.",
                                                    "Either the client or spouse must have earnings."}));
    TSSErrors spouseErrors;
    data.Errors().GetPersonErrors(TClientSpouse::csSpouse, spouseErrors);
    EXPECT_EQ(spouseErrors.Count(), 2);
}

TEST(SSPerson, EarningsTestYears)
{
    FixedClock clock(TestToday());
    TSSPerson p(TClientSpouse::csClient);
    SetUpPerson(p, {D(1964, 5, 20), 2000, 90, TSSBenefitMethod::ssbmProjectedValue, 68, 6});
    p.Income.PayPerYear = 12;
    p.Income.Income = M(4000); // 48,000 a year
    p.Calculate();
    ASSERT_TRUE(p.EarningsTestActive());
    EXPECT_EQ(p.EarningsTestFirstYear(), 2026);
    EXPECT_EQ(p.EarningsTestLastYear(), 2030); // the FRA year (May 2031) stays under its limit
    // 2026: (48,000 - 24,480) / 2.
    EXPECT_EQ(p.EarningsTestReductionForYear(2026), M(11760));
    const auto* fraYear = p.Years().GetByYear(2031);
    ASSERT_NE(fraYear, nullptr);
    EXPECT_TRUE(fraYear->IsFRAYear);
    EXPECT_EQ(fraYear->Income, M(16000)); // January to April
    EXPECT_FALSE(fraYear->HasEarningsReduction);
    EXPECT_EQ(p.EarningsTestReductionForYear(2032), M(0));

    TSSPersonIncomeYear atLimit(2027, false, M(23000), M(23000), M(60000));
    EXPECT_FALSE(atLimit.HasEarningsReduction);
    TSSPersonIncomeYear above(2027, false, M(25000), M(23000), M(60000));
    EXPECT_EQ(above.EarningsReduction, M(1000));
    TSSPersonIncomeYear fra(2027, true, M(63000), M(23000), M(60000));
    EXPECT_EQ(fra.EarningsReduction, M(1000));
}

TEST(SSPerson, RetirementYearIncomeOfHistoricalRecord)
{
    FixedClock clock(D(2026, 1, 10));
    TSSPerson p(TClientSpouse::csClient);
    SetUpPerson(p, {D(1965, 8, 10), 2000, 90, TSSBenefitMethod::ssbmHistoricalIncome, 61, 6}); // retires 30 June 2027
    p.Earnings().StartYear = 2000;
    p.Earnings().EndYear = 2030;
    p.Earnings().Add(2027, M(60000));
    p.Calculate();
    p.CalcIncomeUntilRetire(D(2027, 1, 1));
    const auto* year = p.Years().GetByYear(2027);
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->Income, M(30000));
    p.CalcIncomeUntilRetire(D(2028, 1, 1)); // benefits start after the retirement year
    EXPECT_EQ(p.Years().Count(), 0);
}

// In the year of full retirement age only the earnings before its month count, against the higher
// exempt amount, $1 for every $3 (42 U.S.C. 403(f)(3); 20 CFR 404.430; 65,160 for 2026), also when
// benefits start that year. Born 10 August 1959: FRA 66 and 10 months, June 2026; claimed January.
TEST(SSPerson, FRAYearCountsOnlyTheMonthsBeforeFRA)
{
    FixedClock clock(D(2026, 1, 10));
    const struct {
        double annual, counted, withheld;
    } cases[] = {
        {120000, 50000, 0},          // 10,000 a month: 50,000 by May, under 65,160
        {200000, 83333.33, 6057.78}, // (83,333.33 - 65,160) / 3
    };
    for (const auto& c : cases) {
        TSSPerson p(TClientSpouse::csClient);
        SetUpPerson(p, {D(1959, 8, 10), 2000, 90, TSSBenefitMethod::ssbmHistoricalIncome, 68, 6});
        p.Earnings().StartYear = 2000;
        p.Earnings().EndYear = 2030;
        p.Earnings().Add(2026, M(c.annual));
        p.Earnings().Add(2027, M(c.annual));
        p.Calculate();
        p.CalcIncomeUntilRetire(D(2026, 1, 1));
        const auto* year = p.Years().GetByYear(2026);
        ASSERT_NE(year, nullptr) << c.annual;
        EXPECT_TRUE(year->IsFRAYear);
        EXPECT_EQ(year->HiEarningsTest, M(65160));
        EXPECT_EQ(year->Income, M(c.counted)) << c.annual;
        EXPECT_EQ(p.EarningsTestReductionForYear(2026), M(c.withheld)) << c.annual;
    }
}

TEST(SSPerson, SpousalAmountsAndPensionOffset)
{
    FixedClock clock(TestToday());
    auto worker = PersonSpec{D(1964, 5, 20), 2000};
    auto other = PersonSpec{D(1965, 5, 20), 700};
    auto data = MakeData(worker, &other);
    EXPECT_EQ(data->Client().GetSpousalBenefit(data->Spouse(), true), M(300));
    EXPECT_EQ(data->Client().GetSpousalBenefit(data->Spouse(), false), M(1000));
    int k = 0;
    EXPECT_DOUBLE_EQ(data->Spouse().GetSpousalBenefitPenalty(D(2029, 5, 1), k), 0.25);
    EXPECT_EQ(k, 36);
    EXPECT_DOUBLE_EQ(data->Spouse().GetSpousalBenefitPenalty(D(2028, 5, 1), k), 0.30);
    EXPECT_DOUBLE_EQ(data->Spouse().GetSpousalBenefitPenalty(D(2033, 5, 1), k), 0.0);

    TSSPerson& p = data->Client();
    p.Pension().SetIncome(M(1500));
    p.Pension().SubjectToGPO = true;
    p.Pension().StartAge = 62;
    p.Pension().StartMonth = 6;
    p.Pension().AnnualIncrease = 0.02;
    p.Calculate();
    ASSERT_GE(p.Pension().Count(), 2);
    EXPECT_EQ(p.Pension()[0].GPOReduction, M(1000));
    EXPECT_EQ(p.Pension()[1].Income, M(1530));
    EXPECT_EQ(p.Pension().GetGPOReductionByDate(D(2026, 5, 1)), M(0));
    // The offset was repealed for months after December 2023 (Public Law 118-273).
    EXPECT_EQ(p.Pension().GetGPOReductionByDate(D(2027, 7, 1)), M(0));

    p.Pension().StartAge = 95; // after the life expectancy
    p.Calculate();
    EXPECT_EQ(p.Pension().Count(), 0);
    EXPECT_EQ(p.Pension().EndDate(), qarn::core::DateTime(-1));
    p.Pension().AnnualIncrease = 0;
    p.Calculate();
    EXPECT_EQ(p.Pension().Count(), 2);
}

// The government pension offset (two thirds of a non-covered pension) applies to months before
// January 2024 only: the Social Security Fairness Act of 2023 (Public Law 118-273) repealed it for
// benefits payable for later months. A pension of 1,500 from June 2019 offsets 1,000 in December
// 2023 and nothing from January 2024.
TEST(SSPerson, TheGovernmentPensionOffsetEndsWith2023)
{
    FixedClock clock(TestToday());
    TSSPerson p(TClientSpouse::csClient);
    SetUpPerson(p, {D(1958, 8, 20), 2000, 85});
    p.Pension().SetIncome(M(1500));
    p.Pension().SubjectToGPO = true;
    p.Pension().StartAge = 60;
    p.Pension().StartMonth = 6;
    p.Calculate();
    ASSERT_GE(p.Pension().Count(), 2);
    EXPECT_TRUE(p.Pension().Active());
    EXPECT_EQ(p.Pension().GetGPOReductionByDate(D(2023, 12, 1)), M(1000));
    EXPECT_EQ(p.Pension().GetGPOReductionByDate(D(2024, 1, 1)), M(0));
    EXPECT_EQ(p.Pension().GetGPOReductionByDate(D(2030, 1, 1)), M(0));
}

TEST(SSPerson, HouseholdValuesAndPaymentDates)
{
    FixedClock clock(TestToday());
    auto client = PersonSpec{D(1964, 5, 20), 2000};
    auto spouse = PersonSpec{D(1966, 5, 20), 1000, 90, TSSBenefitMethod::ssbmProjectedValue, 67, 12};
    auto data = MakeData(client, &spouse);
    data->Spouse().Income.PayPerYear = 1;
    data->Spouse().Income.Income = M(80000);
    data->Spouse().Income.SetRaises(0);
    data->CalcPersons();
    EXPECT_TRUE(data->EarningsTestActive());
    EXPECT_EQ(data->EarningsTestFirstYear(), data->Spouse().EarningsTestFirstYear());
    data->COLAMethod = TSSCOLAMethod::ssim10YearAvg;
    data->CalcPersons();
    EXPECT_DOUBLE_EQ(data->EffectiveCOLA(), 1.0311);

    EXPECT_EQ(GetPaymentDayOfMonth(10), TSSPaymentDayOfMonth::ssdom2ndWed);
    EXPECT_EQ(GetPaymentDayOfMonth(11), TSSPaymentDayOfMonth::ssdom3rdWed);
    EXPECT_EQ(GetPaymentDayOfMonth(20), TSSPaymentDayOfMonth::ssdom3rdWed);
    EXPECT_EQ(GetPaymentDayOfMonth(21), TSSPaymentDayOfMonth::ssdom4thWed);
    EXPECT_EQ(GetPaymentDayOfMonth(31), TSSPaymentDayOfMonth::ssdom4thWed);
    EXPECT_EQ(GetPaymentDate(TSSPaymentDayOfMonth::ssdom2ndWed, D(2026, 7, 1)), D(2026, 7, 8)); // a Wednesday
    EXPECT_EQ(GetPaymentDate(TSSPaymentDayOfMonth::ssdom4thWed, D(2026, 6, 1)), D(2026, 6, 24));
}
