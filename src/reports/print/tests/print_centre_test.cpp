#include "reports/print/print_centre.h"

#include "clients/client_data_store.h"
#include "core/mem_ini.h"
#include "db/phrasebooks/languages_database.h"
#include "db/phrasebooks/multilingual.h"
#include "platform/registry/registry.h"
#include "platform/report/data_pipeline.h"
#include "platform/report/report.h"
#include "platform/report/report_language.h"
#include "platform/report/template_codec.h"
#include "reports/print/client_report_sources.h"
#include "reports/print/printer_settings_text.h"
#include "reports/print/report_archive_store.h"
#include "reports/print/report_language_books.h"
#include "reports/report_functions.h"
#include "reports/truncated_names.h"
#include "settings/config_registry.h"
#include "settings/register_settings_classes.h"
#include "support/print_fixture.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/test_environment.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

using namespace qarn;
using namespace qarn::reports;
using namespace qarn::reports::testing;
using O = TQARNReportOutputOption;

namespace {

class PrintRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = testsupport::OpenClientDatabase(QStringLiteral("road.fdb"));
        clientID = AddClient(*db, QStringLiteral("Ann"), QStringLiteral("Jones"));
        store.SetConnection(MakeReportsDatabase(testsupport::TempPath(QStringLiteral("road_reports.fdb")), rows()));
        store.SetReportSetup(&s.reports);
        centre = std::make_unique<TQARNPrintCentre>(*db, store);
        centre->SetReportSetup(&s.reports);
        centre->SetArchiveSetup(&s.archive);
        centre->SetAgent(&s.agent);
        centre->ActiveClientID = [this] { return clientID; };
        centre->ClientName = [] { return QStringLiteral("Ann Jones"); };
        centre->OnPreview = [this](const QByteArray& pdf, int, bool) { previews.push_back(pdf); };
        centre->OnPrintPdf = [this](const QByteArray& pdf, const TPrintJob& job, QString*) {
            printed.push_back(pdf);
            lastCopies = job.Copies;
            jobs.push_back(job);
            return true;
        };
        centre->OnBusy = [this](bool busy) { busyTrail += busy ? 'B' : 'b'; };
        centre->Reports().Add(&window, QStringLiteral("GAP"), QStringLiteral("Retirement Gap"));
        centre->LoadReportsToDisplay();
    }
    virtual std::vector<TemplateRow> rows() { return StandardRows(); }
    TReportNode* node(const char* id) { return centre->Tree().FindNodeByReportID(QString::fromLatin1(id)); }
    int count(const char* sql) { return testsupport::QueryInt(*db, QString::fromLatin1(sql)); }

    std::unique_ptr<db::TDBAccess> db;
    int clientID = 0;
    TestSettings s;
    TdmQARNPrint store;
    TFixtureWindow window;
    std::unique_ptr<TQARNPrintCentre> centre;
    std::vector<QByteArray> previews, printed;
    int lastCopies = 0;
    std::vector<TPrintJob> jobs;
    std::string busyTrail;
};

} // namespace

// The document's title names the report once: a window whose report is called "... Report"
// is not followed by "report" again; several windows' reports are "report".
TEST_F(PrintRoad, TheDocumentTitleSaysReportOnce)
{
    struct Case {
        std::vector<const char*> descriptions;
        const char* title;
    };
    const Case cases[] = {{{"Retirement Gap"}, "LIN Retirement Gap report for Ann Jones"},
                          {{"Quick Gap Overview Report"}, "LIN Quick Gap Overview Report for Ann Jones"},
                          {{"Retirement Gap", "Social Security"}, "LIN report for Ann Jones"}};
    for (const Case& c : cases) {
        centre->Reports().Clear();
        for (const char* d : c.descriptions)
            centre->Reports().Add(&window, QStringLiteral("GAP"), QString::fromLatin1(d));
        EXPECT_EQ(centre->GetReportDescription(), QString::fromLatin1(c.title));
    }
}

TEST_F(PrintRoad, PreviewThenPrintArchivesOnceAndCountsOnce)
{
    const auto clock = testsupport::ClockAt(2026, 6, 15, 10, 30);
    EXPECT_TRUE(centre->DisclaimerErrors().isEmpty());
    EXPECT_TRUE(centre->PrintCover);
    EXPECT_EQ(centre->CoverEntry()->ReportID, QStringLiteral("1206"));
    centre->Tree().TogglePrintReport(node("101"));
    centre->SaveToArchive = true;
    centre->Copies = 2;

    centre->GeneratePreview();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(busyTrail, "Bb");
    EXPECT_EQ(window.beforePrints, 1);
    EXPECT_EQ(window.afterPrints, 1);
    EXPECT_TRUE(window.lastInfo.ReportFound && window.lastInfo.ReportSelected);
    EXPECT_GT(window.lastInfo.PrintableHeight, 9.9);
    const PdfFacts pdf = ReadPdf(previews[0]);
    EXPECT_EQ(pdf.pages, 3) << "cover, the required disclaimer and the ticked report";
    EXPECT_EQ(pdf.title, QStringLiteral("LIN Retirement Gap report for Ann Jones"));
    EXPECT_EQ(pdf.subject, QStringLiteral("LIN  Report"));
    EXPECT_EQ(pdf.author, QStringLiteral("Pat Adviser"));
    EXPECT_TRUE(pdf.encrypted);
    EXPECT_EQ(count("select count(*) from ReportArchive"), 0) << "previews are not archived";
    EXPECT_EQ(count("select count(*) from ReportLogInfo"), 0) << "nor logged";

    const int publication = centre->ReportGenIdx();
    centre->Print();
    centre->Print();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0], previews[0]) << "the previewed document is printed, not generated again";
    EXPECT_EQ(lastCopies, 2);
    EXPECT_EQ(centre->ReportGenIdx(), publication);
    EXPECT_EQ(count("select count(*) from ReportArchive"), 1) << "one document is archived once";
    int type = 0;
    const QByteArray stored = LoadArchivedDocument(*db, testsupport::QueryInt(*db, "select max(ReportArchive_Id) from ReportArchive"),
                                                   &type);
    EXPECT_EQ(stored, previews[0]);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(testsupport::QueryText(*db, "select Calculator from ReportArchive"), QStringLiteral("Retirement Gap"));

    centre->PrintEventLog();
    centre->PrintEventLog();
    EXPECT_EQ(count("select count(*) from PrintEventLog"), 1) << "one stay on the page, one event";
    EXPECT_EQ(count("select count(*) from PrintEventLogReports"), 2); // 101 and the disclaimer
    EXPECT_EQ(testsupport::QueryText(*db, "select CoverID from PrintEventLog"), QStringLiteral("1206"));
}

