// Hook runs of custom plan calculations: passed and returned values, the required-globals
// check, the shared gv_ store, and error messages mapped into includes.
#include "scripting/custom_pension_calc.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::script;
using namespace qarn::scripting;

namespace {

struct Plan : TCustomCalcPlanInfo {
    QString PlanName() const override { return QStringLiteral("City Plan"); }
    int PlanID() const override { return 12; }
};

struct Fixture {
    Plan plan;
    TCustomPensionCalcMgr mgr{&plan};
    QStringList errors;
    bool clearShow = false;
    Fixture()
    {
        mgr.OnScriptError = [this](TCustomPensionCalcMgr&, const QString& msg, bool& show) {
            errors << msg;
            if (clearShow)
                show = false;
        };
    }
};

TScriptedVariables requestFundsVars()
{
    return {{"Date", core::Variant(core::DateTime(45000.0))}, {"Requested", core::Variant(100.0)}, {"Granted", core::Variant(0.0), true},
            {"Balance", core::Variant(500.0), true},          {"Status", core::Variant(0)},        {"YearsRetired", core::Variant(2.0)},
            {"aCurrAge", core::Variant(67.0), false, true}};
}

TEST(CustomPensionCalc, PassesValuesInAndReadsOutputsBack)
{
    Fixture fx;
    fx.mgr.AddCalc(
        static_cast<int>(TCustomPensionCalcTypes::cpcAfterRequestFunds), true,
        QStringLiteral("var Date: TDateTime; Requested, Granted, Balance: double; Status: integer; YearsRetired, aCurrAge: double;\n"
                       "procedure Calculate;\nbegin\n  Granted := Requested / 2;\n  Balance := Balance - Granted;\nend;"));
    TScriptedVariables vars = requestFundsVars();
    fx.mgr.RunCustomCalc(TCustomPensionCalcTypes::cpcAfterRequestFunds, vars);
    EXPECT_EQ(vars[2].Value.toDouble(), 50.0);
    EXPECT_EQ(vars[3].Value.toDouble(), 450.0);
    EXPECT_TRUE(fx.errors.isEmpty());
    EXPECT_FALSE(fx.mgr.Calculating());
}

TEST(CustomPensionCalc, MissingRequiredGlobalsAreReportedOncePerType)
{
    Fixture fx;
    // One global more than passed and YearsRetired left out.
    fx.mgr.AddCalc(static_cast<int>(TCustomPensionCalcTypes::cpcAfterRequestFunds), true,
                   QStringLiteral("var Date: TDateTime; Requested, Granted, Balance: double; Status: integer; aCurrAge, X1, X2: double;\n"
                                  "procedure Calculate;\nbegin\nend;"));
    TScriptedVariables vars = requestFundsVars();
    try {
        fx.mgr.RunCustomCalc(TCustomPensionCalcTypes::cpcAfterRequestFunds, vars);
        FAIL();
    } catch (const core::EQARNError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Error in City Plan [12] script: cpcAfterRequestFunds [After Request Funds]:  "
                                              "Script missing 1 required global variables. "));
    }
    EXPECT_EQ(fx.errors.size(), 1);
    fx.mgr.RunCustomCalc(TCustomPensionCalcTypes::cpcAfterRequestFunds, vars);
    EXPECT_EQ(fx.errors.size(), 1);
}

TEST(CustomPensionCalc, EarliestSeparationPassesWithTheEightPassedNames)
{
    const QString names = QStringLiteral(
        "aPenaltyLeaveDate, aPenaltyStartDate, aPenaltySameLeaveAndBenefitDate, aPenaltyCurrentBenefitDate, "
        "aNormalLeaveDate, aNormalStartDate, aNormalSameLeaveAndBenefitDate, aNormalCurrentBenefitDate");
    auto vars = [&] {
        TScriptedVariables v;
        for (const QString& n : names.split(QStringLiteral(", ")))
            v.push_back({n, core::Variant(core::Variant::Null), true});
        return v;
    };
    const QString body = QStringLiteral(
        ": variant;\nprocedure Calculate;\nbegin\n  aNormalCurrentBenefitDate := EncodeDate(2030, 1, 1);\nend;");
    {
        Fixture fx;
        fx.mgr.AddCalc(static_cast<int>(TCustomPensionCalcTypes::cpcCalcEarliestSeparation), true, QStringLiteral("var ") + names + body);
        TScriptedVariables v = vars();
        fx.mgr.RunCustomCalc(TCustomPensionCalcTypes::cpcCalcEarliestSeparation, v);
        EXPECT_TRUE(fx.errors.isEmpty());
        EXPECT_EQ(v[7].Value.toDateTime().serial(), 47484.0);
    }
    {
        Fixture fx;
        fx.mgr.AddCalc(static_cast<int>(TCustomPensionCalcTypes::cpcCalcEarliestSeparation), true,
                       QStringLiteral("var Extra, ") + names + body);
        TScriptedVariables v = vars();
        EXPECT_THROW(fx.mgr.RunCustomCalc(TCustomPensionCalcTypes::cpcCalcEarliestSeparation, v), core::EQARNError);
        ASSERT_EQ(fx.errors.size(), 1);
        EXPECT_TRUE(fx.errors[0].contains(QStringLiteral("Script missing 2 required global variables.")));
    }
}

