// Splitting script log messages and reading their grid data.
#include "scripting/script_log_messages.h"

#include "core/format.h"
#include "core/invariant_text.h"

namespace qarn::scripting {

TCachedLogItem MakeLogItem(const QString& aText, core::DateTime aNow)
{
    TCachedLogItem item;
    item.DateTime = aNow;
    const qsizetype colon = aText.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        item.Caption = aText;
        item.Data = aText;
        return item;
    }
    item.Caption = aText.left(colon);
    item.Data = aText.mid(colon + 1);
    const qsizetype bar = item.Caption.indexOf(QLatin1Char('|'));
    if (bar >= 1) {
        if (item.Caption.mid(bar + 1).toUpper() == QLatin1String("G"))
            item.DataType = TLogDataType::dtGrid;
        item.Caption = item.Caption.left(bar);
    }
    return item;
}

TLogGridColumn LogGridColumn(const QString& aField)
{
    TLogGridColumn col;
    const qsizetype bar = aField.indexOf(QLatin1Char('|'));
    if (bar < 0) {
        col.Caption = aField;
        return col;
    }
    col.Caption = aField.left(bar);
    const QString spec = aField.mid(bar + 1);
    const QChar letter = spec.isEmpty() ? QChar() : spec.at(0).toLower();
    bool ok = false;
    const int n = spec.mid(1).toInt(&ok);
    auto numeric = [&](TLogFieldType type, int defaultDecimals, const QString& prefix) {
        col.Type = type;
        col.Decimals = spec.size() > 1 ? (ok ? n : 0) : defaultDecimals;
        col.DisplayFormat = prefix + QStringLiteral(",0");
        if (col.Decimals > 0)
            col.DisplayFormat += QLatin1Char('.') + QString(col.Decimals, QLatin1Char('0'));
    };
    switch (letter.unicode()) {
    case 'f': numeric(TLogFieldType::ftFloat, 0, QString()); break;
    case 'c':
    case 'm': numeric(TLogFieldType::ftCurrency, 2, QStringLiteral("$")); break;
    case 'i': col.Type = TLogFieldType::ftInteger; break;
    case 'd': col.Type = TLogFieldType::ftDate; break;
    case 'b': col.Type = TLogFieldType::ftBoolean; break;
    default: col.Type = TLogFieldType::ftString; break;
    }
    return col;
}

namespace {

bool readNumber(QString text, double& value)
{
    text.remove(QLatin1Char('$'));
    text.remove(QLatin1Char(','));
    const core::FormatSettings& fs = core::ProgramFormatSettings();
    if (fs.decimalSeparator != QLatin1Char('.'))
        text.replace(fs.decimalSeparator, QLatin1Char('.'));
    return core::TryStrToFloatInvariant(text.trimmed(), value);
}

// The program's short date: its day, month and year fields in the order of the format.
bool readDate(const QString& text, core::DateTime& value)
{
    const core::FormatSettings& fs = core::ProgramFormatSettings();
    const QStringList parts = text.trimmed().split(fs.dateSeparator);
    const QString order = fs.shortDateFormat.toLower();
    QList<QChar> fields;
    for (const QChar c : order)
        if ((c == QLatin1Char('d') || c == QLatin1Char('m') || c == QLatin1Char('y')) && !fields.contains(c))
            fields << c;
    if (parts.size() != 3 || fields.size() != 3)
        return false;
    int d = 0, m = 0, y = 0;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int v = parts[i].toInt(&ok);
        if (!ok)
            return false;
        (fields[i] == QLatin1Char('d') ? d : fields[i] == QLatin1Char('m') ? m : y) = v;
    }
    if (y < 100)
        y += 2000;
    return core::TryEncodeDate(y, m, d, value);
}

bool readBoolean(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (ok)
        return n > 0;
    const QString u = text.trimmed().toUpper();
    return u == QLatin1String("Y") || u == QLatin1String("T");
}

} // namespace

TLogGrid ParseLogGrid(const QString& aData)
{
    TLogGrid grid;
    QStringList lines = aData.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    if (lines.isEmpty())
        return grid;
    for (const QString& field : lines.first().split(QLatin1Char('\t')))
        grid.Columns.push_back(LogGridColumn(field));
    for (int row = 1; row < lines.size(); ++row) {
        const QStringList fields = lines[row].split(QLatin1Char('\t'));
        while (static_cast<int>(grid.Columns.size()) < fields.size())
            grid.Columns.push_back(TLogGridColumn{QStringLiteral("no header")});
        std::vector<core::Variant> record(grid.Columns.size());
        for (int col = 0; col < fields.size(); ++col) {
            TLogGridColumn& c = grid.Columns[static_cast<std::size_t>(col)];
            const QString& f = fields[col];
            core::Variant& cell = record[static_cast<std::size_t>(col)];
            switch (c.Type) {
            case TLogFieldType::ftBoolean: cell = core::Variant(readBoolean(f)); break;
            case TLogFieldType::ftInteger: {
                bool ok = false;
                const qlonglong v = f.trimmed().toLongLong(&ok);
                cell = ok ? core::Variant(static_cast<std::int64_t>(v)) : core::Variant(f);
                break;
            }
            case TLogFieldType::ftFloat:
            case TLogFieldType::ftCurrency: {
                double v = 0;
                if (readNumber(f, v)) {
                    cell = core::Variant(v);
                } else {
                    grid.Messages
                        << QStringLiteral("Unable to convert row %1 column %2 to float. Column change to string").arg(row).arg(col);
                    c.Type = TLogFieldType::ftString;
                    cell = core::Variant(f);
                }
                break;
            }
            case TLogFieldType::ftDate: {
                core::DateTime d;
                if (readDate(f, d)) {
                    cell = core::Variant(d);
                } else {
                    grid.Messages
                        << QStringLiteral("Unable to convert row %1 column %2 to date. Column change to string").arg(row).arg(col);
                    c.Type = TLogFieldType::ftString;
                    cell = core::Variant(f);
                }
                break;
            }
            case TLogFieldType::ftString: cell = core::Variant(f); break;
            }
        }
        grid.Rows.push_back(std::move(record));
    }
    return grid;
}

} // namespace qarn::scripting