TEST_F(PrintRoad, EveryRunStartsWithoutTheShortenedNamesOfTheRunBefore)
{
    NamedTruncatedNames()
        .Add(QStringLiteral("RetireGrid"))
        ->TruncatedNames()
        .Add(QStringLiteral("Social Security"), QStringLiteral("Social Sec..."));
    centre->Tree().TogglePrintReport(node("101"));
    centre->GeneratePreview();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(NamedTruncatedNames().GetByName(QStringLiteral("RetireGrid")), nullptr);
}

TEST_F(PrintRoad, GeneratedFileArchiveAndReportLog)
{
    centre->Tree().TogglePrintReport(node("101"));
    centre->Tree().TogglePrintReport(node("102"));
    centre->SaveToArchive = true;
    centre->SelectedOutput = O::trooPDF;
    const QString file = testsupport::TempPath(QStringLiteral("out/Jones"));
    QDir().mkpath(QFileInfo(file).absolutePath());
    // An older report of that name, open to everyone: the new one holds the client's data and is the user's alone.
    QFile older(file + QStringLiteral(".pdf"));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.close();
    ASSERT_TRUE(older.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    centre->PrintToFile(file);
    QFile written(file + QStringLiteral(".pdf"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReadPdf(written.readAll()).pages, 4);
    EXPECT_EQ(written.permissions() & 0x0077, QFileDevice::Permissions()) << "others could read the client's report";
    EXPECT_EQ(count("select count(*) from ReportArchive"), 1);
    EXPECT_EQ(count("select count(*) from ReportLogInfo where ReportType = 'GAP'"), 1) << "two reports of one type make one log row";

    // The client's deletion takes its archive and log rows.
    testsupport::Exec(*db, QStringLiteral("delete from ClientInfo where Client_Id = %1").arg(clientID));
    EXPECT_EQ(count("select count(*) from ReportArchive"), 0);
    EXPECT_EQ(count("select count(*) from ReportLogInfo"), 0);
}

// A client with no name: the file gets the program's numbered name in the reports folder, not
// a nameless ".pdf" in the program's working folder.
TEST_F(PrintRoad, ANamelessReportGetsANumberedNameInTheReportsFolder)
{
    centre->Tree().TogglePrintReport(node("101"));
    centre->SelectedOutput = O::trooPDF;
    const QString folder = testsupport::TempPath(QStringLiteral("nameless"));
    QDir().mkpath(folder);
    s.reports.ReportDefaultLocation = settings::TReportDefaultLocation::rdlSpecificPath;
    s.reports.DefaultReportPath = folder;
    const QString working = QDir::currentPath();
    for (const QString& chosen : {QString(), QStringLiteral(".pdf")}) {
        SCOPED_TRACE(chosen.toStdString());
        centre->PrintToFile(chosen);
        EXPECT_FALSE(QFile::exists(QDir(working).filePath(QStringLiteral(".pdf"))));
    }
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("QARN Report1.pdf"))));
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("QARN Report2.pdf")))) << "a second run keeps the first";
    EXPECT_EQ(centre->NumberedReportFileName(), QDir(folder).filePath(QStringLiteral("QARN Report3.pdf")));
}

TEST_F(PrintRoad, CancelledRunsPublishAndLogNothing)
{
    centre->Tree().TogglePrintReport(node("101"));
    centre->SaveToArchive = true;
    centre->SelectedOutput = O::trooPrinter;
    window.cancelOnPrepare = [this] {
        centre->CancelPrint();
        return false;
    };
    centre->LoadReports();
    EXPECT_TRUE(centre->PrintCancelled());
    window.cancelOnPrepare = {};
    centre->OnStatus = [this](const QString& text) {
        if (text.startsWith(QStringLiteral("Pass 2 of 2")))
            centre->CancelPrint();
    };
    centre->LoadReports();
    EXPECT_TRUE(centre->PrintCancelled());
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(centre->PdfStream().isEmpty());
    EXPECT_FALSE(centre->HasArchive());
    EXPECT_EQ(count("select count(*) from ReportArchive"), 0);
    EXPECT_EQ(count("select count(*) from ReportLogInfo"), 0);
    EXPECT_TRUE(centre->PrintLog().IsEmpty());
    EXPECT_EQ(busyTrail.back(), 'b') << "controls come back after a cancelled run";
}

TEST_F(PrintRoad, NothingSelectedGeneratesNothing)
{
    centre->Tree().ClearAllSelectedReports();
    centre->GeneratePreview();
    EXPECT_TRUE(previews.empty());
    EXPECT_EQ(window.beforePrints, 0);
    EXPECT_EQ(busyTrail, "Bb");
    EXPECT_TRUE(node("1450")->IsSelectedNode()) << "the required disclaimer alone makes no document";
}

