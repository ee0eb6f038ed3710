// Grid export: each format's content, the shown columns in their order, progress and cancel,
// file names, write errors, and the save dialog with its error message.
#include "settings/ui/grid_export.h"

#include "core/reporter.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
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

TEST_F(GridExport, ShownColumnsInTheirOrder)
{
    view.setColumnHidden(2, true);
    view.horizontalHeader()->moveSection(1, 0);
    ASSERT_TRUE(ExportGridToFile(view, TGridExportFormat::gefText, path("cols.TXT")));
    EXPECT_EQ(read(path("cols.TXT")), QByteArray("Amount\tName\r\n1234.5\tAnn <A&B>\r\n7\tBob\r\n"));
}

TEST_F(GridExport, ProgressCountsRowsAndCanCancel)
{
    for (TGridExportFormat format : {TGridExportFormat::gefExcel, TGridExportFormat::gefHTML, TGridExportFormat::gefXML,
                                     TGridExportFormat::gefText}) {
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
        {"/data/report.xls", TGridExportFormat::gefExcel, "/data/report.XLSX"},
        {"/data/report", TGridExportFormat::gefHTML, "/data/report.HTML"},
        {"/data/my.data.txt", TGridExportFormat::gefXML, "/data/my.data.XML"},
        {"/data/report.TXT", TGridExportFormat::gefText, "/data/report.TXT"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridExportFileName(c.chosen, c.format), c.expected) << c.chosen.toStdString();

    for (TGridExportFormat format : {TGridExportFormat::gefExcel, TGridExportFormat::gefHTML, TGridExportFormat::gefXML,
                                     TGridExportFormat::gefText})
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
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog)
                return;
            seenTitle = dialog->windowTitle();
            seenFilters = dialog->nameFilters();
            if (file.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectNameFilter(filter);
            dialog->selectFile(file);
            // The dialog leaves its name field alone once that field has the focus (it may,
            // depending on when this runs), and would then accept its folder instead.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(QFileInfo(file).fileName());
            QMetaObject::invokeMethod(dialog, "accept"); // a protected slot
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
    EXPECT_EQ(result, path("grid.HTML"));
    EXPECT_EQ(before, 1);
    EXPECT_TRUE(read(result).contains("<th>Name</th>"));
    EXPECT_TRUE(collector.messages().empty());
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
    // A folder where the file should go: the file cannot be created.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked.TXT")));
    answerDialog(path("locked"), QStringLiteral("Text (*.TXT)"));
    QString result;
    EXPECT_FALSE(ExportGridData(QStringLiteral("Export"), view, {}, result));
    EXPECT_TRUE(result.isEmpty());
    const auto messages = collector.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, core::MessageKind::Error);
    EXPECT_EQ(messages[0].title, QStringLiteral("Unable to Save Grid Data"));
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral(
        "Unable to save the data to the file.  File is possibly in use.  \r\n\r\n(The following message was returned: ")));
    EXPECT_TRUE(messages[0].text.endsWith(QStringLiteral(" [EGridExportError]).")));
}

} // namespace
} // namespace qarn::settings
