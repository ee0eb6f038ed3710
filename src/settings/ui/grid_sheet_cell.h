// How a grid's cell goes into a spreadsheet: the grids show formatted texts ("$2,083",
// "12/31/2027", "5.2500%"), which are read back into numbers and dates the spreadsheet can add
// up, each with the number format that shows it as the grid does; other texts stay texts.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace qarn::settings {

struct TGridSheetCell {
    enum class Kind { Empty, Text, Number, Boolean, Date };
    Kind kind = Kind::Empty;
    QString text;
    double number = 0;
    QDate date;
    // A spreadsheet number format code ("$#,##0.00", "0.0000%", "m/d/yyyy"); empty for General.
    QString numberFormat;
};

// The cell for a model value: typed values as they are, texts by their shape.
TGridSheetCell GridSheetCell(const QVariant& aValue);

} // namespace qarn::settings