TEST(CustomPensionCalc, GvGlobalsAreSharedAcrossHooksAndKeptOnError)
{
    Fixture fx;
    fx.mgr.AddCalc(
        static_cast<int>(TCustomPensionCalcTypes::cpcAfterFAS), true,
        QStringLiteral(
            "var gv_Count: variant;\nprocedure Calculate;\nbegin\n  if VarIsNull(gv_Count) then gv_Count := 0;\n  gv_Count := gv_Count + 1;\nend;"));
    fx.mgr.AddCalc(
        static_cast<int>(TCustomPensionCalcTypes::cpcAfterCrediting), true,
        QStringLiteral(
            "var GV_count: variant; z: integer;\nprocedure Calculate;\nbegin\n  gv_Count := gv_Count * 10;\n  z := 0;\n  z := 1 div z;\nend;"));
    fx.mgr.RunCustomCalc(TCustomPensionCalcTypes::cpcAfterFAS);
    fx.mgr.RunCustomCalc(TCustomPensionCalcTypes::cpcAfterFAS);
    EXPECT_EQ(fx.mgr.GlobalVars().ByName(QStringLiteral("gv_count"))->Value.toInt(), 2);
    fx.clearShow = true;
    EXPECT_THROW(fx.mgr.RunCustomCalc(TCustomPensionCalcTypes::cpcAfterCrediting), EScriptAbort);
    EXPECT_EQ(fx.mgr.GlobalVars().ByName(QStringLiteral("gv_count"))->Value.toInt(), 2);
    EXPECT_TRUE(fx.mgr.ErrorFlag());
    EXPECT_FALSE(fx.mgr.Calculating());
    EXPECT_FALSE(fx.mgr.RunningScript(TCustomPensionCalcTypes::cpcAfterCrediting));
}

// A hook that gives its gv_ globals a type starts from Null like any other, keeps what it set for
// the next run, and a value its type cannot take is reported with the plan and the hook.
TEST(CustomPensionCalc, TypedGvGlobalsStartAsNullAndAStoreMismatchIsReportedWithItsHook)
{
    Fixture fx;
    fx.mgr.AddCalc(static_cast<int>(TCustomPensionCalcTypes::cpcAfterFAS), true,
                   QStringLiteral("var gv_Total: currency; gv_Rate: double; gv_Done: boolean; gv_When: TDateTime;\n"
                                  "procedure Calculate;\nbegin\n"
                                  "  if VarIsNull(gv_Total) then gv_Total := 0;\n  gv_Total := gv_Total + 1.5;\n"
                                  "  if VarIsNull(gv_Rate) then gv_Rate := 0.25;\n  gv_Done := VarIsNull(gv_When);\n"
                                  "  gv_When := EncodeDate(2030, 1, 1);\nend;"));
    fx.mgr.RunCustomCalc(TCustomPensionCalcTypes::cpcAfterFAS);
    fx.mgr.RunCustomCalc(TCustomPensionCalcTypes::cpcAfterFAS);
    EXPECT_TRUE(fx.errors.isEmpty()) << fx.errors.join(QLatin1Char('\n')).toStdString();
    auto value = [&](const char* name) { return fx.mgr.GlobalVars().ByName(QString::fromLatin1(name))->Value; };
    EXPECT_EQ(value("gv_Total").toMoney(), core::Money::fromDouble(3.0));
    EXPECT_EQ(value("gv_Rate").toDouble(), 0.25);
    EXPECT_FALSE(value("gv_Done").toBool());
    EXPECT_EQ(value("gv_When").toDateTime(), core::EncodeDate(2030, 1, 1));

    fx.mgr.GlobalVars().SetValue(QStringLiteral("gv_Rate"), core::Variant(QStringLiteral("not a number")));
    EXPECT_THROW(fx.mgr.RunCustomCalc(TCustomPensionCalcTypes::cpcAfterFAS), EScriptError);
    ASSERT_EQ(fx.errors.size(), 1);
    EXPECT_TRUE(
        fx.errors[0].startsWith(QStringLiteral("A Runtime Exception in pension script \"City Plan\" [\"12\"] in \"After FAS\" script.")))
        << fx.errors[0].toStdString();
    EXPECT_TRUE(fx.errors[0].contains(QStringLiteral("global variable 'gv_Rate'"))) << fx.errors[0].toStdString();
}

