// The parts of a defined-benefit plan: crediting look-ups and limits, COLA, wording, eligibility
// and penalties, and option tables.
#include "core/date_time.h"
#include "core/errors.h"
#include "core/mem_ini.h"
#include "plans/pension_plan.h"
#include "plans/vocabulary/vocabulary.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::plans;
using core::Money;

namespace {

TEST(DBCrediting, TiersRangesCapsAndPurchases)
{
    TDBCrediting c;
    c.CreditingMethod = TDBPlanCreditingMethod::dbcmYOSAccum;
    for (double e : {30.0, 10.0, 20.0})
        c.AddYOSCrediting(e, e / 10);
    EXPECT_THROW(c.AddAgeCrediting(1, 1), ERetirePlanException);
    EXPECT_EQ(c.Tiers().GetHighTier(20)->Ending, 20);
    EXPECT_EQ(c.Tiers().GetHighTier(35)->Ending, 30);
    c.CreditingUpperLimitMethod = TValueLimitMethod::vlmExclude;
    EXPECT_EQ(c.Tiers().GetHighTier(20)->Ending, 30);
    c.AddCreditingYOSMethod = TDBAddCreditingYOSMethod::dbcaymHighestUsedTier;
    EXPECT_EQ(c.AddCreditingYOSRate(50), 0);
    c.SetFASYears(0);
    EXPECT_EQ(c.FASYearsInverse(), 1);
    c.SetFASYears(3);
    EXPECT_DOUBLE_EQ(c.FASYearsInverse(), 1.0 / 3);

    TDBCreditingList list;
    list.CreditingDateMethod = dbdcmRangesOnStartDate;
    TDBCrediting* later = list.Add();
    later->HasStartDate = true, later->StartDate = core::EncodeDate(2011, 1, 1).serial();
    TDBCrediting* early = list.Add();
    early->HasEndDate = true, early->EndDate = core::EncodeDate(2010, 12, 31).serial();
    EXPECT_EQ(list.GetCreditingMethodForDOEDate(core::EncodeDate(2005, 6, 1).serial()), early);
    EXPECT_EQ(list.GetCreditingMethodForDOEDate(core::EncodeDate(2015, 6, 1).serial()), later);

    TDBSalaryCap cap;
    cap.Method = scvm401A17Limit;
    cap.IndexMethod = scim401A17_10YearAvg;
    EXPECT_EQ(cap.GetCapForYear(2026, 0), Money::fromUnits(360000));
    EXPECT_EQ(cap.GetCapForYear(2027, 0), Money::fromUnits(372500));
    EXPECT_EQ(cap.GetCapForYear(2028, 0), Money::fromUnits(385400));

    TDBAddYOS add;
    add.SetAnnualizationFactor(12);
    add.InverseFactor = true;
    EXPECT_DOUBLE_EQ(add.ApplyAnnualization(24), 2);
}

TEST(DBCOLA, ValuesWordingAndEligibility)
{
    TDBPlan plan;
    TDBCOLA& c = plan.COLA();
    EXPECT_EQ(c.EffectiveRate(), 1);
    EXPECT_EQ(c.EffectiveMaxTotalRetireCOLA(), 1);
    c.SetRate(2.123456);
    EXPECT_DOUBLE_EQ(c.Rate(), 2.1235);
    EXPECT_DOUBLE_EQ(c.EffectiveRate(), 1.021235);
    c.SetMaxAnnualBenefitForCOLA(Money::fromUnits(10000));
    EXPECT_EQ(c.MaxMonthlyBenefitForCOLA(), Money::fromDouble(833.33));
    c.SetCOLAArrayCount(3);
    c.SetCOLAArrayItem(1, 7);
    EXPECT_EQ(c.COLAArrayItem(4), 7);
    c.SetCOLAArrayItem(5, 9);
    EXPECT_EQ(c.COLAArrayItem(2), 9);

    struct Case {
        int method;
        double rate, maxPct, total;
        const char* text;
    } cases[] = {
        {comInflation, 0, 3, 50,
         "COLA matches inflation, but will not to exceed 3% per year and will not increase more than 50% in retirement."},
        {comInflation, 0, 0, 0, "COLA matches inflation."},
        {comCompound, 2, 0, 0, "COLA is 2%, compounded annually."},
        {comFlatRate, 1.5, 0, 20, "COLA is 1.5% non-compounding, but will not increase more than 20% in retirement."},
        {comInflationCustom, 0, 0, 0, "N/A"},
        {comUndefined, 0, 0, 0, ""},
    };
    for (const auto& k : cases) {
        TDBPlan p;
        p.COLA().Method = k.method;
        p.COLA().SetRate(k.rate);
        p.COLA().SetMaxPercent(k.maxPct);
        p.COLA().SetMaxTotalRetireCOLA(k.total);
        EXPECT_EQ(p.COLA().Descrip(), QString::fromLatin1(k.text));
    }

    TCOLARequirements r;
    EXPECT_TRUE(r.QualifiesForCOLA(0, 0, 0, 0));
    EXPECT_EQ(r.Add(0, 0, 0, 0), nullptr);
    r.Add(55, 0, 0, 0);
    r.Add(0, 0, 0, 5);
    EXPECT_TRUE(r.QualifiesForCOLA(52, 57, 20, 5));
    EXPECT_FALSE(r.QualifiesForCOLA(52, 53, 20, 1));

    plan.PrimaryOption().ShortName = QStringLiteral("SLA");
    EXPECT_EQ(plan.Terms().Term(TDBPlanTerminology::dbptFAS), QStringLiteral("Final Average Salary"));
    EXPECT_EQ(plan.Terms().Term(TDBPlanTerminology::dbptPrimaryOption), QStringLiteral("SLA"));
    plan.Terms().Add(TDBPlanTerminology::dbptFAS, QStringLiteral("Average Pay"), QString());
    EXPECT_EQ(plan.Terms().TermAbbr(TDBPlanTerminology::dbptFAS), QStringLiteral("Average Pay"));
    EXPECT_EQ(plan.Terms().TermAbbr(TDBPlanTerminology::dbptCOLA), QStringLiteral("COLA"));
    EXPECT_EQ(plan.Terms().TermAbbr(TDBPlanTerminology::dbptNormalRetire), QStringLiteral("Normal Retirement"));
}

TEST(DBEligibility, WordingPenaltiesAndServiceTables)
{
    TDBPlanNormalRequirements n;
    const TDBPlanNormalRequirement* ss = n.Add(-1, 30);
    EXPECT_TRUE(ss->SSAge);
    EXPECT_EQ(ss->Age, 0);
    EXPECT_EQ(n.Descrip(), QStringLiteral("any age with 30 YOS"));
    n.Clear();
    n.Add(65, 5);
    n.AddAgePlusYOSRequire(85);
    n.Add(0, 30);
    EXPECT_EQ(n.Descrip(), QStringLiteral("65 years old and 5 YOS; age plus YOS at least 85; or any age with 30 YOS"));
    TDBPlanEarlyRequirements e;
    e.Add(55, 10, 5);
    EXPECT_EQ(e.Descrip(), QStringLiteral("55 years old and 10 YOS, and within 5 years of normal retirement age"));

    TDBPlanEarlyRetirePenaltyItems full;
    for (int m = 60; m >= 1; --m)
        full.Add(m, m * 0.5);
    EXPECT_EQ(full.GetPenaltyForAge(0), 0.5);
    EXPECT_EQ(full.GetPenaltyForAge(61), 0);
    EXPECT_EQ(full.GetPenaltyForAge(30), 15);
    TDBPlanEarlyRetirePenaltyItems gap;
    gap.Add(1, 1), gap.Add(3, 3);
    try {
        gap.GetPenaltyForAge(2);
        FAIL();
    } catch (const core::EQARNError& err) {
        EXPECT_EQ(err.message(), QStringLiteral("Penalty age  2 not found in pension plan"));
    }

    TDBPlanEarlyRetireYOSItems yos;
    for (int y : {30, 10, 20})
        yos.FindAdd(y);
    EXPECT_EQ(yos.ByYOS(24.5)->YOS, 20);
    EXPECT_EQ(yos.ByYOS(5), nullptr);

    TDBPlanDeferredRetire d;
    d.PlanAllows = true;
    d.ScriptAllows = false;
    EXPECT_FALSE(d.Allowed());
}

// An option table in its plan text and the percentages it answers.
struct TableFixture {
    TDBPlan plan;
    TDBPlanOption* option;
    explicit TableFixture(const QString& text, bool offsets = false)
    {
        plan.SurvivorBenefitTableMethod = offsets ? TDBSurvivorBenefitTableMethod::dbsbtmAgeOffset
                                                  : TDBSurvivorBenefitTableMethod::dbsbtmSpouseAge;
        plan.MirrorOffsetAges = true;
        plan.Options().NumDecOptionGrid = 4;
        option = plan.Options().AddWithValues(1, 0, QStringLiteral("J&S"), nullptr, -1, 100, TDBSpousePercentMethod::dbspmReducedOption, 0,
                                              false);
        core::MemIni ini;
        ini.SetText(QStringLiteral("[Option1]\r\n") + text);
        option->Table().LoadFromINIFile(ini, QStringLiteral("Option1"));
    }
};

TEST(DBOptionTable, LookupsInterpolationWarningsAndErrors)
{
    TableFixture f(QStringLiteral("VERSION=1\r\nClientAges=65,66\r\nSpouseAges=60,65\r\n"
                                  "OptionValues65=80,85\r\nOptionValues66=82,-1\r\n"));
    int msg = -7, ca = 0, sa = 0;
    EXPECT_FLOAT_EQ(f.option->GetOptionTablePercent(65, 60, msg, ca, sa), 0.8f);
    EXPECT_EQ(msg, -7); // an exact hit leaves the warning alone
    EXPECT_FLOAT_EQ(f.option->GetOptionTablePercent(66.0f, 60, msg, ca, sa), 0.82f);
    // A missing entry in the interpolation square.
    EXPECT_EQ(f.option->GetOptionTablePercent(65.5f, 62, msg, ca, sa), -1);
    EXPECT_EQ(msg, dbotwmtDataError);
    EXPECT_EQ(ca, 66);
    EXPECT_EQ(sa, 65);
    EXPECT_EQ(f.option->GetOptionTablePercent(65, 0, msg, ca, sa), -1); // survivor age unknown

    TableFixture g(QStringLiteral("VERSION=1\r\nClientAges=65,66\r\nSpouseAges=60,65\r\n"
                                  "OptionValues65=80,90\r\nOptionValues66=82,92\r\n"));
    // fc 0.5, fs 0.4: (80 + 1) + 0.4 x 10 = 85.
    EXPECT_NEAR(g.option->GetOptionTablePercent(65.5f, 62, msg, ca, sa), 0.85, 1e-6);
    EXPECT_EQ(msg, dbotwmtNone);
    g.option->GetOptionTablePercent(64, 70, msg, ca, sa);
    EXPECT_EQ(msg, dbotwmtClientBelowSpouseAbove);

    TableFixture o(QStringLiteral("VERSION=1\r\nClientAges=60,70\r\nAgeOffsets=0,5\r\n"
                                  "OffsetValues-5=70,60\r\nOffsetValues0=80,70\r\nOffsetValues5=90,80\r\n"),
                   true);
    ASSERT_EQ(o.option->Table().OffsetAges(), (std::vector<int>{-5, 0, 5}));
    EXPECT_FLOAT_EQ(o.option->GetOptionTablePercent(60, 55, msg, ca, sa), 0.9f); // 5 years older
    EXPECT_FLOAT_EQ(o.option->GetOptionTablePercent(70, 75, msg, ca, sa), 0.6f);

    core::MemIni saved;
    o.option->Table().SaveToINIFile(saved, QStringLiteral("Option1"));
    TableFixture reread(saved.GetText().mid(saved.GetText().indexOf(QLatin1Char('\n')) + 1), true);
    EXPECT_EQ(reread.option->Table().OffsetAges(), o.option->Table().OffsetAges());
    EXPECT_FLOAT_EQ(reread.option->Table().Value(1, 0), o.option->Table().Value(1, 0));

    try {
        TableFixture bad(QStringLiteral("VERSION=2\r\n"));
        FAIL();
    } catch (const ERetirePlanException& e) {
        EXPECT_TRUE(e.message().endsWith(QLatin1String("Incorrect Custom DB Option Version (2, 1)"))) << e.message().toStdString();
    }
    // A damaged file listing thousands of ages is refused, not turned into a grid of millions of cells.
    QStringList many;
    for (int i = 0; i < 5000; ++i)
        many << QString::number(60 + i % 40);
    for (const bool offsets : {false, true}) {
        try {
            TableFixture bad(QStringLiteral("VERSION=1\r\nClientAges=%1\r\n%2=%1\r\n")
                                 .arg(many.join(QLatin1Char(',')), offsets ? QStringLiteral("AgeOffsets") : QStringLiteral("SpouseAges")),
                             offsets);
            FAIL();
        } catch (const ERetirePlanException& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String("too many ages (5000 by 5000, at most 1000)"))) << e.message().toStdString();
        }
    }
}

