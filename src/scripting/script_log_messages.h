// The messages of the script log: one message from DebugMessage or TaxDebugMessage split into
// caption and data, and a message's tab-separated data read as a grid whose header names the
// columns and their kinds ("Age|i", "Rate|f4").
#pragma once

#include "core/date_time.h"
#include "core/variant.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qarn::scripting {

enum class TLogDataType { dtString, dtGrid };

struct TCachedLogItem {
    core::DateTime DateTime;
    QString Caption;
    QString Data;
    TLogDataType DataType = TLogDataType::dtString;
};
using TCachedLogData = std::vector<TCachedLogItem>;

// "Caption: data"; a caption "Name|G" (either case) marks grid data, any other "|..." is cut.
TCachedLogItem MakeLogItem(const QString& aText, core::DateTime aNow);

enum class TLogFieldType { ftFloat, ftCurrency, ftInteger, ftDate, ftBoolean, ftString };

struct TLogGridColumn {
    QString Caption;
    TLogFieldType Type = TLogFieldType::ftString;
    int Decimals = 0;
    // For float and currency columns: ",0", "$,0.00" and the like.
    QString DisplayFormat;
};

// One header field: caption, a bar, the type letter and an optional count of decimals.
TLogGridColumn LogGridColumn(const QString& aField);

struct TLogGrid {
    std::vector<TLogGridColumn> Columns;
    std::vector<std::vector<core::Variant>> Rows;
    // The conversion failures, in the order met: each turned its column into text.
    QStringList Messages;
};

// The header line, then one record per line; extra fields get "no header" columns.
TLogGrid ParseLogGrid(const QString& aData);

} // namespace qarn::scripting
