// Include expansion, constant domains, cycles, and positions mapped back into includes.
#include "scripting/script_includes.h"

#include "core/errors.h"
#include "core/ini_text_escape.h"
#include "core/mem_ini.h"
#include "scripting/variant_values.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::scripting;

namespace {

TEST(ScriptIncludes, ACountBeyondTheTextIsRefused)
{
    core::MemIni ini;
    ini.SetText(QStringLiteral("[CustomCalcIncludes]\r\nCount=2147483647\r\n[CustomCalcIncludes_0]\r\nName=Rates\r\n"));
    TCustomCalctIncludces incs(QStringLiteral("CustomCalcIncludes"));
    EXPECT_THROW(incs.LoadFromINIFile(ini), core::EConvertError);
}

// Shipped plans are written with LF line ends, older ones with CRLF: the positions are the same.
TEST(ScriptIncludes, ExpansionGrowsTheScriptAndPositionsMapBackWithEveryLineEnd)
{
    for (const QString eol : {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")}) {
        SCOPED_TRACE(eol == QLatin1String("\r\n") ? "CRLF" : eol == QLatin1String("\n") ? "LF" : "CR");
        TCustomCalctIncludces incs(QStringLiteral("CustomCalcIncludes"));
        incs.Add(QStringLiteral("Rates"), QStringLiteral("  a := 1;%1b := 2;%1").arg(eol));
        QString script = QStringLiteral("begin%1  {#Rates}%1x := 1;%1end.").arg(eol);
        TScriptLineAdjs adjs;
        EXPECT_TRUE(incs.ParseScript(script, &adjs));
        EXPECT_EQ(script, QStringLiteral("begin%1  a := 1;%1b := 2;%1x := 1;%1end.").arg(eol));
        ASSERT_EQ(adjs.Count(), 1);
        EXPECT_EQ(adjs.Items(0).StartPos, (TScriptPos{3, 2}));
        EXPECT_EQ(adjs.Items(0).EndPos, (TScriptPos{7, 3}));
        struct Case {
            TScriptPos in;
            TScriptPos out;
            const char* include;
        } cases[] = {
            {{3, 3}, {3, 2}, "Rates"}, // second line of the include, its own column
            {{5, 2}, {3, 1}, "Rates"}, // first line: column counted from the directive
            {{1, 4}, {1, 3}, ""},      // the line after the include is the line after the directive
            {{2, 1}, {2, 1}, ""},      // before the include nothing changes
            {{2, 5}, {2, 4}, ""},      // "end." moves up by the include's extra line
        };
        for (const auto& c : cases) {
            TScriptPosAdj r = adjs.GetPosAdj(c.in);
            EXPECT_EQ(r.Pos, c.out) << c.in.X << "," << c.in.Y;
            EXPECT_EQ(r.IncludeName, QLatin1String(c.include));
        }
    }
}

TEST(ScriptIncludes, AfterAThreeLineIncludeOnItsLastLine)
{
    TCustomCalctIncludces incs(QStringLiteral("X"));
    incs.Add(QStringLiteral("Three"), QStringLiteral("l1;\r\nl2;\r\nl3;"));
    QString script = QStringLiteral("a;\r\n{#Three} y := 0;\r\nz;");
    TScriptLineAdjs adjs;
    incs.ParseScript(script, &adjs);
    // "l3; y := 0;" is line 4; its "y" (column 5) maps to line 2 with the stated column rule:
    // include length + start column + column - end column.
    TScriptPosAdj r = adjs.GetPosAdj(TScriptPos{5, 4});
    EXPECT_EQ(r.IncludeName, QString());
    EXPECT_EQ(r.Pos, (TScriptPos{11, 2}));
    EXPECT_EQ(adjs.GetPosAdj(TScriptPos{1, 5}).Pos, (TScriptPos{1, 3}));
}

TEST(ScriptIncludes, UnknownIncludesAndOpenDirectivesStay)
{
    TCustomCalctIncludces incs(QStringLiteral("X"));
    QString script = QStringLiteral("{#Nope}\r\nx;\r\n{# open");
    TScriptLineAdjs adjs;
    EXPECT_TRUE(incs.ParseScript(script, &adjs));
    EXPECT_EQ(script, QStringLiteral("{#Nope}\r\nx;\r\n{# open"));
    ASSERT_EQ(adjs.Count(), 1);
    TScriptPosAdj r = adjs.GetPosAdj(TScriptPos{1, 1});
    EXPECT_EQ(r.IncludeName, QStringLiteral("Nope"));
    EXPECT_EQ(r.Pos, (TScriptPos{1, 1}));
    EXPECT_EQ(adjs.GetPosAdj(TScriptPos{1, 2}).Pos, (TScriptPos{1, 2}));
    QString plain = QStringLiteral("no directives");
    EXPECT_FALSE(incs.ParseScript(plain, nullptr));
}

TEST(ScriptIncludes, ConstantDomainsLoadOnceAndInsertAConstLine)
{
    TCustomCalctIncludces incs(QStringLiteral("X"));
    incs.StateID = 36;
    int calls = 0;
    incs.OnLoadScriptConst = [&](TCustomCalctIncludces& s, TScriptConstDomain d, int id) {
        ++calls;
        EXPECT_EQ(d, TScriptConstDomain::scdState);
        EXPECT_EQ(id, 36);
        s.Add(QStringLiteral("StateConst"), QStringLiteral("RATE = 5;"));
    };
    QString a = QStringLiteral("{#StateConst}");
    incs.ParseScript(a, nullptr);
    EXPECT_EQ(a, QStringLiteral("const\r\nRATE = 5;"));
    QString b = QStringLiteral("{#StateConst,0}");
    incs.ParseScript(b, nullptr);
    EXPECT_EQ(b, QStringLiteral("RATE = 5;"));
    EXPECT_EQ(calls, 1);
}

TEST(ScriptIncludes, NestedIncludesExpandAndCyclesAreReported)
{
    TCustomCalctIncludces incs(QStringLiteral("X"));
    incs.Add(QStringLiteral("Outer"), QStringLiteral("o1; {#Inner} o2;"));
    incs.Add(QStringLiteral("Inner"), QStringLiteral("i;"));
    QString s = QStringLiteral("{#Outer}");
    incs.ParseScript(s, nullptr);
    EXPECT_EQ(s, QStringLiteral("o1; i; o2;"));
    incs.Add(QStringLiteral("Inner"), QStringLiteral("back to {#OUTER}"));
    QString t = QStringLiteral("{#Outer}");
    EXPECT_THROW(incs.ParseScript(t, nullptr), EScriptIncludeCycle);
    incs.Add(QStringLiteral("Self"), QStringLiteral("{#Self}"));
    QString u = QStringLiteral("x {#Self}");
    EXPECT_THROW(incs.ParseScript(u, nullptr), EScriptIncludeCycle);
}

TEST(ScriptIncludes, LoadedFromTheIniSectionsLaterNamesWin)
{
    core::MemIni ini;
    ini.WriteInteger(QStringLiteral("CustomCalcIncludes"), QStringLiteral("Count"), 3);
    ini.WriteString(QStringLiteral("CustomCalcIncludes_0"), QStringLiteral("Name"), QStringLiteral("A"));
    ini.WriteString(QStringLiteral("CustomCalcIncludes_0"), QStringLiteral("Script"), core::URLEncodeText(QStringLiteral("one")));
    ini.WriteString(QStringLiteral("CustomCalcIncludes_1"), QStringLiteral("Name"), QString());
    ini.WriteString(QStringLiteral("CustomCalcIncludes_2"), QStringLiteral("Name"), QStringLiteral("a"));
    ini.WriteString(QStringLiteral("CustomCalcIncludes_2"), QStringLiteral("Script"), core::URLEncodeText(QStringLiteral("two\r\nlines")));
    TCustomCalctIncludces incs(QStringLiteral("CustomCalcIncludes"));
    incs.LoadFromINIFile(ini);
    EXPECT_TRUE(incs.HasIncludes());
    ASSERT_EQ(incs.Count(), 1);
    EXPECT_EQ(incs.ByName(QStringLiteral("A"))->Script, QStringLiteral("two\r\nlines"));
}

TEST(VariantValues, NamesIgnoreCaseAndUnknownReadsNull)
{
    TVariantValues v;
    EXPECT_TRUE(v.GetVariable(QStringLiteral("x")).isNull());
    v.SetVariable(QStringLiteral("Rate"), core::Variant(1.5));
    v.SetVariable(QStringLiteral("RATE"), core::Variant(2.5));
    EXPECT_EQ(v.Count(), 1);
    EXPECT_EQ(v.GetVariable(QStringLiteral("rate")).toDouble(), 2.5);
    TVariantValues w;
    w.SetVariable(QStringLiteral("Own"), core::Variant(1));
    w.Assign(v);
    EXPECT_EQ(w.Count(), 2);
}

} // namespace
