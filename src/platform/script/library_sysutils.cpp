// The SysUtils library: text, number and date conversions and the date and time routines, under
// the program's one format setting (dates m/d/yyyy, times h:nn:ss AM/PM).
#include "core/clock.h"
#include "core/date_time.h"
#include "core/format.h"
#include "core/money.h"
#include "platform/script/platform_libraries.h"
#include "platform/script/platform_routines.h"
#include "platform/script/script_binding.h"

#include <QRegularExpression>

#include <cmath>

namespace qarn::script {

using namespace routines;
using bind::Function;
using core::DateTime;

namespace {

EScriptRuntime convertError(const QString& text, const char* what)
{
    return EScriptRuntime(QStringLiteral("'%1' is not a valid %2").arg(text, QLatin1String(what)), "EConvertError");
}

QString TrimLeft(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] <= QChar(' '))
        ++i;
    return s.mid(i);
}
QString TrimRight(const QString& s)
{
    qsizetype i = s.size();
    while (i > 0 && s[i - 1] <= QChar(' '))
        --i;
    return s.left(i);
}
QString AnsiUpperCase(const QString& s) { return s.toUpper(); }
QString AnsiLowerCase(const QString& s) { return s.toLower(); }
std::int64_t CompareText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive); }
std::int64_t CompareStr(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive); }
bool SameText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }
QString QuotedStr(const QString& s)
{
    RequireScriptMemory((static_cast<std::int64_t>(s.size()) * 2 + 2) * 2);
    return QLatin1Char('\'') + QString(s).replace(QLatin1String("'"), QLatin1String("''")) + QLatin1Char('\'');
}
QString IntToHex(std::int64_t v, std::int64_t digits)
{
    return QString::number(static_cast<qulonglong>(v), 16)
        .toUpper()
        .rightJustified(static_cast<qsizetype>(std::clamp<std::int64_t>(digits, 0, 32)), QLatin1Char('0'));
}
std::int64_t AnsiPos(const QString& sub, const QString& s) { return sub.isEmpty() ? 0 : s.indexOf(sub) + 1; }

// StringReplace's flags are a set: rfReplaceAll (bit 0), rfIgnoreCase (bit 1).
QString StringReplace(const QString& s, const QString& from, const QString& to, std::int64_t flags)
{
    return ReplaceChecked(s, from, to, (flags & 2) ? Qt::CaseInsensitive : Qt::CaseSensitive, (flags & 1) != 0);
}
QString StringReplaceAll(const QString& s, const QString& from, const QString& to)
{
    return ReplaceChecked(s, from, to, Qt::CaseSensitive);
}

std::int64_t StrToInt64Def(const QString& s, std::int64_t def)
{
    bool ok = false;
    qint64 v = s.trimmed().toLongLong(&ok);
    return ok ? v : def;
}
std::int64_t StrToInt64(const QString& s)
{
    bool ok = false;
    qint64 v = s.trimmed().toLongLong(&ok);
    if (!ok)
        throw convertError(s, "integer value");
    return v;
}
core::Money StrToCurr(const QString& s)
{
    double d = 0;
    if (!ParseNumber(s, d))
        throw convertError(s, "floating point value");
    return Value(d).toCurrency();
}
bool StrToBool(const QString& s)
{
    const QString t = s.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    double d = 0;
    if (ParseNumber(t, d))
        return d != 0;
    throw convertError(s, "boolean value");
}
// The runtime's texts: -1 and 0, or True and False when asked for.
QString BoolToStr(bool b, bool useBoolStrs)
{
    if (useBoolStrs)
        return b ? QStringLiteral("True") : QStringLiteral("False");
    return b ? QStringLiteral("-1") : QStringLiteral("0");
}

// FloatToStrF's formats: ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency.
enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// d.ddddE+xx with `precision` digits and at least `digits` exponent digits, as the runtime writes.
QString exponentText(long double v, int precision, int digits)
{
    QString t = QString::number(static_cast<double>(v), 'e', std::clamp(precision, 1, 18) - 1).toUpper();
    const qsizetype e = t.indexOf(QLatin1Char('E'));
    const QString mantissa = t.left(e);
    const QChar sign = t[e + 1];
    QString exp = t.mid(e + 2);
    while (exp.size() > 1 && exp.startsWith(QLatin1Char('0')))
        exp.remove(0, 1);
    exp = exp.rightJustified(std::clamp(digits, 0, 4), QLatin1Char('0'));
    return mantissa + QLatin1Char('E') + sign + exp;
}

