#include "plans/vocabulary/vocabulary_records.h"

#include "core/clock.h"
#include "core/format.h"
#include "core/invariant_text.h"
#include "core/numbers.h"

#include <QStringList>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace qarn::plans {

// --- TAccumDate ---

void TAccumDate::AssignDates(core::DateTime aDate, core::DateTime aNextDate)
{
    Date = aDate;
    const core::YearMonthDay d = core::DecodeDate(aDate);
    Year = static_cast<quint16>(d.year);
    Month = static_cast<quint16>(d.month);
    DayOfMonth = static_cast<quint16>(d.day);
    IsLeapYear = core::IsLeapYear(d.year);
    Quarter = (Month + 2) / 3;
    NextDate = aNextDate;
    const core::YearMonthDay n = core::DecodeDate(aNextDate);
    NextYear = static_cast<quint16>(n.year);
    NextMonth = static_cast<quint16>(n.month);
    NextQuarter = static_cast<quint16>((NextMonth + 2) / 3);
    LastInYear = Year < NextYear;
}

QString TAccumDate::LogHeader()
{
    return QStringLiteral("Number\tDate\tPaycheckNo\tSalary\tYTDSalary\tMTDSalary\tYear\tIsLeapYear\tDays\tLastDepositInYear\t"
                          "FirstDepositInYear\tHasDeposit\tIsLastDate\tNextDate\tNextYear");
}

QString TAccumDate::CommaText() const
{
    return core::Format(QStringLiteral("%d\t%s\t%d\t%.2f\t%.2f\t%.2f\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%s\t%d"),
                        {Number, core::DateToStr(Date), PaycheckNo, Salary.toDouble(), YTDSalary.toDouble(), MTDSalary.toDouble(),
                         static_cast<int>(Year), IsLeapYear ? 1 : 0, Days, LastInYear ? 1 : 0, FirstInYear ? 1 : 0, HasDeposit ? 1 : 0,
                         IsLastDate ? 1 : 0, core::DateToStr(NextDate), static_cast<int>(NextYear)});
}

// --- rates ---

TROREquivalent::TROREquivalent(double aROR) : FROR(aROR)
{
    for (int k = 0; k < 2; ++k) {
        FDaily[k] = std::pow(1 + aROR / 100, 1.0 / (k == 0 ? 365 : 366));
        for (int n = 2; n <= 366; ++n)
            FMonthly[2 * (n - 2) + k] = std::pow(FDaily[k], n);
    }
}

const TROREquivalent& TROREquivalents::GetRates(double aROR)
{
    for (const auto& e : FItems)
        if (core::FloatsEqual(e->ROR(), aROR))
            return *e;
    FItems.push_back(std::make_unique<TROREquivalent>(aROR));
    return *FItems.back();
}

double TROREquivalents::GetRates(double aROR, int aDays, bool aLeapYear)
{
    const TROREquivalent& r = GetRates(aROR);
    if (aDays >= 2 && aDays <= 366)
        return r.Monthly(aDays, aLeapYear);
    return std::pow(r.Daily(aLeapYear), aDays);
}

// --- script constants ---