TEST(DBPlanOptions, ListOperations)
{
    TDBPlan plan;
    TDBPlanOptions& o = plan.Options();
    for (int i = 1; i <= 5; ++i)
        o.AddWithValues(i, 5 - i, QStringLiteral("Option %1").arg(i), nullptr, 100, 50, TDBSpousePercentMethod::dbspmReducedOption,
                        i == 1 ? 120 : 0, false);
    EXPECT_EQ(o.Items(0)->OptionID, 5); // sorted by order
    o.Items(0)->ShortName = QStringLiteral("Five");
    EXPECT_EQ(o.ByName(QStringLiteral("five")), o.Items(0));
    EXPECT_EQ(o.IndexByFullName(QStringLiteral("nothing")), -1);
    EXPECT_EQ(o.ByID(1)->Info(), QStringLiteral("Client Perent: 100%; Spouse 50%; Guaranteed Payments: 120"));
    o.PopupTextMethod = 1;
    EXPECT_EQ(o.PopupText(), QStringLiteral("Pop-Up"));
    TDBPlan small;
    for (int i = 1; i <= 3; ++i)
        small.Options().AddWithValues(i, i, QStringLiteral("S%1").arg(i), nullptr, 90, 50, TDBSpousePercentMethod::dbspmUmodifiedOption, 0,
                                      false);
    o.Assign(small.Options());
    ASSERT_EQ(o.Count(), 3);
    EXPECT_EQ(o.Items(2)->Name, QStringLiteral("S3"));
    EXPECT_TRUE(o.Items(0)->Info().endsWith(QLatin1String("; Percent of Primary")));
}