TEST_F(PrintRoad, DefaultFileNames)
{
    centre->ClientField = [](const QString& f) {
        if (f == QLatin1String("FirstName"))
            return QStringLiteral("Ann");
        if (f == QLatin1String("LastName"))
            return QStringLiteral("Jones");
        if (f == QLatin1String("Client_ID"))
            return QStringLiteral("42");
        return QString();
    };
    s.reports.DefaultFileNameMethod = settings::TReportDefaultFileNaming::rdfnLastFirstID;
    EXPECT_EQ(centre->GetDefaultReportFileName(), QStringLiteral("Jones Ann 42"));
    s.reports.DefaultFileNameMethod = settings::TReportDefaultFileNaming::rdfnIDLastFirst;
    EXPECT_EQ(centre->GetDefaultReportFileName(), QStringLiteral("42 Jones Ann"));
}

namespace {
class StandaloneRoad : public PrintRoad {
    std::vector<TemplateRow> rows() override
    {
        auto r = StandardRows();
        r.push_back({108, QStringLiteral("Welcome Letter"), QStringLiteral("Gap Reports"), QStringLiteral("GAP"), 8, true, 0, {}, true});
        return r;
    }
};
} // namespace

TEST_F(StandaloneRoad, StandaloneReportsAreDocumentsOfTheirOwn)
{
    centre->Tree().ClearAllSelectedReports();
    centre->Tree().TogglePrintReport(node("108"));
    // The required disclaimer stays ticked but prints only beside a chosen report.
    centre->GeneratePreview();
    ASSERT_EQ(previews.size(), 1u) << "no combined document of required reports alone";
    EXPECT_EQ(ReadPdf(previews[0]).pages, 1);
    EXPECT_EQ(window.beforePrints, 1);
}

namespace {
TPrinterCatalogue TwoPrinters()
{
    TPrinterCatalogue c;
    c.Printers = [] { return QStringList{QStringLiteral("Front Desk"), QStringLiteral("Office")}; };
    c.DefaultPrinter = [] { return QStringLiteral("Office"); };
    c.DefaultPaper = [](const QString&) { return QStringLiteral("Letter"); };
    return c;
}
} // namespace

TEST_F(PrintRoad, AReportGoesToItsOwnPrinterPaperAndOrientation)
{
    centre->Printers = TwoPrinters();
    TReportNode* income = node("101");
    centre->Tree().TogglePrintReport(income);
    income->CustomPrinterCfg = true;
    income->HasPrinterSettings = true;
    income->PrinterSettings = FormatPrinterSettings(QStringLiteral("Front Desk"), QStringLiteral("Legal"), 1);
    centre->SelectedOutput = O::trooPrinter;
    centre->LoadReports();

    // Cover and disclaimer come first, on the main printer; the income report follows on its own.
    const std::vector<TPrinterRun> runs = centre->PrinterRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], (TPrinterRun{QString(), QStringLiteral("Letter"), 1, 2}));
    EXPECT_EQ(runs[1], (TPrinterRun{QStringLiteral("Front Desk"), QStringLiteral("Legal"), 3, 3, true}));
    const report::PageSetup page = centre->Archive().pageSetup(2);
    EXPECT_EQ(page.orientation, report::PageOrientation::Landscape);
    EXPECT_DOUBLE_EQ(page.paperHeight, 355600.0);
    ASSERT_EQ(jobs.size(), 2u) << "one job per printer run, each with its pages";
    EXPECT_TRUE(jobs[0].PrinterName.isEmpty());
    EXPECT_EQ(std::make_pair(jobs[0].FirstPage, jobs[0].LastPage), std::make_pair(1, 2));
    EXPECT_EQ(jobs[1].PrinterName, QStringLiteral("Front Desk"));
    EXPECT_EQ(std::make_pair(jobs[1].FirstPage, jobs[1].LastPage), std::make_pair(3, 3));
    EXPECT_EQ(std::make_pair(jobs[1].PaperName, jobs[1].Landscape), std::make_pair(QStringLiteral("Legal"), true));
    EXPECT_EQ(printed.size(), 2u);

    // The choice is kept in the shared list; a choice of a printer that is gone is ignored.
    centre->SaveAllCustomReportPrinterSettings();
    ASSERT_NE(SharedPrinterSettingsList(false), nullptr);
    EXPECT_EQ(SharedPrinterSettingsList(false)->ByID(QStringLiteral("101"))->PrinterSettings, income->PrinterSettings);
    income->PrinterSettings = FormatPrinterSettings(QStringLiteral("Gone"), QStringLiteral("Legal"), 1);
    jobs.clear();
    centre->LoadReports();
    EXPECT_EQ(centre->PrinterRuns().size(), 1u);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].FirstPage, 0) << "the whole document to the main printer";
    EXPECT_EQ(centre->Archive().pageSetup(2).paperName, QStringLiteral("Letter"));

    income->HasPrinterSettings = false;
    centre->SaveCustomReportPrinterSettings(income);
    EXPECT_EQ(SharedPrinterSettingsList(false)->ByID(QStringLiteral("101")), nullptr);
    ResetPrinterChoices();
}

TEST_F(PrintRoad, PageBackgroundIsCentredOnEveryPageOfEverySection)
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(QColor(230, 240, 230));
    QBuffer buffer(&centre->PageStyleImage);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "JPEG"));
    centre->PageStyleImageSize = picture.size();
    centre->Tree().TogglePrintReport(node("101"));
    centre->GeneratePreview();
    ASSERT_NE(centre->LastReport(), nullptr);
    int backgrounds = 0;
    centre->LastReport()->forEachComponent([&](report::ReportComponent& c) {
        if (c.userName != QStringLiteral("imgPageStyle"))
            return;
        ++backgrounds;
        const report::Report& section = *c.band()->report();
        EXPECT_EQ(c.band()->kind(), report::BandKind::PageStyle);
        EXPECT_NEAR(c.left * 2 + c.width, section.page.pageWidth(), 1.0);
        EXPECT_NEAR(c.top * 2 + c.height, section.page.pageHeight(), 1.0);
        EXPECT_NEAR(c.width, 200 * 25400.0 / 96, 1.0);
    });
    EXPECT_EQ(backgrounds, 3) << "the cover, the report and the disclaimer";
    EXPECT_EQ(ReadPdf(previews.at(0)).pages, 3);
}

