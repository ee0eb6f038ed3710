// What an import file reads as: column headings (made up when the file has none) and rows of
// texts, each row with the line (or sheet row) it starts on, so problems can name it.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace qarn::import {

// One row, compact: its cells' texts one after another in one string, with where each ends and
// (for a sparse spreadsheet row) which column it is. Memory follows the cells present, whatever
// columns they sit in: a cell in the sheet's last column is one cell, not 16,384.
class TImportRow {
public:
    int Line = 0; // 1-based line of the file (sheet row for spreadsheets)

    TImportRow() = default;
    TImportRow(int aLine, std::initializer_list<QString> aValues) : Line(aLine)
    {
        for (const QString& v : aValues)
            Append(v);
    }

    // Cells come in ascending columns; a column skipped reads as empty.
    void Append(int aColumn, QStringView aText);
    void Append(QStringView aText) { Append(Width(), aText); }
    // One past the last column that has a cell.
    int Width() const;
    int CellCount() const { return static_cast<int>(ends_.size()); }
    QString Value(int aColumn) const;
    // Every column up to Width, empty ones included (for headings and tests).
    QStringList Values() const;
    bool Blank() const;
    // Calls aCell(column, text) for each cell held, in column order.
    template <typename F> void ForEachCell(F&& aCell) const
    {
        for (int cell = 0; cell < CellCount(); ++cell) {
            const std::int32_t begin = cell == 0 ? 0 : ends_[static_cast<std::size_t>(cell) - 1];
            aCell(columns_.empty() ? cell : columns_[static_cast<std::size_t>(cell)],
                  QStringView(text_).mid(begin, ends_[static_cast<std::size_t>(cell)] - begin));
        }
    }
    // Gives back what the row's growth reserved once it is complete.
    void Squeeze()
    {
        text_.squeeze();
        ends_.shrink_to_fit();
        columns_.shrink_to_fit();
    }

private:
    QString text_;
    std::vector<std::int32_t> ends_;
    std::vector<std::int32_t> columns_; // empty while every cell is in the next column
};

// The most columns a file to import may have: a spreadsheet's own limit, held to by the text
// readers too, so that a line of nothing but delimiters cannot make millions of columns.
inline constexpr int kMaxImportColumns = 16384;

struct TImportTable {
    QStringList Headers;
    std::vector<TImportRow> Rows;

    int ColumnCount() const { return static_cast<int>(Headers.size()); }
    // The columns a field can be taken from, ascending: those with a heading from the file or a
    // value in some row. A made-up "Column n" heading over empty cells has nothing to import, and
    // leaving those out keeps the choice (and its memory) to the cells present, however far out
    // a sheet's last cell sits.
    std::vector<int> OfferedColumns() const;
    // The value of a row's column; empty when the row is shorter.
    static QString Value(const TImportRow& aRow, int aColumn) { return aRow.Value(aColumn); }
};

// Headings "Column 1" .. "Column n" for files without a heading row.
QStringList NumberedHeaders(int aCount);
// Takes the first row as headings (blank ones become "Column n") when asked, and widens
// the headings to the widest row.
void FinishTable(TImportTable& aTable, bool aFirstRowHeaders);

} // namespace qarn::import
