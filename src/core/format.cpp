#include "core/format.h"

#include "core/decimal_digits.h"
#include "core/errors.h"

#include <QStringList>

#include <cmath>
#include <vector>

namespace qarn::core {

const FormatSettings& ProgramFormatSettings()
{
    static const FormatSettings settings;
    return settings;
}

long double FormatArg::floating() const
{
    if (const auto* m = std::get_if<Money>(&value_))
        return m->toExtended();
    if (const auto* i = std::get_if<std::int64_t>(&value_))
        return static_cast<long double>(*i);
    if (const auto* f = std::get_if<long double>(&value_))
        return *f;
    throw EConvertError(QStringLiteral("Format argument is not a number"));
}

QString FormatArg::text() const
{
    if (const auto* s = std::get_if<QString>(&value_))
        return *s;
    if (const auto* i = std::get_if<std::int64_t>(&value_))
        return QString::number(*i);
    return FloatToStr(floating());
}

namespace {

QString groupThousands(const QString& digits)
{
    const QChar sep = ProgramFormatSettings().thousandSeparator;
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        out += digits[i];
        const int remaining = n - 1 - i;
        if (remaining > 0 && remaining % 3 == 0)
            out += sep;
    }
    return out;
}

QString fixedText(long double value, int decimals, bool thousands, bool& negative)
{
    DecimalDigits d = DecimalDigits::of(value);
    d.roundToDecimals(decimals);
    negative = d.negative && !d.isZero();
    QString intPart = d.integerPart();
    if (thousands)
        intPart = groupThousands(intPart);
    if (decimals <= 0)
        return intPart;
    return intPart + ProgramFormatSettings().decimalSeparator + d.fractionPart(decimals);
}

QString eText(long double value, int precision)
{
    // "-d.ddd...E+ddd": precision digits in all, the exponent signed with at least three digits.
    if (precision < 1 || precision > 18)
        precision = 15;
    DecimalDigits d = DecimalDigits::of(value);
    d.roundToSignificant(precision);
    QString digits = d.digits;
    while (digits.size() < precision)
        digits += QLatin1Char('0');
    const int exponent = d.isZero() ? 0 : d.exponent - 1;
    QString out = (d.negative && !d.isZero()) ? QStringLiteral("-") : QString();
    out += digits[0];
    if (precision > 1)
        out += ProgramFormatSettings().decimalSeparator + digits.mid(1);
    out += QLatin1Char('E');
    out += exponent < 0 ? QLatin1Char('-') : QLatin1Char('+');
    out += QString::number(std::abs(exponent)).rightJustified(3, QLatin1Char('0'));
    return out;
}

QString gText(long double value, int precision)
{
    if (precision < 1 || precision > 18)
        precision = 15;
    DecimalDigits d = DecimalDigits::of(value);
    d.roundToSignificant(precision);
    if (d.isZero())
        return QStringLiteral("0");
    const QString sign = d.negative ? QStringLiteral("-") : QString();
    const QChar dot = ProgramFormatSettings().decimalSeparator;
    if (d.exponent > precision || std::fabs(value) < 0.00001L) {
        QString out = sign + d.digits[0];
        if (d.digits.size() > 1)
            out += dot + d.digits.mid(1);
        const int exponent = d.exponent - 1;
        out += QLatin1Char('E');
        if (exponent < 0)
            out += QLatin1Char('-');
        out += QString::number(std::abs(exponent));
        return out;
    }
    QString intPart = d.integerPart();
    const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
    QString out = sign + intPart;
    if (decimals > 0)
        out += dot + d.fractionPart(decimals);
    return out;
}

QString currencyText(long double value, int decimals)
{
    const FormatSettings& fs = ProgramFormatSettings();
    bool negative = false;
    const QString number = fixedText(value, decimals, true, negative);
    return negative ? QLatin1Char('-') + fs.currencyString + number : fs.currencyString + number;
}

[[noreturn]] void badFormat(const QString& format)
{
    throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(format));
}

} // namespace

QString FloatToStr(long double value) { return gText(value, 15); }

QString FloatToStrFixed(long double value, int decimals)
{
    bool negative = false;
    const QString t = fixedText(value, decimals, false, negative);
    return negative ? QLatin1Char('-') + t : t;
}

QString FloatToStrNumber(long double value, int decimals)
{
    bool negative = false;
    const QString t = fixedText(value, decimals, true, negative);
    return negative ? QLatin1Char('-') + t : t;
}

