// The employer file's rules that every paycheck reads: schedules, field groups, plan-slot
// contributions and the local-tax text.
#include "clients/employer/employer.h"

#include "clients/employer/employer_schedules.h"

#include <gtest/gtest.h>

using namespace qarn::clients;
using qarn::core::Money;

TEST(EmployerSchedules, OnlyAnUpperCaseFSkipsACheck)
{
    EXPECT_EQ(ScheduleActiveCount(5, "TTF"), 4);
    EXPECT_FALSE(ScheduleCheckActive(3, "TTF"));
    EXPECT_TRUE(ScheduleCheckActive(4, "TTF"));
    EXPECT_TRUE(ScheduleCheckActive(2, "Tf"));
    EXPECT_EQ(ScheduleActiveCount(26, ""), 26);
    TEmployer e;
    e.SetPayPerYear(0);
    EXPECT_TRUE(e.GetAddIncomeChecks().empty());
    e.SetPayPerYear(5);
    e.SetScheduleAddIncome("TTF");
    EXPECT_EQ(e.GetAddIncomeChecks(), (std::vector<int>{1, 2, 4, 5}));
}

TEST(EmployerFile, FieldGroupsByEditorModeAndCheckCounts)
{
    TEmployer e;
    e.TSA().SetFundTypeID(0);
    e.Four57().SetFundTypeID(0);
    e.HiddenFields().FieldsCfg.Add(3);
    EXPECT_TRUE(e.HiddenFields().HideAddIncome()); // simple mode lacks the group
    EXPECT_FALSE(e.HiddenFields().HideFICA());
    EXPECT_TRUE(e.HiddenFields().Hide457Roth());
    EXPECT_TRUE(e.HiddenFields().HideSec125());
    e.EditorMode = TEmployerEditorMode::eemAdvanced;
    EXPECT_FALSE(e.HiddenFields().HideAddIncome());
    EXPECT_TRUE(e.HiddenFields().HideNonTaxableIncome());
    e.HiddenFields().SetHideNonTaxableIncome(false);
    EXPECT_FALSE(e.HiddenFields().HideNonTaxableIncome());
    EXPECT_THROW(e.HiddenFields().IsFieldHidden(13), qarn::core::EQARNError);
    EXPECT_EQ(HiddenFieldDependentID(13), -1);

    e.SetWithholdingTable(TWithholdingTable::wtCustom);
    e.SetPayPerYear(22);
    EXPECT_EQ(e.TaxableCheckCount(), 22);
    e.SetWithholdingTable(TWithholdingTable::wtSemiMonthly);
    EXPECT_EQ(e.TaxableCheckCount(), 24);

    int fired = 0;
    e.OnChanged = [&](TEmployer*) { ++fired; };
    e.SetFICARate(6.2);
    e.SetFICARate(6.20005);
    e.SetPensionPlanDollar(10.00);
    e.SetPensionPlanDollar(10.005);
    EXPECT_EQ(fired, 2);
}

TEST(EmployerPlanSlot, ContributionsWithoutACustomPlan)
{
    struct Case {
        double matching, maxPercent, maxDollar, percent, perCheck, pay, deferral, expected;
    } cases[] = {
        {50, 6, 0, 0, 0, 2000, 200, 60.00}, {50, 6, 40, 0, 0, 2000, 200, 40.00}, {50, 6, 0, 3, 0, 2000, 200, 120.00},
        {0, 0, 0, 3, 0, 123.45, 0, 4},      {0, 0, 0, 2.5, 0, 100, 0, 2},        {0, 0, 0, 0, 25, 100, 0, 25},
    };
    TEmployer e;
    for (const Case& c : cases) {
        TERRetSysContrib& s = e.TSA();
        s.SetMatchingPercent(c.matching);
        s.SetMaxMatchPercent(c.maxPercent);
        s.SetMaxMatchDollar(c.maxDollar);
        s.SetPercent(c.percent);
        s.SetDollarPerPaycheck(c.perCheck);
        EXPECT_DOUBLE_EQ(
            s.Contrib(0, 0, false, Money::fromDouble(c.pay), Money(), Money::fromDouble(c.deferral), Money(), Money(), 0, 0, 26),
            c.expected);
    }
    EXPECT_FALSE(e.TSA().HasERContrib()); // a fixed amount alone is no employer contribution
    int fired = 0;
    e.TSA().OnChanged = [&](TERRetSysContrib*) { ++fired; };
    e.TSA().SetSchedule("TTF");
    e.TSA().SetSchedule("ttf");
    EXPECT_EQ(fired, 1);
}

TEST(EmployerLocalTaxes, TextRoundTripAndMissingKeys)
{
    TEmployerLocalTaxes taxes;
    TEmployerLocalTax* t = taxes.Add();
    t->SetTaxName("City Tax");
    t->SetTaxPrompt("city tax");
    t->SetTaxName("Metro Tax");
    EXPECT_EQ(t->TaxPrompt(), "Metro Tax");
    t->SetTaxName("METRO TAX");
    EXPECT_EQ(t->TaxName(), "Metro Tax");
    t->SetTaxMethod(TLocalTaxMethod::ltmNYCRes);
    t->SetPromptUser(true);
    EXPECT_FALSE(t->PromptUser());
    TEmployerLocalTax* u = taxes.Add();
    u->SetTaxName("County");
    u->SetTaxMethod(TLocalTaxMethod::ltmPercentOfGross);
    u->SetValue(1.25);
    u->SetPromptUser(true);
    u->SetAfter125(true);
    EXPECT_EQ(taxes.ClientPromptCount(), 1);
    EXPECT_EQ(taxes.GetPromptItems(0), u);

    TEmployerLocalTaxes back;
    back.LoadFromText(taxes.SaveToText());
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Items(0)->TaxMethod(), TLocalTaxMethod::ltmNYCRes);
    EXPECT_FALSE(back.Items(0)->PromptUser());
    EXPECT_EQ(back.Items(1)->TaxName(), "County");
    EXPECT_DOUBLE_EQ(back.Items(1)->Value(), 1.25);
    EXPECT_TRUE(back.Items(1)->After125());
    EXPECT_TRUE(back.Items(1)->PromptUser());

    back.LoadFromText("[LocalTax]\r\nCount=2\r\n\r\n[LocalTax0]\r\nName=A\r\nMethod=9\r\n");
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Items(0)->TaxMethod(), TLocalTaxMethod::ltmNone);
    EXPECT_EQ(back.Items(1)->TaxName(), "Local Tax #2");
    EXPECT_EQ(back.Items(1)->TaxPrompt(), "Local Tax #2");
    EXPECT_FALSE(back.Items(1)->PromptUser());
    EXPECT_FALSE(back.HasLocalTaxCalcs());
}