TEST(PrinterPersistence, RememberFlagsAndProgramEndWrite)
{
    ResetPrinterChoices();
    core::MemIni ini;
    ini.WriteBool(QStringLiteral("Printer"), QStringLiteral("RememberMainPrinter"), true);
    bool main = false, reports = false;
    LoadPrinterPersistence(&ini, main, reports);
    EXPECT_TRUE(main);
    EXPECT_TRUE(reports) << "individual settings are remembered unless switched off";
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Printer"), QStringLiteral("RememberMainPrinter")));
    SavePrinterPersistence(&ini, main, false);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Printer"), QStringLiteral("PersistMainPrinter"), false));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("Printer"), QStringLiteral("PersistReportSeetings"), true));

    const auto stored = [] {
        platform::TRegistry r(platform::RegRoot::CurrentUser, true);
        return r.OpenKeyReadOnly(kPrinterSettingsKey) ? r.GetValueNames() : QStringList{QStringLiteral("<no key>")};
    };
    // Both flags and a main printer: the default and each report entry are written.
    SharedPrinterSettingsList(true)->Add(QStringLiteral("101"), true, QStringLiteral("Office,A4,0"));
    MainPrinterSettings() = TMainPrinterSettings{QStringLiteral("Office"), QStringLiteral("Printer%3DOffice"), true, true, true};
    SavePrinterSettingsAtProgramEnd();
    QStringList names = stored();
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("101"), QStringLiteral("Default")}));
    EXPECT_EQ(SharedPrinterSettingsList(false), nullptr) << "the program-end step forgets the list";

    // The next start loads them back, the main printer with them.
    LoadPrinterPersistence(&ini, main, reports);
    ASSERT_NE(SharedPrinterSettingsList(false), nullptr);
    EXPECT_EQ(MainPrinterSettings().PrinterName, QStringLiteral("Office"));

    // Only the main-printer flag: only "Default" stays; neither: the key keeps no values.
    MainPrinterSettings() = TMainPrinterSettings{QStringLiteral("Office"), QStringLiteral("Printer%3DOffice"), true, false, true};
    SharedPrinterSettingsList(true)->Add(QStringLiteral("101"), true, QStringLiteral("Office,A4,0"));
    SavePrinterSettingsAtProgramEnd();
    EXPECT_EQ(stored(), QStringList{QStringLiteral("Default")});
    MainPrinterSettings() = TMainPrinterSettings{QStringLiteral("Office"), QStringLiteral("Printer%3DOffice"), false, false, true};
    SavePrinterSettingsAtProgramEnd();
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(PrintRoad, AWindowWritingOneFilePerReportGetsAFolder)
{
    EXPECT_FALSE(centre->PrintsMultipleFiles());
    window.multipleFiles = true;
    ASSERT_TRUE(centre->PrintsMultipleFiles());
    centre->Tree().TogglePrintReport(node("101"));
    const QString folder = testsupport::TempPath(QStringLiteral("per-report"));
    QDir().mkpath(folder);
    centre->PrintToMultipleFiles(folder);
    EXPECT_EQ(centre->PrintDirectory, folder + QLatin1Char('/'));
    EXPECT_EQ(s.reports.LastReportPath, folder);
    EXPECT_EQ(window.beforePrints, 1) << "the run starts in that folder";
}

TEST(ReportGraphicNames, WhatTheWindowsAreAskedFor)
{
    struct Case {
        const char* userName;
        const char* graphic;
        bool bitmap;
    } cases[] = {{"chtGrowth_1_B", "chtGrowth", true},
                 {"chtGrowth_12", "chtGrowth_12", false},
                 {"chtGrowth_b", "chtGrowth_b", false},
                 {"imageLogo", "", false},
                 {"ImageX", "", false},
                 {"picCoverArt", "", false},
                 {"chtIncome", "chtIncome", false}};
    for (const Case& c : cases) {
        bool bitmap = true;
        EXPECT_EQ(TQARNPrintCentre::GraphicNameOfImage(QString::fromLatin1(c.userName), bitmap), QString::fromLatin1(c.graphic))
            << c.userName;
        EXPECT_EQ(bitmap, c.bitmap) << c.userName;
    }
}

namespace {
class GraphicsRoad : public PrintRoad {
protected:
    std::vector<TemplateRow> rows() override
    {
        std::vector<TemplateRow> r = StandardRows();
        const QByteArray body = R"({
    "format": "qarn-report-template", "version": 1, "name": "rpt", "units": "inches",
    "page": {"paper": "Letter", "width": 8.5, "height": 11, "orientation": "portrait", "margins": [0.5, 0.5, 0.5, 0.5]},
    "bands": [
        {"kind": "detail", "height": 4, "objects": [
            {"class": "Image", "name": "chtGrowth_1_B", "left": 0, "top": 0, "width": 2, "height": 1},
            {"class": "Image", "name": "imgLiveSignature", "left": 0, "top": 1.5, "width": 1, "height": 0.5},
            {"class": "Image", "name": "imageLogo", "left": 3, "top": 0, "width": 1, "height": 1},
            {"class": "Label", "name": "lblSmall", "left": 0, "top": 2.5, "width": 2, "height": 0.3, "caption": "12 pt",
             "backcolor": "#ffffff", "font": {"name": "Arial", "size": 12}},
            {"class": "Label", "name": "lblLarge", "left": 0, "top": 3, "width": 2, "height": 0.3, "caption": "13 pt",
             "backcolor": "#ffffff", "font": {"name": "Arial", "size": 13}}
        ]}
    ]
})";
        r.push_back(
            {105, QStringLiteral("Growth Pictures"), QStringLiteral("Gap Reports"), QStringLiteral("GAP"), 5, true, 0, {}, false, body});
        return r;
    }
};

