// Employer-contribution sentences in English and Spanish.
#include "core/er_contrib_wording.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace qarn::core;

namespace {

QString english(const TERContribParams& p) { return TERContribEnglish().GetERContribDescription(p); }

QString spanish(const TERContribParams& p) { return TERContribSpanish().GetERContribDescription(p); }

} // namespace

TEST(ERContribWording, MainClauses)
{
    EXPECT_EQ(english({}), QString());
    EXPECT_EQ(TERContribEnglish().NoERContrib(), QStringLiteral("None"));
    EXPECT_EQ(TERContribSpanish().NoERContrib(), QStringLiteral("Ninguno"));

    struct Case {
        const char* what;
        TERContribParams p;
        const char* text;
    };
    const Case cases[] = {
        {"percent", {.aPercent = 3}, "The employer contributes 3% of pay."},
        {"percent and match",
         {.aPercent = 3, .aMatchPercent = 50, .aMaxMatchPercent = 6},
         "The employer contributes 3% of pay; and matches 50% of the first 6% of the employee's contribution."},
        {"match without maximum", {.aMatchPercent = 50}, "The employer matches 50% of the employee's contribution."},
        {"match with dollar limit",
         {.aMatchPercent = 50, .aMaxMatchPercent = 6, .aMaxMatchDollar = 500},
         "The employer matches 50% of the first 6% of the employee's contribution, limited to $500 per paycheck."},
        {"three clauses",
         {.aPercent = 2.5,
          .aDollarContrib = 100,
          .aConditionalEEMin = 4,
          .aConditionalERContrib = 1,
          .aDollarContribFreq = TEmployerDollarContribFreq::edcfLastOfMonth},
         "The employer (1) contributes 2.5% of pay; (2) contributes $100 per month; and (3) contributes 1% of income "
         "if the employee contributes 4% of income."},
        {"dollar without frequency", {.aDollarContrib = 500}, ""},
        {"profit sharing doubled",
         {.aProfitSharing = 4, .aProfitSharingSSOption = TDCERProfitSharingSSIMethod::depsssimDouble},
         "The employer contributes 4% profit sharing for income below the annual Social Security Wage Base (SSWB) and "
         "8.00% for income above the SSWB."},
        {"profit sharing capped at 5.7",
         {.aProfitSharing = 6, .aProfitSharingMaxDollar = 10000, .aProfitSharingSSOption = TDCERProfitSharingSSIMethod::depsssimDouble},
         "The employer contributes 6% profit sharing for income below the annual Social Security Wage Base (SSWB) and "
         "11.70% for income above the SSWB (up to $10,000 per year)."},
        {"wage base",
         {.aSSWBActive = true, .aSSWBPercentBelow = 3, .aSSWBPercentAbove = 5.5},
         "The employer contributes 3.00% for income below the annual Social Security Wage Base (SSWB) and 5.50% for "
         "income above the SSWB."},
        {"annual limit only", {.aCustomERAnnualLimit = 2000}, " The employer contribution has an annual limit of $2,000."},
        {"one year wait",
         {.aPercent = 1, .aPlanWaitYears = 1},
         "The employer contributes 1% of pay. The employee must have a year of service before they are eligible for "
         "participation."},
        {"fractional wait",
         {.aPlanWaitYears = 1.5},
         " The employee must have 1.5 years of service before they are eligible for participation."},
        {"deposit timing",
         {.aPercent = 1, .aERDepositTiming = TDCERDepositTiming::dedtLastContribOfQuarter},
         "The employer contributes 1% of pay. The employer's deposit occurs with the last contribution of the quarter."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(english(c.p), QString::fromUtf8(c.text)) << c.what;
}

TEST(ERContribWording, RothAndClasses)
{
    TContribTiers rothTiers;
    rothTiers.Add(0.03, 1.0);
    rothTiers.Add(0.05, 0.5);
    TERContribParams p{.aPercent = 3,
                       .aHasRoth = true,
                       .aRothMatchPercent = 25,
                       .aRothMaxPercent = 4,
                       .aAggregateLimit = 8,
                       .aRothTieredMatching = true,
                       .aRothTiers = &rothTiers};
    EXPECT_EQ(english(p), QStringLiteral("The employer contributes 3% of pay.  For the Roth account, the employer matches 25% of the "
                                         "first 4% of the employee's contribution; and matches 100% of the employee's contribution up "
                                         "to 3% of pay and 50% of their contribution between 3% and 5% of pay.  The aggregate limit for "
                                         "the employer contribution is 8% of pay."));
    p.aRothMatchesWithPreTax = true;
    p.aAggregateLimit = 0;
    EXPECT_EQ(english(p), QStringLiteral("The employer contributes 3% of pay. The employer's matching contribution includes "
                                         "employee's contribution to the pre-tax and Roth Account."));

    const std::vector<TERProfitSharingClass> classes{{QStringLiteral("Staff"), 2},
                                                     {QStringLiteral("Officers"), 4},
                                                     {QStringLiteral("Owners"), 6}};
    TERContribParams withClasses{.aProfitSharingClasses = &classes};
    EXPECT_EQ(english(withClasses),
              QStringLiteral("The employer contributes profit sharing to following classes of employees:  2.00% to Staff, "
                             "4.00% to Officers and 6.00% to Owners."));
    const std::vector<TERProfitSharingClass> one{{QStringLiteral("Staff"), 2}};
    withClasses.aProfitSharingClasses = &one;
    EXPECT_EQ(english(withClasses), QStringLiteral("The employer contributes 2.00% to the employee class Staff."));
    EXPECT_EQ(spanish(withClasses), QString());
}

TEST(ERContribWording, BandTiers)
{
    TContribTiers salary;
    salary.Add(50000, 0.05);
    salary.Add(-1, 0.03);
    TERContribParams p{.aTierMethod = TEmployerTierMethod::etmSalary, .aTiers = &salary};
    EXPECT_EQ(english(p), QStringLiteral("The employer contributes 5% of the first $50,000 of annual income and 3% of "
                                         "income above $50,000."));
    salary.Clear();
    salary.Add(30000, 0.02);
    salary.Add(60000, 0.04);
    salary.Add(-1, 0.06);
    EXPECT_EQ(english(p), QStringLiteral("The employer contributes (a) 2% of the first $30,000 of annual income, (b) 4% of "
                                         "income between $30,000 and $60,000 and (c) 6% of income above $60,000."));

    TContribTiers yos;
    yos.Add(1, 0.01);
    yos.Add(99, 0.03);
    p = {.aTierMethod = TEmployerTierMethod::etmYOS, .aTiers = &yos};
    EXPECT_EQ(english(p), QStringLiteral("The employer contributes 1% of income for employees with less than a year of "
                                         "service (YOS) and 3% of income after 1 YOS."));

    TContribTiers age;
    age.Add(40.5, 0.02);
    age.Add(-1, 0.04);
    p = {.aTierMethod = TEmployerTierMethod::etmAge, .aTiers = &age};
    EXPECT_EQ(english(p), QStringLiteral("The employer contributes 2% of income for employees 40.5 and younger and 4% of "
                                         "the income for employees who are 40.5 years old and older."));
    EXPECT_EQ(spanish(p), QStringLiteral("El empleador contribuye 2% del ingreso para empleados de 40.5 de edad o menores y "
                                         "4% del ingreso para empleados que tengan 40.5 años o más."));
}

TEST(ERContribWording, YearsOfServiceMatchingGroups)
{
    TContribTiers tiers;
    tiers.Add(5, 1.0, 0.03);
    tiers.Add(5, 0.5, 0.05);
    tiers.Add(99, 1.0, 0.06);
    EXPECT_EQ(tiers.GetHighCount(), 2);
    EXPECT_DOUBLE_EQ(tiers.PenultimateYOSRequired(), 5.0);
    TERContribParams p{.aTierMethod = TEmployerTierMethod::etmYOSPercentMatching, .aTiers = &tiers};
    EXPECT_EQ(english(p), QStringLiteral("For the first 5 years of service (YOS) the employer matches 100% of the employee's "
                                         "contribution up to 3% of pay and 50% of the next 2%; and for employees with 5 or more YOS "
                                         "the employer matches 100% of the employee's contribution up to 6% of pay."));
    p.aPercent = 1;
    EXPECT_EQ(english(p), QStringLiteral("The employer contributes 1% of pay; and for the first 5 years of service (YOS) the employer "
                                         "matches 100% of the employee's contribution up to 3% of pay and 50% of the next 2%; and for "
                                         "employees with 5 or more YOS the employer matches 100% of the employee's contribution up to "
                                         "6% of pay."));

    TContribTiers single;
    single.Add(10, 0.0, 0.02);
    single.Add(10, 0.5, 0.06);
    p = {.aTierMethod = TEmployerTierMethod::etmYOSPercentMatching, .aTiers = &single};
    EXPECT_EQ(english(p), QStringLiteral("The employer matches none of the employee contributions up to 2% of pay and 50% "
                                         "of the next 4%."));

    TContribTiers three;
    three.Add(1, 0.5, 0.04);
    three.Add(3, 1.0, 0.04);
    three.Add(99, 1.0, 0.06);
    p = {.aTierMethod = TEmployerTierMethod::etmYOSPercentMatching, .aTiers = &three};
    EXPECT_EQ(spanish(p), QStringLiteral("Por el primer año de servicio (ADS) el empleador iguala 50% de las contribuciones del "
                                         "empleado hasta 4% del pago; para empleados que tienen entre 1 y 3 ADS el empleador iguala "
                                         "100% de las contribuciones del empleado hasta 4% del pago; y para empleados con 3 o más ADS "
                                         "el empleador iguala 100% de las contribuciones del empleado hasta 6% del pago."));
}

TEST(ERContribWording, SpanishAndTheBook)
{
    TERContribParams p{.aPercent = 3, .aMatchPercent = 50};
    EXPECT_EQ(spanish(p), QStringLiteral("El empleador contribuye 3% del pago; y iguala con un 50% de contribución del "
                                         "empleador."));
    p.aMaxMatchPercent = 6;
    p.aPlanWaitYears = 1;
    EXPECT_EQ(spanish(p), QStringLiteral("El empleador contribuye 3% del pago; y iguala con un 50% al primer 6% de "
                                         "contribución del empleador. El empleado debe tener un año de servicio antes de "
                                         "ser elegibles para la participación."));
    TERContribBook book;
    EXPECT_EQ(book.Name(), QStringLiteral("ERContribDescrip"));
    EXPECT_EQ(book.NoERContrib(), QStringLiteral("None"));
    book.SetLanguage(SpanishLanguageID);
    EXPECT_EQ(book.NoERContrib(), QStringLiteral("Ninguno"));
    EXPECT_EQ(book.GetERContribDescription(p), spanish(p));
    EXPECT_EQ(TERContribEnglish().YearsOfEmploymentPhrase(1), QStringLiteral("after one year of employment"));
    EXPECT_EQ(TERContribSpanish().YearsOfEmploymentPhrase(2.5), QStringLiteral("después de 2.5 años de empleo"));
}
