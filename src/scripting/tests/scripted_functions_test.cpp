// The ScriptedFunctions library as scripts call it.
#include "scripting/scripted_functions.h"

#include "core/command_line.h"
#include "core/diagnostic_log.h"
#include "scripting/tms_scripted_units.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::script;
using namespace qarn::scripting;

namespace {

Value eval(const QString& expr, const QString& decls = {}, const QString& before = {})
{
    TatPascalScripter s;
    s.OptionExplicit = true;
    AddScriptLibraries(s, skPensionPlan);
    s.SetSourceCode(QStringLiteral("function F: variant;\n%1\nbegin\n%2\n  Result := %3;\nend;").arg(decls, before, expr));
    return s.ExecuteSubroutine(QStringLiteral("F"));
}

TEST(ScriptedFunctions, ComputeAsTheProgramDoes)
{
    struct Case {
        const char* expr;
        const char* text;
    } cases[] = {
        {"CalculateYears(EncodeDate(2000, 1, 1), EncodeDate(2009, 12, 31))", "10"},
        {"CalculateYOSYears(EncodeDate(2000, 1, 1), EncodeDate(2009, 12, 31))", "10"},
        {"Power(2, 3)", "8"},
        {"Power(0.5, 2)", "0.25"},
        {"Ceil(-1.5)", "-1"},
        {"Ceil(2)", "2"},
        {"Ceil(2.1)", "3"},
        {"GetNumberName(21)", "twenty one"},
        {"GetNumberName(100)", "one hundred"},
        {"GetNumberName(101)", "101"},
        {"GetNumberName(1234)", "1,234"},
        {"GetNumberName(0)", "0"},
        {"TrimmedValue(1.5)", "1.5"},
        {"TrimmedValue(2)", "2"},
        {"TrimmedPercent(0.5)", "0.5%"},
        {"GetAvgSSIL(0, 2020)", "0"},
        {"GetSSILInlfation", "3.418271"},
        {"AnnualCompensationLastYear", "2026"},
        {"AnnualCompensationAvgCOLANumYears", "18"},
        {"MinInteger(3, 2)", "2"},
        {"MaxFloat(1.5, 2.5)", "2.5"},
        {"StrToFloatDef('abc', 7)", "7"},
        {"StrToFloatDef('1.25', 7)", "1.25"},
        {"MonthOf(EncodeDate(2021, 7, 4))", "7"},
        {"FormatDateTime('yyyy-mm-dd', IncYear(EncodeDate(2024, 2, 29), 1))", "2025-02-28"},
        {"FormatDateTime('yyyy-mm-dd', LastDayOfMonth(EncodeDate(2024, 2, 3)))", "2024-02-29"},
        {"MoneyRound(2.125)", "2.12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eval(QString::fromLatin1(c.expr)).toString().toStdString(), c.text) << c.expr;
    EXPECT_LT(eval("CalculateAge(EncodeDate(2000, 1, 1), EncodeDate(2009, 12, 31))").toDouble(), 10.0);
    EXPECT_GT(eval("CalculateAge(EncodeDate(2000, 1, 1), EncodeDate(2009, 12, 31))").toDouble(), 9.99);
    EXPECT_DOUBLE_EQ(eval("Power(2, 0.5)").toDouble(), std::sqrt(2.0));
    EXPECT_EQ(eval("GetSSILForYear(2020)").type(), ValueType::Currency);
    EXPECT_EQ(eval("CalculateDate(EncodeDate(2000, 1, 1), 1)").type(), ValueType::Date);
}

TEST(ScriptedFunctions, GetRetireAgeFromDatesFillsTheScriptsVariables)
{
    Value v = eval("a * 100 + m", "var a, m: integer;", "  GetRetireAgeFromDates(EncodeDate(1960, 3, 15), EncodeDate(2025, 9, 1), a, m);");
    EXPECT_GT(v.toInt(), 6500);
}

TEST(ScriptedFunctions, MessagesReachTheLogWindowAndTheDiagnosticLog)
{
    QStringList window, diag;
    SetPensionLogCallback([&](const QString& m) { window << m; });
    core::DiagnosticLogger::instance().setHook([&](const core::DiagnosticCategory& c, const QString& m) { diag << c.name + ":" + m; });
    core::SetCmdLineParams({});
    core::InitCodeSiteFromCmdLine();
    eval("0", {}, "  DebugMessage('Hi|G');  DebugMsgObj('Obj', nil);");
    EXPECT_EQ(window, (QStringList{"Hi|G", "Obj: Class Name: <object not assigned>"}));
    EXPECT_TRUE(diag.isEmpty()) << "diagnostic logging is off";

    // A failing window callback is dropped; diagnostic logging on reaches the log.
    SetPensionLogCallback([](const QString&) { throw std::runtime_error("window gone"); });
    core::SetCmdLineParams({QStringLiteral("/CS")});
    core::InitCodeSiteFromCmdLine();
    eval("0", {}, "  DebugMessage('one'); InsDebugMessage('two');");
    EXPECT_FALSE(HasPensionLogCallback());
    EXPECT_EQ(diag, (QStringList{"Pension Script:Pension Script Msg: one", "InsIncome Script:InsIncome Script: two"}));
    core::SetCmdLineParams({});
    core::InitCodeSiteFromCmdLine();
    core::DiagnosticLogger::instance().setHook(nullptr);
}

} // namespace
