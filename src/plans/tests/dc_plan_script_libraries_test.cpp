// The defined-contribution plan's bindings (PensionPlanClass) and the DCPlanTypes library: every
// listed name works in a one-line script against a real object, and what scripts rely on holds.
#include "core/string_list.h"
#include "plans/pension_plan.h"
#include "plans/plan_script_libraries.h"
#include "plans/tests/dc_library_surface.h"
#include "plans/tests/plan_test_engine.h"
#include "plans/vocabulary/contrib_limits.h"
#include "plans/vocabulary/retire_fund_types.h"
#include "scripting/tests/support/script_surface_check.h"
#include "scripting/tms_scripted_units.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::script;
using namespace qarn::plans;
using qarn::testsupport::KeepNew;
using qarn::testsupport::SurfaceKeep;

namespace {

using DCScriptEngine = qarn::plans::test::PlanTestEngine;

// A 401(k) plan: its fund type offers a Roth account, which the plan does not have until set.
std::shared_ptr<TDCPlan> dcTestPlan()
{
    auto plan = std::make_shared<TDCPlan>();
    plan->SetFundClass(&T401kFund::Class());
    return plan;
}

template <class F> testsupport::SurfaceFixture partOfDCPlan(F part)
{
    return [part](TatPascalScripter& e, SurfaceKeep& k) {
        auto plan = dcTestPlan();
        k.push_back(plan);
        return e.ObjectValue(part(*plan));
    };
}

TEST(DCPlanScriptLibraries, EveryListedNameWorksInAScript)
{
    DCScriptEngine p;
    testsupport::SurfaceCheck check(p.engine);
    auto& f = check.fixtures;
    f["TDCPlan"] = partOfDCPlan([](TDCPlan& d) { return &d; });
    f["TDCERBaseMatchingContrib"] = partOfDCPlan([](TDCPlan& d) { return static_cast<TDCERBaseMatchingContrib*>(&d.ERContrib()); });
    f["TDCERContrib"] = partOfDCPlan([](TDCPlan& d) { return &d.ERContrib(); });
    f["TDCERRothMatchingContrib"] = partOfDCPlan([](TDCPlan& d) { return &d.ERRothContrib(); });
    f["TDCPlanERSSWBContrib"] = partOfDCPlan([](TDCPlan& d) { return &d.ERContrib().SSWB; });
    f["TDC_ESOPPlan"] = [](TatPascalScripter& e, SurfaceKeep& k) { return KeepNew<TDC_ESOPPlan>(e, k); };
    f["TPensionPlan"] = partOfDCPlan([](TDCPlan& d) { return static_cast<TPensionPlan*>(&d); });
    f["TAnnualContribInfo"] = partOfDCPlan([](TDCPlan& d) { return &d.ContribLimits(); });
    f["TEEYTDContrib"] = partOfDCPlan([](TDCPlan& d) { return &d.ContribLimits().YTDEEContrib; });
    f["TEEContribLimit"] = partOfDCPlan([](TDCPlan& d) { return &d.ContribLimits().EEAnnualLimit; });
    f["TDCContribConfig"] = [](TatPascalScripter& e, SurfaceKeep& k) { return KeepNew<TDCContribConfig>(e, k); };
    f["TRetireFundTypeClasses"] = [](TatPascalScripter& e, SurfaceKeep&) { return e.ObjectValue(&RetireFunds()); };
    f["TStrings"] = [](TatPascalScripter& e, SurfaceKeep& k) { return KeepNew<core::StringList>(e, k); };
    const QStringList failures = check.Run(testsupport::ParseSurface(kDCLibrarySurface));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

TEST(DCPlanScriptLibraries, EmployerContributionsAsScriptsSeeThem)
{
    DCScriptEngine p;
    auto plan = dcTestPlan();
    p.engine.AddObject(QStringLiteral("Plan"), plan.get());
    struct Case {
        const char* statements;
        const char* expression;
        const char* expected;
    } cases[] = {
        {"  Plan.ERContrib.MatchPercent := 50;\n  Plan.ERContrib.MatchMaxPercent := 6;", "Plan.ERContrib.ContribTypes", "1"},
        {"  Plan.ERContrib.Percent := 3;", "Plan.ERContrib.ContribTypes", "3"},
        {"  Plan.ERContrib.DollarContribFreq := edcfLastOfMonth;", "Plan.ERContrib.HasDollarContrib", "True"},
        {"  Plan.ERContrib.DollarContribFreq := edcfNone;", "Plan.ERContrib.HasDollarContrib", "False"},
        // Without a Roth account the aggregate limit does not apply, whatever was stored.
        {"  Plan.ERContrib.AggregateLimit := 10;", "Plan.ERContrib.AggregateLimit", "0"},
        {"", "Plan.HasRothAct", "False"},
        {"  Plan.EEContrib.AllowElective := True;\n  Plan.HasRothAct := True;\n  Plan.ERRothContrib.ERMatchesWithPreTaxContrib := True;",
         "Plan.ERContrib.AggregateLimit", "10"},
        {"  Plan.ERRothContrib.ERMatchesWithPreTaxContrib := False;", "Plan.HasRothAct", "True"},
        {"", "TDCERRothMatchingContrib.Create(Plan).ClassName", "TDCERRothMatchingContrib"},
        {"", "TDCERRothMatchingContrib.Create(Plan).ERMatchesWithPreTaxContrib", "False"},
        {"", "TDCERContrib.Create(nil).HasERContrib", "False"},
        {"  Plan.ERContrib.EditableMethods := eecmMatchingOnly;",
         "BoolToStr(Plan.ERContrib.PercentMethodEditable, True) + ' ' + BoolToStr(Plan.ERContrib.MatchMethodEditable, True)", "False True"},
        {"  Plan.ERContrib.TierMethod := etmAge;\n  Plan.ERContrib.AddAgeTier(50, 4);", "Plan.RequiresDOEDOB", "True"},
        {"", "Plan.ContribPlanType", "1"},
        {"", "Plan.ContribLimits.FundClassID", "2"},
        {"", "Plan.CreateClone.ClassName", "TDCPlan"},
    };
    for (const auto& c : cases) {
        try {
            EXPECT_EQ(p.eval(QString::fromLatin1(c.statements), QString::fromLatin1(c.expression)).toString(),
                      QString::fromLatin1(c.expected))
                << c.expression;
        } catch (const EScriptError& e) {
            ADD_FAILURE() << c.expression << ": " << e.message().toStdString();
        }
    }
    // A part made for a plan the script then frees carries on without it.
    const QString partVars = QStringLiteral("var clone: TDCPlan; part: TDCERContrib;\n");
    EXPECT_EQ(p.eval(QStringLiteral("  clone := Plan.CreateClone;\n  clone.ERRothContrib.ERMatchesWithPreTaxContrib := True;\n"
                                    "  part := TDCERContrib.Create(clone);\n  clone.Free;"),
                     QStringLiteral("BoolToStr(part.HasMatch, True)"), partVars)
                  .toString(),
              QStringLiteral("False"));
    // A tier of the wrong kind is the model's error and adds nothing.
    EXPECT_THROW(p.eval("  Plan.ERContrib.AddSalaryTier(50000, 3);", "0"), EScriptError);
    EXPECT_EQ(plan->ERContrib().TierCount(), 1);
}

TEST(DCPlanScriptLibraries, MatchingMaximumComesBackThroughTheVariables)
{
    DCScriptEngine p;
    auto plan = dcTestPlan();
    plan->ERContrib().MatchPercent = 50;
    plan->ERContrib().MatchMaxPercent = 6;
    p.engine.AddObject(QStringLiteral("Plan"), plan.get());
    const QString vars = QStringLiteral("var c, pre, roth: double;\n");
    const QString call = QStringLiteral("  c := 7; pre := 7; roth := 7;\n  Plan.ERContrib.GetMatchingMaxPercent(5000, 3, c, pre, roth);");
    // Without Roth integration only the pre-tax and Roth maxima are filled; the combined one is 0.
    EXPECT_EQ(p.eval(call, "FloatToStr(c) + ' ' + FloatToStr(pre) + ' ' + FloatToStr(roth)", vars).toString(), QStringLiteral("0 6 0"));
    plan->ERRothContrib().ERMatchesWithPreTaxContrib = true;
    EXPECT_EQ(p.eval(call, "FloatToStr(c) + ' ' + FloatToStr(pre) + ' ' + FloatToStr(roth)", vars).toString(), QStringLiteral("6 0 0"));
    // By-reference arguments need variables.
    EXPECT_THROW(p.eval("  Plan.ERContrib.GetMatchingMaxPercent(5000, 3, 1, pre, roth);", "0", vars), EScriptError);
}

TEST(DCPlanScriptLibraries, ScriptedServiceRequirementCountsOnlyWithItsCalculation)
{
    DCScriptEngine p;
    auto plan = dcTestPlan();
    plan->QualifyingYears = 1;
    plan->ScriptedYOSRequired = 3;
    p.engine.AddObject(QStringLiteral("Plan"), plan.get());
    EXPECT_DOUBLE_EQ(p.eval({}, "Plan.MaxYOSRequired").toDouble(), 1);
    plan->CustomPensionCalcs().AddCalc(static_cast<int>(TCustomPensionCalcTypes::cpcDCOverrideERContrib), true,
                                       QStringLiteral("procedure Calculate;\nbegin\nend;"));
    EXPECT_DOUBLE_EQ(p.eval({}, "Plan.MaxYOSRequired").toDouble(), 3);
}

TEST(DCPlanScriptLibraries, FundTypesAnswerForTheClassTheScriptNames)
{
    DCScriptEngine p;
    struct Case {
        const char* expression;
        QString expected;
    } cases[] = {
        {"T401kFund.ID", "2"},
        {"TTSAFund.ID", "0"},
        {"T403bFund.ID", "0"},
        {"TSEPIRAFund.ID", "3"},
        {"TTDAFund.ID", "3"},
        {"TCustomFund.ID", "10000"},
        {"T403bFund.FundName", "403(b)"},
        {"TTDAFund.FundName", "Other"},
        {"TIRAFund.FundType", "11"},
        // Registered on the 403(b) family's base only, answered by the named class.
        {"TTSAFund.SupportsRoth", "True"},
        {"T403b7Fund.SupportsLoans", "False"},
        {"TTSAFund.SupportsLoans", "True"},
        {"TSEPIRAFund.AnnualEEContribLimit", TSEPIRAFund::Class().AnnualEEContribLimit().toInvariantString()},
        {"TSEPIRAFund.AnnualEEContribLimit = T401kFund.AnnualEEContribLimit", "False"},
        {"TIRAFund.AnnualEECatchup", TIRAFund::Class().AnnualEECatchup().toInvariantString()},
        {"TIRAFund.HighIncomeLimitsPreTaxContribToBasic", "True"},
        {"TBaseRetireFundType.SupportsRoth", "False"},
        {"TAnnualSalaryLimit.GetSalaryLimitForYear(2025, 0)", TAnnualSalaryLimit::GetSalaryLimitForYear(2025, 0).toInvariantString()},
        {"RetireFunds = RetireFunds", "True"},
        {"RetireFunds.GetIDByName('457(b)')", "1"},
        {"RetireFunds.GetIdxByID(10000) = RetireFunds.GetIdxByName('Custom Plan')", "True"},
        {"LIMIT_TRUNC_FACTOR_INVERSE", "0.002"},
        {"FUND_CLASS_CUSTOM = TCustomFund.ID", "True"},
    };
    for (const auto& c : cases) {
        try {
            const Value v = p.eval({}, QString::fromLatin1(c.expression));
            const QString got = v.type() == ValueType::Currency ? v.toCurrency().toInvariantString() : v.toString();
            EXPECT_EQ(got, c.expected) << c.expression;
        } catch (const EScriptError& e) {
            ADD_FAILURE() << c.expression << ": " << e.message().toStdString();
        }
    }
    // Abstract classes have no identity of their own.
    for (const char* e : {"TBaseRetireFundType.FundName", "T403bBaseFund.ID", "TBaseRetireFundType.FundType"})
        EXPECT_THROW(p.eval({}, QString::fromLatin1(e)), EScriptError) << e;
    const QString vars = QStringLiteral("var s: TStringList;\n");
    EXPECT_EQ(p.eval("  s := TStringList.Create;\n  RetireFunds.GetFundTypes(False, s, 0);", "s.IndexOf('Custom Plan')", vars).toInt(), -1);
    EXPECT_GE(p.eval("  s := TStringList.Create;\n  RetireFunds.GetFundTypes(True, s, 0);", "s.IndexOf('Custom Plan')", vars).toInt(), 0);
}

TEST(DCPlanScriptLibraries, LimitsAndContributionsAsScriptsSeeThem)
{
    DCScriptEngine p;
    TAnnualContribInfo unassigned;
    TDCContribConfig config;
    auto plan = dcTestPlan();
    p.engine.AddObject(QStringLiteral("Info"), &unassigned);
    p.engine.AddObject(QStringLiteral("Config"), &config);
    p.engine.AddObject(QStringLiteral("Plan"), plan.get());
    EXPECT_EQ(p.eval({}, "Info.FundClassID").toInt(), -9999);
    EXPECT_EQ(p.eval({}, "Info.FundClassID = USUSED_CONTRIB_CLASS_ID").toBool(), true);
    EXPECT_FALSE(p.eval({}, "Info.HasAnnualLimits").toBool());
    EXPECT_EQ(p.eval("  Config.TaxType := 1;", "Config.TaxType").toInt(), 1);
    EXPECT_EQ(config.TaxType, TDCRetireActTaxType::rattRoth);
    EXPECT_EQ(p.eval("  Info.FundClassID := FUND_CLASS_457;", "Info.FundClassID").toInt(), 1);
    EXPECT_TRUE(p.eval({}, "Info.HasAnnualLimits").toBool());
    EXPECT_EQ(p.eval("  Info.YTDEEContrib.IncContrib(1, 250);\n  Info.YTDEEContrib.IncContrib(0, 100);", "Info.YTDEEContrib.YTDTotal")
                  .toCurrency(),
              core::Money::fromUnits(350));
    EXPECT_EQ(unassigned.YTDEEContrib.YTDRoth, core::Money::fromUnits(250));
    // The plan's limits for a year as the model works them out; the script reads the same.
    p.eval("  Plan.ContribLimits.UpdateLimitsForYear(2026, 1980, True, True, False, False, 0);", "0");
    EXPECT_EQ(p.eval({}, "Plan.ContribLimits.EEAnnualLimit.BaseLimit").toCurrency(), plan->ContribLimits().EEAnnualLimit.BaseLimit);
    EXPECT_GT(plan->ContribLimits().EEAnnualLimit.BaseLimit, core::Money());
    // A request over what the year still allows is cut to it.
    const core::Money base = plan->ContribLimits().EEAnnualLimit.TotalLimit();
    EXPECT_EQ(p.eval({}, "Plan.ContribLimits.GetEEActualContrib(Config, 1000000)").toCurrency(), base);
}

} // namespace