TEST(CustomPensionCalc, RuntimeErrorInAnIncludeNamesTheIncludeAndItsPosition)
{
    Fixture fx;
    TCustomCalctIncludces incs(QStringLiteral("CustomCalcIncludes"));
    incs.Add(QStringLiteral("Helpers"),
             QStringLiteral("procedure Boom;\r\nvar z: integer;\r\nbegin\r\n  z := 0;\r\n  z := 5 div z;\r\nend;"));
    QString script = QStringLiteral("{#Helpers}\r\nprocedure Calculate;\r\nbegin\r\n  Boom;\r\nend;");
    TScriptLineAdjs adjs;
    incs.ParseScript(script, &adjs);
    TCustomPensionCalc* calc = fx.mgr.AddCalc(static_cast<int>(TCustomPensionCalcTypes::cpcAfterFAS), true, script);
    calc->ScriptLineAdjs().Assign(adjs);
    try {
        fx.mgr.RunCustomCalc(TCustomPensionCalcTypes::cpcAfterFAS);
        FAIL();
    } catch (const EScriptError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A Runtime Exception in pension script [B]City Plan[/B] [[B]12[/B]] in [B]Helpers[/B]\" "
                                              "include file (used in [B]After FAS[/B]).  Exception: Division by zero. Calculation "
                                              "cancelled.\r[B]Line 5, column 3.[/B]"));
    }
    ASSERT_EQ(fx.errors.size(), 1);
    EXPECT_EQ(fx.errors[0], QStringLiteral("A Runtime Exception in pension script \"City Plan\" [\"12\"] in \"Helpers\"\" "
                                           "include file (used in \"After FAS\").  Exception: Division by zero. Calculation "
                                           "cancelled.\r\"Line 5, column 3.\""));
}

TEST(CustomPensionCalc, CompileErrorInTheOwnScriptAndMissingRoutine)
{
    Fixture fx;
    fx.mgr.AddCalc(static_cast<int>(TCustomPensionCalcTypes::cpcAfterFAS), true,
                   QStringLiteral("procedure Calculate;\nbegin\n  Undeclared := 1;\nend;"));
    EXPECT_THROW(fx.mgr.RunCustomCalc(TCustomPensionCalcTypes::cpcAfterFAS), EScriptError);
    ASSERT_EQ(fx.errors.size(), 1);
    EXPECT_TRUE(fx.errors[0].startsWith(
        QStringLiteral("A Compile Time Exception in pension script \"City Plan\" [\"12\"] in \"After FAS\" script. ")));
    EXPECT_TRUE(
        fx.errors[0].endsWith(QStringLiteral("Undeclared identifier: 'Undeclared'. Calculation cancelled.\r\"Line 3, column 3.\"")));
    // Not compiled: the next run reports again.
    EXPECT_THROW(fx.mgr.RunCustomCalc(TCustomPensionCalcTypes::cpcAfterFAS), EScriptError);
    EXPECT_EQ(fx.errors.size(), 2);

    Fixture fy;
    fy.mgr.AddCalc(static_cast<int>(TCustomPensionCalcTypes::cpcInitPensionPlan), true, QStringLiteral("procedure Calculate; begin end;"));
    EXPECT_THROW(fy.mgr.RunCustomCalc(TCustomPensionCalcTypes::cpcInitPensionPlan), EScriptError);
    ASSERT_EQ(fy.errors.size(), 1);
    EXPECT_TRUE(fy.errors[0].contains(QStringLiteral("Subroutine 'InitializePlan' does not exist in script.")));
}

TEST(CustomPensionCalc, FirstCalculationOfATypeDecidesAndCountsIgnoreInactive)
{
    Fixture fx;
    EXPECT_EQ(fx.mgr.AddCalc(25, true, QString()), nullptr);
    fx.mgr.AddCalc(static_cast<int>(TCustomPensionCalcTypes::cpcAfterFAS), false,
                   QStringLiteral("procedure Calculate; begin raise Exception.Create('first'); end;"));
    fx.mgr.AddCalc(static_cast<int>(TCustomPensionCalcTypes::cpcAfterFAS), true,
                   QStringLiteral("procedure Calculate; begin raise Exception.Create('second'); end;"));
    EXPECT_NO_THROW(fx.mgr.RunCustomCalc(TCustomPensionCalcTypes::cpcAfterFAS));
    EXPECT_EQ(fx.mgr.Count(), 1);
    EXPECT_NE(fx.mgr.Items(TCustomPensionCalcTypes::cpcAfterFAS), nullptr);
    EXPECT_FALSE(fx.mgr.Active(TCustomPensionCalcTypes::cpcAfterFAS));
    EXPECT_FALSE(fx.mgr.HasRetirementScripting());
    fx.mgr.AddCalc(static_cast<int>(TCustomPensionCalcTypes::cpcDBCashActAdjContrib), true,
                   QStringLiteral("procedure Calculate; begin end;"));
    EXPECT_TRUE(fx.mgr.HasRetirementScripting());
    std::uint32_t types = 0;
    EXPECT_TRUE(fx.mgr.CalcTypesContaining(QStringLiteral("SECOND"), types));
    EXPECT_EQ(types, 1u << static_cast<int>(TCustomPensionCalcTypes::cpcAfterFAS));
    EXPECT_THROW(fx.mgr.ByIndex(9), core::EQARNError);
    fx.mgr.EnableAll();
    EXPECT_EQ(fx.mgr.Count(), 3);
}

} // namespace