TEST(DBPlanOptions, ScriptedOptionRunsItsRoutinesAndReportsErrors)
{
    TDBPlan plan;
    plan.PlanName = QStringLiteral("Plan S");
    plan.PlanID = 5;
    TDBPlanOption* o = plan.Options().AddWithValues(1, 0, QStringLiteral("Scripted"), nullptr, 100, 50,
                                                    TDBSpousePercentMethod::dbspmReducedOption, 0, true);
    o->TMSScript = QStringLiteral("var gv_Count: Integer;\nvar aTotalDist: Double;\n"
                                  "function GetOptionVisible: Boolean;\nbegin\n  Result := False;\nend;\n"
                                  "procedure LastRequest;\nbegin\n  gv_Count := gv_Count + 1;\n  aTotalDist := aTotalDist * 2;\nend;\n");
    EXPECT_FALSE(o->Visible());
    EXPECT_TRUE(o->ScriptedCalc(dboscLastRequest));
    EXPECT_FALSE(o->ScriptedCalc(dboscCalcMinDist));
    scripting::TScriptedVariables vars{{QStringLiteral("aTotalDist"), core::Variant(21.0), true, false},
                                       {QStringLiteral("aUnknown"), core::Variant(1), true, true}};
    o->ExecScriptMethod(dboscLastRequest, vars);
    EXPECT_DOUBLE_EQ(vars[0].Value.toDouble(), 42);
    EXPECT_FALSE(o->RunningScript());
    o->ExecScriptMethod(dboscLastRequest, vars);
    const auto* gv = plan.CustomPensionCalcs().GlobalVars().ByName(QStringLiteral("gv_Count"));
    ASSERT_TRUE(gv);
    EXPECT_EQ(gv->Value.toInt(), 2); // the plan-wide store carries the count from run to run

    TDBPlanOption* b = plan.Options().AddWithValues(2, 1, QStringLiteral("Broken"), nullptr, 100, 50,
                                                    TDBSpousePercentMethod::dbspmReducedOption, 0, true);
    b->TMSScript = QStringLiteral("procedure LastRequest;\nbegin\n  x := ;\nend;\n");
    QString reported;
    plan.OnScriptError = [&](void*, const QString& msg, bool&) { reported = msg; };
    EXPECT_TRUE(b->Visible()); // the stored flag once the script does not compile
    EXPECT_TRUE(b->ScriptErrorOccurred());
    EXPECT_TRUE(
        reported.startsWith(QLatin1String("A Compile Time Exception in the survivor benefit option script (Plan S [5]) [B]Broken[/B]. ")))
        << reported.toStdString();
}

} // namespace