// The general format: the shorter of fixed and scientific with at most `precision` digits.
QString generalText(long double v, int precision)
{
    QString t = QString::number(static_cast<double>(v), 'g', std::clamp(precision, 1, 18)).toUpper();
    const qsizetype e = t.indexOf(QLatin1Char('E'));
    if (e < 0)
        return t;
    const QString mantissa = t.left(e);
    QString exp = t.mid(e + 1);
    const bool negative = exp.startsWith(QLatin1Char('-'));
    exp.remove(0, 1);
    while (exp.size() > 1 && exp.startsWith(QLatin1Char('0')))
        exp.remove(0, 1);
    return mantissa + QLatin1Char('E') + (negative ? QStringLiteral("-") : QString()) + exp;
}

QString floatText(long double v, std::int64_t format, std::int64_t precision, std::int64_t digits)
{
    const int d = static_cast<int>(std::clamp<std::int64_t>(digits, 0, 18));
    switch (format) {
    case ffExponent: return exponentText(v, static_cast<int>(precision), d);
    case ffFixed: return core::FloatToStrFixed(v, d);
    case ffNumber: return core::FloatToStrNumber(v, d);
    case ffCurrency: return core::CurrToStrCurrency(Value(static_cast<double>(v)).toCurrency(), d);
    default: return generalText(v, static_cast<int>(precision));
    }
}
QString FloatToStrF(double v, std::int64_t format, std::int64_t precision, std::int64_t digits)
{
    return floatText(v, format, precision, digits);
}
QString CurrToStrF(core::Money m, std::int64_t format, std::int64_t digits)
{
    if (format == ffCurrency)
        return core::CurrToStrCurrency(m, static_cast<int>(std::clamp<std::int64_t>(digits, 0, 4)));
    return floatText(m.toExtended(), format, 19, digits);
}
QString FormatCurr(const QString& mask, core::Money m) { return core::FormatCurr(mask, m); }

// ---- dates and times ----
DateTime Now() { return core::Clock::now(); }
DateTime Date() { return core::Clock::today(); }
DateTime Time()
{
    const double t = core::Clock::now().serial();
    return DateTime(t - std::floor(t));
}
DateTime EncodeDate(std::int64_t y, std::int64_t m, std::int64_t d)
{
    DateTime out;
    if (y < 1 || y > 9999 || !core::TryEncodeDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d), out))
        throw EScriptRuntime(QStringLiteral("Invalid argument to date encode"), "EConvertError");
    return out;
}
void DecodeDate(DateTime d, std::int64_t& y, std::int64_t& m, std::int64_t& day)
{
    auto ymd = core::DecodeDate(d);
    y = ymd.year;
    m = ymd.month;
    day = ymd.day;
}
DateTime EncodeTime(std::int64_t h, std::int64_t mi, std::int64_t s, std::int64_t ms)
{
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
        throw EScriptRuntime(QStringLiteral("Invalid argument to time encode"), "EConvertError");
    return core::EncodeTime(static_cast<int>(h), static_cast<int>(mi), static_cast<int>(s), static_cast<int>(ms));
}
void DecodeTime(DateTime t, std::int64_t& h, std::int64_t& mi, std::int64_t& s, std::int64_t& ms)
{
    int a = 0, b = 0, c = 0, d = 0;
    core::DecodeTime(t, a, b, c, d);
    h = a;
    mi = b;
    s = c;
    ms = d;
}
DateTime IncMonth(DateTime d, std::int64_t n) { return core::IncMonth(d, static_cast<int>(n)); }
QString DateToStr(DateTime d) { return core::DateToStr(d); }
QString DateTimeToStr(DateTime d) { return core::FormatDateTime(QStringLiteral("c"), d); }
QString FormatDateTime(const QString& f, DateTime d) { return core::FormatDateTime(f, d); }
bool IsLeapYear(std::int64_t y) { return core::IsLeapYear(static_cast<int>(y)); }
std::int64_t DayOfWeek(DateTime d) { return core::DayOfWeek(d); }

