#include "import/text_import_readers.h"

#include "core/regular_file.h"

#include <QFile>
#include <QLocale>

#include <map>

namespace qarn::import {

namespace {

// The part of a file read at a time: memory stays at the table's size and this.
constexpr qint64 kReadPartBytes = 1024 * 1024;

std::unique_ptr<QFile> openImportFile(const QString& aPath)
{
    try {
        return core::OpenRegularFile(aPath, kMaxImportFileBytes, QStringLiteral("file"));
    } catch (const core::EFileReadError& e) {
        throw EImportFileError(e.message());
    }
}

// Hands the file's text to aText part by part; aText answers false to stop reading.
template <typename F> void readTextFile(const QString& aPath, TTextEncoding aEncoding, F&& aText)
{
    const auto file = openImportFile(aPath);
    TImportTextDecoder decoder(aEncoding, aPath);
    QByteArray part(static_cast<qsizetype>(kReadPartBytes), Qt::Uninitialized);
    for (;;) {
        const qint64 got = file->read(part.data(), part.size());
        if (got < 0)
            throw EImportFileError(QStringLiteral("The file \"%1\" cannot be read: %2.").arg(aPath, file->errorString()));
        if (got == 0)
            break;
        if (!aText(decoder.Decode(QByteArrayView(part.constData(), got))))
            return;
    }
    aText(decoder.Finish());
}

// Delimited text as a stream of parts: every state that spans a part's end (an open quote, a
// quote that may be doubled, a CR that an LF may follow, the field so far) is kept between them.
class TDelimitedParser {
public:
    TDelimitedParser(const TDelimitedOptions& aOptions, TImportRows& aRows) : FOptions(aOptions), FRows(aRows)
    {
        if (aOptions.Delimiter.isNull() || aOptions.Delimiter == aOptions.Quote)
            throw EImportFileError(QStringLiteral("The field delimiter must be one character other than the quote character."));
    }

    void Feed(QStringView aText)
    {
        const QChar delim = FOptions.Delimiter;
        const QChar quote = FOptions.Quote;
        const qsizetype n = aText.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = aText[i];
            if (FPendingCR) {
                FPendingCR = false;
                if (c == QLatin1Char('\n')) {
                    ++i;
                    continue;
                }
            }
            if (!FInRow)
                beginRow();
            if (FQuotePending) {
                FQuotePending = false;
                if (c == quote) { // a doubled quote is one quote of the text
                    FField += quote;
                    ++i;
                    continue;
                }
                FInQuotes = false;
            }
            if (FInQuotes) {
                if (c == quote) {
                    FQuotePending = true;
                    ++i;
                } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                    // A line break inside quotes belongs to the field.
                    FField += QLatin1Char('\n');
                    ++FLine;
                    FPendingCR = c == QLatin1Char('\r');
                    ++i;
                } else {
                    const qsizetype from = i;
                    while (i < n && aText[i] != quote && aText[i] != QLatin1Char('\r') && aText[i] != QLatin1Char('\n'))
                        ++i;
                    FField += aText.mid(from, i - from);
                }
                continue;
            }
            if (c == delim) {
                endField();
                ++i;
                // At least one more field follows this delimiter.
                if (FCells >= kMaxImportColumns)
                    throw EImportFileError(QStringLiteral("Line %1 holds more than %2 fields; a file to import may have at "
                                                          "most %2 columns.")
                                               .arg(FRowLine)
                                               .arg(QLocale(QLocale::English).toString(kMaxImportColumns)));
            } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                endRow();
                ++FLine;
                FPendingCR = c == QLatin1Char('\r');
                ++i;
            } else if (!quote.isNull() && c == quote && FField.trimmed().isEmpty()) {
                FField.clear();
                FInQuotes = true;
                ++i;
            } else {
                const qsizetype from = i;
                while (i < n && aText[i] != delim && aText[i] != QLatin1Char('\r') && aText[i] != QLatin1Char('\n') &&
                       (quote.isNull() || aText[i] != quote))
                    ++i;
                if (i == from) // a quote after text: part of the field
                    ++i;
                FField += aText.mid(from, i - from);
            }
        }
    }

    void Finish()
    {
        if (FQuotePending) {
            FQuotePending = false;
            FInQuotes = false;
        }
        if (FInQuotes)
            throw EImportFileError(QStringLiteral("Line %1: a quoted field is not closed before the end of the file.").arg(FRowLine));
        if (FInRow)
            endRow();
    }

private:
    void beginRow()
    {
        FInRow = true;
        FRowLine = FLine;
        FCells = 0;
        FField.clear();
        FSkipping = FRowLine <= FOptions.SkipLines;
        if (!FSkipping)
            FRows.BeginRow(FRowLine);
    }
    void endField()
    {
        if (!FSkipping)
            FRows.AppendCell(FField);
        ++FCells;
        FField.clear();
    }
    void endRow()
    {
        endField();
        if (!FSkipping)
            FRows.EndRow();
        FInRow = false;
    }

    const TDelimitedOptions& FOptions;
    TImportRows& FRows;
    QString FField;
    int FLine = 1;
    int FRowLine = 0;
    int FCells = 0;
    bool FInRow = false;
    bool FSkipping = false;
    bool FInQuotes = false;
    bool FQuotePending = false;
    bool FPendingCR = false;
};

