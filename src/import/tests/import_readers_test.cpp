// Reading import files: delimited text with its quoting rules and line numbers, fixed-width
// text by position, .xlsx workbooks written by a spreadsheet library, and files that are not
// what they claim to be.
#include "import/text_import_readers.h"
#include "import/xlsx_reader.h"
#include "testsupport/hostile_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

using namespace qarn::import;

namespace {

QStringList values(const TImportTable& t, int row) { return t.Rows.at(row).Values(); }

TEST(DelimitedReader, QuotingLineEndsAndLineNumbers)
{
    const QString text = QString::fromUtf8("Report of 2025\r\n"
                                           "First,Last,Notes\r\n"
                                           "Ann,\"Lee, Jr.\",\"said \"\"hi\"\"\"\r\n"
                                           "\r\n"
                                           "Bob,Ray,\"two\nlines\"\r"
                                           "Cy,Ode,\n"
                                           " \"Di\" ,Eve,last");
    TDelimitedOptions options;
    options.SkipLines = 1;
    const TImportTable t = ReadDelimited(text, options);
    EXPECT_EQ(t.Headers, (QStringList{"First", "Last", "Notes"}));
    ASSERT_EQ(t.Rows.size(), 4u);
    EXPECT_EQ(values(t, 0), (QStringList{"Ann", "Lee, Jr.", "said \"hi\""}));
    EXPECT_EQ(t.Rows[0].Line, 3);
    EXPECT_EQ(values(t, 1), (QStringList{"Bob", "Ray", "two\nlines"}));
    EXPECT_EQ(t.Rows[1].Line, 5); // the blank line 4 is dropped, the line count goes on
    EXPECT_EQ(t.Rows[2].Line, 7);
    EXPECT_EQ(values(t, 2), (QStringList{"Cy", "Ode", ""}));
    EXPECT_EQ(values(t, 3).at(0), "Di "); // a quoted field may have blanks before its quote
    EXPECT_EQ(t.Rows[3].Line, 8);
}

// A line of nothing but delimiters would otherwise make a column (and a heading) per byte.
TEST(DelimitedReader, ALineWiderThanASpreadsheetIsRefused)
{
    const QString widest = QStringLiteral("a") + QString(kMaxImportColumns - 1, QLatin1Char(','));
    EXPECT_EQ(ReadDelimited(widest + "\n1\n", TDelimitedOptions{}).ColumnCount(), kMaxImportColumns);
    try {
        ReadDelimited("a,b\n" + widest + ",\n", TDelimitedOptions{});
        FAIL();
    } catch (const EImportFileError& e) {
        EXPECT_EQ(e.message(), "Line 2 holds more than 16,384 fields; a file to import may have at most 16,384 columns.");
    }
}

TEST(DelimitedReader, HeadingsOptionsAndBadFiles)
{
    TDelimitedOptions tab;
    tab.Delimiter = QLatin1Char('\t');
    tab.FirstRowHeaders = false;
    const TImportTable t = ReadDelimited("a\tb\nc\td\te\n", tab);
    EXPECT_EQ(t.Headers, (QStringList{"Column 1", "Column 2", "Column 3"}));
    EXPECT_EQ(t.Rows.size(), 2u);

    TDelimitedOptions blankHeading;
    EXPECT_EQ(ReadDelimited("Name,,\nx,y,z\n", blankHeading).Headers, (QStringList{"Name", "Column 2", "Column 3"}));

    try {
        ReadDelimited("a,b\n1,\"open\n2,3\n", TDelimitedOptions{});
        FAIL();
    } catch (const EImportFileError& e) {
        EXPECT_TRUE(e.message().startsWith("Line 2:")) << e.message().toStdString();
    }
    TDelimitedOptions same;
    same.Delimiter = QLatin1Char('"');
    EXPECT_THROW(ReadDelimited("a", same), EImportFileError);
}

TEST(DelimitedReader, EncodingsAndTheGuessedDelimiter)
{
    EXPECT_EQ(DecodeImportText("\xEF\xBB\xBFJos\xC3\xA9", TTextEncoding::teWindows1252), QString::fromUtf8("José"));
    EXPECT_EQ(DecodeImportText("Jos\xE9 \x80", TTextEncoding::teWindows1252), QString::fromUtf8("José €"));
    EXPECT_EQ(DecodeImportText("Jos\xC3\xA9", TTextEncoding::teUTF8), QString::fromUtf8("José"));

    struct Case {
        const char* text;
        char expected;
    };
    const Case cases[] = {
        {"a\tb\tc\n1\t2\t3\n", '\t'}, {"a;b;c\n1,5;2;3\n4,5;6;7\n", ';'}, {"a|b\n1|2\n", '|'},
        {"a,b\n1,2\n", ','},          {"just one column\nmore\n", ','},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuessDelimiter(QString::fromLatin1(c.text)), QLatin1Char(c.expected)) << c.text;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

QByteArray utf16(const QString& text, bool bigEndian)
{
    QByteArray out(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
    }
    return out;
}

// A byte-order mark says what a file is, whatever encoding is chosen; without one, bytes that are
// not text in the chosen encoding stop the reading at their line (a Latin-1 "José" read as UTF-8
// was stored as "Jos\uFFFD", a UTF-16 file imported names full of zero characters).
TEST(DelimitedReader, ByteOrderMarksAndTextThatIsNotInTheChosenEncoding)
{
    QTemporaryDir dir;
    const QString text = QString::fromUtf8("First,Last\nAnn,Lee\nJosé,Müller 𝄞\n");
    struct Case {
        const char* name;
        QByteArray bytes;
        TTextEncoding chosen;
        int badLine; // 0: reads as the text
        const char* encoding = "";
        const char* advice = ""; // what the message advises, by what the bytes are
    };
    const Case cases[] = {
        {"utf8-bom.csv", "\xEF\xBB\xBF" + text.toUtf8(), TTextEncoding::teWindows1252, 0},
        {"utf16le.csv", utf16(text, false), TTextEncoding::teUTF8, 0},
        {"utf16be.csv", utf16(text, true), TTextEncoding::teWindows1252, 0},
        {"plain.csv", text.toUtf8(), TTextEncoding::teUTF8, 0},
        {"latin1.csv", "First,Last\r\nAnn,Lee\r\nJos\xE9,M\xFCller\r\n", TTextEncoding::teUTF8, 3, "UTF-8"},
        {"cut.csv", "First,Last\nAnn,Lee\xC3", TTextEncoding::teUTF8, 2, "UTF-8"},
        {"overlong.csv", "First,Last\n\n\xC0\xAF,x\n", TTextEncoding::teUTF8, 3, "UTF-8"},
        {"utf16-nomark.csv", utf16(text, false).mid(2), TTextEncoding::teUTF8, 1, "UTF-8", "choose UTF-16 LE under Encoding"},
        {"utf16be-nomark.csv", utf16(text, true).mid(2), TTextEncoding::teWindows1252, 1, "Windows (1252)",
         "choose UTF-16 BE under Encoding"},
        {"utf16le-chosen.csv", utf16(text, false).mid(2), TTextEncoding::teUTF16LE, 0},
        {"utf16be-chosen.csv", utf16(text, true).mid(2), TTextEncoding::teUTF16BE, 0},
        // A UTF-8 file with one bad line: that line is to be mended; Windows (1252) would misread every other letter.
        {"utf8-one-bad-line.csv", "First,Last\nZo\xC3\xAB,Lee\nAnn,M\xFCller\nJos\xC3\xA9,Kay\n", TTextEncoding::teUTF8, 3, "UTF-8",
         "mend line 3"},
        {"utf8-as-1252.csv", text.toUtf8(), TTextEncoding::teWindows1252, 3, "Windows (1252)", "Choose UTF-8 under Encoding"},
        {"utf16-odd.csv", utf16(text, false) + "x", TTextEncoding::teUTF8, 4, "UTF-16"},
        {"undefined-1252.csv", "First,Last\nAnn,Lee\n\x81,x\n", TTextEncoding::teWindows1252, 3, "Windows (1252)"},
        {"lone-surrogate.csv", utf16(QStringLiteral("A,B\n") + QChar(0xD800) + QStringLiteral("x,y\n"), false), TTextEncoding::teUTF8, 2,
         "UTF-16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(dir, c.name, c.bytes);
        TDelimitedOptions options;
        options.Encoding = c.chosen;
        try {
            const TImportTable t = ReadDelimitedFile(path, options);
            EXPECT_EQ(c.badLine, 0);
            EXPECT_EQ(t.Headers, (QStringList{"First", "Last"}));
            ASSERT_EQ(t.Rows.size(), 2u);
            EXPECT_EQ(values(t, 1), (QStringList{QString::fromUtf8("José"), QString::fromUtf8("Müller 𝄞")}));
            EXPECT_EQ(t.Rows[1].Line, 3);
        } catch (const EImportEncodingError& e) {
            EXPECT_EQ(e.Line(), c.badLine);
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Line %1 of \"%2\" is not %3 text").arg(c.badLine).arg(path, c.encoding)))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.advice))) << e.message().toStdString();
            if (QByteArray(c.encoding) == "UTF-8" && !QByteArray(c.advice).contains("UTF-16"))
                EXPECT_EQ(e.message().contains("Windows (1252)"), !QByteArray(c.advice).contains("mend")) << e.message().toStdString();
        }
    }
    // Chosen for it, the Latin-1 file reads as it was meant.
    TDelimitedOptions windows;
    windows.Encoding = TTextEncoding::teWindows1252;
    EXPECT_EQ(values(ReadDelimitedFile(dir.filePath("latin1.csv"), windows), 1),
              (QStringList{QString::fromUtf8("José"), QString::fromUtf8("Müller")}));
}

