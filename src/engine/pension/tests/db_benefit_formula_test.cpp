// The benefit formula of a defined-benefit account on the sample plans: final average salary with
// its limit, crediting by method, the benefit before the penalty and the adviser's overrides.
#include "support/pension_household.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using namespace qarn::engine::test;
using namespace qarn::plans;

// Published arithmetic of the California teachers' "2% at 62" formula (calstrs.com, "Calculating
// your retirement benefit": service credit x age factor x final compensation): 15.2 years at the
// 2% factor of age 62 on 90,000 is 27,360 a year before any reduction.
TEST(DBBenefitFormula, ServiceTimesAgeFactorTimesFinalCompensation)
{
    Household h(156);
    h.client.fixedRetireYOS = 15.2;
    EXPECT_EQ(h.client.RetireDate(), EncodeDate(2028, 1, 31));
    h.act->SetFAS(M(90000));
    EXPECT_EQ(h.act->FASMethod(), TDBFASMethod::fasmManual);
    EXPECT_DOUBLE_EQ(h.act->FinalYearCrediting(), 2.0);
    EXPECT_DOUBLE_EQ(h.act->CreditingValue(), 30.4);
    EXPECT_EQ(h.act->PrePenaltyValue(), M(27360));
    EXPECT_TRUE(h.act->RetireAllowed());
    EXPECT_FALSE(h.act->EarlyRetire().IsEarly());
    EXPECT_EQ(h.act->PrimaryOption()->MonthlyValue(), M(2280));
    EXPECT_EQ(h.act->Errors().Count(), 0);
    // The adviser's FAS survives recalculation until the customizations are cleared.
    h.act->Changed();
    EXPECT_EQ(h.act->FAS(), M(90000));
    EXPECT_TRUE(h.act->CustomizedPrimaryOption());
    h.act->ClearCustomization();
    EXPECT_EQ(h.act->FASMethod(), TDBFASMethod::fasmExact);
}

TEST(DBBenefitFormula, FinalAverageSalaryFromPayAndItsLimit)
{
    Household h(156);
    // A flat 7,500 a month: every three-year average is 90,000.
    EXPECT_EQ(h.act->FAS(), M(90000));
    EXPECT_EQ(h.act->FASSimple(), M(90000));
    EXPECT_EQ(h.act->FASManual(), h.act->FASExact());

    struct Case {
        TDBFASLimitMethod method;
        double value, cola, roundFactor;
        int baseYear;
        double expected;
    };
    // The indexed limit grows to the retirement year (2028): 100,000 x 1.02^3 = 106,120.8 -> 106,121.
    const Case cases[] = {
        {TDBFASLimitMethod::faslmIndexedDollar, 80000, 2, 1, 2025, 84897},
        {TDBFASLimitMethod::faslmFixedDollar, 1234.56, 0, 1, 2020, 1235},
        {TDBFASLimitMethod::faslmFixedDollar, 1234.56, 0, 4, 2020, 1234.50},
        {TDBFASLimitMethod::faslmIndexedDollar, 80000, 2, 1, 2028, 80000},  // base year not before retirement
        {TDBFASLimitMethod::faslmIndexedDollar, 100000, 2, 1, 2025, 90000}, // above the FAS: no cut
    };
    for (const auto& c : cases) {
        Household k(156);
        TDBCrediting& cr = k.crediting();
        cr.FASLimitMethod = c.method;
        cr.FASLimitValue = M(c.value);
        cr.FASLimitCOLA = c.cola;
        cr.FASLimitRoundFactor = c.roundFactor;
        cr.FASLimitBaseYear = c.baseYear;
        EXPECT_EQ(k.act->FAS(), M(c.expected)) << c.value << " base " << c.baseYear;
    }

    Household none(156);
    none.crediting().SetFASYears(0);
    EXPECT_EQ(none.act->FAS(), Money());
    EXPECT_EQ(none.act->PrePenaltyValue(), Money());
}