// Lines of a text as a stream of parts: CR LF, LF and CR each end a line.
class TLineSplitter {
public:
    template <typename F> void Feed(QStringView aText, F&& aLine)
    {
        const qsizetype n = aText.size();
        qsizetype start = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = aText[i];
            if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
                continue;
            if (FPendingCR && c == QLatin1Char('\n') && i == start) {
                FPendingCR = false;
                start = i + 1;
                continue;
            }
            FCurrent += aText.mid(start, i - start);
            aLine(FLine++, QStringView(FCurrent));
            FCurrent.clear();
            FPendingCR = c == QLatin1Char('\r');
            if (FPendingCR && i + 1 < n && aText[i + 1] == QLatin1Char('\n')) {
                ++i;
                FPendingCR = false;
            }
            start = i + 1;
        }
        if (start < n) {
            FPendingCR = false;
            FCurrent += aText.mid(start);
        }
    }
    template <typename F> void Finish(F&& aLine)
    {
        if (!FCurrent.isEmpty())
            aLine(FLine, QStringView(FCurrent));
    }
    int Line() const { return FLine; }

private:
    QString FCurrent;
    int FLine = 1;
    bool FPendingCR = false;
};

class TFixedWidthReader {
public:
    explicit TFixedWidthReader(const TFixedWidthOptions& aOptions) : FOptions(aOptions)
    {
        if (aOptions.Fields.empty())
            throw EImportFileError(QStringLiteral("Give the position and length of at least one field."));
        for (const TFixedWidthField& f : aOptions.Fields)
            if (f.Start < 1 || f.Length < 1)
                throw EImportFileError(
                    QStringLiteral("The field \"%1\" needs a start of 1 or more and a length of 1 or more.").arg(f.Name));
        for (const TFixedWidthField& f : aOptions.Fields)
            FTable.Headers << f.Name;
    }
    void Feed(QStringView aText)
    {
        FLines.Feed(aText, [this](int line, QStringView text) { row(line, text); });
    }
    TImportTable Finish()
    {
        FLines.Finish([this](int line, QStringView text) { row(line, text); });
        FinishTable(FTable, false);
        return std::move(FTable);
    }

private:
    void row(int aLine, QStringView aText)
    {
        if (aLine <= FOptions.SkipLines || aText.trimmed().isEmpty())
            return;
        FTable.Rows.BeginRow(aLine);
        for (const TFixedWidthField& f : FOptions.Fields)
            FTable.Rows.AppendCell(aText.mid(f.Start - 1, f.Length).trimmed());
        FTable.Rows.EndRow();
    }

    const TFixedWidthOptions& FOptions;
    TImportTable FTable;
    TLineSplitter FLines;
};

} // namespace

QByteArray ReadImportFile(const QString& aPath)
{
    try {
        return core::ReadRegularFile(aPath, kMaxImportFileBytes, QStringLiteral("file"));
    } catch (const core::EFileReadError& e) {
        throw EImportFileError(e.message());
    }
}

QString ReadImportFileHead(const QString& aPath, TTextEncoding aEncoding, int aLines)
{
    QString head;
    int lines = 0;
    readTextFile(aPath, aEncoding, [&](const QString& text) {
        head += text;
        lines += static_cast<int>(text.count(QLatin1Char('\n')) + text.count(QLatin1Char('\r')));
        return lines <= aLines && head.size() < kReadPartBytes;
    });
    return head;
}

TImportTable ReadDelimited(const QString& aText, const TDelimitedOptions& aOptions)
{
    TImportTable table;
    TDelimitedParser parser(aOptions, table.Rows);
    parser.Feed(aText);
    parser.Finish();
    FinishTable(table, aOptions.FirstRowHeaders);
    return table;
}

TImportTable ReadDelimitedFile(const QString& aPath, const TDelimitedOptions& aOptions)
{
    TImportTable table;
    TDelimitedParser parser(aOptions, table.Rows);
    readTextFile(aPath, aOptions.Encoding, [&](const QString& text) {
        parser.Feed(text);
        return true;
    });
    parser.Finish();
    FinishTable(table, aOptions.FirstRowHeaders);
    return table;
}

TImportTable ReadFixedWidth(const QString& aText, const TFixedWidthOptions& aOptions)
{
    TFixedWidthReader reader(aOptions);
    reader.Feed(aText);
    return reader.Finish();
}

TImportTable ReadFixedWidthFile(const QString& aPath, const TFixedWidthOptions& aOptions)
{
    TFixedWidthReader reader(aOptions);
    readTextFile(aPath, aOptions.Encoding, [&](const QString& text) {
        reader.Feed(text);
        return true;
    });
    return reader.Finish();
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
    TLineSplitter splitter;
    const auto keep = [&](int line, QStringView text) {
        if (line <= aCount)
            lines << text.toString();
    };
    splitter.Feed(aText, keep);
    splitter.Finish(keep);
    return lines;
}

} // namespace qarn::import