// A Windows (1252) file whose accented capital stands before its punctuation ("É–" are the bytes
// of a rarely used UTF-8 letter) reads as Windows (1252), and read as UTF-8 it is told to be one.
// A zero byte is no text in any encoding: the file is said to hold binary data, and where.
TEST(DelimitedReader, WindowsTextThatLooksLikeALetterOfUtf8AndBinaryFiles)
{
    QTemporaryDir dir;
    const QString windows = writeFile(dir, "names.csv",
                                      "First,Last\r\nJOS\xC9\x96LUIS,Pe\xF1"
                                      "a\r\n");
    TDelimitedOptions options;
    options.Encoding = TTextEncoding::teWindows1252;
    EXPECT_EQ(values(ReadDelimitedFile(windows, options), 0), (QStringList{QString::fromUtf8("JOSÉ–LUIS"), QString::fromUtf8("Peña")}));
    options.Encoding = TTextEncoding::teUTF8;
    try {
        ReadDelimitedFile(windows, options);
        ADD_FAILURE() << "read as UTF-8";
    } catch (const EImportEncodingError& e) {
        EXPECT_EQ(e.Line(), 2);
        EXPECT_TRUE(e.message().contains(QStringLiteral("(Windows (1252) for most files"))) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(QStringLiteral("rest of the file is UTF-8"))) << e.message().toStdString();
    }

    struct Case {
        const char* name;
        QByteArray bytes;
        TTextEncoding chosen;
        int line;
        int byte;
    };
    const Case cases[] = {
        {"utf8.csv", QByteArray("First,Last\nAnn,L\0ee\n", 20), TTextEncoding::teUTF8, 2, 17},
        {"1252.csv", QByteArray("First,Last\nAnn,L\0ee\n", 20), TTextEncoding::teWindows1252, 2, 17},
        {"bom.csv", QByteArray("\xEF\xBB\xBF\0First,Last\n", 15), TTextEncoding::teWindows1252, 1, 4},
        {"utf16.csv", utf16(QStringLiteral("A,B\nC,") + QChar(0) + QStringLiteral("\n"), false), TTextEncoding::teUTF8, 2, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(dir, c.name, c.bytes);
        options.Encoding = c.chosen;
        try {
            ReadDelimitedFile(path, options);
            ADD_FAILURE() << "read as text";
        } catch (const EImportEncodingError& e) {
            EXPECT_EQ(e.Line(), c.line);
            EXPECT_EQ(e.message(), QStringLiteral("Line %1 of \"%2\" holds a zero byte (byte %3 of the file), which no text file holds: "
                                                  "the file holds binary data, not text, in any encoding. Import a text file (CSV or "
                                                  "fixed width) or an .xlsx workbook saved from the program that holds the data.")
                                       .arg(c.line)
                                       .arg(path)
                                       .arg(c.byte));
        }
    }
}

