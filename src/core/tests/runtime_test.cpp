// Money, dates, text formatting, INI documents and string lists of the runtime layer.
#include "core/clock.h"
#include "core/date_time.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/invariant_text.h"
#include "core/mem_ini.h"
#include "core/money.h"
#include "core/string_list.h"
#include "core/variant.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <limits>

using namespace qarn::core;

TEST(Money, RoundsCentsTiesToEven)
{
    struct Case {
        double in;
        double out;
    } cases[] = {
        {0.125, 0.12}, {0.375, 0.38}, {0.135, 0.14}, {-0.125, -0.12}, {2.5, 2.5}, {1.0049, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MoneyRound(c.in), c.out) << c.in;
    EXPECT_EQ(MoneyRoundCurrency(Money::fromRaw(1250)), Money::fromRaw(1200));
    EXPECT_EQ(MoneyRoundCurrency(Money::fromRaw(1350)), Money::fromRaw(1400));
}

TEST(Money, ToleranceAndInvariantText)
{
    EXPECT_TRUE(CurrencyDiffers(Money::fromDouble(10.00), Money::fromDouble(10.01)));
    EXPECT_FALSE(CurrencyDiffers(Money::fromDouble(10.0), Money::fromDouble(10.009)));
    EXPECT_EQ(Money::fromDouble(12.5).toInvariantString(), "12.50");
    EXPECT_EQ(Money::fromRaw(-31416).toInvariantString(), "-3.1416");
    EXPECT_EQ(Money::fromInvariantString(" 12.345 "), Money::fromRaw(123450));
    EXPECT_EQ(Money::fromInvariantString("-7"), Money::fromUnits(-7));
    EXPECT_THROW(Money::fromInvariantString("12,5x"), EConvertError);
    EXPECT_EQ(Money::fromDouble(100) * 0.333333, Money::fromRaw(333333));
}

// An amount beyond the 64-bit count (a 51-digit figure in a table) has no value: refused, never cast.
TEST(Money, AmountsOutOfRangeAreRefused)
{
    for (long double units :
         {1e51L, -1e51L, 1e15L, std::numeric_limits<long double>::quiet_NaN(), std::numeric_limits<long double>::infinity()})
        EXPECT_THROW(Money::fromDouble(units), EConvertError) << static_cast<double>(units);
    EXPECT_EQ(Money::fromDouble(-9e14L), Money::fromUnits(-900000000000000));
    EXPECT_THROW(Money::fromUnits(1000000) * 1e40L, EConvertError);
    EXPECT_THROW(Money::fromUnits(1) / 0.0L, EConvertError);
    EXPECT_THROW(Money::fromInvariantString(QString(51, QLatin1Char('9'))), EConvertError);
}

TEST(Dates, SerialsAndMonthArithmetic)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30).serial(), 0.0);
    EXPECT_EQ(EncodeDate(2000, 1, 1).serial(), 36526.0);
    EXPECT_EQ(DecodeDate(DateTime(36526)), (YearMonthDay{2000, 1, 1}));
    EXPECT_EQ(DecodeDate(DateTime(-1)), (YearMonthDay{1899, 12, 29}));
    EXPECT_EQ(IncMonth(EncodeDate(2001, 1, 31), 1), EncodeDate(2001, 2, 28));
    EXPECT_EQ(IncMonth(EncodeDate(2000, 3, 31), -1), EncodeDate(2000, 2, 29));
    EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 16)), 4); // a Wednesday
    EXPECT_THROW(EncodeDate(2001, 2, 29), EConvertError);
    EXPECT_EQ(DateFromInvariantString(DateToInvariantString(DateTime(45000.25))), DateTime(45000.25));
    EXPECT_EQ(DateFromInvariantString("3/15/1960"), EncodeDate(1960, 3, 15));
}

// Decoded days are remembered; days that share a place in that memory, and the same days
// again in another order, still decode to themselves.
TEST(Dates, EveryDayDecodesToItselfInAnyOrder)
{
    const int first = EncodeDate(1800, 1, 1).dayNumber(), count = EncodeDate(2300, 12, 31).dayNumber() - first + 1;
    // Forward, backward, and in strides that keep landing on the same places of that memory.
    for (const long long stride : {1LL, count - 1LL, 1024LL, 4099LL})
        for (long long i = 0; i < count; ++i) {
            const int day = first + static_cast<int>(i * stride % count);
            const YearMonthDay ymd = DecodeDate(DateTime(day >= 0 ? day + 0.75 : day - 0.75)); // a time of day too
            ASSERT_EQ(EncodeDate(ymd.year, ymd.month, ymd.day).dayNumber(), day) << stride;
        }
}

