#include "import/text_import_readers.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <map>

namespace qarn::import {

QByteArray ReadImportFile(const QString& aPath)
{
    const QFileInfo info(aPath);
    if (!info.isFile())
        throw EImportFileError(QStringLiteral("The file \"%1\" does not exist.").arg(aPath));
    if (info.size() > kMaxImportFileBytes)
        throw EImportFileError(QStringLiteral("The file \"%1\" is too large to import (%2 MB; at most %3 MB).")
                                   .arg(aPath)
                                   .arg(info.size() / (1024 * 1024))
                                   .arg(kMaxImportFileBytes / (1024 * 1024)));
    QFile file(aPath);
    if (!file.open(QIODevice::ReadOnly))
        throw EImportFileError(QStringLiteral("The file \"%1\" could not be read: %2").arg(aPath, file.errorString()));
    return file.readAll();
}

QString DecodeImportText(const QByteArray& aBytes, TTextEncoding aEncoding)
{
    QByteArray bytes = aBytes;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (aEncoding == TTextEncoding::teUTF8)
        return QString::fromUtf8(bytes);
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

namespace {

// Calls aLine(lineNumber, text) for each line, with \r\n, \n and \r all ending a line.
template <typename F> void forEachLine(const QString& aText, F&& aLine)
{
    int line = 1;
    qsizetype start = 0;
    const qsizetype n = aText.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = aText[i];
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            aLine(line++, QStringView(aText).mid(start, i - start));
            if (c == QLatin1Char('\r') && i + 1 < n && aText[i + 1] == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        aLine(line, QStringView(aText).mid(start));
}

} // namespace

TImportTable ReadDelimited(const QString& aText, const TDelimitedOptions& aOptions)
{
    if (aOptions.Delimiter.isNull() || aOptions.Delimiter == aOptions.Quote)
        throw EImportFileError(QStringLiteral("The field delimiter must be one character other than the quote character."));
    TImportTable table;
    const QChar delim = aOptions.Delimiter;
    const QChar quote = aOptions.Quote;
    const qsizetype n = aText.size();
    int line = 1;
    qsizetype i = 0;
    while (i < n) {
        const int rowLine = line;
        TImportRow row;
        row.Line = rowLine;
        QString field;
        bool inQuotes = false;
        bool rowEnded = false;
        while (i < n && !rowEnded) {
            const QChar c = aText[i];
            if (inQuotes) {
                if (c == quote) {
                    if (i + 1 < n && aText[i + 1] == quote) {
                        field += quote;
                        i += 2;
                        continue;
                    }
                    inQuotes = false;
                    ++i;
                    continue;
                }
                if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                    // A line break inside quotes belongs to the field.
                    if (c == QLatin1Char('\r') && i + 1 < n && aText[i + 1] == QLatin1Char('\n'))
                        ++i;
                    field += QLatin1Char('\n');
                    ++line;
                    ++i;
                    continue;
                }
                field += c;
                ++i;
                continue;
            }
            if (c == delim) {
                row.Append(field);
                field.clear();
                ++i;
                // At least one more field follows this delimiter.
                if (row.CellCount() >= kMaxImportColumns)
                    throw EImportFileError(QStringLiteral("Line %1 holds more than %2 fields; a file to import may have at "
                                                          "most %2 columns.")
                                               .arg(rowLine)
                                               .arg(QLocale(QLocale::English).toString(kMaxImportColumns)));
            } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                if (c == QLatin1Char('\r') && i + 1 < n && aText[i + 1] == QLatin1Char('\n'))
                    ++i;
                ++i;
                ++line;
                rowEnded = true;
            } else if (!quote.isNull() && c == quote && field.trimmed().isEmpty()) {
                field.clear();
                inQuotes = true;
                ++i;
            } else {
                field += c;
                ++i;
            }
        }
        if (inQuotes)
            throw EImportFileError(QStringLiteral("Line %1: a quoted field is not closed before the end of the file.").arg(rowLine));
        row.Append(field);
        if (rowLine <= aOptions.SkipLines)
            continue;
        if (!row.Blank()) {
            row.Squeeze();
            table.Rows.push_back(std::move(row));
        }
    }
    FinishTable(table, aOptions.FirstRowHeaders);
    return table;
}

TImportTable ReadFixedWidth(const QString& aText, const TFixedWidthOptions& aOptions)
{
    if (aOptions.Fields.empty())
        throw EImportFileError(QStringLiteral("Give the position and length of at least one field."));
    for (const TFixedWidthField& f : aOptions.Fields)
        if (f.Start < 1 || f.Length < 1)
            throw EImportFileError(QStringLiteral("The field \"%1\" needs a start of 1 or more and a length of 1 or more.").arg(f.Name));
    TImportTable table;
    for (const TFixedWidthField& f : aOptions.Fields)
        table.Headers << f.Name;
    forEachLine(aText, [&](int line, QStringView text) {
        if (line <= aOptions.SkipLines || text.trimmed().isEmpty())
            return;
        TImportRow row;
        row.Line = line;
        for (const TFixedWidthField& f : aOptions.Fields)
            row.Append(text.mid(f.Start - 1, f.Length).trimmed());
        table.Rows.push_back(std::move(row));
    });
    FinishTable(table, false);
    return table;
}

QChar GuessDelimiter(const QString& aText)
{
    const QStringList lines = FirstLines(aText, 20);
    QChar best = QLatin1Char(',');
    int bestScore = 0;
    for (const QChar d : {QLatin1Char('\t'), QLatin1Char(','), QLatin1Char(';'), QLatin1Char('|')}) {
        std::map<qsizetype, int> counts; // fields per line -> lines
        for (const QString& l : lines)
            if (!l.trimmed().isEmpty())
                ++counts[l.count(d) + 1];
        int score = 0;
        for (const auto& [fields, linesWith] : counts)
            if (fields > 1)
                score = std::max(score, linesWith);
        if (score > bestScore) {
            bestScore = score;
            best = d;
        }
    }
    return best;
}

QStringList FirstLines(const QString& aText, int aCount)
{
    QStringList lines;
    forEachLine(aText, [&](int line, QStringView text) {
        if (line <= aCount)
            lines << text.toString();
    });
    return lines;
}

} // namespace qarn::import