QByteArray pngOf(QColor colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}
} // namespace

TEST_F(GraphicsRoad, WindowsFillTheTemplatePictures)
{
    window.pictures.insert(QStringLiteral("chtGrowth"), pngOf(Qt::darkGreen));
    window.pictures.insert(QStringLiteral("imgLiveSignature"), pngOf(Qt::blue));
    window.liveImages = true;
    centre->Tree().TogglePrintReport(node("105"));
    centre->GeneratePreview();
    ASSERT_NE(centre->LastReport(), nullptr);
    std::map<QString, QByteArray> shown;
    centre->LastReport()->forEachComponent([&](report::ReportComponent& c) { shown[c.userName] = c.imageData; });
    EXPECT_EQ(shown[QStringLiteral("chtGrowth_1_B")], window.pictures.value(QStringLiteral("chtGrowth")));
    EXPECT_EQ(shown[QStringLiteral("imgLiveSignature")], window.pictures.value(QStringLiteral("imgLiveSignature")));
    EXPECT_TRUE(shown[QStringLiteral("imageLogo")].isEmpty()) << "pictures named image... are the template's own";
    bool askedBitmap = false;
    for (const TReportGraphicRequest& r : window.asked)
        if (r.Name == QLatin1String("chtGrowth")) {
            askedBitmap = r.UseBitmap;
            EXPECT_EQ(r.Width, 192) << "two inches at 96 pixels per inch";
            EXPECT_EQ(r.Height, 96);
        }
    EXPECT_TRUE(askedBitmap);
    EXPECT_EQ(ReadPdf(previews.at(0)).pages, 3);

    // The report language's chart function reaches the windows only during a run.
    report::ReportComponent drawn(report::ComponentClass::Image, QStringLiteral("chart"));
    drawn.width = 50800;
    drawn.height = 25400;
    UpdateChartImage(QStringLiteral("chtGrowth_B"), &drawn);
    EXPECT_TRUE(drawn.imageData.isEmpty());
    centre->DrawRAPChartImage(QStringLiteral("chtGrowth_B"), &drawn);
    EXPECT_EQ(drawn.imageData, window.pictures.value(QStringLiteral("chtGrowth")));
    EXPECT_EQ(window.asked.back().Width, 192);
    EXPECT_TRUE(window.asked.back().UseBitmap);
}

TEST_F(GraphicsRoad, WithAPageBackgroundSmallTextsOnWhiteLetItShow)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(QColor(230, 240, 230));
    QBuffer buffer(&centre->PageStyleImage);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "JPEG"));
    centre->PageStyleImageSize = picture.size();
    centre->Tree().TogglePrintReport(node("105"));
    centre->GeneratePreview();
    ASSERT_NE(centre->LastReport(), nullptr);
    std::map<QString, bool> transparent;
    centre->LastReport()->forEachComponent([&](report::ReportComponent& c) { transparent[c.userName] = c.transparent; });
    EXPECT_TRUE(transparent[QStringLiteral("lblSmall")]);
    EXPECT_FALSE(transparent[QStringLiteral("lblLarge")]);
}

namespace {
// A template reading a pipeline only the window has.
QByteArray WindowDataTemplate()
{
    return QByteArrayLiteral(R"({
    "format": "qarn-report-template", "version": 1, "name": "rpt", "units": "inches",
    "page": {"paper": "Letter", "width": 8.5, "height": 11, "orientation": "portrait", "margins": [0.5, 0.5, 0.5, 0.5]},
    "bands": [
        {"kind": "detail", "height": 1, "objects": [
            {"class": "DBText", "name": "txtFigure", "pipeline": "plWindowFigures", "field": "Figure",
             "left": 0, "top": 0, "width": 4, "height": 0.3, "font": {"name": "Arial", "size": 12}}
        ]}
    ]
})");
}

// aLayout keeps each printed line as it stands (a line ending in a hyphen keeps it).
QString PdfToText(const QByteArray& pdf, bool aLayout = false)
{
    QProcess p;
    QStringList args{QStringLiteral("-"), QStringLiteral("-")};
    if (aLayout)
        args.prepend(QStringLiteral("-layout"));
    p.start(QStringLiteral("pdftotext"), args);
    p.write(pdf);
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class WindowDataRoad : public PrintRoad {
    std::vector<TemplateRow> rows() override
    {
        auto r = StandardRows();
        r.push_back({109,
                     QStringLiteral("Window Figures"),
                     QStringLiteral("Gap Reports"),
                     QStringLiteral("GAP"),
                     9,
                     true,
                     0,
                     {},
                     false,
                     WindowDataTemplate()});
        return r;
    }
};
} // namespace

TEST_F(WindowDataRoad, TheWindowsPipelinesReachItsTemplatesForTheRunOnly)
{
    report::JitPipeline figures(QStringLiteral("plWindowFigures"), 1);
    figures.addField(QStringLiteral("Figure"), report::FieldKind::Text,
                     [](int) { return core::Variant(QStringLiteral("Balance 123,456")); });
    window.pipelines = {&figures};
    centre->Tree().ClearAllSelectedReports();
    centre->Tree().TogglePrintReport(node("109"));
    centre->PrintCover = false;
    centre->GeneratePreview();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_TRUE(PdfToText(previews[0]).contains(QStringLiteral("Balance 123,456")));
    EXPECT_EQ(centre->Pipelines().find(QStringLiteral("plWindowFigures")), nullptr) << "withdrawn after the run";
    EXPECT_NE(centre->Pipelines().find(QStringLiteral("plReportCover")), nullptr);
}