TEST(Clock, CanBeFixed)
{
    FixedClock fixed(EncodeDate(2026, 12, 16) + 0.5);
    EXPECT_EQ(Clock::today(), EncodeDate(2026, 12, 16));
}

namespace {
// A clock that moves an hour at every read, from half an hour before midnight.
int g_clockReads = 0;
DateTime movingClock() { return EncodeDate(2026, 12, 16) + (23.5 + g_clockReads++) / 24.0; }
} // namespace

// A calculation reads the clock once and keeps its day, also over midnight; nested
// calculations keep the outer one's, and after the outermost the clock is read again.
TEST(Clock, ACalculationReadsTheDayOnce)
{
    g_clockReads = 0;
    Clock::setSource(movingClock);
    {
        CalculationDay calculation;
        EXPECT_EQ(Clock::today(), EncodeDate(2026, 12, 16));
        {
            CalculationDay inner;
            EXPECT_EQ(Clock::today(), EncodeDate(2026, 12, 16));
        }
        EXPECT_EQ(Clock::today(), EncodeDate(2026, 12, 16));
    }
    EXPECT_EQ(g_clockReads, 1);
    EXPECT_EQ(Clock::today(), EncodeDate(2026, 12, 17));
    Clock::setSource(nullptr);
}

TEST(Format, Conversions)
{
    struct Case {
        const char* fmt;
        std::vector<FormatArg> args;
        const char* out;
    } cases[] = {
        {"%s has %d", {"Ann", 3}, "Ann has 3"},
        {"%.2f", {0.125}, "0.13"},
        {"%.2f", {2.675}, "2.67"}, // the double lies below 2.675
        {"%.0f", {2.5}, "3"},
        {"%f", {-1.5}, "-1.50"},
        {"%n", {1234567.891}, "1,234,567.89"},
        {"%.0n", {1234.5}, "1,235"},
        {"%m", {1234.5}, "$1,234.50"},
        {"%.0m", {-1234.5}, "-$1,235"},
        {"%m", {Money::fromDouble(12)}, "$12.00"},
        {"%g", {0.5}, "0.5"},
        {"%g", {1e20}, "1E20"},
        {"%e", {1234.5}, "1.23450000000000E+003"},
        {"%5d|%-5d|", {42, 42}, "   42|42   |"},
        {"%.3d", {7}, "007"},
        {"%1:s %0:s %s", {"a", "b"}, "b a b"},
        {"%*d", {4, 5}, "   5"},
        {"%x", {255}, "FF"},
        {"100%%", {}, "100%"},
        {"%.2s", {"abcdef"}, "ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(QString::fromUtf8(c.fmt), c.args), QString::fromUtf8(c.out)) << c.fmt;
    EXPECT_THROW(Format("%d", {1.5}), EConvertError);
    EXPECT_THROW(Format("%s %s", {"only one"}), EConvertError);
}

TEST(Format, WidthAndPrecisionHaveALimit)
{
    // At the limit the text is made; past it (or overflowing an int) the format is refused
    // before anything is allocated.
    EXPECT_EQ(Format("%4096d", {1}).size(), 4096);
    EXPECT_EQ(Format("%.4096d", {1}).size(), 4096);
    struct Case {
        const char* fmt;
        std::vector<FormatArg> args;
    } refused[] = {
        {"%4097d", {1}},
        {"%1000000000d", {1}},
        {"%99999999999999999999d", {1}},
        {"%.2000000000f", {1.5}},
        {"%2000000000f", {1.5}},
        {"%-5000s", {"x"}},
        {"%.5000e", {1.5}},
        {"%*d", {1000000000, 1}},
        {"%*d", {static_cast<long long>(1) << 40, 1}},
        {"%.*f", {-2000000000, 1.5}},
        {"%5000:s", {"x"}},
    };
    for (const auto& c : refused)
        EXPECT_THROW(Format(QString::fromUtf8(c.fmt), c.args), EConvertError) << c.fmt;
}

TEST(Format, FloatMasks)
{
    struct Case {
        const char* mask;
        double value;
        const char* out;
    } cases[] = {
        {",0.00", 1234567.125, "1,234,567.13"},
        {",0.00", 0.0, "0.00"},
        {"$,0;($,0)", 1234.5, "$1,235"},
        {"$,0;($,0)", -1234.4, "($1,234)"},
        {"0%", 5.4, "5%"},
        {"0.##", 2.5, "2.5"},
        {"0.##", 2.0, "2"},
        {"#,##0", 999.6, "1,000"},
        {"0.0", -0.04, "0.0"},
        {"0.0", -2.25, "-2.3"},
        {"000-00-0000", 123456789, "123-45-6789"},
        {"0.00E+00", 1234.5, "1.23E+03"},
        {"#", 0.0, ""},
        {"0;-0;'zero'", 0.0, "zero"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.out)) << c.mask << " " << c.value;
}

TEST(Format, DateTimes)
{
    const DateTime d = EncodeDate(2025, 3, 5) + EncodeTime(14, 7, 9).serial();
    EXPECT_EQ(FormatDateTime("mm/dd/yyyy", d), "03/05/2025");
    EXPECT_EQ(FormatDateTime("mmmm d, yyyy", d), "March 5, 2025");
    EXPECT_EQ(FormatDateTime("hh:nn:ss", d), "14:07:09");
    EXPECT_EQ(FormatDateTime("h:mm AMPM", d), "2:07 PM");
    EXPECT_EQ(DateToStr(d), "3/5/2025");
}

TEST(InvariantText, RoundTripsAndTolerates)
{
    for (double v : {0.1, 1234.5, -3.0, 1e-7, 6.02214076e23})
        EXPECT_EQ(StrToFloatInvariant(FloatToStrInvariant(v)), v);
    EXPECT_EQ(FloatToStrInvariant(0.1), "0.1");
    // Whole numbers print in full, but a round 10^15 or more in exponent form.
    const std::pair<double, const char*> wholes[] = {
        {2026.0, "2026"}, {-45.0, "-45"},   {999999999999999.0, "999999999999999"},   {-999999999999999.0, "-999999999999999"},
        {1e15, "1E15"},   {-1e15, "-1E15"}, {1234567890123456.0, "1234567890123456"}, {2026.5, "2026.5"}};
    for (const auto& [value, text] : wholes)
        EXPECT_EQ(FloatToStrInvariant(value), text) << value;
    EXPECT_EQ(StrToFloatInvariant(" 2,5 "), 2.5);
    EXPECT_THROW(StrToFloatInvariant("abc"), EConvertError);
    EXPECT_EQ(StrToIntDef("$1F", 0), 31);
}

// Many sections load in time linear in their number (a registry file of 30,000 sections once held
// start-up for a minute), and erasing one keeps every other reachable.
TEST(MemIni, ManySectionsLoadAndAreFoundQuickly)
{
    constexpr int n = 60000;
    QString text;
    for (int i = 0; i < n; ++i)
        text += QStringLiteral("[Key%1]\r\nValue=%1\r\n").arg(i);
    QElapsedTimer timer;
    timer.start();
    MemIni ini;
    ini.SetText(text);
    int found = 0;
    for (int i = 0; i < n; ++i)
        found += ini.ReadInteger(QStringLiteral("KEY%1").arg(i), "value", -1) == i ? 1 : 0;
    EXPECT_EQ(found, n);
    EXPECT_LT(timer.elapsed(), 5000);
    ini.EraseSection("key10");
    EXPECT_FALSE(ini.SectionExists("Key10"));
    EXPECT_EQ(ini.ReadInteger("Key11", "Value", -1), 11);
    EXPECT_EQ(ini.SectionCount(), n - 1);
}

TEST(MemIni, ItemCountsBeyondTheSectionsAreRefused)
{
    MemIni ini;
    ini.SetText("[List]\r\nCount=2\r\n[List_0]\r\n[List_1]\r\n[Huge]\r\nCount=2147483647\r\n[Neg]\r\nCount=-4\r\n");
    EXPECT_EQ(ini.ReadItemCount("List", "Count"), 2);
    EXPECT_EQ(ini.ReadItemCount("Neg", "Count"), 0);
    EXPECT_EQ(ini.ReadItemCount("Missing", "Count"), 0);
    EXPECT_THROW(ini.ReadItemCount("Huge", "Count"), EConvertError);
}

TEST(MemIni, LoadsKeepsAndWrites)
{
    MemIni ini;
    ini.SetText(
        "; comment\r\njunk before any section\r\n[Gap]\r\nRate=5.5\r\nFlag=1\r\nOdd line\r\nKey With Blank =x\r\n\r\n[Unknown]\r\nA=b=c\r\n");
    EXPECT_DOUBLE_EQ(ini.ReadFloat("gap", "rate", 0), 5.5);
    EXPECT_TRUE(ini.ReadBool("GAP", "Flag", false));
    EXPECT_TRUE(ini.ReadBool("Gap", "Missing", true));
    EXPECT_EQ(ini.ReadString("Gap", "Key With Blank ", ""), "x");
    EXPECT_EQ(ini.ReadString("Unknown", "A", ""), "b=c");
    ini.WriteString("gap", "RATE", "6");
    ini.WriteBool("New", "On", false);
    ini.WriteBinaryStream("New", "Bin", QByteArray("\x01\xAB", 2));
    EXPECT_EQ(ini.GetText(), "[Gap]\r\nRate=6\r\nFlag=1\r\nOdd line\r\nKey With Blank =x\r\n\r\n"
                             "[Unknown]\r\nA=b=c\r\n\r\n"
                             "[New]\r\nOn=0\r\nBin=01AB\r\n\r\n");
    EXPECT_EQ(ini.ReadBinaryStream("New", "Bin"), QByteArray("\x01\xAB", 2));
    EXPECT_EQ(ini.ReadInteger("Gap", "Odd line", 9), 9);
    ini.DeleteKey("Gap", "flag");
    EXPECT_FALSE(ini.ValueExists("Gap", "Flag"));
    ini.EraseSection("unknown");
    EXPECT_EQ(ini.ReadSections(), QStringList({"Gap", "New"}));
}

TEST(StringList, CommaTextAndValues)
{
    struct Case {
        const char* in;
        QStringList items;
    } cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"\"a b\",c d", {"a b", "c", "d"}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"", {}},
    };
    for (const auto& c : cases) {
        StringList list;
        list.SetCommaText(QString::fromUtf8(c.in));
        EXPECT_EQ(list.toQStringList(), c.items) << c.in;
    }
    StringList list(QStringList{"a b", "c", "q\"t", ""});
    EXPECT_EQ(list.CommaText(), "\"a b\",c,\"q\"\"t\",");
    EXPECT_EQ(StringList(QStringList{""}).CommaText(), "\"\"");
    StringList strict;
    strict.SetDelimiter('|');
    strict.SetStrictDelimiter(true);
    strict.SetDelimitedText("a b|c");
    EXPECT_EQ(strict.toQStringList(), QStringList({"a b", "c"}));

    StringList values;
    values.SetText("One=1\r\nTwo=2\nthree");
    EXPECT_EQ(values.Values("one"), "1");
    values.SetValue("Two", "");
    EXPECT_EQ(values.Count(), 2);
    EXPECT_EQ(values.Text(), "One=1\r\nthree\r\n");
}

TEST(StringList, SortedFindsAndIgnoresDuplicates)
{
    StringList list;
    list.SetSorted(true);
    int tag = 0;
    list.AddObject("pear", &tag);
    list.Add("Apple");
    list.Add("apple");
    list.Add("fig");
    EXPECT_EQ(list.toQStringList(), QStringList({"Apple", "fig", "pear"}));
    EXPECT_EQ(list.IndexOf("PEAR"), 2);
    EXPECT_EQ(list.ObjectAs<int>(2), &tag);
    EXPECT_THROW(list.Insert(0, "x"), EQARNError);
    EXPECT_THROW(list[5], EQARNError);
}

TEST(Variant, NullIsNotEmpty)
{
    Variant empty, null(Variant::Null);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(null.isNull());
    EXPECT_NE(empty, null);
    EXPECT_EQ(empty.toInt(), 0);
    EXPECT_THROW(null.toDouble(), EConvertError);
    EXPECT_EQ(null.toString(), "");
    EXPECT_EQ(Variant("2.5").toDouble(), 2.5);
    EXPECT_EQ(Variant(3), Variant(3.0));
    EXPECT_EQ(Variant(Money::fromDouble(1.5)).toString(), "1.50");
}
