// Number texts for reports and scripts.
#include "core/number_text.h"

#include "core/format.h"

#include <cmath>

namespace qarn::core {

QString TrimTrailingZeros(const QString& text)
{
    if (!text.contains(QLatin1Char('.')))
        return text;
    QString result = text;
    while (result.endsWith(QLatin1Char('0')))
        result.chop(1);
    if (result.endsWith(QLatin1Char('.')))
        result.chop(1);
    return result;
}

QString TrimmedValue(double aValue, int aDecimals)
{
    return TrimTrailingZeros(Format(QStringLiteral("%.") + QString::number(aDecimals) + QStringLiteral("f"), {aValue}));
}

QString TrimmedPercent(double aValue, int aDecimals) { return TrimmedValue(aValue, aDecimals) + QLatin1Char('%'); }

QString TrimmedDollar(double aValue)
{
    QString text = Format(QStringLiteral("%m"), {aValue});
    const qsizetype cents = text.indexOf(QStringLiteral(".00"));
    if (cents >= 0)
        text.remove(cents, 3);
    return text;
}

bool HasNonNumericChars(const QString& text)
{
    bool seenPoint = false;
    for (QChar c : text.trimmed()) {
        if (c == QLatin1Char('.')) {
            if (seenPoint)
                return true;
            seenPoint = true;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return true;
        }
    }
    return false;
}

QString OrdinalText(int value)
{
    static const char* const suffixes[10] = {"th", "st", "nd", "rd", "th", "th", "th", "th", "th", "th"};
    const QString text = QString::number(value);
    if (text.size() >= 2 && text[text.size() - 2] == QLatin1Char('1'))
        return text + QStringLiteral("th");
    const int lastDigit = text.back().unicode() - '0';
    return text + QLatin1String(suffixes[lastDigit]);
}

QString FormatByteSize(std::int64_t size)
{
    if (size <= 1024)
        return QString::number(size) + QStringLiteral(" bytes");
    static const char* const units[4] = {" kb", " MB", " GB", " TB"};
    long double value = static_cast<long double>(size);
    int divisions = 0;
    while (value > 1024.0L && divisions < 4) {
        value /= 1024.0L;
        ++divisions;
    }
    return Format(QStringLiteral("%.1n"), {value}) + QLatin1String(units[divisions - 1]);
}

QString SecondsToTimeText(int seconds)
{
    const int hours = seconds / 3600;
    const int minutes = (seconds % 3600) / 60;
    const int secs = seconds % 60;
    if (hours >= 1)
        return Format(QStringLiteral("%.0n:%.2d:%.2d"), {static_cast<double>(hours), minutes, secs});
    return Format(QStringLiteral("%d:%.2d"), {minutes, secs});
}

QString MonthsToYearsText(int months)
{
    const int years = months / 12;
    const int rest = months % 12;
    QString text;
    if (years >= 1) {
        text = Format(QStringLiteral("%d Year"), {years});
        if (years != 1)
            text += QLatin1Char('s');
    }
    if (rest > 0) {
        text = Format(QStringLiteral("%s %d Month"), {text, rest});
        if (rest > 1)
            text += QLatin1Char('s');
    }
    return text.trimmed();
}

QString GetYearsDescription(double aYears, bool aShortYMFormat, bool aShowFracMonths, bool aShowZeroYears)
{
    const QString yearLabel = aShortYMFormat ? QStringLiteral("y") : QStringLiteral(" Year");
    const QString monthLabel = aShortYMFormat ? QStringLiteral("m") : QStringLiteral(" Month");

    int years = static_cast<int>(std::trunc(aYears));
    const double months = (aYears - years) * 12.0;
    // Ages and spans arrive rounded to four places of a year, up to 0.0006 of a month short of a
    // whole month (10 months is 0.8333 of a year, 9.9996 months); a day is 0.033 of a month.
    int wholeMonths = static_cast<int>(std::trunc(months + 0.0006 + 1E-6));
    int tenths = 0;
    if (aShowFracMonths)
        tenths = static_cast<int>(std::nearbyint(std::max(0.0, months - wholeMonths) * 10.0));
    if (tenths == 10) {
        ++wholeMonths;
        tenths = 0;
    }
    if (wholeMonths == 12) {
        ++years;
        wholeMonths = 0;
    }

    QString text;
    if (aShowZeroYears || years > 0) {
        text = QString::number(years) + yearLabel;
        if (!aShortYMFormat && years > 1)
            text += QLatin1Char('s');
    }
    if (wholeMonths > 0 || tenths > 0) {
        if (tenths > 0) {
            const QString format = aShortYMFormat    ? QStringLiteral("%s, %d.%d%s")
                                   : !text.isEmpty() ? QStringLiteral("%s,  %d.%d%s")
                                                     : QStringLiteral("%s%d.%d%s");
            text = Format(format, {text, wholeMonths, tenths, monthLabel});
        } else {
            const QString format = aShortYMFormat    ? QStringLiteral("%s %d%s")
                                   : !text.isEmpty() ? QStringLiteral("%s, %d%s")
                                                     : QStringLiteral("%s%d%s");
            text = Format(format, {text, wholeMonths, monthLabel});
            if (!aShortYMFormat && wholeMonths > 1)
                text += QLatin1Char('s');
        }
    }
    return text;
}

} // namespace qarn::core