// A run that fails while it reads a window's data withdraws the window's pipelines all the
// same: the next run reads the window's data as it is then, not a pipeline the window has
// let go since.
TEST_F(WindowDataRoad, AFailedRunLeavesNoneOfTheWindowsPipelinesBehind)
{
    centre->Tree().ClearAllSelectedReports();
    centre->Tree().TogglePrintReport(node("109"));
    centre->PrintCover = false;
    {
        auto failing = std::make_unique<report::JitPipeline>(QStringLiteral("plWindowFigures"), 1);
        failing->addField(QStringLiteral("Figure"), report::FieldKind::Text,
                          [](int) -> core::Variant { throw core::EQARNError(QStringLiteral("The figures are not ready.")); });
        window.pipelines = {failing.get()};
        EXPECT_THROW(centre->GeneratePreview(), core::EQARNError);
        EXPECT_EQ(window.afterPrints, window.beforePrints) << "the window is told the run is over";
        EXPECT_EQ(centre->Pipelines().find(QStringLiteral("plWindowFigures")), nullptr) << "withdrawn after the failed run";
        window.pipelines.clear();
    }
    report::JitPipeline figures(QStringLiteral("plWindowFigures"), 1);
    figures.addField(QStringLiteral("Figure"), report::FieldKind::Text,
                     [](int) { return core::Variant(QStringLiteral("Balance 654,321")); });
    window.pipelines = {&figures};
    centre->GeneratePreview();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_TRUE(PdfToText(previews[0]).contains(QStringLiteral("Balance 654,321")));
}

