// Reading import files: delimited text with its quoting rules and line numbers, fixed-width
// text by position, .xlsx workbooks written by a spreadsheet library, and files that are not
// what they claim to be.
#include "import/text_import_readers.h"
#include "import/xlsx_reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

using namespace qarn::import;

namespace {

QStringList values(const TImportTable& t, int row)
{
    return t.Rows.at(row).Values();
}

TEST(DelimitedReader, QuotingLineEndsAndLineNumbers)
{
    const QString text = QString::fromUtf8(
        "Report of 2025\r\n"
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
        {"a\tb\tc\n1\t2\t3\n", '\t'},
        {"a;b;c\n1,5;2;3\n4,5;6;7\n", ';'},
        {"a|b\n1|2\n", '|'},
        {"a,b\n1,2\n", ','},
        {"just one column\nmore\n", ','},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuessDelimiter(QString::fromLatin1(c.text)), QLatin1Char(c.expected)) << c.text;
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
    for (const TImportRow& row : t.Rows) {
        ASSERT_EQ(row.CellCount(), 2);
        EXPECT_EQ(row.Value(16383), "far");
        EXPECT_EQ(row.Value(200), QString());
    }
    EXPECT_EQ(t.Rows[7].Value(0), "7");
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
}

} // namespace
