// Reads back the first worksheet of an .xlsx file straight from its zip parts and XML, without the
// library that wrote it: what each cell holds, its number format, whether it is bold, and the
// column widths, so that tests see what a spreadsheet program would.
#pragma once

#include <QDate>
#include <QString>

#include <map>

namespace qarn::testsupport {

struct XlsxCell {
    enum class Kind { Number, Text, Boolean };
    Kind kind = Kind::Text;
    QString text;         // the text, or the number as written
    double number = 0;    // numbers, dates and booleans
    QString numberFormat; // the format code; "General" when none
    bool bold = false;

    // A date cell's day (the number read as a spreadsheet day serial).
    QDate date() const { return QDate(1899, 12, 30).addDays(static_cast<qint64>(number)); }
};

struct XlsxSheet {
    std::map<QString, XlsxCell> cells;  // by reference ("A1", "C12")
    std::map<int, double> columnWidths; // by column from 0, in characters, where set
    int lastRow = 0;                    // from 1
    // The cell at a row (from 1) and column (from 0); an empty text cell when there is none.
    XlsxCell at(int row, int column) const;
};

// Fails the calling test (and answers an empty sheet) when the file is not a readable workbook.
XlsxSheet ReadFirstXlsxSheet(const QString& path);

} // namespace qarn::testsupport
