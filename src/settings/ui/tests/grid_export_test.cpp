// Grid export: each format's content, the shown columns in their order, typed spreadsheet cells in
// the grid's formats and the footer's totals (read back without the writing library), progress and
// cancel, file names, write errors, and the save dialog with its error message.
#include "settings/ui/grid_export.h"

#include "core/program_folders.h"
#include "core/reporter.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/test_environment.h"
#include "testsupport/xlsx/xlsx_sheet_reader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <optional>

namespace qarn::settings {
namespace {

class GridExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        model.setHorizontalHeaderLabels({"Name", "Amount", "Note"});
        addRow(QStringLiteral("Ann <A&B>"), 1234.5, QStringLiteral("x\ty"));
        addRow(QStringLiteral("Bob"), 7, QString());
        view.setModel(&model);
    }
    void addRow(const QString& name, double amount, const QString& note)
    {
        QList<QStandardItem*> row{new QStandardItem(name), new QStandardItem, new QStandardItem(note)};
        row[1]->setData(amount, Qt::DisplayRole);
        model.appendRow(row);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QStandardItemModel model;
    QTableView view;
};

TEST_F(GridExport, EachFormatWritesHeaderAndRows)
{
    ASSERT_TRUE(ExportGridToFile(view, TGridExportFormat::gefText, path("g.TXT")));
    EXPECT_EQ(read(path("g.TXT")), QByteArray("Name\tAmount\tNote\r\nAnn <A&B>\t1234.5\tx y\r\nBob\t7\t\r\n"));

    ASSERT_TRUE(ExportGridToFile(view, TGridExportFormat::gefHTML, path("g.HTML")));
    const QByteArray html = read(path("g.HTML"));
    EXPECT_TRUE(html.contains("<th>Name</th><th>Amount</th><th>Note</th>"));
    EXPECT_TRUE(html.contains("<td>Ann &lt;A&amp;B&gt;</td><td align=\"right\">1234.5</td>"));

    ASSERT_TRUE(ExportGridToFile(view, TGridExportFormat::gefXML, path("g.XML")));
    QXmlStreamReader xml(read(path("g.XML")));
    QStringList firstRow;
    int rows = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("Row"))
            ++rows;
        else if (xml.name() == QLatin1String("Cell") && rows == 1) {
            const QString column = xml.attributes().value(QLatin1String("Column")).toString();
            firstRow << column + "=" + xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(firstRow, (QStringList{"Name=Ann <A&B>", "Amount=1234.5", "Note=x\ty"}));

    ASSERT_TRUE(ExportGridToFile(view, TGridExportFormat::gefExcel, path("g.XLSX")));
    const QByteArray xlsx = read(path("g.XLSX"));
    EXPECT_TRUE(xlsx.startsWith("PK")); // a zip package
    EXPECT_TRUE(xlsx.contains("xl/worksheets/sheet1.xml"));
}

// An export holds client data: each file is the user's alone, also where an older file of that
// name was open to others.
TEST_F(GridExport, ExportedFilesAreTheUsersAlone)
{
    const std::pair<TGridExportFormat, const char*> formats[] = {{TGridExportFormat::gefText, "open.TXT"},
                                                                 {TGridExportFormat::gefHTML, "open.HTML"},
                                                                 {TGridExportFormat::gefXML, "open.XML"},
                                                                 {TGridExportFormat::gefExcel, "open.XLSX"}};
    for (const auto& [format, name] : formats) {
        const QString file = path(QString::fromLatin1(name));
        QFile older(file);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.close();
        ASSERT_TRUE(
            older.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        ASSERT_TRUE(ExportGridToFile(view, format, file));
        EXPECT_EQ(QFileInfo(file).permissions() & 0x0077, QFileDevice::Permissions()) << static_cast<int>(format);
        EXPECT_GT(QFileInfo(file).size(), 0);
    }
}

TEST_F(GridExport, ShownColumnsInTheirOrder)
{
    view.setColumnHidden(2, true);
    view.horizontalHeader()->moveSection(1, 0);
    ASSERT_TRUE(ExportGridToFile(view, TGridExportFormat::gefText, path("cols.TXT")));
    EXPECT_EQ(read(path("cols.TXT")), QByteArray("Amount\tName\r\n1234.5\tAnn <A&B>\r\n7\tBob\r\n"));
}

TEST_F(GridExport, SpreadsheetCellsAreTypedInTheGridsFormats)
{
    struct Case {
        QVariant shown;
        testsupport::XlsxCell::Kind kind;
        double number; // for dates, the day serial
        const char* format;
    };
    using K = testsupport::XlsxCell::Kind;
    const auto serial = [](int y, int m, int d) { return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(y, m, d))); };
    const double dec31 = serial(2027, 12, 31);
    const Case cases[] = {
        {"$2,083", K::Number, 2083, "$#,##0"},
        {"$1,234,567.89", K::Number, 1234567.89, "$#,##0.00"},
        {"($1,234)", K::Number, -1234, "$#,##0;($#,##0)"},
        {"-$12.50", K::Number, -12.5, "$#,##0.00"},
        {"$0", K::Number, 0, "$#,##0"},
        {"5.2500%", K::Number, 0.0525, "0.0000%"},
        {"(1.5%)", K::Number, -0.015, "0.0%;(0.0%)"},
        {"1,234.5", K::Number, 1234.5, "#,##0.0"},
        {"2027", K::Number, 2027, "General"},
        {"67", K::Number, 67, "General"},
        {"12/31/2027", K::Number, dec31, "m/d/yyyy"},
        {"1/5/2027", K::Number, serial(2027, 1, 5), "m/d/yyyy"},
        {"01/05/2027", K::Number, serial(2027, 1, 5), "mm/dd/yyyy"},
        {QDate(2027, 12, 31), K::Number, dec31, "m/d/yyyy"},
        {7.25, K::Number, 7.25, "General"},
        {true, K::Boolean, 1, "General"},
        // Texts that only look like numbers or dates stay as they are shown.
        {"02134", K::Text, 0, "General"},
        {"123-45-6789", K::Text, 0, "General"},
        {"2/30/2027", K::Text, 0, "General"},
        {"1234567890123456", K::Text, 0, "General"},
        {"$1,23", K::Text, 0, "General"},
        {"Now", K::Text, 0, "General"},
    };
    QStandardItemModel cells;
    cells.setHorizontalHeaderLabels({"Shown"});
    for (const Case& c : cases) {
        auto* item = new QStandardItem;
        item->setData(c.shown, Qt::DisplayRole);
        cells.appendRow(item);
    }
    QTableView grid;
    grid.setModel(&cells);
    ASSERT_TRUE(ExportGridToFile(grid, TGridExportFormat::gefExcel, path("typed.XLSX")));