// A file is read part by part: characters, line ends, quotes and doubled quotes cut by a part's
// end read as they do in one piece.
TEST(DelimitedReader, AFileReadInPartsReadsAsOnePiece)
{
    QString text = QStringLiteral("ID,Name,Notes\r\n");
    for (int i = 0; text.size() < 3 * 1024 * 1024; ++i)
        text += QStringLiteral("%1,\"Zoë \"\"%2\"\" 𝄞\",\"two\r\nlines\"\r\n").arg(i).arg(i % 7);
    QTemporaryDir dir;
    for (const bool sixteen : {false, true}) {
        const QString path = writeFile(dir, "big.csv", sixteen ? utf16(text, false) : text.toUtf8());
        const TImportTable whole = ReadDelimited(text, TDelimitedOptions{});
        const TImportTable parts = ReadDelimitedFile(path, TDelimitedOptions{});
        ASSERT_EQ(parts.Rows.size(), whole.Rows.size());
        ASSERT_GT(whole.Rows.size(), 10000u);
        for (std::size_t r = 0; r < whole.Rows.size(); ++r)
            ASSERT_TRUE(parts.Rows[r].Values() == whole.Rows[r].Values() && parts.Rows[r].Line == whole.Rows[r].Line) << r;
        EXPECT_EQ(whole.Rows[5].Values(), (QStringList{"5", QString::fromUtf8("Zoë \"5\" 𝄞"), "two\nlines"}));
    }
}

