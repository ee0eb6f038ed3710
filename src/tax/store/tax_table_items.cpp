// The stored tax-table model: tagged payloads and the year INI text.
#include "tax/store/tax_table_items.h"

#include "core/clock.h"
#include "core/errors.h"
#include "core/ini_text_escape.h"

#include <cmath>

namespace qarn::tax {

namespace {

using core::MemIni;

QString statusSection(int i) { return QStringLiteral("Status_%1").arg(i); }
QString bracketSection(int i, int j) { return QStringLiteral("Bracket_%1_%2").arg(i).arg(j); }
const QString kMain = QStringLiteral("Main");

// A count read from the year's INI sizes a list: it can be no more than the sections that could
// hold its items (a crafted StatusCount=2147483647 would otherwise fill memory).
int readCount(const MemIni& ini, const QString& section, const QString& key)
{
    const int n = ini.ReadInteger(section, key, 0);
    const int sections = static_cast<int>(ini.ReadSections().size());
    if (n > sections)
        throw ETaxYearValueError(
            QStringLiteral("%1 %2 in [%3] is more than the %4 sections of the tax year").arg(key).arg(n).arg(section).arg(sections),
            section, key);
    return n;
}

Money readMoney(const MemIni& ini, const QString& section, const QString& key)
{
    try {
        return Money::fromDouble(ini.ReadFloat(section, key, 0.0));
    } catch (const core::EQARNError& e) {
        throw ETaxYearValueError(QStringLiteral("%1 in [%2]: %3").arg(key, section, e.message()), section, key);
    }
}

// A bracket's rate comes from a file too: a rate beyond 0..100 (or no number at all) would tax
// every dollar many times over, or pay it out.
bool isPercent(double value) { return std::isfinite(value) && value >= 0.0 && value <= 100.0; }

double readPercent(const MemIni& ini, const QString& section, const QString& key)
{
    const double value = ini.ReadFloat(section, key, 0.0);
    if (!isPercent(value))
        throw ETaxYearValueError(QStringLiteral("%1 in [%2]: %3 is no percentage from 0 to 100").arg(key, section, TaxDecimalText(value)),
                                 section, key);
    return value;
}

void writeDecimal(MemIni& ini, const QString& section, const QString& key, double value)
{
    ini.WriteString(section, key, TaxDecimalText(value));
}

// Blank after trimming spaces and control characters at both ends.
bool isBlank(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() > 32)
            return false;
    return true;
}

} // namespace