    const testsupport::XlsxSheet sheet = testsupport::ReadFirstXlsxSheet(path("typed.XLSX"));
    EXPECT_EQ(sheet.at(1, 0).text, QStringLiteral("Shown"));
    EXPECT_TRUE(sheet.at(1, 0).bold);
    int row = 2;
    for (const Case& c : cases) {
        const testsupport::XlsxCell cell = sheet.at(row++, 0);
        const std::string label = c.shown.toString().toStdString();
        EXPECT_EQ(cell.kind, c.kind) << label;
        EXPECT_EQ(cell.numberFormat.toStdString(), c.format) << label;
        if (c.kind == K::Text)
            EXPECT_EQ(cell.text, c.shown.toString()) << label;
        else
            EXPECT_NEAR(cell.number, c.number, 1e-9) << label;
        EXPECT_FALSE(cell.bold) << label;
    }
    // Wide enough for the longest shown text, so that no date shows as "####".
    EXPECT_GE(sheet.columnWidths.at(0), 16.0);
}

TEST_F(GridExport, FooterRowsFollowTheRowsInEveryFormat)
{
    QStandardItemModel footer(1, 3);
    footer.setItem(0, 0, new QStandardItem(QStringLiteral("Total")));
    footer.setItem(0, 1, new QStandardItem(QStringLiteral("$1,241.50")));
    view.setColumnHidden(2, true);

    ASSERT_TRUE(ExportGridToFile(view, TGridExportFormat::gefText, path("f.TXT"), {}, &footer));
    EXPECT_EQ(read(path("f.TXT")), QByteArray("Name\tAmount\r\nAnn <A&B>\t1234.5\r\nBob\t7\r\nTotal\t$1,241.50\r\n"));
    ASSERT_TRUE(ExportGridToFile(view, TGridExportFormat::gefHTML, path("f.HTML"), {}, &footer));
    EXPECT_TRUE(read(path("f.HTML")).contains("<tr><td><b>Total</b></td><td><b>$1,241.50</b></td></tr>"));
    ASSERT_TRUE(ExportGridToFile(view, TGridExportFormat::gefXML, path("f.XML"), {}, &footer));
    EXPECT_TRUE(read(path("f.XML")).contains("<Footer>"));

    ASSERT_TRUE(ExportGridToFile(view, TGridExportFormat::gefExcel, path("f.XLSX"), {}, &footer));
    const testsupport::XlsxSheet sheet = testsupport::ReadFirstXlsxSheet(path("f.XLSX"));
    EXPECT_EQ(sheet.lastRow, 4);
    EXPECT_EQ(sheet.at(4, 0).text, QStringLiteral("Total"));
    EXPECT_TRUE(sheet.at(4, 0).bold);
    EXPECT_EQ(sheet.at(4, 1).kind, testsupport::XlsxCell::Kind::Number);
    EXPECT_DOUBLE_EQ(sheet.at(4, 1).number, 1241.5);
    EXPECT_EQ(sheet.at(4, 1).numberFormat, QStringLiteral("$#,##0.00"));
    EXPECT_TRUE(sheet.at(4, 1).bold);
    EXPECT_FALSE(sheet.at(3, 0).bold);
}

