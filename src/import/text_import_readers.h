// Readers of text import files: delimited (comma, tab, semicolon, ... with quoted fields that
// may hold delimiters, doubled quotes and line breaks) and fixed-width (fields by position).
// Both take UTF-8 or Windows-1252 text, or UTF-16 and UTF-8 after a byte-order mark, with any
// line ends. A file is read part by part into the table, never whole into memory.
#pragma once

#include "import/import_table.h"
#include "import/import_text_decoder.h"

#include <QByteArray>

#include <vector>

namespace qarn::import {

struct TDelimitedOptions {
    QChar Delimiter = QLatin1Char(',');
    QChar Quote = QLatin1Char('"'); // a null QChar: no quoting
    bool FirstRowHeaders = true;
    int SkipLines = 0; // lines dropped before the first row (titles, notes)
    TTextEncoding Encoding = TTextEncoding::teUTF8;
};

struct TFixedWidthField {
    QString Name;
    int Start = 1; // 1-based first character
    int Length = 1;
};

struct TFixedWidthOptions {
    std::vector<TFixedWidthField> Fields;
    int SkipLines = 0;
    TTextEncoding Encoding = TTextEncoding::teUTF8;
};

// Files larger than this are refused unread.
inline constexpr qint64 kMaxImportFileBytes = 256LL * 1024 * 1024;

// The whole file, by the rule for files the program reads (a regular file within the limit).
QByteArray ReadImportFile(const QString& aPath);
// The text of the file's first lines (about aLines of them), for the wizard's look at the file.
QString ReadImportFileHead(const QString& aPath, TTextEncoding aEncoding, int aLines);

TImportTable ReadDelimited(const QString& aText, const TDelimitedOptions& aOptions);
TImportTable ReadDelimitedFile(const QString& aPath, const TDelimitedOptions& aOptions);
TImportTable ReadFixedWidth(const QString& aText, const TFixedWidthOptions& aOptions);
TImportTable ReadFixedWidthFile(const QString& aPath, const TFixedWidthOptions& aOptions);
// The delimiter most likely used by the first lines: the one of tab, comma, semicolon and
// "|" that splits them into the same number of fields most often; comma when none does.
QChar GuessDelimiter(const QString& aText);
// The first lines of a text (for the wizard's raw view and fixed-width layout).
QStringList FirstLines(const QString& aText, int aCount);

} // namespace qarn::import
