#include "core/typed_date.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace qarn::core {

namespace {

// The order of the day, month and year in a display form such as "MM/dd/yyyy".
struct TPartOrder {
    int month = 0;
    int day = 1;
    int year = 2;
    QChar separator = QLatin1Char('/');
};

TPartOrder PartOrder(const QString& format)
{
    std::array<std::pair<qsizetype, int>, 3> at{
        {{format.indexOf(QLatin1Char('M')), 0}, {format.indexOf(QLatin1Char('d')), 1}, {format.indexOf(QLatin1Char('y')), 2}}};
    TPartOrder order;
    if (std::any_of(at.begin(), at.end(), [](const auto& p) { return p.first < 0; }))
        return order;
    std::sort(at.begin(), at.end());
    int* slot[3] = {&order.month, &order.day, &order.year};
    for (int i = 0; i < 3; ++i)
        *slot[at[i].second] = i;
    for (const QChar c : format)
        if (!c.isLetter()) {
            order.separator = c;
            break;
        }
    return order;
}

// The usual window first: from 80 years before this year to 19 after it ("62" is 1962, "05" is
// 2005 in 2026). Where the field's range leaves that date out, its nearest century inside.
int CenturyFor(int twoDigits, int month, int day, const QDate& min, const QDate& max, const QDate& today)
{
    const int first = today.year() - 80;
    int year = first - first % 100 + twoDigits;
    if (year < first)
        year += 100;
    const QDate usual(year, month, day);
    if (!usual.isValid())
        return 0;
    if (usual >= min && usual <= max)
        return year - twoDigits;
    int best = 0;
    for (int century = 1800; century <= 2100; century += 100) {
        const QDate date(century + twoDigits, month, day);
        if (date.isValid() && date >= min && date <= max &&
            (best == 0 || std::abs(century + twoDigits - year) < std::abs(best + twoDigits - year)))
            best = century;
    }
    return best != 0 ? best : year - twoDigits;
}

} // namespace

QDate ParseTypedDate(const QString& text, const QString& displayFormat, const QDate& min, const QDate& max, const QDate& today)
{
    const QString typed = text.trimmed();
    const QDate exact = QLocale::c().toDate(typed, displayFormat);
    if (exact.isValid())
        return exact;
    static const QRegularExpression separated(QStringLiteral("^(\\d{1,4})[/.\\-](\\d{1,4})[/.\\-](\\d{1,4})$"));
    static const QRegularExpression digits(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2}|\\d{4})$"));
    const TPartOrder order = PartOrder(displayFormat);
    QStringList parts;
    if (auto m = separated.match(typed); m.hasMatch())
        parts = {m.captured(1), m.captured(2), m.captured(3)};
    else if (order.year == 2) {
        if (auto d = digits.match(typed); d.hasMatch())
            parts = {d.captured(1), d.captured(2), d.captured(3)};
    }
    if (parts.size() != 3)
        return {};
    const QString yearText = parts[order.year];
    const int month = parts[order.month].toInt();
    const int day = parts[order.day].toInt();
    if (parts[order.month].size() > 2 || parts[order.day].size() > 2 || (yearText.size() != 2 && yearText.size() != 4))
        return {};
    int year = yearText.toInt();
    if (yearText.size() == 2) {
        const int century = CenturyFor(year, month, day, min, max, today);
        if (century == 0)
            return {};
        year += century;
    }
    return QDate(year, month, day);
}

QString ShortTypedForm(const QString& displayFormat)
{
    const TPartOrder order = PartOrder(displayFormat);
    QString names[3];
    names[order.month] = QStringLiteral("M");
    names[order.day] = QStringLiteral("D");
    names[order.year] = QStringLiteral("YY");
    return names[0] + order.separator + names[1] + order.separator + names[2];
}

} // namespace qarn::core
