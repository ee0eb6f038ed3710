#include "import/import_table.h"

#include <algorithm>

namespace qarn::import {

QStringList NumberedHeaders(int aCount)
{
    QStringList headers;
    for (int i = 1; i <= aCount; ++i)
        headers << QStringLiteral("Column %1").arg(i);
    return headers;
}

void TImportRow::Append(int aColumn, QStringView aText)
{
    const int width = Width();
    if (aColumn < width)
        aColumn = width; // never out of order
    if (aColumn != width && columns_.empty())
        for (int i = 0; i < CellCount(); ++i)
            columns_.push_back(i);
    if (!columns_.empty())
        columns_.push_back(aColumn);
    text_ += aText;
    ends_.push_back(static_cast<std::int32_t>(text_.size()));
}

int TImportRow::Width() const
{
    if (ends_.empty())
        return 0;
    return columns_.empty() ? CellCount() : columns_.back() + 1;
}

QString TImportRow::Value(int aColumn) const
{
    int cell = aColumn;
    if (!columns_.empty()) {
        const auto it = std::lower_bound(columns_.begin(), columns_.end(), aColumn);
        if (it == columns_.end() || *it != aColumn)
            return QString();
        cell = static_cast<int>(it - columns_.begin());
    }
    if (cell < 0 || cell >= CellCount())
        return QString();
    const std::int32_t begin = cell == 0 ? 0 : ends_[static_cast<std::size_t>(cell) - 1];
    return text_.mid(begin, ends_[static_cast<std::size_t>(cell)] - begin);
}

QStringList TImportRow::Values() const
{
    QStringList out;
    for (int c = 0; c < Width(); ++c)
        out << Value(c);
    return out;
}

bool TImportRow::Blank() const
{
    for (QChar c : text_)
        if (!c.isSpace())
            return false;
    return true;
}

std::vector<int> TImportTable::OfferedColumns() const
{
    std::vector<char> offered(static_cast<std::size_t>(ColumnCount()), 0);
    for (int c = 0; c < ColumnCount(); ++c)
        if (Headers[c] != QStringLiteral("Column %1").arg(c + 1))
            offered[static_cast<std::size_t>(c)] = 1;
    for (const TImportRow& row : Rows)
        row.ForEachCell([&](int column, QStringView text) {
            if (column < ColumnCount() && !text.trimmed().isEmpty())
                offered[static_cast<std::size_t>(column)] = 1;
        });
    std::vector<int> columns;
    for (int c = 0; c < ColumnCount(); ++c)
        if (offered[static_cast<std::size_t>(c)])
            columns.push_back(c);
    return columns;
}

void FinishTable(TImportTable& aTable, bool aFirstRowHeaders)
{
    if (aFirstRowHeaders && !aTable.Rows.empty()) {
        aTable.Headers = aTable.Rows.front().Values();
        aTable.Rows.erase(aTable.Rows.begin());
    }
    int width = static_cast<int>(aTable.Headers.size());
    for (const TImportRow& row : aTable.Rows)
        width = std::max(width, row.Width());
    const QStringList numbered = NumberedHeaders(width);
    for (int i = 0; i < width; ++i) {
        if (i >= aTable.Headers.size())
            aTable.Headers << numbered[i];
        else if (aTable.Headers[i].trimmed().isEmpty())
            aTable.Headers[i] = numbered[i];
        else
            aTable.Headers[i] = aTable.Headers[i].trimmed();
    }
}

} // namespace qarn::import