// plCalcMethodConfig: one record of five Boolean fields that nothing fills.
TEST_F(WindowDataRoad, TheMethodConfigurationPipelineHoldsFiveUnassignedFlags)
{
    report::DataPipeline* p = centre->Pipelines().find(QStringLiteral("plCalcMethodConfig"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->recordCount(), 1);
    p->first();
    for (const char* field : {"Taxes", "MarginalTaxes", "CTW", "Exclusion", "ROR"}) {
        EXPECT_TRUE(p->hasField(QString::fromLatin1(field))) << field;
        EXPECT_EQ(p->fieldKind(QString::fromLatin1(field)), report::FieldKind::Boolean) << field;
        const core::Variant v = p->fieldValue(QString::fromLatin1(field));
        EXPECT_TRUE(v.isEmpty() || v.isNull()) << field;
    }
    EXPECT_FALSE(p->hasField(QStringLiteral("Other")));
    // It stays when a client's sources are set.
    centre->SetClientSources(nullptr);
    EXPECT_NE(centre->Pipelines().find(QStringLiteral("plCalcMethodConfig")), nullptr);
}

namespace {
QByteArray ShippedTemplate(const char* path)
{
    QFile file(QStringLiteral(QARN_TEMPLATES_DIR "/") + QLatin1String(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The cover pages the program ships.
class ShippedCoverRoad : public PrintRoad {
protected:
    std::vector<TemplateRow> rows() override
    {
        auto r = StandardRows();
        for (TemplateRow& row : r)
            if (row.type == QStringLiteral("COVER"))
                row.body = report::MergeTemplateStyles(
                    ShippedTemplate(row.orientation == 0 ? "common/cover_portrait.template.json" : "common/cover_landscape.template.json"),
                    ShippedTemplate("styles.json"));
        return r;
    }
};
} // namespace

TEST_F(ShippedCoverRoad, TheNameTheAgentEntersIsOnTheCoverAndIsThePdfsAuthor)
{
    settings::registerSettingsClasses();
    settings::Config()->LoadFromStream(nullptr);
    clients::TdmMaster master(*db);
    ASSERT_TRUE(master.LoginAgent(false, false, QString(), QString()));
    master.SetAgentName(QStringLiteral("Rosa"), QStringLiteral("Alvarez"));
    auto* agent = settings::Config()->GetAs<settings::TAgentSetup>(QStringLiteral("Agents"));
    ASSERT_TRUE(agent);
    agent->Phone = QStringLiteral("555-0142");
    centre->SetAgent(agent);
    centre->SetClientSources(std::make_unique<TClientReportSources>([&] { return &master; }, agent, &s.reports));
    centre->Tree().TogglePrintReport(node("101"));
    centre->GeneratePreview();
    ASSERT_EQ(previews.size(), 1u);
    const QString text = PdfToText(previews[0]);
    EXPECT_TRUE(text.contains(QStringLiteral("Rosa Alvarez"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("555-0142")));
    EXPECT_EQ(ReadPdf(previews[0]).author, QStringLiteral("Rosa Alvarez"));
    EXPECT_TRUE(text.contains(QStringLiteral("Prepared by")));
}

// Names as long as New Client takes print whole on the cover, wrapped as words where they do not fit.
TEST_F(ShippedCoverRoad, TheLongestNamesPrintWholeOnTheCover)
{
    settings::registerSettingsClasses();
    settings::Config()->LoadFromStream(nullptr);
    const QStringList names{QStringLiteral("Maximiliana-Wilhelmina-Montgomery"), QStringLiteral("Fitzgerald-Kensington-Abernathy"),
                            QStringLiteral("Bartholomew-Christopherson-Ivo"), QStringLiteral("Wakefield-Harrington-Lancaster")};
    testsupport::Exec(*db, QStringLiteral("update ClientInfo set FirstName = '%1', LastName = '%2', SpouseName = '%3', "
                                          "Spouse_LastName = '%4' where Client_Id = %5")
                               .arg(names[0], names[1], names[2], names[3])
                               .arg(clientID));
    clients::TdmMaster master(*db);
    ASSERT_TRUE(master.LoginAgent(false, false, QString(), QString()));
    master.LoadFile(clientID);
    auto* agent = settings::Config()->GetAs<settings::TAgentSetup>(QStringLiteral("Agents"));
    centre->SetAgent(agent);
    centre->SetClientSources(std::make_unique<TClientReportSources>([&] { return &master; }, agent, &s.reports));
    centre->Tree().TogglePrintReport(node("101"));
    centre->GeneratePreview();
    ASSERT_EQ(previews.size(), 1u);
    // A name wrapped after one of its hyphens reads whole.
    const QString text = PdfToText(previews[0], true).simplified().replace(QStringLiteral("- "), QStringLiteral("-"));
    for (const QString& name : names)
        EXPECT_TRUE(text.contains(name)) << name.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("..."))) << text.toStdString();
    centre->SetClientSources(nullptr);
}

// Without an adviser's name or contact the cover has no "Prepared by" heading over nothing.
TEST_F(ShippedCoverRoad, ACoverWithoutAnAdviserHasNoPreparedByHeading)
{
    settings::registerSettingsClasses();
    settings::Config()->LoadFromStream(nullptr);
    clients::TdmMaster master(*db);
    ASSERT_TRUE(master.LoginAgent(false, false, QString(), QString()));
    auto* agent = settings::Config()->GetAs<settings::TAgentSetup>(QStringLiteral("Agents"));
    ASSERT_TRUE(agent);
    ASSERT_TRUE(agent->NameAndContactInfoMultiLine().trimmed().isEmpty()) << agent->NameAndContactInfoMultiLine().toStdString();
    centre->SetAgent(agent);
    centre->SetClientSources(std::make_unique<TClientReportSources>([&] { return &master; }, agent, &s.reports));
    centre->Tree().TogglePrintReport(node("101"));
    centre->GeneratePreview();
    ASSERT_EQ(previews.size(), 1u);
    const QString text = PdfToText(previews[0]);
    EXPECT_FALSE(text.contains(QStringLiteral("Prepared by"))) << text.toStdString();
}

namespace {
// The shipped cover and birthday letter, printed through phrase books over the shipped
// phrase-book database, for a window whose templates print in English and Spanish.
class LanguageRoad : public ShippedCoverRoad {
protected:
    std::vector<TemplateRow> rows() override
    {
        auto r = ShippedCoverRoad::rows();
        r.push_back({110,
                     QStringLiteral("Birthday Letters"),
                     QStringLiteral("Gap Reports"),
                     QStringLiteral("GAP"),
                     10,
                     true,
                     0,
                     {},
                     false,
                     report::MergeTemplateStyles(ShippedTemplate("database/birthday_letters_next_month.template.json"),
                                                 ShippedTemplate("styles.json"))});
        return r;
    }
    void SetUp() override
    {
        ShippedCoverRoad::SetUp();
        db::TdmLanguages& books = phraseBooks;
        settings::ConnectionParams params;
        params.databasePath = db::InstallLanguagesDatabase(testsupport::TempPath(QStringLiteral("support")));
        books.SetConnection(params);
        languages = std::make_unique<db::TMultilingual>(books);
        centre->SetMultilingual(languages.get());
        InstallReportLanguageBooks([this] { return languages.get(); });
        birthdays.addField(QStringLiteral("FirstName"), report::FieldKind::Text, [](int) { return core::Variant(QStringLiteral("Rosa")); });
        birthdays.addField(QStringLiteral("ClientName"), report::FieldKind::Text,
                           [](int) { return core::Variant(QStringLiteral("Rosa Vega")); });
        birthdays.addField(QStringLiteral("FullAddress"), report::FieldKind::Text,
                           [](int) { return core::Variant(QStringLiteral("4 Elm Road")); });
        settings::registerSettingsClasses();
        settings::Config()->LoadFromStream(nullptr);
        master = std::make_unique<clients::TdmMaster>(*db);
        ASSERT_TRUE(master->LoginAgent(false, false, QString(), QString()));
        master->SetAgentName(QStringLiteral("Luis"), QStringLiteral("Ortega"));
        auto* agent = settings::Config()->GetAs<settings::TAgentSetup>(QStringLiteral("Agents"));
        ASSERT_TRUE(agent);
        centre->SetAgent(agent);
        centre->SetClientSources(std::make_unique<TClientReportSources>([this] { return master.get(); }, agent, &s.reports));
        window.pipelines = {&birthdays};
        window.languages = {16, 13};
        centre->LoadReportsToDisplay();
        centre->Tree().ClearAllSelectedReports();
        centre->Tree().TogglePrintReport(node("110"));
        centre->PrintCover = true;
    }
    void TearDown() override
    {
        InstallReportLanguageBooks({});
        centre->SetClientSources(nullptr);
        master.reset();
    }
    // The PDF file the "PDF" command writes.
    QString printToFile()
    {
        centre->SelectedOutput = O::trooPDF;
        const QString file = testsupport::TempPath(QStringLiteral("letters%1").arg(++files));
        centre->PrintToFile(file);
        QFile written(file + QStringLiteral(".pdf"));
        return written.open(QIODevice::ReadOnly) ? PdfToText(written.readAll()) : QString();
    }

    std::unique_ptr<clients::TdmMaster> master;
    db::TdmLanguages phraseBooks;
    std::unique_ptr<db::TMultilingual> languages;
    report::JitPipeline birthdays{QStringLiteral("plNextMonthBirthdays"), 1};
    int files = 0;
};
} // namespace

TEST_F(LanguageRoad, ASpanishReportPrintsSpanishDatesAndPhrasesAndTheRunEndsInTheDefaultLanguage)
{
    const auto clock = testsupport::ClockAt(2026, 1, 5);
    ASSERT_EQ(centre->OfferedLanguages(), (std::vector<int>{16, 13}));
    EXPECT_EQ(centre->LanguageName(13), QStringLiteral("Spanish"));
    int activeDuringRun = 0;
    window.cancelOnPrepare = [&] {
        activeDuringRun = languages->ActiveLanguage();
        return false;
    };

    window.coverTitle = QStringLiteral("Client Data Report");
    centre->SetLanguageID(13);
    const QString spanish = printToFile();
    EXPECT_EQ(activeDuringRun, 13);
    EXPECT_EQ(languages->ActiveLanguage(), 16);
    for (const char* text :
         {"5 de enero de 2026", "Estimado/a Rosa:", "¡Feliz cumpleaños!", "Atentamente,", "Preparado por", "Informe de datos de clientes"})
        EXPECT_TRUE(spanish.contains(QString::fromUtf8(text))) << text << "\n" << spanish.toStdString();
    EXPECT_FALSE(spanish.contains(QStringLiteral("Sincerely")));

    // English, chosen or not, prints the wording the templates were designed with.
    for (int english : {16, 0}) {
        centre->SetLanguageID(english);
        const QString text = printToFile();
        EXPECT_EQ(activeDuringRun, 16);
        for (const char* t : {"January 5, 2026", "Dear Rosa,", "Happy birthday!", "Sincerely,", "Prepared by", "Client Data Report"})
            EXPECT_TRUE(text.contains(QLatin1String(t))) << t << "\n" << text.toStdString();
    }

    // A run that fails or is cancelled while the windows prepare ends in the default language too.
    centre->SetLanguageID(13);
    window.cancelOnPrepare = [&]() -> bool { throw core::EQARNError(QStringLiteral("The window could not prepare.")); };
    EXPECT_THROW(centre->GeneratePreview(), core::EQARNError);
    EXPECT_EQ(languages->ActiveLanguage(), 16);
    window.cancelOnPrepare = [&] {
        activeDuringRun = languages->ActiveLanguage();
        centre->CancelPrint();
        return false;
    };
    previews.clear();
    centre->GeneratePreview();
    EXPECT_EQ(activeDuringRun, 13);
    EXPECT_EQ(languages->ActiveLanguage(), 16);
    EXPECT_TRUE(previews.empty()) << "a cancelled run publishes nothing";
}

TEST_F(LanguageRoad, ALanguageIsOfferedOnlyWhenEveryWindowsReportsPrintInIt)
{
    centre->SetLanguageID(13);
    TFixtureWindow englishOnly;
    centre->Reports().Add(&englishOnly, QStringLiteral("GAP"), QStringLiteral("Other Window"));
    centre->LoadReportsToDisplay();
    EXPECT_EQ(centre->OfferedLanguages(), std::vector<int>{16});
    EXPECT_EQ(centre->LanguageID(), 0) << "a choice no longer offered is dropped";
}

// Every phrase a shipped template asks for is in both books, and the English book holds the
// wording the template was designed with, so English reports read the same with the books.
TEST(ShippedTemplatePhrases, EveryPhraseIsInBothBooksAndTheEnglishIsTheDesignedText)
{
    db::TdmLanguages books;
    settings::ConnectionParams params;
    params.databasePath = db::InstallLanguagesDatabase(testsupport::TempPath(QStringLiteral("support")));
    books.SetConnection(params);
    db::TMultilingual m(books);
    const QRegularExpression phrase(QStringLiteral(R"(Phrase\('((?:[^']|'')*)', '((?:[^']|'')*)', '((?:[^']|'')*)'\))"));
    int found = 0;
    QDirIterator it(QStringLiteral(QARN_TEMPLATES_DIR), {QStringLiteral("*.template.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = phrase.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch p = match.next();
            const QString book = p.captured(1), key = p.captured(2),
                          designed = QString(p.captured(3)).replace(QStringLiteral("''"), QStringLiteral("'"));
            SCOPED_TRACE((it.fileName() + QLatin1Char(' ') + book + QLatin1Char('.') + key).toStdString());
            m.SetActiveLanguage(16);
            EXPECT_EQ(m.GetValueInBook(book, key), designed);
            m.SetActiveLanguage(13);
            EXPECT_FALSE(m.GetValueInBook(book, key).isEmpty());
            ++found;
        }
    }
    m.SetActiveLanguage(16);
    EXPECT_GT(found, 5);
}

// Phrase-book database that cannot be read (a support server out of reach): the reports print
// their English wording, and the database is not asked again for every phrase of the run.
TEST(ReportLanguageBooks, AnUnreadablePhraseBookDatabaseIsNotAskedForEveryPhrase)
{
    int asked = 0;
    InstallReportLanguageBooks([&]() -> db::TMultilingual* {
        ++asked;
        throw core::EQARNError(QStringLiteral("The phrase-book database cannot be reached."));
    });
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(report::ReportPhrase(QStringLiteral("General"), QStringLiteral("PreparedFor"), QStringLiteral("Prepared for")),
                  QStringLiteral("Prepared for"));
    EXPECT_EQ(report::ReportLongDate(core::EncodeDate(2026, 1, 5)), QStringLiteral("January 5, 2026"));
    EXPECT_EQ(GetValueInBook(QStringLiteral("General"), QStringLiteral("PreparedFor")), QString());
    InstallReportLanguageBooks({});
    EXPECT_EQ(asked, 1);
}
