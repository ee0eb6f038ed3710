// The plan vocabulary's script libraries (PensionTypes, CustomCalcVariables,
// CustomCalcTableClass): every listed name works in a one-line script against a real object,
// and the behaviours scripts rely on hold.
#include "plans/vocabulary/vocabulary_records.h"
#include "platform/script/script_binding.h"
#include "scripting/custom_calc_lookup_table.h"
#include "scripting/tests/plan_vocabulary_surface.h"
#include "scripting/tests/support/script_surface_check.h"
#include "scripting/tms_scripted_units.h"
#include "scripting/variant_values.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::script;
using namespace qarn::scripting;
using qarn::testsupport::KeepNew;
using qarn::testsupport::SurfaceKeep;

namespace {

std::shared_ptr<TCustomCalcLookupTable> squareTable()
{
    auto t = std::make_shared<TCustomCalcLookupTable>();
    t->XAxis.Values.Add(10);
    t->XAxis.Values.Add(20);
    t->YAxis.Values.Add(1);
    t->YAxis.Values.Add(2);
    t->InitTable();
    t->SetValueByIndex(0, 0, 100);
    t->SetValueByIndex(1, 0, 200);
    t->SetValueByIndex(0, 1, 300);
    t->SetValueByIndex(1, 1, 400);
    return t;
}

struct VocabularyEngine {
    TatPascalScripter engine;
    VocabularyEngine()
    {
        engine.OptionExplicit = true;
        AddScriptLibraries(engine, skPensionPlan);
    }
    Value eval(const QString& statements, const QString& expression, const QString& vars = {})
    {
        engine.SetSourceCode(
            QStringLiteral("function Run: variant;\n%1begin\n%2\n  Result := %3;\nend;").arg(vars, statements, expression));
        return engine.ExecuteSubroutine(QStringLiteral("Run"));
    }
};

TEST(PlanVocabularyLibraries, EveryListedNameWorksInAScript)
{
    VocabularyEngine v;
    testsupport::SurfaceCheck check(v.engine);
    check.fixtures["TROREquivalent"] = [](TatPascalScripter& e, SurfaceKeep& k) { return KeepNew<plans::TROREquivalent>(e, k, 5.0); };
    check.fixtures["TROREquivalents"] = [](TatPascalScripter& e, SurfaceKeep& k) { return KeepNew<plans::TROREquivalents>(e, k); };
    check.fixtures["TMonthlyActValue"] = [](TatPascalScripter& e, SurfaceKeep& k) {
        return KeepNew<plans::TMonthlyActValue>(e, k, 1000.0, 50.0);
    };
    check.fixtures["TAccumDateWrapper"] = [](TatPascalScripter& e, SurfaceKeep&) {
        using W = bind::TatRecordWrapper<plans::TAccumDate>;
        return e.ObjectValueOf(new W(), e.ClassOfType(std::type_index(typeid(W))), true);
    };
    check.fixtures["TVariantValue"] = [](TatPascalScripter& e, SurfaceKeep& k) {
        return KeepNew<TVariantValue>(e, k, QStringLiteral("A"), core::Variant(1));
    };
    check.fixtures["TVariantValues"] = [](TatPascalScripter& e, SurfaceKeep& k) {
        Value v = KeepNew<TVariantValues>(e, k);
        static_cast<TVariantValues*>(k.back().get())->Add(QStringLiteral("A"), core::Variant(2));
        return v;
    };
    check.fixtures["TLookupTableAxis"] = [](TatPascalScripter& e, SurfaceKeep& k) {
        Value v = KeepNew<TLookupTableAxis>(e, k);
        static_cast<TLookupTableAxis*>(k.back().get())->Values.Add(10);
        return v;
    };
    check.fixtures["TCustomCalcLookupTable"] = [](TatPascalScripter& e, SurfaceKeep& k) {
        auto t = squareTable();
        k.push_back(t);
        return e.ObjectValue(t.get());
    };
    check.fixtures["TCustomCalcLookupTables"] = [](TatPascalScripter& e, SurfaceKeep& k) {
        Value v = KeepNew<TCustomCalcLookupTables>(e, k);
        static_cast<TCustomCalcLookupTables*>(k.back().get())->Add(QStringLiteral("A"));
        return v;
    };
    const QStringList failures = check.Run(testsupport::ParseSurface(kPlanVocabularySurface));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

TEST(PlanVocabularyLibraries, ValuesAndRoutinesAsScriptsSeeThem)
{
    VocabularyEngine v;
    EXPECT_EQ(v.eval({}, "cpcAfterRequestFunds").toInt(), 5);
    EXPECT_EQ(v.eval({}, "rartFinalDist").toInt(), 6);
    EXPECT_EQ(v.eval({}, "ratmLeaveDollar").toInt(), 4);
    EXPECT_EQ(v.eval({}, "rasaPreTax").toInt(), -9999999);
    EXPECT_EQ(v.eval({}, "RETIRE_PAYOUT_DOLLAR_METHODS and (1 shl rpmDollarCOLA)").toInt(), 512);
    EXPECT_TRUE(v.eval({}, "Copy(STR_SIDE_FUND_DESCRIP, 1, 18)").toString() == QStringLiteral("LIN will calculate"));
    EXPECT_THROW(v.eval({}, "rartGuaranteedAdj"), EScriptError);
    // Both dates come back through the variables passed.
    const Value span = v.eval("  lo := 0; hi := 0;\n  GetRestrictDistDateRange(2030, lo, hi);", "hi - lo > 365", "var lo, hi: Double;\n");
    EXPECT_TRUE(span.toBool());
    EXPECT_EQ(v.eval("  r := TROREquivalent.Create(6);", "r.ROR", "var r: TROREquivalent;\n").toDouble(), 6.0);
}

TEST(PlanVocabularyLibraries, NamedVariablesIgnoreLetterCase)
{
    VocabularyEngine v;
    TVariantValues vars;
    v.engine.AddObject(QStringLiteral("Vars"), &vars);
    EXPECT_TRUE(v.eval({}, "VarIsNull(Vars.Variable['never'])").toBool());
    v.eval("  Vars.Variable['rate'] := 4.5;\n  Vars.Add('Count', 1);\n  Vars.Add('COUNT', 2);", "0");
    EXPECT_EQ(vars.Count(), 2);
    EXPECT_EQ(v.eval({}, "Vars.Variable['RATE']").toDouble(), 4.5);
    EXPECT_EQ(v.eval({}, "Vars.ByName['count'].Value").toInt(), 2);
    EXPECT_TRUE(v.eval({}, "Vars.ByName['none'] = nil").toBool());
    EXPECT_FALSE(v.eval({}, "Vars.Exists['none']").toBool());
}

TEST(PlanVocabularyLibraries, LookupTablesAsScriptsSeeThem)
{
    VocabularyEngine v;
    auto square = squareTable();
    TCustomCalcLookupTable column;
    for (int x : {0, 1, 2})
        column.XAxis.Values.Add(x);
    for (int y : {0, 1, 2})
        column.YAxis.Values.Add(y);
    column.InitTable();
    for (int y = 0; y < 3; ++y)
        column.SetValueByIndex(0, y, 10.0 * y);
    TCustomCalcLookupTables tables;
    tables.Add(QStringLiteral("Factors"))->ShortName = QStringLiteral("F");
    tables.Items(0)->SetHasShortName(true);
    tables.Add(QStringLiteral("Flagged"))->SetHasShortName(true);
    v.engine.AddObject(QStringLiteral("T"), square.get());
    v.engine.AddObject(QStringLiteral("C"), &column);
    v.engine.AddObject(QStringLiteral("L"), &tables);
    struct Case {
        const char* statements;
        const char* expression;
        double expected;
    } cases[] = {
        {"", "T.TableByValue[15, 1]", 150},
        {"", "T.TableByValue[15, 1.5]", 250},
        {"  T.Interpolate := False;", "T.TableByValue[15, 1.5]", 150},
        {"  T.Interpolate := True;", "T.TableByValue[25, 1]", -1},
        {"  T.Extrapolate := True;", "T.TableByValue[25, 1]", 250},
        {"", "Length(T.Row[1])", 2},
        {"", "T.Row[1][1]", 400},
        {"", "Length(T.Row[5])", 0},
        {"", "Length(T.RowByValue[7])", 0},
        {"", "C.RowIndexByValueRange[vscEqualGreater, 0, 15]", 1},
        {"", "C.RowIndexByValueRange[vscEqualLess, 0, 15]", 2},
        {"", "C.RowIndexByValueRange[vscEqual, 0, 10.00005]", 1},
        {"", "C.RowIndexByValueRange[vscGreater, 0, 0]", -1},
        {"", "C.RowIndexByValueRange[vscEqual, 3, 10]", -2},
        {"", "C.RowIndexByValueRange[7, 0, 10]", -3},
        {"", "C.RowValueByValueRange[7, 0, 0, 10]", -9999},
        {"  C.ValueByIndex[1, 0] := 8;", "Ord(C.ValidByIndex[1, 0])", 1},
        {"  C.ValidByIndex[1, 0] := False;", "C.ValueByIndex[1, 0]", 0},
        {"", "L.IndexByName('FACTORS')", 0},
        {"", "L.IndexByName('none')", -1},
        {"", "L.IndexByShortName('f')", 0},
        {"", "Ord(L.ByShortName('') = nil)", 1},
        {"", "L.Add('New').XAxis.Count", 0},
    };
    for (const auto& c : cases) {
        try {
            EXPECT_DOUBLE_EQ(v.eval(QString::fromLatin1(c.statements), QString::fromLatin1(c.expression)).toDouble(), c.expected)
                << c.expression;
        } catch (const EScriptError& e) {
            ADD_FAILURE() << c.expression << ": " << e.message().toStdString();
        }
    }
    EXPECT_EQ(tables.Count(), 3);
}

} // namespace
