// Lookup tables: interpolation, extrapolation, row searches, and the INI form.
#include "scripting/custom_calc_lookup_table.h"

#include "core/errors.h"
#include "core/mem_ini.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::scripting;

namespace {

TCustomCalcLookupTable makeTable(std::initializer_list<int> xs, std::initializer_list<int> ys)
{
    TCustomCalcLookupTable t;
    for (int x : xs)
        t.XAxis.Values.Add(x);
    for (int y : ys)
        t.YAxis.Values.Add(y);
    t.InitTable();
    return t;
}

TEST(LookupTable, InterpolatesBetweenBreakpoints)
{
    TCustomCalcLookupTable t = makeTable({1, 2, 3}, {10, 20});
    t.SetValueByIndex(0, 0, 0);
    t.SetValueByIndex(1, 0, 2);
    t.SetValueByIndex(0, 1, 4);
    t.SetValueByIndex(1, 1, 6);
    t.SetValueByIndex(2, 1, 9);
    EXPECT_DOUBLE_EQ(t.GetTableByValue(1.5, 15), 3);
    EXPECT_DOUBLE_EQ(t.GetTableByValue(3, 20), 9);
    EXPECT_DOUBLE_EQ(t.GetTableByValue(2, 10), 2); // a middle breakpoint gives its cell
    EXPECT_DOUBLE_EQ(t.GetTableByValue(3.5, 20), -1);
    t.Interpolate = false;
    EXPECT_DOUBLE_EQ(t.GetTableByValue(1.5, 15), 2);
    EXPECT_DOUBLE_EQ(t.GetTableByValue(1.9, 10), t.GetTableByValue(1, 10));
    t.SetValidByIndex(2, 1, false);
    EXPECT_EQ(t.GetValueByIndex(2, 1), 0.0);
}

TEST(LookupTable, ExtrapolatesFromTheNearestValidPair)
{
    TCustomCalcLookupTable t = makeTable({1, 2}, {10, 20});
    t.Extrapolate = true;
    t.SetValueByIndex(0, 0, 10);
    t.SetValueByIndex(1, 0, 20);
    EXPECT_DOUBLE_EQ(t.GetTableByValue(0, 10), 0);
    EXPECT_DOUBLE_EQ(t.GetTableByValue(4, 10), 40);
    EXPECT_DOUBLE_EQ(t.GetTableByValue(4, 20), -1); // no valid pair in that row
    EXPECT_DOUBLE_EQ(t.GetTableByValue(0, 0), -1);  // both axes outside
}

TEST(LookupTable, RowSearchesByValueRange)
{
    TCustomCalcLookupTable t = makeTable({1, 2}, {1, 2, 3});
    const double up[] = {55, 60, 65};
    for (int y = 0; y < 3; ++y) {
        t.SetValueByIndex(0, y, up[y]);
        t.SetValueByIndex(1, y, y * 100);
    }
    using C = TValueSearchCondition;
    auto idx = [&](C c, double v) { return t.GetRowIndexByValueRange(static_cast<int>(c), 0, v); };
    EXPECT_EQ(idx(C::vscEqualGreater, 62), 1);
    EXPECT_EQ(idx(C::vscEqualLess, 62), 2);
    EXPECT_EQ(idx(C::vscGreater, 55), -1);
    EXPECT_EQ(idx(C::vscEqual, 60.00005), 1);
    EXPECT_EQ(idx(C::vscEqualGreater, 50), -1);
    EXPECT_EQ(t.GetRowIndexByValueRange(0, 2, 1), -2);
    EXPECT_EQ(t.GetRowIndexByValueRange(7, 0, 1), -3);
    EXPECT_EQ(t.GetRowValueByValueRange(1, 0, 1, 62), 100);
    EXPECT_EQ(t.GetRowValueByValueRange(1, 0, 1, 10), -9999);
    EXPECT_EQ(t.GetRow(2), (TPensionLookupRow{65, 200}));
    EXPECT_TRUE(t.GetRow(3).empty());
    EXPECT_EQ(t.GetRowByValue(2), (TPensionLookupRow{60, 100}));
    const double down[] = {65, 60, 55};
    for (int y = 0; y < 3; ++y)
        t.SetValueByIndex(0, y, down[y]);
    EXPECT_EQ(idx(C::vscEqualGreater, 62), 1);
}

// Counts and axes come from plan text: a count beyond the tables present, or axes whose product is
// billions of cells, are refused before anything is sized.
TEST(LookupTable, CountsAndSizesFromTheTextAreChecked)
{
    QString axis = QStringLiteral("1");
    for (int i = 2; i <= 20000; ++i)
        axis += QLatin1Char(',') + QString::number(i);
    const QString cases[] = {
        QStringLiteral("[Lookup]\r\nCount=2147483647\r\n[Lookup_0]\r\nName=A\r\n"),
        QStringLiteral("[Lookup]\r\nCount=1\r\n[Lookup_0]\r\nName=Wide\r\nXAxisValues=%1\r\nYAxisValues=%1\r\n").arg(axis),
    };
    for (const QString& text : cases) {
        core::MemIni ini;
        ini.SetText(text);
        TCustomCalcLookupTables tables;
        EXPECT_THROW(tables.LoadFromINI(ini, QStringLiteral("Lookup")), core::EConvertError) << text.left(60).toStdString();
    }
}

TEST(LookupTable, IniFormReadsAndWritesBack)
{
    core::MemIni ini;
    const QString s = QStringLiteral("PensionLookupTables_0");
    ini.WriteInteger(QStringLiteral("PensionLookupTables"), QStringLiteral("Count"), 1);
    ini.WriteString(s, QStringLiteral("Name"), QStringLiteral("ERF"));
    ini.WriteString(s, QStringLiteral("XAxisValues"), QStringLiteral("5, 1, 3, x"));
    ini.WriteString(s, QStringLiteral("YAxisValues"), QStringLiteral("1,2,3"));
    ini.WriteString(s, QStringLiteral("TableRow0"), QStringLiteral("1.5,-,word"));
    ini.WriteBool(s, QStringLiteral("HasShortName"), false);
    ini.WriteString(s, QStringLiteral("ShortName"), QStringLiteral("E"));
    TCustomCalcLookupTables tables;
    tables.LoadFromINI(ini);
    ASSERT_EQ(tables.Count(), 1);
    TCustomCalcLookupTable* t = tables.ByName(QStringLiteral("erf"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->XAxis.Values.CommaText(), QStringLiteral("1, 3, 5"));
    EXPECT_EQ(t->GetValueByIndex(0, 0), 1.5);
    EXPECT_FALSE(t->GetValidByIndex(0, 1));
    EXPECT_FALSE(t->GetValidByIndex(0, 2));
    EXPECT_EQ(tables.ByShortName(QStringLiteral("E")), nullptr);
    t->Notes = QStringLiteral("  early retirement, 2%  ");
    core::MemIni out;
    tables.SaveToINI(out);
    EXPECT_EQ(out.ReadString(s, QStringLiteral("TableRow0"), {}), QStringLiteral("1.5,-,-"));
    TCustomCalcLookupTables again;
    again.LoadFromINI(out);
    EXPECT_EQ(again.Items(0)->Notes, QStringLiteral("early retirement, 2%"));
    EXPECT_EQ(again.Items(0)->GetValueByIndex(0, 0), 1.5);
    TCustomCalcLookupTables copy;
    copy.Assign(again);
    copy.Items(0)->SetValueByIndex(0, 0, 7);
    EXPECT_EQ(again.Items(0)->GetValueByIndex(0, 0), 1.5); // independent copies
}

} // namespace