// Reading the short date form m/d/yyyy (month and day of one or two digits, a two-digit year
// within fifty years of today, no year meaning this year) and an optional time h:nn[:ss[.zzz]]
// with AM or PM.
bool parseDate(const QString& text, double& day)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})/(\\d{1,2})(?:/(\\d{1,4}))?$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return false;
    const int today = core::YearOf(core::Clock::today());
    int year = m.captured(3).isEmpty() ? today : m.captured(3).toInt();
    if (!m.captured(3).isEmpty() && m.captured(3).size() <= 2) {
        year += (today / 100) * 100;
        if (year > today + 50)
            year -= 100;
        else if (year <= today - 50)
            year += 100;
    }
    DateTime d;
    if (!core::TryEncodeDate(year, m.captured(1).toInt(), m.captured(2).toInt(), d))
        return false;
    day = d.serial();
    return true;
}

bool parseTime(const QString& text, double& fraction)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2})(?:\\.(\\d{1,3}))?)?\\s*(AM|PM|A|P)?$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(text);
    if (!m.hasMatch())
        return false;
    int h = m.captured(1).toInt();
    const QString ampm = m.captured(5).toUpper();
    if (!ampm.isEmpty()) {
        if (h < 1 || h > 12)
            return false;
        if (ampm.startsWith(QLatin1Char('P')) && h != 12)
            h += 12;
        if (ampm.startsWith(QLatin1Char('A')) && h == 12)
            h = 0;
    }
    const int mi = m.captured(2).toInt(), s = m.captured(3).toInt(), ms = m.captured(4).leftJustified(3, QLatin1Char('0')).toInt();
    if (h > 23 || mi > 59 || s > 59)
        return false;
    fraction = core::EncodeTime(h, mi, s, ms).serial();
    return true;
}

DateTime StrToDate(const QString& s)
{
    double d = 0;
    if (!parseDate(s.trimmed(), d))
        throw convertError(s, "date");
    return DateTime(d);
}

DateTime StrToDateTime(const QString& s)
{
    const QString t = s.trimmed();
    double d = 0, f = 0;
    const qsizetype space = t.indexOf(QLatin1Char(' '));
    if (space < 0) {
        if (parseDate(t, d))
            return DateTime(d);
        if (parseTime(t, f))
            return DateTime(f);
        throw convertError(s, "date and time");
    }
    if (!parseDate(t.left(space), d) || !parseTime(t.mid(space + 1).trimmed(), f))
        throw convertError(s, "date and time");
    return DateTime(d + f);
}

} // namespace