TEST(DBBenefitFormula, CreditingByMethod)
{
    using C = TDBPlanCreditingMethod;
    using P = TDBCreditingProrateMethod;
    struct Tier {
        double ending, crediting, base;
    };
    struct Case {
        const char* name;
        C method;
        P prorate;
        std::vector<Tier> tiers;
        double yos;
        int retireMonth; // the age at retirement: 62 and (month - 1) months, near enough
        double expected, finalYear;
        bool annual;
    };
    const Case cases[] = {
        {"flat, quarters of service", C::dbcmYOSFlat, P::dbprmQuarterlyProrate, {{10, 1.5, 0}, {99, 2.0, 0}}, 20.75, 1, 41.5, 2.0, true},
        {"flat, whole service", C::dbcmYOSFlat, P::dbprmTruncate, {{10, 1.5, 0}, {99, 2.0, 0}}, 20.75, 1, 41.5, 2.0, true},
        {"age, monthly prorating", C::dbcmAge, P::dbprmMonthlyProrate, {{62, 1.5, 0}, {63, 2.0, 0}}, 20, 7, 35, 1.75, true},
        {"age, truncated", C::dbcmAge, P::dbprmTruncate, {{62, 1.5, 0}, {63, 2.0, 0}}, 20, 7, 30, 1.5, true},
        {"cumulative, past the last tier", C::dbcmYOSAccum, P::dbprmTruncate, {{10, 1.0, 0}, {20, 1.5, 0}}, 25, 1, 25, 0, false},
        {"cumulative, within a tier", C::dbcmYOSAccum, P::dbprmTruncate, {{10, 1.0, 0}, {20, 1.5, 0}}, 14, 1, 16, 1.5, false},
        {"tiered with base", C::dbcmTierYOSWithBase, P::dbprmTruncate, {{10, 1.0, 0}, {20, 1.5, 10}}, 14, 1, 16, 1.5, false},
        {"age plus service, multiply", C::dbcmAgePlusYOSMultiply, P::dbprmTruncate, {{80, 1.0, 0}, {99, 2.0, 0}}, 20, 1, 40, 0, false},
        {"none", C::dbcmNone, P::dbprmTruncate, {}, 20, 1, 0, 0, false},
    };
    for (const auto& c : cases) {
        Household h(156);
        h.retireAt(62, c.retireMonth);
        h.client.fixedRetireYOS = c.yos;
        TDBCrediting& cr = h.crediting();
        cr.CreditingMethod = c.method;
        cr.ProrateMethod = c.prorate;
        cr.MaxPercent = 0;
        cr.Clear();
        for (const auto& t : c.tiers)
            cr.Tiers().Add(t.ending, t.crediting, t.base);
        EXPECT_NEAR(h.act->CreditingValue(), c.expected, 1e-9) << c.name;
        EXPECT_NEAR(h.act->FinalYearCrediting(), c.finalYear, 1e-9) << c.name;
        EXPECT_EQ(h.act->UseAnnualCrediting(), c.annual) << c.name;
    }
}

TEST(DBBenefitFormula, CreditingCapsAndPurchasedService)
{
    Household h(183); // 2.2% for the first 35 years, 2.5% after (cumulative)
    h.client.fixedRetireYOS = 40;
    EXPECT_DOUBLE_EQ(h.act->CreditingValue(), 35 * 2.2 + 5 * 2.5);
    h.crediting().MaxPercent = 80;
    h.act->Changed();
    EXPECT_DOUBLE_EQ(h.act->CreditingValue(), 80);
    EXPECT_TRUE(h.act->MaxPercentCreditingUsed());

    // Purchased service added to the service before the tiers are walked.
    Household p(183);
    p.client.fixedRetireYOS = 30;
    p.crediting().AddCreditingYOSMethod = TDBAddCreditingYOSMethod::dbcaymAddToYOS;
    p.act->SetAddCreditingYOS(2);
    EXPECT_DOUBLE_EQ(p.act->CreditingValue(), 32 * 2.2);
    EXPECT_DOUBLE_EQ(p.act->CreditingYOS(), 32);
}

TEST(DBBenefitFormula, IntegratedWithSocialSecurity)
{
    Household h(156);
    h.client.fixedRetireYOS = 20;
    TDBCrediting& cr = h.crediting();
    cr.CreditingMethod = TDBPlanCreditingMethod::dbcmISS;
    cr.SSIL.BelowCrediting = 1.0;
    cr.SSIL.AboveCrediting = 1.5;
    cr.SSIL.Years = 1;
    cr.SSIL.Factor = 100;
    cr.MaxPercent = 0;
    h.act->SetFAS(M(50000));
    TDBActISSCrediting& ssil = h.act->SSIL();
    EXPECT_DOUBLE_EQ(ssil.BelowPercent, 20);
    EXPECT_DOUBLE_EQ(ssil.AbovePercent, 30);
    ASSERT_GT(ssil.SSIL(), M(50000)); // a wage base above the FAS: everything is credited below it
    EXPECT_EQ(ssil.BelowIncome(), M(50000));
    EXPECT_EQ(ssil.AboveIncome(), Money());
    EXPECT_EQ(ssil.TotalValue, M(10000));
    EXPECT_EQ(h.act->PrePenaltyValue(), M(9999.96)); // whole cents a month: 833.33 x 12
    EXPECT_DOUBLE_EQ(h.act->CreditingValue(), 20);
    EXPECT_TRUE(h.act->UseAnnualCrediting());

    cr.SSIL.LimitFASYears = true;
    cr.SSIL.MaxFASYears = 15;
    h.act->Changed();
    EXPECT_DOUBLE_EQ(h.act->SSIL().BelowPercent, 15);
    EXPECT_DOUBLE_EQ(h.act->SSIL().AbovePercent, 22.5);
    cr.MaxPercent = 10;
    h.act->Changed();
    EXPECT_DOUBLE_EQ(h.act->CreditingValue(), 10);
    EXPECT_TRUE(h.act->MaxPercentCreditingUsed());
    EXPECT_FALSE(h.act->UseAnnualCrediting());
    EXPECT_THROW(h.act->SSIL().SetSSIL(M(1)), ERetirePlanException);
}