namespace {
enum Tag : quint8 {
    tagEnd = 0,
    tagID = 1,
    tagState,
    tagName,
    tagDescrip,
    tagDataType,
    tagValue,
    tagActive,
    tagPlan,
    tagDomain,
    tagNextUpdate,
    tagLastUpdated
};

void putInt(QByteArray& out, qint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void putDouble(QByteArray& out, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    char b[8];
    qToLittleEndian(bits, b);
    out.append(b, 8);
}

void putText(QByteArray& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    quint32 n = static_cast<quint32>(utf8.size());
    do {
        quint8 byte = n & 0x7F;
        n >>= 7;
        if (n)
            byte |= 0x80;
        out.append(static_cast<char>(byte));
    } while (n);
    out.append(utf8);
}

struct Reader {
    const QByteArray& data;
    qsizetype pos = 0;
    bool ok = true;
    bool need(qsizetype n)
    {
        ok = ok && pos + n <= data.size();
        return ok;
    }
    quint8 byte() { return need(1) ? static_cast<quint8>(data[pos++]) : 0; }
    qint32 integer()
    {
        if (!need(4))
            return 0;
        const qint32 v = qFromLittleEndian<qint32>(data.constData() + pos);
        pos += 4;
        return v;
    }
    double real()
    {
        if (!need(8))
            return 0;
        const quint64 bits = qFromLittleEndian<quint64>(data.constData() + pos);
        pos += 8;
        double v;
        std::memcpy(&v, &bits, 8);
        return v;
    }
    QString text()
    {
        quint32 n = 0;
        int shift = 0;
        quint8 b = 0;
        do {
            b = byte();
            n |= static_cast<quint32>(b & 0x7F) << shift;
            shift += 7;
        } while (ok && (b & 0x80) && shift < 35);
        if (!need(n))
            return {};
        const QString s = QString::fromUtf8(data.constData() + pos, n);
        pos += n;
        return s;
    }
};
} // namespace

void TScriptConst::SetDataType(TScriptConstDataType aType)
{
    FDataType = aType;
    const core::VariantType t = Value.type();
    if (aType == TScriptConstDataType::scdtInteger && t != core::VariantType::Integer)
        Value = core::Variant(core::Variant::Null);
    else if (aType == TScriptConstDataType::scdtFloat && t != core::VariantType::Integer && t != core::VariantType::Double &&
             t != core::VariantType::Currency)
        Value = core::Variant(core::Variant::Null);
}

void TScriptConst::LoadFromStream(const QByteArray& aStream)
{
    Reader r{aStream};
    while (r.ok) {
        const quint8 tag = r.byte();
        if (!r.ok || tag < tagID || tag > tagLastUpdated)
            break;
        switch (tag) {
        case tagID: ScriptConstID = r.integer(); break;
        case tagState: StateID = r.integer(); break;
        case tagName: Name = r.text(); break;
        case tagDescrip: Descrip = r.text(); break;
        case tagDataType: {
            const int v = r.integer();
            FDataType = v >= 0 && v <= 2 ? static_cast<TScriptConstDataType>(v) : TScriptConstDataType::scdtString;
            break;
        }
        case tagValue: {
            const QString text = r.text();
            if (FDataType == TScriptConstDataType::scdtInteger) {
                bool ok = false;
                const int v = text.trimmed().toInt(&ok);
                Value = core::Variant(ok ? v : 0);
            } else if (FDataType == TScriptConstDataType::scdtFloat) {
                Value = core::Variant(core::StrToFloatDefInvariant(text, 0));
            } else {
                Value = core::Variant(text);
            }
            break;
        }
        case tagActive: Active = r.byte() != 0; break;
        case tagPlan: PlanID = r.integer(); break;
        case tagDomain: Domain = r.integer() == 1 ? TScriptConstDomain::scdPlan : TScriptConstDomain::scdState; break;
        case tagNextUpdate: NextUpdate = core::DateTime(r.real()); break;
        case tagLastUpdated: LastUpdated = core::DateTime(r.real()); break;
        }
    }
}

QByteArray TScriptConst::SaveToStream() const
{
    QByteArray out;
    out.append(char(tagID));
    putInt(out, ScriptConstID);
    out.append(char(tagState));
    putInt(out, StateID);
    out.append(char(tagName));
    putText(out, Name);
    out.append(char(tagDescrip));
    putText(out, Descrip);
    out.append(char(tagDataType));
    putInt(out, static_cast<qint32>(FDataType));
    out.append(char(tagValue));
    putText(out, FDataType == TScriptConstDataType::scdtFloat && !Value.isNull() ? core::FloatToStrInvariant(Value.toDouble())
                                                                                 : Value.toString());
    out.append(char(tagActive));
    out.append(char(Active ? 1 : 0));
    out.append(char(tagPlan));
    putInt(out, PlanID);
    out.append(char(tagDomain));
    putInt(out, static_cast<qint32>(Domain));
    out.append(char(tagNextUpdate));
    putDouble(out, NextUpdate.serial());
    out.append(char(tagLastUpdated));
    putDouble(out, LastUpdated.serial());
    out.append(char(tagEnd));
    return out;
}

TScriptConst& TScriptConsts::Add(std::unique_ptr<TScriptConst> aScriptConst)
{
    FItems.push_back(std::move(aScriptConst));
    return *FItems.back();
}

std::unique_ptr<TScriptConst> TScriptConsts::CreateScriptConst(TScriptConstDomain aDomain, int aStateID, int aPlanID) const
{
    auto taken = [this](const QString& name) {
        for (const auto& c : FItems)
            if (c->Name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QString name = QStringLiteral("New_Constant");
    for (int n = 1; taken(name); ++n)
        name = QStringLiteral("New_Constant_%1").arg(n);
    auto c = std::make_unique<TScriptConst>();
    c->ScriptConstID = -1;
    c->Domain = aDomain;
    c->StateID = aStateID;
    c->PlanID = aPlanID;
    c->Active = true;
    c->Name = name;
    c->Value = core::Variant(QStringLiteral("None"));
    return c;
}

// --- option routines ---

int TDBOptionCalcInfo::VariCount() const
{
    return Variables.trimmed().isEmpty() ? 0 : static_cast<int>(Variables.split(QLatin1Char(',')).size());
}

QString TDBOptionCalcInfo::VariName(int aIndex) const
{
    const QStringList names = Variables.split(QLatin1Char(','));
    return (VariCount() > 0 && aIndex >= 0 && aIndex < names.size()) ? names[aIndex].trimmed() : QString();
}

QString TDBOptionCalcInfo::ProcText() const
{
    QString vars;
    if (VariCount() > 0) {
        vars = QStringLiteral("var\r");
        for (int i = 0; i < VariCount(); ++i)
            vars += QStringLiteral("  ") + VariName(i) + QStringLiteral(";\r");
    }
    const QString kind = ScriptProcType == TScriptProcType::sptFunction ? QStringLiteral("function") : QStringLiteral("procedure");
    const QString descrip = Descrip.isEmpty() ? QString() : QStringLiteral("  // ") + Descrip + QLatin1Char('\r');
    return QStringLiteral("%1%2 %3;\rbegin\r%4\rend;").arg(vars, kind, ProcName, descrip);
}

const std::array<TStateInfo, 51>& StateTable()
{
    static const std::array<TStateInfo, 51> table{{
        {74, "AL", "Alabama", true},         {75, "AK", "Alaska", true},         {76, "AZ", "Arizona", true},
        {77, "AR", "Arkansas", true},        {78, "CA", "California", true},     {79, "CO", "Colorado", true},
        {80, "CT", "Connecticut", true},     {81, "DE", "Delaware", true},       {90, "FL", "Florida", true},
        {91, "GA", "Georgia", true},         {92, "HI", "Hawaii", true},         {93, "ID", "Idaho", true},
        {94, "IL", "Illinois", true},        {95, "IN", "Indiana", true},        {96, "IA", "Iowa", true},
        {97, "KS", "Kansas", true},          {98, "KY", "Kentucky", true},       {99, "LA", "Louisiana", true},
        {100, "ME", "Maine", true},          {101, "MD", "Maryland", true},      {102, "MA", "Massachusetts", true},
        {103, "MI", "Michigan", true},       {104, "MN", "Minnesota", true},     {105, "MS", "Mississippi", true},
        {106, "MO", "Missouri", true},       {107, "MT", "Montana", true},       {108, "NE", "Nebraska", true},
        {109, "NV", "Nevada", true},         {110, "NH", "New Hampshire", true}, {111, "NJ", "New Jersey", true},
        {112, "NM", "New Mexico", true},     {113, "NY", "New York", true},      {114, "NC", "North Carolina", true},
        {115, "ND", "North Dakota", true},   {116, "OH", "Ohio", true},          {117, "OK", "Oklahoma", true},
        {118, "OR", "Oregon", true},         {119, "PA", "Pennsylvania", true},  {121, "RI", "Rhode Island", true},
        {122, "SC", "South Carolina", true}, {123, "SD", "South Dakota", true},  {124, "TN", "Tennessee", true},
        {125, "TX", "Texas", true},          {126, "UT", "Utah", true},          {136, "VT", "Vermont", true},
        {128, "VA", "Virginia", true},       {129, "WA", "Washington", true},    {82, "DC", "Washington DC", false},
        {130, "WV", "West Virginia", true},  {131, "WI", "Wisconsin", true},     {135, "WY", "Wyoming", true},
    }};
    return table;
}

void GetRestrictDistDateRange(int aRetireYear, core::DateTime& aMinDate, core::DateTime& aMaxDate)
{
    aMinDate = core::Clock::today();
    aMaxDate = core::EncodeDate(aRetireYear + 50, 12, 31);
}

} // namespace qarn::plans