void TatSysUtilsLibrary::Init()
{
    auto& s = Scripter();
    const QString lib = LibraryName();
    Function<&TrimLeft>(s, lib, QStringLiteral("TrimLeft"), QStringLiteral("S: string"));
    Function<&TrimRight>(s, lib, QStringLiteral("TrimRight"), QStringLiteral("S: string"));
    Function<&AnsiUpperCase>(s, lib, QStringLiteral("AnsiUpperCase"), QStringLiteral("S: string"));
    Function<&AnsiLowerCase>(s, lib, QStringLiteral("AnsiLowerCase"), QStringLiteral("S: string"));
    Function<&CompareText>(s, lib, QStringLiteral("CompareText"), QStringLiteral("S1: string; S2: string"));
    Function<&CompareStr>(s, lib, QStringLiteral("CompareStr"), QStringLiteral("S1: string; S2: string"));
    Function<&SameText>(s, lib, QStringLiteral("SameText"), QStringLiteral("S1: string; S2: string"));
    Function<&QuotedStr>(s, lib, QStringLiteral("QuotedStr"), QStringLiteral("S: string"));
    Function<&IntToHex>(s, lib, QStringLiteral("IntToHex"), QStringLiteral("Value: integer; Digits: integer"));
    Function<&AnsiPos>(s, lib, QStringLiteral("AnsiPos"), QStringLiteral("Substr: string; S: string"));
    Function<&StringReplace>(s, lib, QStringLiteral("StringReplace"),
                             QStringLiteral("S: string; OldPattern: string; NewPattern: string; Flags: TReplaceFlags"));
    Function<&StringReplaceAll>(s, lib, QStringLiteral("StringReplaceAll"),
                                QStringLiteral("S: string; OldPattern: string; NewPattern: string"));
    Function<&StrToInt64>(s, lib, QStringLiteral("StrToInt64"), QStringLiteral("S: string"));
    Function<&StrToInt64Def>(s, lib, QStringLiteral("StrToInt64Def"), QStringLiteral("S: string; Default: int64"));
    Function<&StrToCurr>(s, lib, QStringLiteral("StrToCurr"), QStringLiteral("S: string"));
    Function<&StrToBool>(s, lib, QStringLiteral("StrToBool"), QStringLiteral("S: string"));
    Function<&BoolToStr>(s, lib, QStringLiteral("BoolToStr"), QStringLiteral("B: boolean; UseBoolStrs: boolean = False"));
    Function<&FloatToStrF>(s, lib, QStringLiteral("FloatToStrF"),
                           QStringLiteral("Value: double; Format: TFloatFormat; Precision: integer; Digits: integer"));
    Function<&CurrToStrF>(s, lib, QStringLiteral("CurrToStrF"), QStringLiteral("Value: currency; Format: TFloatFormat; Digits: integer"));
    Function<&FormatCurr>(s, lib, QStringLiteral("FormatCurr"), QStringLiteral("Format: string; Value: currency"));
    Function<&Now>(s, lib, QStringLiteral("Now"));
    Function<&Date>(s, lib, QStringLiteral("Date"));
    Function<&Time>(s, lib, QStringLiteral("Time"));
    Function<&EncodeDate>(s, lib, QStringLiteral("EncodeDate"), QStringLiteral("Year: word; Month: word; Day: word"));
    Function<&DecodeDate>(s, lib, QStringLiteral("DecodeDate"),
                          QStringLiteral("Date: TDateTime; var Year: word; var Month: word; var Day: word"));
    Function<&EncodeTime>(s, lib, QStringLiteral("EncodeTime"), QStringLiteral("Hour: word; Min: word; Sec: word; MSec: word"));
    Function<&DecodeTime>(s, lib, QStringLiteral("DecodeTime"),
                          QStringLiteral("Time: TDateTime; var Hour: word; var Min: word; var Sec: word; var MSec: word"));
    Function<&IncMonth>(s, lib, QStringLiteral("IncMonth"), QStringLiteral("Date: TDateTime; NumberOfMonths: integer = 1"));
    Function<&DateToStr>(s, lib, QStringLiteral("DateToStr"), QStringLiteral("Date: TDateTime"));
    Function<&DateTimeToStr>(s, lib, QStringLiteral("DateTimeToStr"), QStringLiteral("DateTime: TDateTime"));
    Function<&StrToDate>(s, lib, QStringLiteral("StrToDate"), QStringLiteral("S: string"));
    Function<&StrToDateTime>(s, lib, QStringLiteral("StrToDateTime"), QStringLiteral("S: string"));
    Function<&FormatDateTime>(s, lib, QStringLiteral("FormatDateTime"), QStringLiteral("Format: string; DateTime: TDateTime"));
    Function<&IsLeapYear>(s, lib, QStringLiteral("IsLeapYear"), QStringLiteral("Year: word"));
    Function<&DayOfWeek>(s, lib, QStringLiteral("DayOfWeek"), QStringLiteral("Date: TDateTime"));
    TatClass& c = s.LibraryClass(lib);
    for (auto [name, v] : {std::pair{"rfReplaceAll", 0},
                           {"rfIgnoreCase", 1},
                           {"ffGeneral", int(ffGeneral)},
                           {"ffExponent", int(ffExponent)},
                           {"ffFixed", int(ffFixed)},
                           {"ffNumber", int(ffNumber)},
                           {"ffCurrency", int(ffCurrency)}})
        c.AddConstant(QLatin1String(name), Value(std::int64_t(v)));
}

} // namespace qarn::script