TEST(DBBenefitFormula, AdviserOverridesAndScriptOnlySetters)
{
    Household h(156);
    h.client.fixedRetireYOS = 10;
    // FAS x crediting of 12,345.67 a year is paid as whole cents a month: 1,028.81 x 12.
    h.act->SetFAS(M(123456.70));
    h.act->SetCreditingValue(10);
    EXPECT_EQ(h.act->PrePenaltyValue(), M(12345.72));
    EXPECT_FALSE(h.act->CreditingCalculated());
    h.act->SetCreditingValue(-3);
    EXPECT_DOUBLE_EQ(h.act->CreditingValue(), 0);
    EXPECT_EQ(h.act->PrePenaltyValue(), Money());
    h.act->SetPrePenaltyValue(M(24000));
    h.act->Changed();
    EXPECT_EQ(h.act->PrimaryOption()->MonthlyValue(), M(2000));
    h.act->ClearCustomization();
    EXPECT_TRUE(h.act->CreditingCalculated());
    EXPECT_TRUE(h.act->PrePenaltyCalculated());
    EXPECT_DOUBLE_EQ(h.act->CreditingValue(), 20);

    EXPECT_THROW(h.act->SetFASExact(M(1)), ERetirePlanException);
    EXPECT_THROW(h.act->SetFASSimple(M(1)), ERetirePlanException);
    EXPECT_THROW(h.act->SetFinalYearCrediting(1), ERetirePlanException);
    EXPECT_THROW(h.act->SetAnnualCrediting(1), qarn::core::EQARNError);
    EXPECT_THROW(h.act->SetUseAnnualCrediting(true), qarn::core::EQARNError);
}

TEST(DBBenefitFormula, PlanDataThatLacksWhatTheFormulaNeedsValuesTheAccountAtZero)
{
    Household h(156);
    h.crediting().CreditingMethod = TDBPlanCreditingMethod::dbcmAgeGrid; // not computed by this account
    EXPECT_NO_THROW(h.act->PrimaryOption()->MonthlyValue());
    EXPECT_EQ(h.act->PrimaryOption()->MonthlyValue(), Money());
    ASSERT_EQ(h.act->Errors().Count(), 1);
    EXPECT_TRUE(h.act->Errors().Items(0).Msg.contains(h.plan().PlanName));
    EXPECT_TRUE(h.act->Errors().Items(0).Msg.contains(QStringLiteral("Crediting Method Undefined [9:Age Grid]")));
    EXPECT_FALSE(h.act->Dirty());

    // A penalty table by age that lacks the member's age.
    Household p(156);
    auto& rules = p.plan().EarlyRetire;
    rules.PenaltyMethod = 4;
    rules.EarlyPenalty.Clear();
    rules.EarlyPenalty.Add(55, 30);
    rules.EarlyPenalty.Add(62, 0);
    p.retireAt(61, 1);
    p.client.fixedRetireYOS = 20;
    EXPECT_EQ(p.act->PrimaryOption()->MonthlyValue(), Money());
    ASSERT_EQ(p.act->Errors().Count(), 1);
    EXPECT_TRUE(p.act->Errors().Items(0).Msg.contains(QStringLiteral("Penalty age  61 not found")));
    // Mending the plan data values the account again.
    rules.EarlyPenalty.Add(61, 5);
    p.act->Changed();
    EXPECT_GT(p.act->PrimaryOption()->MonthlyValue(), Money());
    EXPECT_EQ(p.act->Errors().Count(), 0);
}
