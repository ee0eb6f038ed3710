#include "core/invariant_text.h"

#include "core/errors.h"

#include <QLocale>

#include <cmath>

namespace qarn::core {

QString FloatToStrInvariant(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    // A whole number below 10^15 is exact and prints in full with 15 digits: the text the search
    // below would find, without four conversions (years, ages and counts are most of them).
    if (std::fabs(value) < 1e15 && std::trunc(value) == value)
        return QString::number(static_cast<qint64>(value));
    QString text = QString::number(value, 'g', 17);
    // Prefer the shortest form that round-trips.
    for (int precision = 15; precision <= 17; ++precision) {
        const QString candidate = QString::number(value, 'g', precision);
        if (candidate.toDouble() == value) {
            text = candidate;
            break;
        }
    }
    text.replace(QLatin1String("e+"), QLatin1String("E"));
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    return text;
}

bool TryStrToFloatInvariant(const QString& text, double& value)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    if (!t.contains(QLatin1Char('.')) && t.count(QLatin1Char(',')) == 1)
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

double StrToFloatInvariant(const QString& text)
{
    double v = 0.0;
    if (!TryStrToFloatInvariant(text, v))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

double StrToFloatDefInvariant(const QString& text, double fallback)
{
    double v = 0.0;
    return TryStrToFloatInvariant(text, v) ? v : fallback;
}

bool TryStrToInt(const QString& text, int& value)
{
    QString t = text.trimmed();
    bool ok = false;
    int v = 0;
    if (t.startsWith(QLatin1Char('$')))
        v = t.mid(1).toInt(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toInt(&ok, 16);
    else
        v = t.toInt(&ok, 10);
    if (ok)
        value = v;
    return ok;
}

int StrToIntDef(const QString& text, int fallback)
{
    int v = 0;
    return TryStrToInt(text, v) ? v : fallback;
}

} // namespace qarn::core