TEST(FixedWidthReader, FieldsByPositionWithShortLines)
{
    TFixedWidthOptions options;
    options.Fields = {{"ID", 1, 5}, {"Name", 6, 10}, {"Pay", 16, 8}};
    options.SkipLines = 1;
    const TImportTable t = ReadFixedWidth("ID   NAME      PAY\n00042Ann Lee    1500.00\n00043Bob\n\n00044Cy Ode     99\n", options);
    EXPECT_EQ(t.Headers, (QStringList{"ID", "Name", "Pay"}));
    ASSERT_EQ(t.Rows.size(), 3u);
    EXPECT_EQ(values(t, 0), (QStringList{"00042", "Ann Lee", "1500.00"}));
    EXPECT_EQ(values(t, 1), (QStringList{"00043", "Bob", ""}));
    EXPECT_EQ(t.Rows[2].Line, 5);

    TFixedWidthOptions bad;
    bad.Fields = {{"X", 0, 3}};
    EXPECT_THROW(ReadFixedWidth("abc", bad), EImportFileError);
    EXPECT_THROW(ReadFixedWidth("abc", TFixedWidthOptions{}), EImportFileError);
}

TEST(XlsxReader, ReadsTheCellsASpreadsheetWrote)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("employees.xlsx");
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet* notes = workbook_add_worksheet(wb, "Notes");
    worksheet_write_string(notes, 0, 0, "ignore me", nullptr);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Staff");
    lxw_format* date = workbook_add_format(wb);
    format_set_num_format(date, "yyyy-mm-dd");
    worksheet_write_string(ws, 0, 0, "First", nullptr);
    worksheet_write_string(ws, 0, 1, "Pay", nullptr);
    worksheet_write_string(ws, 0, 3, "Born", nullptr); // column C left empty
    worksheet_write_string(ws, 1, 0, "Zoë", nullptr);
    worksheet_write_number(ws, 1, 1, 1234.5, nullptr);
    lxw_datetime born = {1970, 2, 28, 0, 0, 0};
    worksheet_write_datetime(ws, 1, 3, &born, date);
    worksheet_write_boolean(ws, 4, 0, 1, nullptr); // rows 3 and 4 empty
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);

    EXPECT_EQ(XlsxSheetNames(path), (QStringList{"Notes", "Staff"}));
    const TImportTable t = ReadXlsxSheet(path, 1, true);
    EXPECT_EQ(t.Headers, (QStringList{"First", "Pay", "Column 3", "Born"}));
    ASSERT_EQ(t.Rows.size(), 2u);
    EXPECT_EQ(values(t, 0), (QStringList{QString::fromUtf8("Zoë"), "1234.5", "", "25627"}));
    EXPECT_EQ(t.Rows[0].Line, 2);
    EXPECT_EQ(t.Rows[1].Line, 5);
    EXPECT_EQ(values(t, 1).at(0), "TRUE");
    EXPECT_THROW(ReadXlsxSheet(path, 2, true), EImportFileError);
}

// A small workbook with a cell in the sheet's last column (XFD) on every row keeps two cells a row,
// not 16,384: memory follows the cells present.
TEST(XlsxReader, AFarColumnCostsOneCell)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("far.xlsx");
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Far");
    for (lxw_row_t r = 0; r < 2000; ++r) {
        worksheet_write_number(ws, r, 0, r, nullptr);
        worksheet_write_string(ws, r, 16383, "far", nullptr);
    }
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    const TImportTable t = ReadXlsxSheet(path, 0, false);
    ASSERT_EQ(t.Rows.size(), 2000u);
    EXPECT_EQ(t.ColumnCount(), 16384);
    for (const TImportRow row : t.Rows) {
        ASSERT_EQ(row.CellCount(), 2);
        EXPECT_EQ(row.Value(16383), "far");
        EXPECT_EQ(row.Value(200), QString());
    }
    EXPECT_EQ(t.Rows[7].Value(0), "7");
}