TEST_F(GridExport, ProgressCountsRowsAndCanCancel)
{
    for (TGridExportFormat format :
         {TGridExportFormat::gefExcel, TGridExportFormat::gefHTML, TGridExportFormat::gefXML, TGridExportFormat::gefText}) {
        const QString file = GridExportFileName(path("p"), format);
        std::vector<std::pair<int, int>> calls;
        EXPECT_TRUE(ExportGridToFile(view, format, file, [&](int done, int total) {
            calls.emplace_back(done, total);
            return true;
        }));
        EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}})) << file.toStdString();
        EXPECT_FALSE(ExportGridToFile(view, format, file, [](int, int) { return false; })) << file.toStdString();
        EXPECT_FALSE(QFile::exists(file)) << "a cancelled export leaves no file: " << file.toStdString();
    }
}

TEST_F(GridExport, FileNamesAndWriteErrors)
{
    struct Case {
        QString chosen;
        TGridExportFormat format;
        QString expected;
    };
    const Case cases[] = {
        // The name as typed; the format's extension, in lower case, only where it has none.
        {"/data/report.xls", TGridExportFormat::gefExcel, "/data/report.xls"},
        {"/data/report", TGridExportFormat::gefHTML, "/data/report.html"},
        {"/data/my.data.txt", TGridExportFormat::gefXML, "/data/my.data.txt"},
        {"/data/report.TXT", TGridExportFormat::gefText, "/data/report.TXT"},
        {"/data/accum.xlsx", TGridExportFormat::gefExcel, "/data/accum.xlsx"},
        {"/data/accum.Html", TGridExportFormat::gefHTML, "/data/accum.Html"},
        {"/data/accum.csv", TGridExportFormat::gefText, "/data/accum.csv"},
        // A dot inside the name is no extension: the whole name stays.
        {"/data/Smith Jr. review", TGridExportFormat::gefExcel, "/data/Smith Jr. review.xlsx"},
        {"/data/Plan v2.1", TGridExportFormat::gefXML, "/data/Plan v2.1.xml"},
        {"/data/v1.2/report", TGridExportFormat::gefHTML, "/data/v1.2/report.html"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridExportFileName(c.chosen, c.format), c.expected) << c.chosen.toStdString();

    for (TGridExportFormat format :
         {TGridExportFormat::gefExcel, TGridExportFormat::gefHTML, TGridExportFormat::gefXML, TGridExportFormat::gefText})
        EXPECT_THROW(ExportGridToFile(view, format, GridExportFileName(path("missing/g"), format)), EGridExportError);
}

// The registry the "System" settings write around the dialog goes to the test's folder.
class GridExportDialog : public GridExport {
protected:
    void SetUp() override
    {
        GridExport::SetUp();
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            env.Set(name, path(QStringLiteral("home")));
        core::setReporter(&collector);
    }
    void TearDown() override { core::setReporter(nullptr); }
    // Fills in the save dialog for as long as it is up (an answer given before the dialog was
    // ready is given again): accepts the file with the filter, or cancels.
    void answerDialog(const QString& file, const QString& filter)
    {
        answerer.emplace([this, file, filter](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                seenTitle = dialog->windowTitle();
                seenFilters = dialog->nameFilters();
            }
            testsupport::AnswerFileDialog(modal, file, filter);
        });
    }

    testsupport::ScopedEnvironment env;
    core::CollectingReporter collector;
    std::optional<testsupport::ModalAnswerer> answerer;
    QString seenTitle;
    QStringList seenFilters;
};

