// The plan model's script libraries (PensionFunctions, PensionPlanClass, PensionPlanEEContrib,
// RetireEEContribYOSIncomeTier): every listed name works in a one-line script against a real
// object, and the behaviours scripts rely on hold.
#include "plans/plan_script_libraries.h"

#include "core/mem_ini.h"
#include "plans/pension_plan.h"
#include "plans/pension_plan_data.h"
#include "plans/tests/plan_library_surface.h"
#include "plans/tests/plan_test_engine.h"
#include "scripting/tests/support/script_surface_check.h"
#include "scripting/tms_scripted_units.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::script;
using namespace qarn::plans;
using qarn::testsupport::KeepNew;
using qarn::testsupport::SurfaceKeep;

namespace {

using PlanEngine = qarn::plans::test::PlanTestEngine;

// A part of a fresh defined-benefit plan, the plan kept alive with it.
template <class F> testsupport::SurfaceFixture partOfPlan(F part)
{
    return [part](TatPascalScripter& e, SurfaceKeep& k) {
        auto plan = std::make_shared<TDBPlan>();
        TDBCrediting* c = plan->Crediting.Add();
        c->CreditingMethod = TDBPlanCreditingMethod::dbcmYOSAccum;
        c->AddYOSCrediting(99, 2);
        k.push_back(plan);
        return e.ObjectValue(part(*plan));
    };
}

TEST(PlanScriptLibraries, EveryListedNameWorksInAScript)
{
    PlanEngine p;
    testsupport::SurfaceCheck check(p.engine);
    auto& f = check.fixtures;
    f["TPensionPlanData"] = [](TatPascalScripter& e, SurfaceKeep& k) { return KeepNew<TPensionPlanData>(e, k); };
    f["TStateDefaultPensonPlan"] = [](TatPascalScripter& e, SurfaceKeep& k) { return KeepNew<TStateDefaultPensonPlan>(e, k, 5, 156); };
    f["TDefaultPensionPlansByState"] = [](TatPascalScripter& e, SurfaceKeep& k) { return KeepNew<TDefaultPensionPlansByState>(e, k); };
    f["TDBPrintItemCfg"] = partOfPlan([](TDBPlan& d) { return &d.Printing.Items(2); });
    f["TDBPrintingCustomItem"] = [](TatPascalScripter& e, SurfaceKeep& k) {
        return KeepNew<TDBPrintingCustomItem>(e, k, 2, 1, QStringLiteral("x"));
    };
    f["TDBPrintingCustomItems"] = partOfPlan([](TDBPlan& d) { return &d.Printing.CustomItems; });
    f["TDBPrintingCfg"] = partOfPlan([](TDBPlan& d) { return &d.Printing; });
    f["TPensionPlans"] = [](TatPascalScripter& e, SurfaceKeep& k) { return KeepNew<TPensionPlans>(e, k); };
    f["TPensionPlan"] = [](TatPascalScripter& e, SurfaceKeep& k) { return KeepNew<TPensionPlan>(e, k); };
    f["TDBPlan"] = partOfPlan([](TDBPlan& d) { return &d; });
    f["TCustomPensionCalcMgr"] = partOfPlan([](TDBPlan& d) {
        d.CustomPensionCalcs().AddCalc(10, true, QStringLiteral("procedure Calculate;\nbegin\nend;"));
        return &d.CustomPensionCalcs();
    });
    f["TCustomPensionCalc"] = partOfPlan(
        [](TDBPlan& d) { return d.CustomPensionCalcs().AddCalc(10, true, QStringLiteral("procedure Calculate;\nbegin\nend;")); });
    f["TCustomPensionInflationCalc"] = partOfPlan(
        [](TDBPlan& d) { return d.CustomPensionCalcs().AddCalc(9, true, QStringLiteral("procedure Calculate;\nbegin\nend;")); });
    f["TBenefitCreditingItem"] = [](TatPascalScripter& e, SurfaceKeep& k) { return KeepNew<TBenefitCreditingItem>(e, k, 10.0, 2.0, 0.0); };
    f["TDBPlanISSCrediting"] = partOfPlan([](TDBPlan& d) { return &d.Crediting.Items(0)->SSIL; });
    f["TBenefitCreditingItems"] = partOfPlan([](TDBPlan& d) { return &d.Crediting.Items(0)->Tiers(); });
    f["TDBCreditingYOSTier"] = [](TatPascalScripter& e, SurfaceKeep& k) { return KeepNew<TDBCreditingYOSTier>(e, k, 5, 1.5, false); };
    f["TDBCreditingYOSTiers"] = partOfPlan([](TDBPlan& d) { return &d.Crediting.Items(0)->AgeGrid.Ages.Add(60)->Years; });
    f["TDBCreditingAge"] = partOfPlan([](TDBPlan& d) { return d.Crediting.Items(0)->AgeGrid.Ages.Add(60); });
    f["TDBCreditingAges"] = partOfPlan([](TDBPlan& d) { return &d.Crediting.Items(0)->AgeGrid.Ages; });
    f["TDBCreditingAgeTable"] = partOfPlan([](TDBPlan& d) { return &d.Crediting.Items(0)->AgeGrid; });
    f["TDBCrediting"] = partOfPlan([](TDBPlan& d) { return d.Crediting.Items(0); });
    f["TDBCreditingList"] = partOfPlan([](TDBPlan& d) { return &d.Crediting; });
    f["TDBSalaryCap"] = partOfPlan([](TDBPlan& d) { return &d.SalaryCap; });
    f["TEEContrib"] = partOfPlan([](TDBPlan& d) { return &d.EEContrib(); });
    f["TEEContribTierConfig"] = partOfPlan([](TDBPlan& d) { return &d.EEContrib().Config(); });
    f["TEEContribTierItem"] = [](TatPascalScripter& e, SurfaceKeep& k) { return KeepNew<TEEContribTierItem>(e, k, 10000.0, 3.0); };
    f["TEEContribTierItems"] = partOfPlan([](TDBPlan& d) { return &d.EEContrib().TieredContribs(); });
    f["TEEContribYOSIncomeTier"] = partOfPlan([](TDBPlan& d) { return d.EEContrib().YOSIncomeTiers().Add(10); });
    f["TEEContribYOSIncomeTiers"] = partOfPlan([](TDBPlan& d) { return &d.EEContrib().YOSIncomeTiers(); });
    f["TDBPlanNormalRequirement"] = [](TatPascalScripter& e, SurfaceKeep& k) {
        return KeepNew<TDBPlanNormalRequirement>(e, k, false, 5.0, 65.0, 0.0);
    };
    f["TDBPlanNormalRequirements"] = partOfPlan([](TDBPlan& d) {
        d.EarlyRetire.NormalRequirements.Add(65, 5);
        return &d.EarlyRetire.NormalRequirements;
    });
    f["TDBPlanEarlyRequirement"] = [](TatPascalScripter& e, SurfaceKeep& k) {
        return KeepNew<TDBPlanEarlyRequirement>(e, k, 10.0, 55.0, 0.0, 0);
    };
    f["TDBPlanEarlyRequirements"] = partOfPlan([](TDBPlan& d) {
        d.EarlyRetire.EarlyRequirements.Add(55, 10, 0);
        return &d.EarlyRetire.EarlyRequirements;
    });
    f["TDBPlanEarlyRetirePenaltyItem"] = [](TatPascalScripter& e, SurfaceKeep& k) {
        return KeepNew<TDBPlanEarlyRetirePenaltyItem>(e, k, 60, 0.5);
    };
    f["TDBPlanEarlyRetirePenaltyItems"] = partOfPlan([](TDBPlan& d) {
        d.EarlyRetire.EarlyPenalty.Add(60, 0.5);
        return &d.EarlyRetire.EarlyPenalty;
    });
    f["TDBPlanEarlyRetireYOSItem"] = partOfPlan([](TDBPlan& d) { return d.EarlyRetire.YOSPenalties.FindAdd(20); });
    f["TDBPlanEarlyRetireYOSItems"] = partOfPlan([](TDBPlan& d) {
        d.EarlyRetire.YOSPenalties.FindAdd(20);
        return &d.EarlyRetire.YOSPenalties;
    });
    f["TDBPlanEarlyRetire"] = partOfPlan([](TDBPlan& d) { return &d.EarlyRetire; });
    f["TCOLARequirement"] = [](TatPascalScripter& e, SurfaceKeep& k) { return KeepNew<TCOLARequirement>(e, k, 60.0, 1.0, 10.0, 1.0); };
    f["TCOLARequirements"] = partOfPlan([](TDBPlan& d) {
        d.COLA().Requirements.Add(60, 1, 10, 1);
        return &d.COLA().Requirements;
    });
    f["TDBPlanDeferredRetire"] = partOfPlan([](TDBPlan& d) { return &d.DeferredRetire; });
    f["TDBCOLA"] = partOfPlan([](TDBPlan& d) { return &d.COLA(); });
    f["TDBPlanReductionPrompt"] = partOfPlan([](TDBPlan& d) { return &d.ReductionPrompt; });
    f["TDBTerm"] = partOfPlan(
        [](TDBPlan& d) { return d.Terms().Add(TDBPlanTerminology::dbptPrimaryOption, QStringLiteral("Basic"), QStringLiteral("B")); });
    f["TDBTerms"] = partOfPlan([](TDBPlan& d) {
        d.Terms().Add(TDBPlanTerminology::dbptPrimaryOption, QStringLiteral("Basic"), QStringLiteral("B"));
        return &d.Terms();
    });
    f["TDBActScripted"] = partOfPlan([](TDBPlan& d) { return &d.Scripted(); });
    f["TDBPlanCashAct"] = partOfPlan([](TDBPlan& d) { return &d.CashAct; });
    f["TDBPlanBaseOption"] = partOfPlan([](TDBPlan& d) { return static_cast<TDBPlanBaseOption*>(&d.PrimaryOption()); });
    f["TDBPlanPrimaryOption"] = partOfPlan([](TDBPlan& d) { return &d.PrimaryOption(); });
    f["TDBPlanOption"] = partOfPlan([](TDBPlan& d) {
        return d.Options().AddWithValues(1, 1, QStringLiteral("Joint"), nullptr, 90, 50, TDBSpousePercentMethod::dbspmReducedOption, 0,
                                         false);
    });
    f["TDBPlanOptionTable"] = partOfPlan([](TDBPlan& d) {
        return &d.Options()
                    .AddWithValues(1, 1, QStringLiteral("Joint"), nullptr, 90, 50, TDBSpousePercentMethod::dbspmReducedOption, 0, false)
                    ->Table();
    });
    f["TDBPlanOptions"] = partOfPlan([](TDBPlan& d) { return &d.Options(); });
    f["TStrings"] = [](TatPascalScripter& e, SurfaceKeep& k) { return KeepNew<core::StringList>(e, k); };
    f["TMemINIFile"] = [](TatPascalScripter& e, SurfaceKeep& k) { return KeepNew<core::MemIni>(e, k); };
    const QStringList failures = check.Run(testsupport::ParseSurface(kPlanLibrarySurface));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

TEST(PlanScriptLibraries, BasePlanAndCatalogueAsScriptsSeeThem)
{
    PlanEngine p;
    TDBPlan plan;
    TDefaultPensionPlansByState states;
    p.engine.AddObject(QStringLiteral("Plan"), &plan);
    p.engine.AddObject(QStringLiteral("States"), &states);
    struct Case {
        const char* statements;
        const char* expression;
        const char* expected;
    } cases[] = {
        {"", "TPensionPlan.IsCustomPlan(9999999)", "False"},
        {"", "TPensionPlan.IsCustomPlan(10000000)", "True"},
        {"", "TPensionPlan.IsCustomPlan(99999999)", "True"},
        {"", "TPensionPlan.IsCustomPlan(100000000)", "False"},
        {"  Plan.PlanName := 'Teachers';", "Plan.PlanShortName", "Teachers"},
        {"  Plan.PlanShortName := 'TRS';", "Plan.PlanShortName", "TRS"},
        {"", "Plan.PlanType", "1"},
        {"  States.Add(5, 156);", "States.Add(5, 157).PlanID", "157"},
        {"", "States.GetByStateID(9) = nil", "True"},
        {"", "PensionPlanData = PensionPlanData", "True"},
        {"", "PensionPlanData.PlanType[123456]", "0"},
        {"", "GetERContribDescription(0, 0, 0, 0, 0, False) <> ''", "True"},
        {"", "dbotwmtDataError + dboteAbove", "11"},
        {"  Plan.Printing.CustomItems.Add(pcitText, 0, 'Note');", "Plan.Printing.CustomItems.ItemExists[pcitText, 'note']", "False"},
        {"", "Plan.Printing.CustomItems.ItemExists[pcitText, 'Note']", "True"},
        {"  Plan.Variables.Variable['gv_x'] := 3;", "Plan.Variables.Variable['GV_X']", "3"},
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
    EXPECT_THROW(p.eval({}, "Plan.Printing.Items[15]"), EScriptError);
    const Value base = p.eval("  b := TPensionPlan.Create;", "b.PlanType + Ord(b.HasCustomCalcs)", "var b: TPensionPlan;\n");
    EXPECT_EQ(base.toInt(), 0);
    // A clone is the script's: a derived plan of its own class.
    EXPECT_EQ(p.eval("  c := Plan.CreateClone;", "c.ClassName", "var c: TPensionPlan;\n").toString(), QStringLiteral("TDBPlan"));
    // A part made for a plan the script then frees finds no scripts in it.
    EXPECT_EQ(p.eval("  c := TDBPlan(Plan.CreateClone);\n  part := TDBActScripted.Create(c);\n  c.Free;\n  part.Initialize;",
                     "BoolToStr(part.HasRetireActBalance, True)", "var c: TDBPlan; part: TDBActScripted;\n")
                  .toString(),
              QStringLiteral("False"));
}

// The list a script fills gets copies: freeing it leaves the catalogue's plans, and a list
// filling itself copies each of its plans once.
TEST(PlanScriptLibraries, GetPensionPlansFillsTheGivenListWithCopies)
{
    PlanEngine p;
    TPensionPlans catalogue, chosen;
    for (auto [id, state] : {std::pair{101, 5}, std::pair{102, 6}, std::pair{103, 5}}) {
        auto plan = std::make_unique<TDBPlan>();
        plan->PlanID = id;
        plan->StateID = state;
        catalogue.Add(std::move(plan));
    }
    p.engine.AddObject(QStringLiteral("Catalogue"), &catalogue);
    p.engine.AddObject(QStringLiteral("Chosen"), &chosen);
    EXPECT_EQ(p.eval("  Catalogue.GetPensionPlans(5, Chosen);\n  Chosen.ByID(101).PlanName := 'Changed';",
                     "IntToStr(Chosen.ByID(103).PlanID) + ' ' + BoolToStr(Chosen.ByID(102) = nil, True) + ' ' + Chosen.ByID(101).ClassName")
                  .toString(),
              QStringLiteral("103 True TDBPlan"));
    EXPECT_EQ(chosen.Count(), 2);
    EXPECT_NE(chosen.ByID(101), catalogue.ByID(101));
    EXPECT_NE(catalogue.ByID(101)->PlanName, QStringLiteral("Changed"));
    EXPECT_EQ(p.eval("  Catalogue.GetPensionPlans(0, Catalogue);", "0").toInt(), 0);
    EXPECT_EQ(catalogue.Count(), 6);
    EXPECT_THROW(p.eval("  Catalogue.GetPensionPlans(0, nil);", "0"), EScriptError);
}

// A script's own INI document carries an option table: written by the script, loaded into one
// option's table, saved from it and loaded into another's, the lookups agree.
TEST(PlanScriptLibraries, AnOptionTableTravelsThroughAScriptsINIDocument)
{
    PlanEngine p;
    TDBPlan plan;
    plan.SurvivorBenefitTableMethod = TDBSurvivorBenefitTableMethod::dbsbtmSpouseAge;
    for (int id : {1, 2})
        plan.Options().AddWithValues(id, id, QStringLiteral("Option %1").arg(id), nullptr, -1, 100,
                                     TDBSpousePercentMethod::dbspmReducedOption, 0, false);
    p.engine.AddObject(QStringLiteral("Plan"), &plan);
    const QString vars = QStringLiteral("var ini: TMemINIFile; m, ca, sa: integer;\n");
    const QString fill = QStringLiteral("  ini := TMemINIFile.Create;\n"
                                        "  ini.WriteInteger('Given', 'VERSION', 1);\n"
                                        "  ini.WriteString('Given', 'ClientAges', '65,66');\n"
                                        "  ini.WriteString('Given', 'SpouseAges', '60,65');\n"
                                        "  ini.WriteString('Given', 'OptionValues65', '80,90');\n"
                                        "  ini.WriteString('Given', 'OptionValues66', '82,92');\n"
                                        "  Plan.Options.ByID(1).Table.LoadFromINIFile(ini, 'Given');\n"
                                        "  Plan.Options.ByID(1).Table.SaveToINIFile(ini, 'Saved');\n"
                                        "  Plan.Options.ByID(2).Table.LoadFromINIFile(ini, 'Saved');\n");
    EXPECT_EQ(p.eval(fill,
                     "IntToStr(Round(Plan.Options.ByID(2).Table.GetPercent(65.5, 62, m, ca, sa) * 100)) + ' ' + "
                     "ini.ReadString('Saved', 'OptionValues66', '') + ' ' + IntToStr(Plan.Options.ByID(2).Table.MaxSpouseAge)",
                     vars)
                  .toString(),
              QStringLiteral("85 82.00,92.00 65"));
    EXPECT_FLOAT_EQ(plan.Options().ByID(2)->Table().Value(1, 1), 0.92f);
    // The model's refusals reach the script: a section it did not write, and no document.
    EXPECT_THROW(p.eval("  ini := TMemINIFile.Create;\n  Plan.Options.ByID(1).Table.LoadFromINIFile(ini, 'Missing');", "0", vars),
                 EScriptError);
    EXPECT_THROW(p.eval("  Plan.Options.ByID(1).Table.SaveToINIFile(nil, 'Saved');", "0", vars), EScriptError);
}

TEST(PlanScriptLibraries, CustomCalculationsAsScriptsSeeThem)
{
    PlanEngine p;
    TDBPlan plan;
    auto& calcs = plan.CustomPensionCalcs();
    const QString body = QStringLiteral("procedure Calculate;\nbegin\n  {HASRETIRE}\nend;");
    calcs.AddCalc(0, true, body);
    calcs.AddCalc(1, false, body);
    calcs.AddCalc(4, true, body);
    p.engine.AddObject(QStringLiteral("Mgr"), &calcs);
    EXPECT_EQ(p.eval({}, "Mgr.Count").toInt(), 2);
    EXPECT_EQ(p.eval({}, "Mgr.ByIndex[2].CalcType").toInt(), 4);
    EXPECT_THROW(p.eval({}, "Mgr.ByIndex[3]"), EScriptError);
    EXPECT_TRUE(p.eval({}, "Mgr[cpcAfterFAS] = nil").toBool());
    EXPECT_FALSE(p.eval({}, "Mgr.Active[cpcAfterFAS]").toBool());
    EXPECT_TRUE(p.eval({}, "Mgr.ByIndex[0].ScriptContains('hasretire')").toBool());
    EXPECT_EQ(p.eval("  Mgr.ByIndex[0].Active := False;", "Mgr.Count").toInt(), 1);
    const Value added = p.eval(
        "  s := TStringStream.Create('procedure Calculate; begin end;');\n  c := Mgr.AddCalc(cpcAfterFAS, True, s);\n  s.Free;",
        "IntToStr(c.CalcType) + ' ' + BoolToStr(c.Active, True)", "var s: TStringStream; c: TCustomPensionCalc;\n");
    EXPECT_EQ(added.toString(), QStringLiteral("10 True"));
}

// A manager a script makes for a plan is the script's: it runs its own calculations, is freed by
// the script, and outlives the plan safely.
TEST(PlanScriptLibraries, AScriptMakesAndFreesItsOwnCalculationManager)
{
    PlanEngine p;
    auto plan = std::make_unique<TDBPlan>();
    plan->PlanName = QStringLiteral("Teachers");
    p.engine.AddObject(QStringLiteral("Plan"), plan.get());
    const Value made = p.eval("  m := TCustomPensionCalcMgr.Create(Plan);\n"
                              "  s := TStringStream.Create('procedure Calculate; begin end;');\n"
                              "  m.AddCalc(cpcAfterFAS, True, s);\n  s.Free;\n  n := m.Count;\n  m.Free;",
                              "n", "var m: TCustomPensionCalcMgr; s: TStringStream; n: integer;\n");
    EXPECT_EQ(made.toInt(), 1);
    EXPECT_EQ(plan->CustomPensionCalcs().Count(), 0); // the plan's own manager is untouched
    // One kept past the plan's end: the engine frees it when it ends.
    p.engine.SetSourceCode(QStringLiteral("var m: TCustomPensionCalcMgr;\n"
                                          "procedure Make; begin m := TCustomPensionCalcMgr.Create(Plan); end;\n"
                                          "function Count: integer; begin Result := m.Count; end;"));
    p.engine.ExecuteSubroutine(QStringLiteral("Make"));
    plan.reset();
    EXPECT_EQ(p.engine.ExecuteSubroutine(QStringLiteral("Count")).toInt(), 0);
}

// An option's description as the stream it owns, and its own engine as TMSScripter2.
TEST(PlanScriptLibraries, AnOptionsDescriptionStreamAndEngine)
{
    PlanEngine p;
    TDBPlan plan;
    TDBPlanBaseOption& option = plan.PrimaryOption();
    option.SetDescription(QStringLiteral("Joint and survivor"));
    p.engine.AddObject(QStringLiteral("Opt"), static_cast<TDBPlanBaseOption*>(&option));
    EXPECT_EQ(p.eval({}, "Opt.Description.Size").toInt(), 18);
    EXPECT_EQ(p.eval("  s := TStringStream.Create('');\n  s.CopyFrom(Opt.Description, 0);\n  t := s.DataString;\n  s.Free;", "t",
                     "var s: TStringStream; t: string;\n")
                  .toString(),
              QStringLiteral("Joint and survivor"));
    EXPECT_TRUE(p.eval({}, "Opt.TMSScripter2 = nil").toBool());
    option.GetScripter(false);
    EXPECT_TRUE(p.eval({}, "Opt.TMSScripter2 <> nil").toBool());
}

TEST(PlanScriptLibraries, CreditingAsScriptsSeeIt)
{
    PlanEngine p;
    TDBPlan plan;
    TDBCrediting* c = plan.Crediting.Add();
    c->CreditingMethod = TDBPlanCreditingMethod::dbcmYOSAccum;
    p.engine.AddObject(QStringLiteral("Plan"), &plan);
    struct Case {
        const char* statements;
        const char* expression;
        double expected;
    } cases[] = {
        {"", "Ord(Plan.Crediting.Items[0] = Plan.Crediting.Methods[0])", 1},
        {"  Plan.Crediting.Items[0].FASYears := 5;", "Plan.Crediting.Items[0].FASYearsInverse", 0.2},
        {"  Plan.Crediting.Items[0].FASYears := 0;", "Plan.Crediting.Items[0].FASYearsInverse", 1},
        {"  Plan.Crediting.Items[0].FASLimitValue := 0.03125;", "Plan.Crediting.Items[0].FASLimitValue", 0.0312},
        {"  Plan.Crediting.Items[0].AddYOSCrediting(10, 1.5);\n  Plan.Crediting.Items[0].AddYOSCrediting(5, 1);",
         "Plan.Crediting.Items[0].Tiers.Items[0].Ending", 5},
        {"", "Plan.Crediting.Items[0].Tiers.GetHighTier(7).Crediting", 1.5},
        {"", "Plan.Crediting.Items[0].AgeGrid.Ages.Add(60).Years.AddNull(5).Crediting", 0},
        {"", "Ord(Plan.Crediting.Items[0].AgeGrid.Ages.ByAge[60].Years.ByYOS[5].IsNull)", 1},
        {"", "Ord(Plan.Crediting.Items[0].AgeGrid.Ages.ByAge[60].Years.Add(6, 1.5).IsNull)", 0},
        {"", "Ord(TDBCreditingYOSTier.Create.IsNull)", 1},
        {"", "Ord(TDBCreditingList.Create.GetCreditingMethodForDOEDate(40000) = nil)", 1},
        {"", "Ord(Plan.Crediting.GetCreditingMethodForDOEDate(1) = Plan.Crediting.Items[0])", 1},
    };
    for (const auto& k : cases) {
        try {
            EXPECT_NEAR(p.eval(QString::fromLatin1(k.statements), QString::fromLatin1(k.expression)).toDouble(), k.expected, 1e-9)
                << k.expression;
        } catch (const EScriptError& e) {
            ADD_FAILURE() << k.expression << ": " << e.message().toStdString();
        }
    }
    // The wrong kind of tier is the model's error and adds nothing.
    EXPECT_THROW(p.eval("  Plan.Crediting.Items[0].AddAgeCrediting(60, 2);", "0"), EScriptError);
    EXPECT_EQ(c->Tiers().Count(), 2);
    // A method the script made becomes the list's.
    EXPECT_EQ(p.eval("  m := TDBCrediting.Create;", "Plan.Crediting.Add(m)", "var m: TDBCrediting;\n").toInt(), 1);
    EXPECT_EQ(plan.Crediting.Count(), 2);
}

TEST(PlanScriptLibraries, EmployeeContributionTiersAsScriptsSeeThem)
{
    PlanEngine p;
    TDBPlan plan;
    p.engine.AddObject(QStringLiteral("Plan"), &plan);
    p.eval("  Plan.EEContrib.Clear;\n  Plan.EEContrib.PreTaxMethod := ptmTierredIncome;\n"
           "  Plan.EEContrib.TieredContribs.Add(15000, 4.3);\n  Plan.EEContrib.TieredContribs.Add(5000, 3);\n"
           "  Plan.EEContrib.TieredContribs.Add(-1, 5);",
           "0");
    const auto& tiers = plan.EEContrib().TieredContribs();
    ASSERT_EQ(tiers.Count(), 3);
    EXPECT_DOUBLE_EQ(tiers.Items(0)->High, 5000);
    EXPECT_DOUBLE_EQ(tiers.Items(1)->High, 15000);
    EXPECT_DOUBLE_EQ(tiers.Items(2)->High, -1);
    EXPECT_EQ(p.eval({}, "Plan.EEContrib.PreTaxMethod").toInt(), 2);
    EXPECT_TRUE(p.eval({}, "Plan.EEContrib.YOSIncomeTiers.Add(10) = Plan.EEContrib.YOSIncomeTiers.Add(10)").toBool());
    for (int m = 0; m <= 8; ++m)
        EXPECT_EQ(p.eval(QStringLiteral("  Plan.EEContrib.PreTaxMethod := %1;").arg(m), "Plan.EEContrib.RequiresDOE").toBool(),
                  m >= 3 && m <= 5)
            << m;
}

} // namespace
