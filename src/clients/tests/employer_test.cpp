#include "clients/employer.h"
#include "clients/employer_schedule.h"

#include "core/errors.h"
#include "settings/config_registry.h"
#include "settings/qualified_plans_setup.h"
#include "settings/register_settings_classes.h"

#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

using core::TIntegerList;

TEST(EmployerSchedule, OnlyAnUpperCaseFMeansNo)
{
    struct Case {
        const char* schedule;
        int count;
        int active;
    } cases[] = {{"TTF", 5, 4}, {"", 26, 26}, {"ffff", 4, 4}, {"FFFF", 6, 2}, {"TFXF", 4, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(ScheduleActiveCount(c.count, QString::fromLatin1(c.schedule)), c.active) << c.schedule;
    EXPECT_FALSE(ScheduleCheckActive(3, QStringLiteral("TTF")));
    EXPECT_TRUE(ScheduleCheckActive(4, QStringLiteral("TTF")));
    EXPECT_EQ(FitSchedule(QStringLiteral("TF"), 4), QStringLiteral("TFTT"));
    EXPECT_EQ(FitSchedule(QString(26, QLatin1Char('F')), 24), QString(24, QLatin1Char('F')));
}

TEST(Employer, PaychecksWithAdditionalPayFollowTheSchedule)
{
    TEmployer e;
    e.SetPayPerYear(5);
    e.SetScheduleAddIncome(QStringLiteral("TTF"));
    TIntegerList checks;
    e.GetAddIncomeChecks(checks);
    ASSERT_EQ(checks.Count(), 4);
    EXPECT_EQ(checks[2], 4);
    EXPECT_EQ(e.CountActiveAddIncome(), 4);
    e.SetPayPerYear(0);
    e.GetAddIncomeChecks(checks);
    EXPECT_EQ(checks.Count(), 0);
}

TEST(Employer, HiddenGroupsDependOnTheEditorMode)
{
    TEmployer e;
    e.TSA().SetFundTypeID(0);
    e.Four57().SetFundTypeID(1);
    e.HiddenFields().FieldsCfg().Insert(0, 3);
    // Simple mode: the groups simple mode lacks are hidden whatever the list says.
    for (int id : {1, 2, 4, 5, 11, 12})
        EXPECT_TRUE(e.HiddenFields().IsFieldHidden(id)) << id;
    EXPECT_TRUE(e.HiddenFields().HideSec125());
    EXPECT_FALSE(e.HiddenFields().HideFICA());
    EXPECT_TRUE(e.HiddenFields().Hide457Roth());
    EXPECT_FALSE(e.HiddenFields().GetAllowField(1));

    e.EditorMode = TEmployerEditorMode::eemAdvanced;
    EXPECT_TRUE(e.HiddenFields().HideNonTaxableIncome());
    e.HiddenFields().SetHideNonTaxableIncome(false);
    EXPECT_TRUE(e.HiddenFields().FieldsCfg().ValueExists(12));
    EXPECT_FALSE(e.HiddenFields().Hide457());
    EXPECT_FALSE(e.HiddenFields().Hide457Roth());
    e.HiddenFields().SetHide457(true);
    EXPECT_TRUE(e.HiddenFields().Hide457Roth());
    EXPECT_FALSE(e.UsesCustomPlan());
    e.HiddenFields().SetHide457(false);
    EXPECT_FALSE(e.HiddenFields().FieldsCfg().ValueExists(4));
    e.HiddenFields().SetFieldHidden(9, true);
    EXPECT_TRUE(e.HiddenFields().HideFICA());

    EXPECT_EQ(e.HiddenFields().GetMenuText(QString::fromLatin1(ERHiddenFieldTable[4].MenuName)), QStringLiteral("457(b) &Qualified Plan"));
    EXPECT_EQ(HiddenFieldDependentID(11), 4);
    EXPECT_EQ(HiddenFieldDependentID(99), -1);
    try {
        e.HiddenFields().IsFieldHidden(99);
        FAIL();
    } catch (const core::EQARNError& err) {
        EXPECT_EQ(err.message(), QStringLiteral("Unable to locate employer file info form ID: 99"));
    }
}

TEST(Employer, WritersFireOnlyOnRealChanges)
{
    TEmployer e;
    int fired = 0;
    e.OnChanged = [&](void*) { ++fired; };
    e.SetFICARate(6.2);
    e.SetPensionPlanDollar(10.0);
    e.SetSchedule125(QStringLiteral("TTF"));
    fired = 0;
    e.SetFICARate(6.20005);
    e.SetPensionPlanDollar(10.005);
    e.SetSchedule125(QStringLiteral("TTF"));
    e.TSA().SetSchedule(QString());
    e.SummerPay().SetActive(true); // stores without an event
    e.LocalTaxes().Add()->SetValue(3);
    EXPECT_EQ(fired, 0);
    e.SetSchedule125(QStringLiteral("ttf"));
    e.SummerPay().SetNumberOfChecks(3);
    e.TSA().SetMatchingPercent(50);
    EXPECT_EQ(fired, 3);
    e.TSA().SetSchedule(QStringLiteral("TF"));
    fired = 0;
    e.TSA().SetSchedule(QStringLiteral("tf"));
    EXPECT_EQ(fired, 0);
}

TEST(Employer, TaxableChecksFollowTheWithholdingTable)
{
    TEmployer e;
    e.SetPayPerYear(22);
    e.SetWithholdingTable(core::TWithholdingTable::wtCustom);
    EXPECT_EQ(e.TaxableCheckCount(), 22);
    e.SetWithholdingTable(core::TWithholdingTable::wtSemiMonthly);
    EXPECT_EQ(e.TaxableCheckCount(), 24);
    EXPECT_EQ(e.UsedPensionPrompt(), QStringLiteral("Pension"));
}

TEST(Employer, AssignCopiesEveryPart)
{
    TEmployer a;
    a.EmployerID = 7;
    a.EmployerName = QStringLiteral("Acme");
    a.SetRaiseCheckNo(3);
    a.SummerPay().SetSubtractValue(12.5);
    a.TSA().SetFundTypeID(2);
    a.TSA().SetPercent(3);
    a.LocalTaxes().Add()->SetTaxName(QStringLiteral("City"));
    a.Contact().City = QStringLiteral("Springfield");
    a.HiddenFields().FieldsCfg().Insert(0, 6);
    TEmployer b;
    int fired = 0;
    b.OnChanged = [&](void*) { ++fired; };
    b.Assign(a);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(b.EmployerName, QStringLiteral("Acme"));
    EXPECT_EQ(b.RaiseCheckNo(), 3);
    EXPECT_DOUBLE_EQ(b.SummerPay().SubtractValue(), 12.5);
    EXPECT_EQ(b.TSA().FundTypeID(), 2);
    EXPECT_DOUBLE_EQ(b.TSA().Percent(), 3);
    EXPECT_EQ(b.LocalTaxes().Items(0)->TaxName(), QStringLiteral("City"));
    EXPECT_EQ(b.Contact().City, QStringLiteral("Springfield"));
    EXPECT_TRUE(b.HiddenFields().FieldsCfg().ValueExists(6));
    b.SummerPay().SetNumberOfChecks(4);
    EXPECT_EQ(fired, 1); // the copied summer pay still reports to its own employer
}

TEST(EmployerNames, KeepThemselvesSortedById)
{
    TEmployerNames names;
    names.Add(7, QStringLiteral("G"));
    names.Add(3, QStringLiteral("C"));
    EXPECT_EQ(names.Add(std::make_unique<TEmployerName>(TEmployerName{5, QStringLiteral("E")})), 2);
    ASSERT_EQ(names.Count(), 3);
    EXPECT_EQ(names.Items(0)->EmployerID, 3);
    EXPECT_EQ(names.Items(1)->EmployerID, 5);
    EXPECT_EQ(names.Items(2)->EmployerID, 7);
    EXPECT_EQ(names.ByID(5)->EmployerName, QStringLiteral("E"));
}

TEST(EmployerPlanSlot, ContributionWithoutACustomPlan)
{
    struct Case {
        double matching, maxPercent, maxDollar, percent, dollar, pay, deferral, expected;
    } cases[] = {
        {50, 6, 0, 0, 0, 2000.00, 200.00, 60.00},
        {50, 6, 40, 0, 0, 2000.00, 200.00, 40.00},
        {50, 6, 0, 3, 0, 2000.00, 200.00, 120.00},
        {0, 0, 0, 3, 0, 123.45, 0, 4},
        {0, 0, 0, 2.5, 0, 100.00, 0, 2},
        {0, 0, 0, 0, 25, 100.00, 0, 25},
    };
    TEmployer e;
    for (const Case& c : cases) {
        TERRetSysContrib& s = e.TSA();
        s.SetMatchingPercent(c.matching);
        s.SetMaxMatchPercent(c.maxPercent);
        s.SetMaxMatchDollar(c.maxDollar);
        s.SetPercent(c.percent);
        s.SetDollarPerPaycheck(c.dollar);
        EXPECT_DOUBLE_EQ(s.Contrib(0, 0, false, core::Money::fromDouble(c.pay), {}, core::Money::fromDouble(c.deferral), {}, {}, 40, 5, 26),
                         c.expected)
            << c.matching << " " << c.percent;
    }
    EXPECT_FALSE(e.TSA().HasERContrib()); // a dollar amount alone is no employer contribution
    double combined = -1, preTax = -1, roth = -1;
    e.TSA().SetMatchingPercent(50);
    e.TSA().SetMaxMatchPercent(6);
    e.TSA().MatchingMaxPercent(1000, 3, combined, preTax, roth);
    EXPECT_DOUBLE_EQ(preTax, 6);
    EXPECT_DOUBLE_EQ(combined, 0);
}

TEST(EmployerPlanSlot, HiddenOrUnknownFundTypesFallBack)
{
    settings::registerSettingsClasses();
    auto* qp = settings::Config()->GetAs<settings::TQualifiedPlansSetup>(QStringLiteral("QualifedPlans"));
    ASSERT_NE(qp, nullptr);
    const auto& registry = plans::RetireFunds();
    TEmployer e;
    e.TSA().SetFundTypeID(2);
    EXPECT_EQ(e.TSA().FundName(), QStringLiteral("401(k)"));
    qp->HiddenPlanIDs().Insert(0, 2);
    e.TSA().SetFundTypeID(2);
    EXPECT_EQ(e.TSA().FundClass(), registry.Items(0));
    qp->HiddenPlanIDs().Clear();
    e.TSA().SetFundTypeID(4711);
    EXPECT_EQ(e.TSA().FundClass(), registry.Items(0));
    // Without a user-defined plan to load, a custom plan falls back to the default type.
    e.TSA().SetFundTypeID(10000);
    e.TSA().SetPreTaxContribMethod(core::TEEContribMethod::ecmDollar);
    e.TSA().SetCustomPlanID(12);
    EXPECT_FALSE(e.TSA().IsCustomPlan());
    EXPECT_EQ(e.TSA().FundClass(), registry.DefaultFundClass());
    EXPECT_EQ(e.TSA().PreTaxContribMethod(), core::TEEContribMethod::ecmPercent);
}

TEST(EmployerLocalTaxes, TextRoundTripAndMissingKeys)
{
    TEmployerLocalTaxes taxes;
    taxes.LoadFromText(QStringLiteral("[LocalTax]\r\nCount=2\r\n\r\n[LocalTax0]\r\nName=City Tax\r\nMethod=2\r\nValue=1.5\r\n"
                                      "ShowPrompt=1\r\n\r\n"));
    ASSERT_EQ(taxes.Count(), 2);
    EXPECT_EQ(taxes.Items(0)->TaxPrompt(), QStringLiteral("City Tax"));
    EXPECT_TRUE(taxes.Items(0)->PromptUser());
    const TEmployerLocalTax& second = *taxes.Items(1);
    EXPECT_EQ(second.TaxName(), QStringLiteral("Local Tax #2"));
    EXPECT_EQ(second.TaxPrompt(), QStringLiteral("Local Tax #2"));
    EXPECT_EQ(second.TaxMethod(), core::TLocalTaxMethod::ltmNone);
    EXPECT_FALSE(second.PromptUser());

    taxes.LoadFromText(QStringLiteral("[LocalTax]\r\nCount=1\r\n\r\n[LocalTax0]\r\nMethod=9\r\n"));
    EXPECT_EQ(taxes.Items(0)->TaxMethod(), core::TLocalTaxMethod::ltmNone);
    EXPECT_EQ(taxes.Items(0)->TaxName(), QStringLiteral("Local Tax"));

    TEmployerLocalTaxes list;
    auto* nyc = list.Add();
    nyc->SetTaxName(QStringLiteral("NYC"));
    nyc->SetTaxMethod(core::TLocalTaxMethod::ltmNYCRes);
    nyc->SetPromptUser(true);
    auto* state = list.Add();
    state->SetTaxMethod(core::TLocalTaxMethod::ltmDollar);
    state->SetIncludeInStateTax(true);
    state->SetValue(12.34);
    state->SetAfterTSA(true);
    EXPECT_EQ(list.ClientPromptCount(), 0);
    EXPECT_TRUE(list.HasLocalTaxCalcs());
    const QString text = list.SaveToText();
    EXPECT_TRUE(text.contains(QStringLiteral("[LocalTax0]\r\nName=NYC\r\nMethod=7\r\nValue=0\r\nRound=0\r\nShowPrompt=0\r\n")));
    TEmployerLocalTaxes back;
    back.LoadFromText(text);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_DOUBLE_EQ(back.Items(1)->Value(), 12.34);
    EXPECT_TRUE(back.Items(1)->AfterTSA());
    EXPECT_TRUE(back.Items(1)->IncludeInStateTax());
    EXPECT_EQ(back.SaveToText(), text);
    TEmployerLocalTaxes empty;
    empty.LoadFromText(QString());
    EXPECT_EQ(empty.Count(), 0);
}

TEST(EmployerLocalTaxes, RenamesPromptsAndPromptedItems)
{
    TEmployerLocalTaxes list;
    auto* city = list.Add();
    city->SetTaxName(QStringLiteral("City Tax"));
    city->SetTaxPrompt(QStringLiteral("city tax"));
    int fired = 0;
    TEmployerLocalTaxes watched([&](void*) { ++fired; });
    auto* w = watched.Add();
    w->SetTaxName(QStringLiteral("City Tax"));
    fired = 0;
    w->SetTaxName(QStringLiteral("CITY TAX"));
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(w->TaxName(), QStringLiteral("City Tax"));
    city->SetTaxName(QStringLiteral("Metro Tax"));
    EXPECT_EQ(city->TaxPrompt(), QStringLiteral("Metro Tax"));

    TEmployerLocalTaxes prompts;
    for (int i = 0; i < 4; ++i) {
        auto* t = prompts.Add();
        t->SetTaxMethod(i == 0 || i == 3 ? core::TLocalTaxMethod::ltmPercentOfGross : core::TLocalTaxMethod::ltmNone);
        t->SetPromptUser(true);
    }
    EXPECT_EQ(prompts.GetPromptItems(1), prompts.Items(3));
    EXPECT_EQ(prompts.GetPromptItems(2), nullptr);
    EXPECT_EQ(prompts.IndexByName(QStringLiteral("local TAX")), -1);
    TEmployerLocalTaxes onlyState;
    auto* s = onlyState.Add();
    s->SetTaxMethod(core::TLocalTaxMethod::ltmDollar);
    s->SetIncludeInStateTax(true);
    EXPECT_FALSE(onlyState.HasLocalTaxCalcs());
}

} // namespace
} // namespace qarn::clients