TEST_F(GridExportDialog, ChosenFileAndFormatAreWritten)
{
    answerDialog(path("grid.dat"), QStringLiteral("HTML (*.HTML)"));
    int before = 0;
    QString result = QStringLiteral("stale");
    EXPECT_TRUE(ExportGridData(QStringLiteral("Export Grid"), view, {}, result, [&] { ++before; }));
    EXPECT_EQ(seenTitle, QStringLiteral("Export Grid"));
    EXPECT_EQ(seenFilters, GridExportFilters());
    EXPECT_EQ(result, path("grid.dat")) << "the name as typed";
    EXPECT_EQ(before, 1);
    EXPECT_TRUE(read(result).contains("<th>Name</th>"));
    EXPECT_TRUE(collector.messages().empty());
}

// The dialog opens in the adviser's documents folder of the program, its file list's columns whole.
TEST_F(GridExportDialog, OpensInTheDocumentsFolderWithItsColumnsWhole)
{
    QString folder;
    int cut = -1;
    answerer.emplace([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return;
        folder = dialog->directory().absolutePath();
        if (auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
            cut = 0;
            for (int i = 0; i < files->header()->count(); ++i)
                if (files->header()->sectionSize(i) < files->header()->sectionSizeHint(i) ||
                    files->header()->sectionPosition(i) + files->header()->sectionSize(i) > files->viewport()->width())
                    ++cut;
        }
        dialog->reject();
    });
    QString result;
    EXPECT_FALSE(ExportGridData(QStringLiteral("Export"), view, {}, result, {}));
    EXPECT_EQ(folder.toStdString(), QDir(core::GetMyDocumentsDir()).absolutePath().toStdString());
    EXPECT_EQ(cut, 0);
}

TEST_F(GridExportDialog, CancelledDialogDoesNothing)
{
    answerDialog(QString(), QString());
    int before = 0;
    QString result = QStringLiteral("stale");
    EXPECT_FALSE(ExportGridData(QStringLiteral("Export"), view, {}, result, [&] { ++before; }));
    EXPECT_TRUE(result.isEmpty());
    EXPECT_EQ(before, 0);
}

TEST_F(GridExportDialog, WriteErrorIsReported)
{
    // A folder made where the file should go once the dialog has closed: it cannot be created.
    answerDialog(path("locked"), QStringLiteral("Text (*.TXT)"));
    QString result;
    EXPECT_FALSE(
        ExportGridData(QStringLiteral("Export"), view, {}, result, [this] { QDir(dir.path()).mkdir(QStringLiteral("locked.txt")); }));
    EXPECT_TRUE(result.isEmpty());
    const auto messages = collector.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, core::MessageKind::Error);
    EXPECT_EQ(messages[0].title, QStringLiteral("Unable to Save Grid Data"));
    EXPECT_TRUE(messages[0].text.startsWith(
        QStringLiteral("Unable to save the data to the file.  File is possibly in use.  \r\n\r\n(The following message was returned: ")));
    EXPECT_TRUE(messages[0].text.endsWith(QStringLiteral(" [EGridExportError]).")));
}

} // namespace
} // namespace qarn::settings