// A workbook put together part by part (the spreadsheet library writes only what a sheet uses).
void writeWorkbook(const QString& path, const QByteArray& sharedStrings, const QByteArray& sheet)
{
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    const std::pair<const char*, QByteArray> parts[] = {
        {"xl/_rels/workbook.xml.rels", R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)"},
        {"xl/workbook.xml", R"(<workbook xmlns:r="r"><sheets><sheet name="Staff" r:id="rId1"/></sheets></workbook>)"},
        {"xl/sharedStrings.xml", sharedStrings},
        {"xl/worksheets/sheet1.xml", sheet},
    };
    std::vector<QByteArray> kept;
    for (const auto& [name, bytes] : parts) {
        kept.push_back(bytes);
        zip_source_t* src = zip_source_buffer(z, kept.back().constData(), static_cast<zip_uint64_t>(kept.back().size()), 0);
        ASSERT_GE(zip_file_add(z, name, src, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// Only the shared strings the cells use are kept: a workbook of a hundred million empty shared
// strings took 3.7 GB. What the cells refer to reads as before, an index past the list as empty.
TEST(XlsxReader, OnlyTheSharedStringsTheCellsUseAreKept)
{
    QByteArray strings = "<sst>";
    for (int i = 0; i < 200000; ++i)
        strings += i % 2 ? "<si/>" : "<si><t>s" + QByteArray::number(i) + "</t><rPh><t>x</t></rPh></si>";
    strings += "</sst>";
    const QByteArray sheet = R"(<worksheet><sheetData>
        <row r="1"><c r="A1" t="inlineStr"><is><t>First</t></is></c><c r="B1" t="inlineStr"><is><t>Other</t></is></c></row>
        <row r="3"><c r="A3" t="s"><v>199998</v></c><c r="B3" t="s"><v>4</v></c><c r="D3" t="s"><v>300000</v></c></row>
        <row r="4"><c r="A4" t="s"><v>1</v></c><c r="B4"><v>12.5</v></c></row></sheetData></worksheet>)";
    QTemporaryDir dir;
    const QString path = dir.filePath("strings.xlsx");
    writeWorkbook(path, strings, sheet);
    const TImportTable t = ReadXlsxSheet(path, 0, true);
    EXPECT_EQ(t.Headers, (QStringList{"First", "Other"}));
    ASSERT_EQ(t.Rows.size(), 2u);
    EXPECT_EQ(values(t, 0), (QStringList{"s199998", "s4"}));
    EXPECT_EQ(t.Rows[0].Line, 3);
    EXPECT_EQ(values(t, 1), (QStringList{"", "12.5"}));
}

// Rows are held to a spreadsheet's own limit: 254 MB of one-letter lines took 2.6 GB for the
// rows' bookkeeping, and a 1 MB workbook of sixteen million empty rows 43 s to read.
TEST(ImportRows, MoreRowsThanASpreadsheetHoldsAreRefused)
{
    QString lines;
    lines.reserve(2 * (kMaxImportRows + 1));
    for (int i = 0; i <= kMaxImportRows; ++i)
        lines += QStringLiteral("x\n");
    TDelimitedOptions options;
    options.FirstRowHeaders = false;
    try {
        ReadDelimited(lines, options);
        ADD_FAILURE() << "read";
    } catch (const EImportFileError& e) {
        EXPECT_EQ(e.message(), "The file holds more than 1,048,576 rows to import; import it in parts.");
    }
    lines.chop(2);
    EXPECT_EQ(ReadDelimited(lines, options).Rows.size(), static_cast<std::size_t>(kMaxImportRows));

    QTemporaryDir dir;
    const QString path = dir.filePath("far.xlsx");
    QByteArray sheet = R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>First</t></is></c></row>)";
    for (int i = 0; i < 3000; ++i)
        sheet += "<row/>";
    sheet += R"(<row r="1048577"><c t="inlineStr"><is><t>x</t></is></c></row></sheetData></worksheet>)";
    writeWorkbook(path, "<sst/>", sheet);
    EXPECT_THROW(ReadXlsxSheet(path, 0, true), EImportFileError);
}

TEST(XlsxReader, FilesThatAreNotWorkbooks)
{
    QTemporaryDir dir;
    const QString text = dir.filePath("text.xlsx");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("First,Last\n");
    f.close();
    EXPECT_THROW(XlsxSheetNames(text), EImportFileError);
    EXPECT_THROW(XlsxSheetNames(dir.filePath("missing.xlsx")), EImportFileError);

    EXPECT_THROW(ReadImportFile(dir.filePath("missing.csv")), EImportFileError);
    // A pipe held zip_open() for ever; a device or a folder is named for what it is.
    for (const auto& f : qarn::testsupport::MakeHostileFiles(dir.path(), "staff.xlsx")) {
        try {
            XlsxSheetNames(f.path);
            ADD_FAILURE() << f.path.toStdString();
        } catch (const EImportFileError& e) {
            EXPECT_EQ(e.message(), "The file \"" + f.path + "\" is " + f.kind + ", not a file.");
        }
    }
}

} // namespace