QString CurrToStrCurrency(Money value, int decimals)
{
    return currencyText(value.toExtended(), decimals < 0 ? ProgramFormatSettings().currencyDecimals : decimals);
}

QString Format(const QString& format, std::initializer_list<FormatArg> args) { return Format(format, std::vector<FormatArg>(args)); }

QString Format(const QString& format, const std::vector<FormatArg>& args)
{
    QString out;
    size_t argIndex = 0;
    const int n = format.size();
    int i = 0;
    auto nextArg = [&]() -> const FormatArg& {
        if (argIndex >= args.size())
            badFormat(format);
        return args[argIndex++];
    };
    while (i < n) {
        const QChar c = format[i];
        if (c != QLatin1Char('%')) {
            out += c;
            ++i;
            continue;
        }
        ++i;
        if (i >= n)
            badFormat(format);
        if (format[i] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        // [index:][-][width][.prec]type; index, width and precision may be '*'. None may pass
        // the limit: a text of a billion blanks is no one's intent and would exhaust memory.
        auto readNumber = [&](int& value) -> bool {
            if (i < n && format[i] == QLatin1Char('*')) {
                const FormatArg& a = nextArg();
                if (!a.isInteger() || a.integer() > MaxFormatWidth || a.integer() < -MaxFormatWidth)
                    badFormat(format);
                value = static_cast<int>(a.integer());
                ++i;
                return true;
            }
            bool any = false;
            value = 0;
            while (i < n && format[i].isDigit()) {
                value = value * 10 + format[i].digitValue();
                if (value > MaxFormatWidth)
                    badFormat(format);
                ++i;
                any = true;
            }
            return any;
        };
        int number = 0;
        bool leftAlign = false;
        int width = -1;
        int precision = -1;
        const int start = i;
        if (readNumber(number)) {
            if (i < n && format[i] == QLatin1Char(':')) {
                argIndex = static_cast<size_t>(number);
                ++i;
            } else {
                width = number;
            }
        }
        if (width < 0 || i != start) {
            if (i < n && format[i] == QLatin1Char('-')) {
                leftAlign = true;
                ++i;
            }
            if (width < 0) {
                int w = 0;
                if (readNumber(w))
                    width = w;
            }
        }
        if (i < n && format[i] == QLatin1Char('.')) {
            ++i;
            int p = 0;
            readNumber(p);
            precision = p;
        }
        if (i >= n)
            badFormat(format);
        const QChar type = format[i].toLower();
        ++i;
        const FormatArg& arg = nextArg();
        QString piece;
        switch (type.unicode()) {
        case 'd':
        case 'u': {
            if (!arg.isInteger())
                badFormat(format);
            std::int64_t v = arg.integer();
            const bool negative = v < 0;
            QString digits = QString::number(negative ? -static_cast<long double>(v) : static_cast<long double>(v), 'f', 0);
            if (type == QLatin1Char('u') && negative)
                digits = QString::number(static_cast<std::uint32_t>(v));
            if (precision > 0 && digits.size() < precision)
                digits = digits.rightJustified(precision, QLatin1Char('0'));
            piece = (negative && type == QLatin1Char('d')) ? QLatin1Char('-') + digits : digits;
            break;
        }
        case 'x': {
            if (!arg.isInteger())
                badFormat(format);
            piece = QString::number(static_cast<std::uint64_t>(arg.integer()) &
                                        (arg.integer() < 0 && arg.integer() >= INT32_MIN ? 0xFFFFFFFFull : ~0ull),
                                    16)
                        .toUpper();
            if (precision > 0 && piece.size() < precision)
                piece = piece.rightJustified(precision, QLatin1Char('0'));
            break;
        }
        case 'e': piece = eText(arg.floating(), precision); break;
        case 'f': {
            bool negative = false;
            piece = fixedText(arg.floating(), precision < 0 ? 2 : std::min(precision, 18), false, negative);
            if (negative)
                piece.prepend(QLatin1Char('-'));
            break;
        }
        case 'n': {
            bool negative = false;
            piece = fixedText(arg.floating(), precision < 0 ? 2 : std::min(precision, 18), true, negative);
            if (negative)
                piece.prepend(QLatin1Char('-'));
            break;
        }
        case 'g': piece = gText(arg.floating(), precision); break;
        case 'm':
            piece = currencyText(arg.floating(), precision < 0 ? ProgramFormatSettings().currencyDecimals : std::min(precision, 18));
            break;
        case 's':
            piece = arg.text();
            if (precision >= 0 && piece.size() > precision)
                piece.truncate(precision);
            break;
        case 'p':
            if (!arg.isInteger())
                badFormat(format);
            piece = QString::number(static_cast<std::uint64_t>(arg.integer()), 16).toUpper().rightJustified(8, QLatin1Char('0'));
            break;
        default: badFormat(format);
        }
        if (width > piece.size())
            piece = leftAlign ? piece.leftJustified(width) : piece.rightJustified(width);
        out += piece;
    }
    return out;
}

namespace {

QStringList splitSections(const QString& mask)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            current += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            current += c;
        } else if (c == QLatin1Char(';')) {
            sections.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    sections.append(current);
    return sections;
}

QString applySection(const QString& section, long double absValue)
{
    const FormatSettings& fs = ProgramFormatSettings();
    // Scan the placeholders.
    int firstDigit = -1, lastDigit = -1, decimalPos = -1;
    int minInt = 0, minFrac = 0, maxFrac = 0;
    bool thousands = false;
    int expPos = -1;
    QChar quote;
    bool seenZeroInInt = false;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            continue;
        }
        if (expPos >= 0)
            continue;
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (firstDigit < 0)
                firstDigit = i;
            lastDigit = i;
            if (decimalPos < 0) {
                if (c == QLatin1Char('0'))
                    seenZeroInInt = true;
                if (seenZeroInInt)
                    ++minInt;
            } else {
                ++maxFrac;
                if (c == QLatin1Char('0'))
                    minFrac = maxFrac;
            }
        } else if (c == QLatin1Char('.') && decimalPos < 0) {
            decimalPos = i;
        } else if (c == QLatin1Char(',') && decimalPos < 0) {
            thousands = true;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < section.size() &&
                   (section[i + 1] == QLatin1Char('+') || section[i + 1] == QLatin1Char('-')) && firstDigit >= 0) {
            expPos = i;
        }
    }
    if (firstDigit < 0) {
        // No placeholders: the section's literals only.
        QString out;
        QChar q;
        for (QChar c : section) {
            if (!q.isNull()) {
                if (c == q)
                    q = QChar();
                else
                    out += c;
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                q = c;
            } else {
                out += c;
            }
        }
        return out;
    }

    QString intDigits, fracDigits, expText;
    if (expPos >= 0) {
        int expDigits = 0;
        for (int j = expPos + 2; j < section.size() && section[j] == QLatin1Char('0'); ++j)
            ++expDigits;
        const int significant = std::max(1, minInt) + maxFrac;
        DecimalDigits d = DecimalDigits::of(absValue);
        d.roundToSignificant(std::min(significant, 18));
        const int intCount = std::max(1, minInt);
        const int exponent = d.isZero() ? 0 : d.exponent - intCount;
        QString all = d.digits;
        while (all.size() < intCount + maxFrac)
            all += QLatin1Char('0');
        intDigits = all.left(intCount);
        fracDigits = all.mid(intCount, maxFrac);
        while (fracDigits.size() > minFrac && fracDigits.endsWith(QLatin1Char('0')))
            fracDigits.chop(1);
        const bool plus = section[expPos + 1] == QLatin1Char('+');
        expText = QString(section[expPos]);
        if (exponent < 0)
            expText += QLatin1Char('-');
        else if (plus)
            expText += QLatin1Char('+');
        expText += QString::number(std::abs(exponent)).rightJustified(expDigits, QLatin1Char('0'));
    } else {
        DecimalDigits d = DecimalDigits::of(absValue);
        d.roundToDecimals(maxFrac);
        intDigits = d.integerPart();
        if (intDigits == QLatin1String("0"))
            intDigits.clear();
        while (intDigits.size() < minInt)
            intDigits.prepend(QLatin1Char('0'));
        fracDigits = d.fractionPart(maxFrac);
        while (fracDigits.size() > minFrac && fracDigits.endsWith(QLatin1Char('0')))
            fracDigits.chop(1);
    }
    if (thousands)
        intDigits = groupThousands(intDigits);

    // Pour the digits into the mask: integer digits right-aligned over the integer
    // placeholders (extras at the first one), fraction digits left-aligned.
    const int intEnd = decimalPos >= 0 ? decimalPos : (expPos >= 0 ? expPos : lastDigit + 1);
    int intPlaceholders = 0;
    for (int i = firstDigit; i < intEnd; ++i)
        if (section[i] == QLatin1Char('0') || section[i] == QLatin1Char('#'))
            ++intPlaceholders;
    // With grouping the separators come from the number, not the mask.
    QString out;
    quote = QChar();
    int intPlaceholderSeen = 0;
    int intConsumed = 0;
    int fracIndex = 0;
    const int digitsBeyond = std::max(0, static_cast<int>(thousands ? 0 : intDigits.size()) - intPlaceholders);
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            continue;
        }
        if (expPos >= 0 && i == expPos) {
            out += expText;
            i += 1;
            while (i + 1 < section.size() && section[i + 1] == QLatin1Char('0'))
                ++i;
            continue;
        }
        const bool inInt = i >= firstDigit && i < intEnd;
        if (inInt && (c == QLatin1Char('0') || c == QLatin1Char('#'))) {
            if (thousands) {
                if (intPlaceholderSeen == 0)
                    out += intDigits;
            } else {
                const int take = intPlaceholderSeen == 0 ? digitsBeyond + 1 : 1;
                // Right-align: a placeholder gets a digit only when enough digits remain.
                const int placeholdersLeft = intPlaceholders - intPlaceholderSeen;
                const int digitsLeft = static_cast<int>(intDigits.size()) - intConsumed;
                if (intPlaceholderSeen == 0 && digitsLeft > placeholdersLeft) {
                    out += intDigits.mid(intConsumed, digitsLeft - placeholdersLeft + 1);
                    intConsumed += digitsLeft - placeholdersLeft + 1;
                } else if (digitsLeft >= placeholdersLeft && digitsLeft > 0) {
                    out += intDigits[intConsumed++];
                }
                (void)take;
            }
            ++intPlaceholderSeen;
            continue;
        }
        if (c == QLatin1Char(',') && i < intEnd)
            continue;
        if (i == decimalPos) {
            if (!fracDigits.isEmpty())
                out += fs.decimalSeparator;
            continue;
        }
        if (decimalPos >= 0 && i > decimalPos && (c == QLatin1Char('0') || c == QLatin1Char('#')) && (expPos < 0 || i < expPos)) {
            if (fracIndex < fracDigits.size())
                out += fracDigits[fracIndex];
            ++fracIndex;
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace

QString FormatFloat(const QString& mask, long double value)
{
    if (mask.isEmpty())
        return FloatToStr(value);
    const QStringList sections = splitSections(mask);
    QString section = sections[0];
    bool addMinus = false;
    if (value < 0) {
        if (sections.size() > 1 && !sections[1].isEmpty())
            section = sections[1];
        else
            addMinus = true;
    }
    // A value that rounds to zero under the chosen section counts as zero.
    auto roundsToZero = [&](const QString& s) {
        int decimals = 0;
        const int dot = s.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            for (int i = dot + 1; i < s.size() && (s[i] == QLatin1Char('0') || s[i] == QLatin1Char('#')); ++i)
                ++decimals;
        if (s.contains(QLatin1String("E+"), Qt::CaseInsensitive) || s.contains(QLatin1String("E-"), Qt::CaseInsensitive))
            return value == 0;
        DecimalDigits d = DecimalDigits::of(value);
        d.roundToDecimals(decimals);
        return d.isZero();
    };
    if (value == 0 || roundsToZero(section)) {
        if (sections.size() > 2 && !sections[2].isEmpty())
            return applySection(sections[2], 0);
        if (value != 0 && !addMinus && value < 0)
            return applySection(sections[0], 0);
        return applySection(sections[0], 0);
    }
    const QString body = applySection(section, std::fabs(value));
    return addMinus ? QLatin1Char('-') + body : body;
}

QString FormatCurr(const QString& mask, Money value) { return FormatFloat(mask, value.toExtended()); }

QString FormatDateTime(const QString& pattern, DateTime value)
{
    const FormatSettings& fs = ProgramFormatSettings();
    static const char* kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static const char* kLongMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    static const char* kShortDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* kLongDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const YearMonthDay ymd = DecodeDate(value);
    int hour, minute, second, msec;
    DecodeTime(value, hour, minute, second, msec);
    const QString p = pattern.isEmpty() ? QStringLiteral("c") : pattern;
    QString out;
    bool lastWasHour = false;
    bool hasAmPm = p.contains(QLatin1String("am/pm"), Qt::CaseInsensitive) || p.contains(QLatin1String("ampm"), Qt::CaseInsensitive) ||
                   p.contains(QLatin1String("a/p"), Qt::CaseInsensitive);
    auto count = [&](int i, QChar c) {
        int k = 0;
        while (i + k < p.size() && p[i + k].toLower() == c)
            ++k;
        return k;
    };
    for (int i = 0; i < p.size();) {
        const QChar c = p[i];
        const QChar lc = c.toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = p.indexOf(c, i + 1);
            out += p.mid(i + 1, (end < 0 ? p.size() : end) - i - 1);
            i = end < 0 ? p.size() : end + 1;
            continue;
        }
        if (lc == QLatin1Char('y')) {
            const int k = count(i, lc);
            out += k <= 2 ? QString::number(ymd.year % 100).rightJustified(2, QLatin1Char('0'))
                          : QString::number(ymd.year).rightJustified(4, QLatin1Char('0'));
            i += k;
            lastWasHour = false;
        } else if (lc == QLatin1Char('m')) {
            const int k = count(i, lc);
            if (lastWasHour && k <= 2) {
                out += k == 1 ? QString::number(minute) : QString::number(minute).rightJustified(2, QLatin1Char('0'));
            } else if (k == 1) {
                out += QString::number(ymd.month);
            } else if (k == 2) {
                out += QString::number(ymd.month).rightJustified(2, QLatin1Char('0'));
            } else if (k == 3) {
                out += QLatin1String(kShortMonths[ymd.month - 1]);
            } else {
                out += QLatin1String(kLongMonths[ymd.month - 1]);
            }
            i += k;
            lastWasHour = false;
        } else if (lc == QLatin1Char('d')) {
            const int k = count(i, lc);
            const int dow = DayOfWeek(value) - 1;
            if (k == 1)
                out += QString::number(ymd.day);
            else if (k == 2)
                out += QString::number(ymd.day).rightJustified(2, QLatin1Char('0'));
            else if (k == 3)
                out += QLatin1String(kShortDays[dow]);
            else if (k == 4)
                out += QLatin1String(kLongDays[dow]);
            else if (k == 5)
                out += FormatDateTime(fs.shortDateFormat, value);
            else
                out += FormatDateTime(fs.longDateFormat, value);
            i += k;
            lastWasHour = false;
        } else if (lc == QLatin1Char('h')) {
            const int k = count(i, lc);
            int h = hour;
            if (hasAmPm) {
                h = hour % 12;
                if (h == 0)
                    h = 12;
            }
            out += k == 1 ? QString::number(h) : QString::number(h).rightJustified(2, QLatin1Char('0'));
            i += k;
            lastWasHour = true;
        } else if (lc == QLatin1Char('n')) {
            const int k = count(i, lc);
            out += k == 1 ? QString::number(minute) : QString::number(minute).rightJustified(2, QLatin1Char('0'));
            i += k;
            lastWasHour = false;
        } else if (lc == QLatin1Char('s')) {
            const int k = count(i, lc);
            out += k == 1 ? QString::number(second) : QString::number(second).rightJustified(2, QLatin1Char('0'));
            i += k;
            lastWasHour = false;
        } else if (lc == QLatin1Char('z')) {
            const int k = count(i, lc);
            out += k == 1 ? QString::number(msec) : QString::number(msec).rightJustified(3, QLatin1Char('0'));
            i += k;
        } else if (p.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            out += hour < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            if (c.isUpper())
                out = out.left(out.size() - 2) + out.right(2).toUpper();
            i += 5;
        } else if (p.mid(i, 4).compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0) {
            out += hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            i += 4;
        } else if (p.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
            out += hour < 12 ? QStringLiteral("a") : QStringLiteral("p");
            i += 3;
        } else if (lc == QLatin1Char('c')) {
            out += FormatDateTime(fs.shortDateFormat, value);
            if (value.serial() != std::trunc(value.serial()))
                out += QLatin1Char(' ') + FormatDateTime(fs.longTimeFormat, value);
            ++i;
        } else if (lc == QLatin1Char('t')) {
            const int k = count(i, lc);
            out += FormatDateTime(k == 1 ? fs.shortTimeFormat : fs.longTimeFormat, value);
            i += k;
        } else if (c == QLatin1Char('/')) {
            out += fs.dateSeparator;
            ++i;
        } else if (c == QLatin1Char(':')) {
            out += fs.timeSeparator;
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

QString DateToStr(DateTime value) { return FormatDateTime(ProgramFormatSettings().shortDateFormat, value); }

} // namespace qarn::core