QString TaxDecimalText(double aValue)
{
    if (aValue == 0.0 || !std::isfinite(aValue))
        return QStringLiteral("0");
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(aValue))));
    const int decimals = std::max(0, 14 - magnitude);
    QString text = QString::number(aValue, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

// ---- brackets ----

void TTaxBracketItem::LoadFromStream(TTaxPayloadReader& aStream)
{
    for (;;) {
        switch (aStream.ReadTag()) {
        case 1: BracketId = aStream.ReadInt32(); break;
        case 2: HighIncome = aStream.ReadMoney(); break;
        case 3: SubtractIncome = aStream.ReadMoney(); break;
        case 4:
            Percent = aStream.ReadFloat64();
            if (!isPercent(Percent))
                throw core::EDataRecordError(QStringLiteral("A tax bracket's rate in the tax table data is no percentage from 0 to 100"));
            break;
        case 5: BaseTax = aStream.ReadMoney(); break;
        case 6: StatusId = aStream.ReadInt32(); break;
        default: return;
        }
    }
}

void TTaxBracketItem::LoadFromINIFile(int aStatusIdx, int aBracketIdx, const MemIni& aIF)
{
    const QString s = bracketSection(aStatusIdx, aBracketIdx);
    BracketId = 0;
    HighIncome = readMoney(aIF, s, QStringLiteral("High"));
    SubtractIncome = readMoney(aIF, s, QStringLiteral("Subtract"));
    Percent = readPercent(aIF, s, QStringLiteral("Percent"));
    BaseTax = readMoney(aIF, s, QStringLiteral("BaseTax"));
}

void TTaxBracketItem::SaveToINIFile(int aStatusIdx, int aBracketIdx, MemIni& aIF) const
{
    const QString s = bracketSection(aStatusIdx, aBracketIdx);
    writeDecimal(aIF, s, QStringLiteral("High"), HighIncome.toDouble());
    writeDecimal(aIF, s, QStringLiteral("Subtract"), SubtractIncome.toDouble());
    writeDecimal(aIF, s, QStringLiteral("Percent"), Percent);
    writeDecimal(aIF, s, QStringLiteral("BaseTax"), BaseTax.toDouble());
}

TTaxBracketItem* TTaxBracketItems::Add(Money aHighIncome, Money aSubtractIncome, double aPercent, Money aBaseTax)
{
    TTaxBracketItem* b = Add();
    b->HighIncome = aHighIncome;
    b->SubtractIncome = aSubtractIncome;
    b->Percent = aPercent;
    b->BaseTax = aBaseTax;
    return b;
}

QString TTaxBracketItems::HighCommaText() const
{
    QString out;
    for (const auto& b : *this)
        out += TaxDecimalText(b->HighIncome.toDouble()) + QLatin1String("\r\n");
    return out;
}

// ---- statuses ----

void TTaxStatusItem::LoadFromStream(TTaxPayloadReader& aStream)
{
    for (;;) {
        switch (aStream.ReadTag()) {
        case 1: StatusId = aStream.ReadInt32(); break;
        case 2: Abbr = aStream.ReadString(); break;
        case 3: Name = aStream.ReadString(); break;
        case 4: Deduction = aStream.ReadMoney(); break;
        case 5: AddAllow = aStream.ReadFloat64(); break;
        case 6: Allowance = aStream.ReadFloat64(); break;
        case 7: TMSScript = aStream.ReadString(); break;
        case 8: {
            const std::int32_t n = aStream.ReadInt32();
            for (std::int32_t i = 0; i < n; ++i)
                TaxBrackets.Add()->LoadFromStream(aStream);
            break;
        }
        case 9: TaxYearId = aStream.ReadInt32(); break;
        case 10: Visible = aStream.ReadBool(); break;
        default: return;
        }
    }
}

void TTaxStatusItem::LoadFromINIFile(int aStatusIdx, const MemIni& aIF)
{
    const QString s = statusSection(aStatusIdx);
    StatusId = 0;
    Name = aIF.ReadString(s, QStringLiteral("Name"), QString());
    Abbr = aIF.ReadString(s, QStringLiteral("Abbr"), QString());
    Deduction = readMoney(aIF, s, QStringLiteral("StandardDeduct"));
    Allowance = aIF.ReadFloat(s, QStringLiteral("StandardAllow"), 0.0);
    AddAllow = aIF.ReadFloat(s, QStringLiteral("AddAllow"), 0.0);
    Visible = aIF.ReadBool(s, QStringLiteral("Visible"), true);
    TMSScript = aIF.ValueExists(s, QStringLiteral("Script")) ? core::URLDecodeText(aIF.ReadString(s, QStringLiteral("Script"), QString()))
                                                             : QString();
    UseOtherBracket = aIF.ReadBool(s, QStringLiteral("UseOtherBracket"), false);
    OtherBracket = aIF.ReadString(s, QStringLiteral("OtherBracket"), QString());
    TaxBrackets.Clear();
    const int n = readCount(aIF, s, QStringLiteral("BracketCount"));
    for (int j = 0; j < n; ++j)
        TaxBrackets.Add()->LoadFromINIFile(aStatusIdx, j, aIF);
}

void TTaxStatusItem::SaveToINIFile(int aStatusIdx, MemIni& aIF) const
{
    const QString s = statusSection(aStatusIdx);
    aIF.WriteString(s, QStringLiteral("Name"), Name);
    aIF.WriteString(s, QStringLiteral("Abbr"), Abbr);
    writeDecimal(aIF, s, QStringLiteral("StandardDeduct"), Deduction.toDouble());
    writeDecimal(aIF, s, QStringLiteral("StandardAllow"), Allowance);
    writeDecimal(aIF, s, QStringLiteral("AddAllow"), AddAllow);
    aIF.WriteBool(s, QStringLiteral("Visible"), Visible);
    if (!isBlank(TMSScript))
        aIF.WriteString(s, QStringLiteral("Script"), core::URLEncodeText(TMSScript));
    aIF.WriteBool(s, QStringLiteral("UseOtherBracket"), UseOtherBracket);
    aIF.WriteString(s, QStringLiteral("OtherBracket"), OtherBracket);
    aIF.WriteInteger(s, QStringLiteral("BracketCount"), TaxBrackets.Count());
    for (int j = 0; j < TaxBrackets.Count(); ++j)
        TaxBrackets[j]->SaveToINIFile(aStatusIdx, j, aIF);
}

int TStatusItems::IndexByAbbr(const QString& aAbbr) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Abbr.compare(aAbbr, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TStatusItems::IndexByName(const QString& aName) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Name.compare(aName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TTaxStatusItem* TStatusItems::ByAbbr(const QString& aAbbr) const
{
    const int i = IndexByAbbr(aAbbr);
    return i < 0 ? nullptr : Items(i);
}

TTaxStatusItem* TStatusItems::ByName(const QString& aName) const
{
    const int i = IndexByName(aName);
    return i < 0 ? nullptr : Items(i);
}

// ---- years ----

TTaxYearItem::TTaxYearItem() : LastModified(core::Clock::now()) {}

void TTaxYearItem::LoadFromStream(TTaxPayloadReader& aStream)
{
    for (;;) {
        switch (aStream.ReadTag()) {
        case 1: YearId = aStream.ReadInt32(); break;
        case 2: Description = aStream.ReadString(); break;
        case 3: IsDefault = aStream.ReadBool(); break;
        case 4: StatusPrompt = aStream.ReadString(); break;
        case 5: AllowPrompt = aStream.ReadString(); break;
        case 6: AfterTaxDeduction = aStream.ReadMoney(); break;
        case 7: AfterTaxCredit = aStream.ReadMoney(); break;
        case 8: LastModified = aStream.ReadDateTime(); break;
        case 9: HasAddAllow = aStream.ReadBool(); break;
        case 10: StatusAllowPrompt = aStream.ReadString(); break;
        case 11: StatusHeader = aStream.ReadString(); break;
        case 12: ShowStatusPrompt = aStream.ReadBool(); break;
        case 13: ShowAllowPrompt = aStream.ReadBool(); break;
        case 14: HasCalcs = aStream.ReadBool(); break;
        case 15: TMSScript = aStream.ReadString(); break;
        case 16: AddAllowPrompt = aStream.ReadString(); break;
        case 17: {
            const std::int32_t n = aStream.ReadInt32();
            for (std::int32_t i = 0; i < n; ++i)
                Statuses.Add()->LoadFromStream(aStream);
            break;
        }
        case 18: TaxTableId = aStream.ReadInt32(); break;
        case 19: {
            MemIni ini;
            ini.SetText(aStream.ReadString());
            LoadFromINIFile(ini);
            break;
        }
        default: return;
        }
    }
}

void TTaxYearItem::SaveToStream(TTaxPayloadWriter& aStream) const
{
    aStream.WriteTag(1);
    aStream.WriteInt32(YearId);
    aStream.WriteTag(2);
    aStream.WriteString(Description);
    aStream.WriteTag(8);
    aStream.WriteDateTime(LastModified);
    aStream.WriteTag(18);
    aStream.WriteInt32(TaxTableId);
    aStream.WriteTag(19);
    aStream.WriteString(INIText());
    aStream.WriteTag(0);
}

QString TTaxYearItem::INIText() const
{
    MemIni ini;
    SaveToINIFile(ini);
    return ini.GetText();
}

void TTaxYearItem::LoadFromINIFile(const MemIni& aIF)
{
    StatusPrompt = aIF.ReadString(kMain, QStringLiteral("StatusPrompt"), QString());
    AfterTaxDeduction = readMoney(aIF, kMain, QStringLiteral("AfterTaxDeduct"));
    AllowPrompt = aIF.ReadString(kMain, QStringLiteral("AllowPrompt"), QString());
    AddAllowPrompt = aIF.ReadString(kMain, QStringLiteral("AllAllowPrompt"), QString());
    AfterTaxCredit = readMoney(aIF, kMain, QStringLiteral("AfterTaxCredit"));
    TMSScript = aIF.ValueExists(kMain, QStringLiteral("Script"))
                    ? core::URLDecodeText(aIF.ReadString(kMain, QStringLiteral("Script"), QString()))
                    : QString();
    StatusAllowPrompt = aIF.ReadString(kMain, QStringLiteral("StatusAllowPrompt"), QString());
    HasCalcs = aIF.ReadBool(kMain, QStringLiteral("HasCalcs"), true);
    ShowStatusPrompt = aIF.ReadBool(kMain, QStringLiteral("ShowStatus"), true);
    HasAddAllow = aIF.ReadBool(kMain, QStringLiteral("HasAddAllow"), false);
    ShowAllowPrompt = aIF.ReadBool(kMain, QStringLiteral("ShowAllow"), true);
    StatusHeader = aIF.ReadString(kMain, QStringLiteral("StatusHeader"), QString());
    Statuses.Clear();
    const int n = readCount(aIF, kMain, QStringLiteral("StatusCount"));
    for (int i = 0; i < n; ++i)
        Statuses.Add()->LoadFromINIFile(i, aIF);
    CustomPromptsActive = aIF.ReadBool(kMain, QStringLiteral("PromptsActive"), false);
    CustomPromptsData = core::URLDecodeText(aIF.ReadString(kMain, QStringLiteral("CustomPrompts"), QString()));
}

void TTaxYearItem::SaveToINIFile(MemIni& aIF) const
{
    aIF.WriteString(kMain, QStringLiteral("StatusPrompt"), StatusPrompt);
    writeDecimal(aIF, kMain, QStringLiteral("AfterTaxDeduct"), AfterTaxDeduction.toDouble());
    aIF.WriteString(kMain, QStringLiteral("AllowPrompt"), AllowPrompt);
    aIF.WriteString(kMain, QStringLiteral("AllAllowPrompt"), AddAllowPrompt);
    writeDecimal(aIF, kMain, QStringLiteral("AfterTaxCredit"), AfterTaxCredit.toDouble());
    if (!TMSScript.isEmpty())
        aIF.WriteString(kMain, QStringLiteral("Script"), core::URLEncodeText(TMSScript));
    aIF.WriteString(kMain, QStringLiteral("StatusAllowPrompt"), StatusAllowPrompt);
    aIF.WriteBool(kMain, QStringLiteral("HasCalcs"), HasCalcs);
    aIF.WriteBool(kMain, QStringLiteral("ShowStatus"), ShowStatusPrompt);
    aIF.WriteBool(kMain, QStringLiteral("HasAddAllow"), HasAddAllow);
    aIF.WriteBool(kMain, QStringLiteral("ShowAllow"), ShowAllowPrompt);
    aIF.WriteString(kMain, QStringLiteral("StatusHeader"), StatusHeader);
    aIF.WriteInteger(kMain, QStringLiteral("StatusCount"), Statuses.Count());
    for (int i = 0; i < Statuses.Count(); ++i)
        Statuses[i]->SaveToINIFile(i, aIF);
    aIF.WriteBool(kMain, QStringLiteral("PromptsActive"), CustomPromptsActive);
    aIF.WriteString(kMain, QStringLiteral("CustomPrompts"), core::URLEncodeText(CustomPromptsData));
}

TTaxYearItem* TTaxYearItems::Add(std::int32_t aID)
{
    auto y = std::make_unique<TTaxYearItem>();
    y->YearId = aID;
    return Append(std::move(y));
}

int TTaxYearItems::IndexOfID(std::int32_t aID) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->YearId == aID)
            return i;
    return -1;
}

TTaxYearItem* TTaxYearItems::ByID(std::int32_t aID) const
{
    const int i = IndexOfID(aID);
    return i < 0 ? nullptr : Items(i);
}

// ---- tables ----

void TTaxTableItem::Clear()
{
    TableId = 0;
    TableName.clear();
    TableAbbr.clear();
    IsState = false;
    StateId = 0;
    RedirectId = 0;
    DefaultYearID = 0;
    Visible = false;
    Years.Clear();
}

void TTaxTableItem::LoadFromStream(TTaxPayloadReader& aStream)
{
    for (bool more = true; more;) {
        switch (aStream.ReadTag()) {
        case 1: TableId = aStream.ReadInt32(); break;
        case 2: TableName = aStream.ReadString(); break;
        case 3: TableAbbr = aStream.ReadString(); break;
        case 4: IsState = aStream.ReadBool(); break;
        case 5: StateId = aStream.ReadInt32(); break;
        case 6: {
            const std::int32_t n = aStream.ReadInt32();
            for (std::int32_t i = 0; i < n; ++i) {
                auto y = std::make_unique<TTaxYearItem>();
                y->LoadFromStream(aStream);
                Years.Append(std::move(y));
            }
            break;
        }
        case 7: Visible = aStream.ReadBool(); break;
        case 8: RedirectId = aStream.ReadInt32(); break;
        case 9: DefaultYearID = aStream.ReadInt32(); break;
        default: more = false;
        }
    }
    for (const auto& y : Years)
        if (y->IsDefault)
            DefaultYearID = y->YearId;
}

void TTaxTableItem::SaveToStream(TTaxPayloadWriter& aStream) const
{
    aStream.WriteTag(1);
    aStream.WriteInt32(TableId);
    aStream.WriteTag(2);
    aStream.WriteString(TableName);
    aStream.WriteTag(3);
    aStream.WriteString(TableAbbr);
    aStream.WriteTag(4);
    aStream.WriteBool(IsState);
    aStream.WriteTag(5);
    aStream.WriteInt32(StateId);
    aStream.WriteTag(7);
    aStream.WriteBool(Visible);
    aStream.WriteTag(8);
    aStream.WriteInt32(RedirectId);
    aStream.WriteTag(9);
    aStream.WriteInt32(DefaultYearID);
    aStream.WriteTag(6);
    aStream.WriteInt32(Years.Count());
    for (const auto& y : Years)
        y->SaveToStream(aStream);
    aStream.WriteTag(0);
}

QByteArray TTaxTableItem::Payload() const
{
    TTaxPayloadWriter w;
    SaveToStream(w);
    return w.Data();
}

const TTaxYearItem* TTaxTableItem::DefaultYear() const
{
    if (Years.Count() == 0)
        return nullptr;
    for (const auto& y : Years)
        if (y->YearId == DefaultYearID)
            return y.get();
    for (const auto& y : Years)
        if (y->Description.compare(QLatin1String("Current"), Qt::CaseInsensitive) == 0)
            return y.get();
    return Years[Years.Count() - 1];
}

// ---- data record ----

void TTaxDataItem::LoadFromStream(TTaxPayloadReader& aStream)
{
    TaxYear = aStream.ReadInt32();
    LastUpdated = aStream.ReadDateTime();
}

void TTaxDataItem::SaveToStream(TTaxPayloadWriter& aStream) const
{
    aStream.WriteInt32(TaxYear);
    aStream.WriteDateTime(LastUpdated);
}

} // namespace qarn::tax
