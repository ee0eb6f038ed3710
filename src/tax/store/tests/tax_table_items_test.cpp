// The stored tax-table model: payload values, tags, the year INI text and the default year.
#include "tax/store/tax_table_items.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qarn::tax;
using qarn::core::MemIni;
using qarn::core::Money;

namespace {

Money dollars(double d) { return Money::fromDouble(d); }

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

} // namespace

TEST(TaxPayload, TextLengthsAreSevenBitVarints)
{
    struct Case {
        int length;
        const char* prefix;
    } cases[] = {{0, "00"}, {127, "7f"}, {128, "8001"}, {7235, "c338"}, {16384, "808001"}};
    for (const auto& c : cases) {
        TTaxPayloadWriter w;
        w.WriteString(QString(c.length, QLatin1Char('x')));
        EXPECT_EQ(w.Data().left(static_cast<int>(std::strlen(c.prefix) / 2)).toHex(), QByteArray(c.prefix)) << c.length;
        TTaxPayloadReader r(w.Data());
        EXPECT_EQ(r.ReadString().size(), c.length);
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(TaxPayload, ValuesAreLittleEndianAndCutShortDataRaises)
{
    TTaxPayloadWriter w;
    w.WriteInt32(74);
    w.WriteBool(true);
    w.WriteFloat64(-1.0);
    EXPECT_EQ(w.Data().toHex(), QByteArray("4a00000001000000000000f0bf"));
    TTaxPayloadReader r(w.Data());
    EXPECT_EQ(r.ReadInt32(), 74);
    EXPECT_TRUE(r.ReadBool());
    EXPECT_EQ(r.ReadMoney(), dollars(-1));
    EXPECT_THROW(r.ReadByte(), qarn::core::EDataRecordError);

    const QByteArray truncatedText = hex("0541");
    TTaxPayloadReader t(truncatedText);
    EXPECT_THROW(t.ReadString(), qarn::core::EDataRecordError);
}

TEST(TaxTableItems, TablePayloadWritesTheTagsInOrderAndReadsBack)
{
    TTaxTableItem t;
    t.TableId = 74;
    t.TableName = "Alabama";
    t.TableAbbr = "AL";
    t.IsState = true;
    t.StateId = 1;
    t.RedirectId = 0;
    t.DefaultYearID = 1018;
    TTaxYearItem* y = t.Years.Add(1018);
    y->Description = "2026";
    y->TaxTableId = 74;
    TTaxStatusItem* s = y->Statuses.Add();
    s->Name = "Single";
    s->Abbr = "S";
    s->Visible = true;
    s->TaxBrackets.Add(dollars(-1), dollars(0), 5, dollars(0));

    const QByteArray p = t.Payload();
    EXPECT_TRUE(p.startsWith(hex("014a0000000207") + "Alabama" + hex("0302") + "AL" + hex("0401050100000007010800000000") +
                             hex("09fa030000060100000001fa030000020432303236")));
    EXPECT_TRUE(p.endsWith(hex("00")));

    TTaxPayloadReader r(p);
    TTaxTableItem back;
    back.LoadFromStream(r);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(back.Payload(), p);
    ASSERT_EQ(back.Years.Count(), 1);
    ASSERT_EQ(back.Years[0]->Statuses.Count(), 1);
    EXPECT_EQ(back.Years[0]->Statuses[0]->TaxBrackets[0]->HighIncome.raw(), -10000);
}

TEST(TaxTableItems, YearReadsEveryTagAndTheIniTextReplacesThem)
{
    TTaxPayloadWriter w;
    w.WriteTag(1);
    w.WriteInt32(7);
    w.WriteTag(15);
    w.WriteString("procedure BeforeCalculate; begin end;");
    w.WriteTag(4);
    w.WriteString("old prompt");
    w.WriteTag(17); // one status with one bracket, in the tagged form
    w.WriteInt32(1);
    w.WriteTag(2);
    w.WriteString("S");
    w.WriteTag(8);
    w.WriteInt32(1);
    w.WriteTag(2);
    w.WriteFloat64(1000);
    w.WriteTag(0);
    w.WriteTag(0);
    w.WriteTag(19);
    w.WriteString("[Main]\r\nStatusPrompt=Filing status\r\nStatusCount=0\r\n");
    w.WriteTag(0);
    TTaxPayloadReader r(w.Data());
    TTaxYearItem y;
    y.LoadFromStream(r);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(y.YearId, 7);
    EXPECT_TRUE(y.TMSScript.isEmpty()) << "the INI text has no Script key";
    EXPECT_EQ(y.StatusPrompt, "Filing status");
    EXPECT_EQ(y.Statuses.Count(), 0) << "StatusCount=0 loads no statuses";
    EXPECT_TRUE(y.HasCalcs);
    EXPECT_TRUE(y.ShowStatusPrompt);
    EXPECT_FALSE(y.HasAddAllow);
}

TEST(TaxTableItems, UnknownTagEndsTheObjectQuietly)
{
    TTaxPayloadWriter w;
    w.WriteTag(1);
    w.WriteInt32(3);
    w.WriteTag(42);
    w.WriteTag(2);
    TTaxPayloadReader r(w.Data());
    TTaxBracketItem b;
    b.LoadFromStream(r);
    EXPECT_EQ(b.BracketId, 3);
    EXPECT_EQ(r.Position(), 6) << "the byte after the unknown tag is left for the enclosing object";
}

TEST(TaxTableItems, IniTextRoundTripsScriptsPromptsAndOpenBrackets)
{
    TTaxYearItem y;
    y.TMSScript = "uses TaxCalcClass;\r\nvar aFinished: Boolean;\r\nprocedure BeforeCalculate;\r\nbegin\r\n  Taxes.Income := 1;\r\nend;";
    y.AfterTaxCredit = dollars(29);
    y.CustomPromptsActive = true;
    y.CustomPromptsData = "[Prompt_0]\r\nName=Dependents";
    TTaxStatusItem* s = y.Statuses.Add();
    s->Name = "Single";
    s->Abbr = "S";
    s->Deduction = dollars(192979.25);
    s->Visible = false;
    s->UseOtherBracket = true;
    s->OtherBracket = "Married";
    s->TMSScript = "  \r\n ";
    s->TaxBrackets.Add(dollars(-1), dollars(10000), 12.5, dollars(1000));

    const QString text = y.INIText();
    EXPECT_TRUE(text.startsWith("[Main]\r\nStatusPrompt=\r\nAfterTaxDeduct=0\r\n"));
    EXPECT_TRUE(text.contains("StandardDeduct=192979.25\r\n"));
    EXPECT_TRUE(text.contains("[Bracket_0_0]\r\nHigh=-1\r\nSubtract=10000\r\nPercent=12.5\r\nBaseTax=1000\r\n\r\n"));
    EXPECT_FALSE(text.contains(
        "[Status_0]\r\nName=Single\r\nAbbr=S\r\nStandardDeduct=192979.25\r\nStandardAllow=0\r\nAddAllow=0\r\nVisible=0\r\nScript="))
        << "a blank status script is not written";
    EXPECT_FALSE(text.contains(' ')) << "spaces travel URL-encoded";

    MemIni ini;
    ini.SetText(text);
    TTaxYearItem back;
    back.LoadFromINIFile(ini);
    EXPECT_EQ(back.TMSScript, y.TMSScript);
    EXPECT_EQ(back.CustomPromptsData, y.CustomPromptsData);
    EXPECT_TRUE(back.CustomPromptsActive);
    EXPECT_EQ(back.AfterTaxCredit, dollars(29));
    ASSERT_EQ(back.Statuses.Count(), 1);
    const TTaxStatusItem& bs = *back.Statuses[0];
    EXPECT_FALSE(bs.Visible);
    EXPECT_TRUE(bs.UseOtherBracket);
    EXPECT_EQ(bs.OtherBracket, "Married");
    EXPECT_EQ(bs.TaxBrackets[0]->HighIncome.raw(), -10000);
    EXPECT_DOUBLE_EQ(bs.TaxBrackets[0]->Percent, 12.5);
    EXPECT_EQ(back.INIText(), text);
}

TEST(TaxTableItems, MissingAndMalformedIniKeysTakeTheirDefaults)
{
    MemIni ini;
    ini.SetText(
        "[Main]\r\nHasCalcs=yes\r\nShowAllow=0\r\nStatusCount=1\r\n[status_0]\r\nBracketCount=1\r\nStandardDeduct=abc\r\n[BRACKET_0_0]\r\nPercent=5\r\n");
    TTaxYearItem y;
    y.LoadFromINIFile(ini);
    EXPECT_TRUE(y.HasCalcs) << "text that is no integer gives the default";
    EXPECT_FALSE(y.ShowAllowPrompt);
    ASSERT_EQ(y.Statuses.Count(), 1);
    EXPECT_TRUE(y.Statuses[0]->Visible);
    EXPECT_EQ(y.Statuses[0]->Deduction, Money());
    ASSERT_EQ(y.Statuses[0]->TaxBrackets.Count(), 1);
    EXPECT_DOUBLE_EQ(y.Statuses[0]->TaxBrackets[0]->Percent, 5);
}

// Counts, amounts and rates in a year's INI come from a file: a count beyond the sections present,
// an amount beyond the money range and a rate beyond 0..100 are refused before anything is used.
TEST(TaxTableItems, CountsAndAmountsBeyondTheFileAreRefused)
{
    const char* const cases[] = {
        "[Main]\r\nStatusCount=2147483647\r\n",
        "[Main]\r\nStatusCount=1\r\n[Status_0]\r\nBracketCount=2147483647\r\n",
        "[Main]\r\nStatusCount=1\r\n[Status_0]\r\nBracketCount=1\r\n[Bracket_0_0]\r\n"
        "High=999999999999999999999999999999999999999999999999999\r\n",
        "[Main]\r\nStatusCount=1\r\n[Status_0]\r\nBracketCount=1\r\n[Bracket_0_0]\r\nPercent=1e300\r\n",
        "[Main]\r\nStatusCount=1\r\n[Status_0]\r\nBracketCount=1\r\n[Bracket_0_0]\r\nPercent=-5\r\n",
        "[Main]\r\nStatusCount=1\r\n[Status_0]\r\nBracketCount=1\r\n[Bracket_0_0]\r\nPercent=100.5\r\n",
    };
    for (const char* text : cases) {
        MemIni ini;
        ini.SetText(QString::fromLatin1(text));
        TTaxYearItem y;
        EXPECT_THROW(y.LoadFromINIFile(ini), qarn::core::EQARNError) << text;
    }
    // The same rates in the tables' binary data.
    for (const double rate : {-1.0, 250.0, std::numeric_limits<double>::quiet_NaN()}) {
        TTaxPayloadWriter w;
        w.WriteTag(4);
        w.WriteFloat64(rate);
        w.WriteTag(0);
        TTaxPayloadReader r(w.Data());
        TTaxBracketItem b;
        EXPECT_THROW(b.LoadFromStream(r), qarn::core::EQARNError) << rate;
    }
}

TEST(TaxTableItems, DefaultYearPrefersTheIdThenCurrentThenTheLast)
{
    TTaxTableItem t;
    for (int id : {100, 200, 300})
        t.Years.Add(id)->Description = QString::number(id);
    t.DefaultYearID = 200;
    EXPECT_EQ(t.DefaultYear()->YearId, 200);
    t.DefaultYearID = 999;
    EXPECT_EQ(t.DefaultYear()->YearId, 300);
    t.Years[0]->Description = "CURRENT";
    EXPECT_EQ(t.DefaultYear()->YearId, 100);
    TTaxTableItem empty;
    EXPECT_EQ(empty.DefaultYear(), nullptr);
}

TEST(TaxTableItems, TheLastYearMarkedDefaultWinsOnLoad)
{
    TTaxPayloadWriter w;
    w.WriteTag(6);
    w.WriteInt32(2);
    for (int id : {11, 12}) {
        w.WriteTag(1);
        w.WriteInt32(id);
        w.WriteTag(3);
        w.WriteBool(true);
        w.WriteTag(0);
    }
    w.WriteTag(0);
    TTaxPayloadReader r(w.Data());
    TTaxTableItem t;
    t.LoadFromStream(r);
    EXPECT_EQ(t.DefaultYearID, 12);
}

TEST(TaxTableItems, DecimalTextKeepsFifteenDigitsWithoutExponent)
{
    EXPECT_EQ(TaxDecimalText(0), "0");
    EXPECT_EQ(TaxDecimalText(37), "37");
    EXPECT_EQ(TaxDecimalText(-1), "-1");
    EXPECT_EQ(TaxDecimalText(192979.25), "192979.25");
    EXPECT_EQ(TaxDecimalText(1000000), "1000000");
    EXPECT_EQ(TaxDecimalText(0.0575), "0.0575");
    EXPECT_EQ(TaxDecimalText(1.0 / 3.0), "0.333333333333333");
}
