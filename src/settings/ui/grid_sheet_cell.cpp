#include "settings/ui/grid_sheet_cell.h"

#include <QRegularExpression>

namespace qarn::settings {

namespace {

// More digits than a spreadsheet number holds: an identifier, kept as text.
constexpr int kMaxDigits = 15;

TGridSheetCell textCell(const QString& aText)
{
    TGridSheetCell cell;
    cell.kind = TGridSheetCell::Kind::Text;
    cell.text = aText;
    return cell;
}

bool dateCell(const QString& aText, TGridSheetCell& aCell)
{
    static const QRegularExpression date(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch m = date.match(aText);
    if (!m.hasMatch())
        return false;
    const QDate d(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    if (!d.isValid() || d.year() < 1900)
        return false;
    aCell.kind = TGridSheetCell::Kind::Date;
    aCell.date = d;
    const bool padded = m.captured(1).startsWith(QLatin1Char('0')) || m.captured(2).startsWith(QLatin1Char('0'));
    aCell.numberFormat = padded ? QStringLiteral("mm/dd/yyyy") : QStringLiteral("m/d/yyyy");
    return true;
}

// Amounts ("$1,234", "($1,234.50)", "-$5"), percents ("5.2500%") and plain numbers ("1,234.5", "2027").
bool numberCell(const QString& aText, TGridSheetCell& aCell)
{
    QString body = aText;
    bool negative = false;
    const bool parens = body.startsWith(QLatin1Char('(')) && body.endsWith(QLatin1Char(')'));
    if (parens) {
        negative = true;
        body = body.mid(1, body.size() - 2).trimmed();
    } else if (body.startsWith(QLatin1Char('-'))) {
        negative = true;
        body = body.mid(1);
    }
    const bool money = body.startsWith(QLatin1Char('$'));
    if (money) {
        body = body.mid(1);
        if (!negative && body.startsWith(QLatin1Char('-'))) {
            negative = true;
            body = body.mid(1);
        }
    }
    const bool percent = !money && body.endsWith(QLatin1Char('%'));
    if (percent)
        body.chop(1);
    static const QRegularExpression number(QStringLiteral("^(\\d{1,3}(?:,\\d{3})+|\\d+)(?:\\.(\\d+))?$"));
    const QRegularExpressionMatch m = number.match(body);
    if (!m.hasMatch())
        return false;
    QString whole = m.captured(1);
    const QString decimals = m.captured(2);
    const bool grouped = whole.contains(QLatin1Char(','));
    whole.remove(QLatin1Char(','));
    // "0123" is a code, not the number 123.
    if (!money && !percent && whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        return false;
    if (whole.size() + decimals.size() > kMaxDigits)
        return false;
    double value = (decimals.isEmpty() ? whole : whole + QLatin1Char('.') + decimals).toDouble();
    if (negative)
        value = -value;
    if (percent)
        value /= 100;

    QString format = grouped || money ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (!decimals.isEmpty())
        format += QLatin1Char('.') + QString(decimals.size(), QLatin1Char('0'));
    if (money)
        format.prepend(QLatin1Char('$'));
    if (percent)
        format += QLatin1Char('%');
    if (parens)
        format += QStringLiteral(";(") + format + QLatin1Char(')');
    else if (format == QLatin1String("0"))
        format.clear(); // a whole number shows the same in General
    aCell.kind = TGridSheetCell::Kind::Number;
    aCell.number = value;
    aCell.numberFormat = format;
    return true;
}

} // namespace

TGridSheetCell GridSheetCell(const QVariant& aValue)
{
    TGridSheetCell cell;
    switch (aValue.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        cell.kind = TGridSheetCell::Kind::Number;
        cell.number = aValue.toDouble();
        return cell;
    case QMetaType::Bool:
        cell.kind = TGridSheetCell::Kind::Boolean;
        cell.number = aValue.toBool() ? 1 : 0;
        return cell;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        if (aValue.toDate().isValid()) {
            cell.kind = TGridSheetCell::Kind::Date;
            cell.date = aValue.toDate();
            cell.numberFormat = QStringLiteral("m/d/yyyy");
        }
        return cell;
    default: break;
    }
    const QString text = aValue.toString();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return cell;
    if (dateCell(trimmed, cell) || numberCell(trimmed, cell))
        return cell;
    return textCell(text);
}

} // namespace qarn::settings
