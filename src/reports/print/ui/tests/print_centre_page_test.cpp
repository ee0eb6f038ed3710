#include "reports/print/ui/print_centre_page.h"

#include "core/ini_text_escape.h"
#include "core/reporter.h"
#include "core/ui/printable_form.h"
#include "db/phrasebooks/languages_database.h"
#include "db/phrasebooks/multilingual.h"
#include "platform/report/page_archive.h"
#include "platform/report/printer_output.h"
#include "platform/report/printer_setup.h"
#include "platform/report/ui/report_pdf_preview.h"
#include "reports/print/printer_settings_text.h"
#include "reports/print/report_archive_store.h"
#include "reports/print/ui/print_config_options.h"
#include "reports/print/ui/report_archive_viewer.h"
#include "reports/print/ui/report_sort_order_editor.h"
#include "reports/print/ui/system_printers.h"
#include "settings/config_registry.h"
#include "support/print_fixture.h"
#include "testsupport/answering_reporter.h"
#include "testsupport/db/firebird_test_server.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/test_environment.h"
#include "testsupport/typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

using namespace qarn;
using namespace qarn::reports;
using namespace qarn::reports::testing;

namespace {

// A working window as the program has them: it offers the GAP reports.
class TGapWindow : public core::TfrmQARNPrintable {
public:
    QString ReportType() const override { return QStringLiteral("GAP"); }
    QString CoverTitle() const override { return QStringLiteral("Retirement Gap"); }
    void GetReportInfo(TQARNCalculatorReports& reports) override { reports.Add(this, ReportType(), QStringLiteral("Retirement Gap")); }
    core::TQARNReportEnabled GetEnableReport(const QString&, const QString&, QString& name, const QStringList&) override
    {
        return name == QLatin1String("Growth Table") ? core::TQARNReportEnabled::treFalse : core::TQARNReportEnabled::treTrue;
    }
    void RequestPrint(QObject*) override {}
    bool PreparePrint() override { return true; }
    void GetReportGraphics(core::TQARNReportGraphics&) override {}
    void BeforePrint(QObject*, core::TPrintSetStatus status, core::TPrintGetCancel, core::TQARNReportInfoProc info) override
    {
        status(QStringLiteral("Gathering the projection"));
        info(QVariant(QStringLiteral("101")), lastInfo);
        if (whilePrinting)
            whilePrinting();
    }
    bool HasPrintConfig() const override { return optionBoxes >= 0; }
    void ConfigPrintOptions(QGroupBox* group) override
    {
        auto* layout = new QVBoxLayout(group);
        for (int i = 0; i < optionBoxes; ++i)
            layout->addWidget(new QCheckBox(QStringLiteral("Include the growth table"), group));
    }
    const std::vector<int>& LanguageIDs() override { return languages; }
    QString DefaultReportIds() override { return defaultIds; }
    core::TQARNReportInfo lastInfo;
    QString defaultIds;
    std::function<void()> whilePrinting; // in the middle of a run
    int optionBoxes = -1;                // -1: no print options
    std::vector<int> languages{16};
};

// The item of the menu with that caption (accelerator marks included), or none.
QAction* MenuItem(QMenu* menu, const char* caption)
{
    for (QAction* a : menu->actions())
        if (a->text() == QLatin1String(caption))
            return a;
    return nullptr;
}

class PrintCentrePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = openClientDatabase();
        clientID = AddClient(*db, QStringLiteral("Ann"), QStringLiteral("Jones"));
        store.SetConnection(MakeReportsDatabase(testsupport::TempPath(QStringLiteral("page_reports.fdb")), StandardRows()));
        store.SetReportSetup(&s.reports);
        s.reports.AutoGeneratePreview = false;
        page = std::make_unique<TfrmQARNPrint>(*db, store);
        TQARNPrintCentre& c = page->Centre();
        c.SetReportSetup(&s.reports);
        c.SetArchiveSetup(&s.archive);
        c.SetAgent(&s.agent);
        c.ActiveClientID = [this] { return clientID; };
        c.ClientName = [] { return QStringLiteral("Ann Jones"); };
        window.GetReportInfo(page->Reports());
        page->PrepareDisplay();
        page->resize(1100, 750);
        page->show();
    }
    virtual std::unique_ptr<db::TDBAccess> openClientDatabase() { return testsupport::OpenClientDatabase(QStringLiteral("page.fdb")); }
    std::unique_ptr<db::TDBAccess> db;
    int clientID = 0;
    TestSettings s;
    TdmQARNPrint store;
    TGapWindow window;
    std::unique_ptr<TfrmQARNPrint> page;
};

// The page on a client database of the private test server.
class PrintCentrePageOnServer : public PrintCentrePage {
protected:
    void SetUp() override
    {
        QARN_NEED_TEST_SERVER();
        PrintCentrePage::SetUp();
    }
    std::unique_ptr<db::TDBAccess> openClientDatabase() override
    {
        testsupport::SetActiveBackend(testsupport::DbBackend::Server);
        auto server = PrintCentrePage::openClientDatabase();
        testsupport::SetActiveBackend(testsupport::DbBackend::Embedded);
        return server;
    }
};

} // namespace

// A queue or a remembered main-printer setup with other paper does not change the paper a report
// is laid out for: the job carries the report's page size, and its pages their own orientation.
TEST(PrinterForJob, TheReportsOwnPaperAndOrientationGoToThePrinter)
{
    TMainPrinterSettings& main = MainPrinterSettings();
    const TMainPrinterSettings kept = main;
    report::PrinterSetup a4;
    a4.paperName = QStringLiteral("A4");
    struct Case {
        bool rememberedA4;
        QString printer;
        QString paper;
        bool landscape;
        QString media;
    };
    const Case cases[] = {
        {true, {}, QStringLiteral("Letter"), true, QStringLiteral("Letter")},
        {true, {}, QStringLiteral("Legal"), false, QStringLiteral("Legal")},
        {false, {}, QStringLiteral("Letter"), false, QStringLiteral("Letter")},
        {false, QStringLiteral("Front Desk"), QStringLiteral("Legal"), true, QStringLiteral("Legal")},
    };
    for (const Case& c : cases) {
        main.DeviceSettings = c.rememberedA4 ? core::URLEncodeText(a4.toText()) : QString();
        QPrinter printer;
        printer.setPageSize(QPageSize(QPageSize::A4)); // the queue's own paper
        TPrintJob job;
        job.PrinterName = c.printer;
        job.PaperName = c.paper;
        job.Landscape = c.landscape;
        PreparePrinterForJob(printer, job, TPrinterCatalogue{});
        const std::string label = c.paper.toStdString() + (c.rememberedA4 ? " over A4" : "");
        EXPECT_EQ(printer.pageLayout().pageSize().key(), c.media) << label;
        EXPECT_EQ(printer.pageLayout().orientation(), c.landscape ? QPageLayout::Landscape : QPageLayout::Portrait) << label;
        const auto options = report::CupsJobOptions(printer);
        EXPECT_NE(std::find(options.begin(), options.end(), std::make_pair(QStringLiteral("media"), c.media)), options.end()) << label;
    }
    main = kept;
}

// The page says which printer the reports go to: the one set up on the page, else the system's
// default, else that none is set up.
TEST_F(PrintCentrePage, ThePageShowsTheSelectedPrinter)
{
    TMainPrinterSettings& main = MainPrinterSettings();
    const TMainPrinterSettings kept = main;
    main.PrinterName = QStringLiteral("Front Desk");
    TfrmQARNPrint chosen(*db, store);
    EXPECT_EQ(chosen.PrinterNameShown().toStdString(), "Front Desk");
    main.PrinterName.clear();
    TfrmQARNPrint unset(*db, store);
    const QString system = QPrinterInfo::defaultPrinterName();
    EXPECT_EQ(unset.PrinterNameShown().toStdString(), system.isEmpty() ? "No printer is set up on this computer" : system.toStdString());
    main = kept;
}

TEST_F(PrintCentrePage, ChooseGeneratePreviewWriteAndArchive)
{
    QTreeWidget* tree = page->TreeView();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Retirement Gap"));
    EXPECT_EQ(page->ItemOf(QStringLiteral("104")), nullptr) << "the window hides it";
    ASSERT_NE(page->ItemOf(QStringLiteral("1450")), nullptr);
    EXPECT_EQ(page->ItemOf(QStringLiteral("1450"))->checkState(0), Qt::Checked);

    page->ItemOf(QStringLiteral("101"))->setCheckState(0, Qt::Checked); // as a click does
    EXPECT_TRUE(page->Centre().Tree().FindNodeByReportID(QStringLiteral("101"))->IsSelectedNode());
    page->ArchiveBox()->setChecked(true);
    page->GeneratePreview();
    ASSERT_TRUE(page->PreviewShown());
    EXPECT_EQ(page->Preview()->pageCount(), 3);
    EXPECT_TRUE(window.lastInfo.ReportSelected);

    const QString file = testsupport::TempPath(QStringLiteral("page_out/Ann"));
    QDir().mkpath(QFileInfo(file).absolutePath());
    page->ChooseFileName = [&](const QString&) { return file; };
    QStringList written;
    page->Centre().OnPdfWritten = [&](const QString& name) { written << name; };
    page->PdfCommand();
    EXPECT_TRUE(QFile::exists(file + QStringLiteral(".pdf")));
    EXPECT_EQ(written, QStringList{file + QStringLiteral(".pdf")}) << "the shell is told where the PDF went";
    EXPECT_EQ(testsupport::QueryInt(*db, "select count(*) from ReportArchive"), 1);

    // A check change drops the generated document.
    page->ItemOf(QStringLiteral("101"))->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(page->PreviewShown());
    EXPECT_TRUE(page->Centre().PdfStream().isEmpty());
    page->ClosePrint();
    EXPECT_EQ(testsupport::QueryInt(*db, "select count(*) from PrintEventLog"), 1);

    // The archive window shows the archived document again.
    TfrmArchiveViewer viewer(*db);
    viewer.ActiveClientID = [this] { return clientID; };
    viewer.resize(1000, 700);
    viewer.show();
    viewer.LoadArchiveList();
    EXPECT_EQ(viewer.ArchiveRows().size(), 1u);
    EXPECT_EQ(viewer.CountsLabel()->text(), QStringLiteral("Listed Reports: 1; Total Reports: 1"));
    EXPECT_GT(viewer.ShownArchiveID(), 0);
    EXPECT_EQ(viewer.Viewer()->Viewer()->pageCount(), 3);
    EXPECT_TRUE(viewer.Viewer()->SaveButton()->isEnabled());
    viewer.ConfirmDelete = [](int n) { return n == 1; };
    viewer.DeleteListed();
    EXPECT_TRUE(viewer.ArchiveRows().empty());
    EXPECT_FALSE(viewer.Viewer()->SaveButton()->isEnabled());
}

// A run lets events through to show its progress: the progress is modal, so that nothing the
// run prints from (a working window, the client) can be closed or changed under it, and Escape
// cancels the run instead of taking the progress away while the run goes on.
TEST_F(PrintCentrePage, TheProgressOfARunIsModalAndEscapeCancelsTheRun)
{
    page->ItemOf(QStringLiteral("101"))->setCheckState(0, Qt::Checked);
    QPointer<QWidget> progress;
    bool shownAfterEscape = false;
    window.whilePrinting = [&] {
        progress = QApplication::activeModalWidget();
        if (!progress)
            return;
        testsupport::PressKey(progress, Qt::Key_Escape);
        shownAfterEscape = progress->isVisible();
    };
    page->GeneratePreview();
    ASSERT_NE(progress.data(), nullptr) << "the run's progress is modal";
    EXPECT_EQ(progress->objectName(), QStringLiteral("ppQARNCancelDialog"));
    EXPECT_TRUE(shownAfterEscape) << "the progress stays until the run ends";
    EXPECT_FALSE(page->PreviewShown()) << "Escape cancelled the run";
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the run's end closed it";
}

// A run started at once after another (the page's own preview on a change) gets a progress of
// its own: the one the last run closed is on its way out, and keeps neither its Cancel nor the
// screen.
TEST_F(PrintCentrePage, ARunRightAfterAnotherHasAModalProgressOfItsOwn)
{
    page->ItemOf(QStringLiteral("101"))->setCheckState(0, Qt::Checked);
    std::vector<QPointer<QWidget>> progresses;
    std::vector<bool> shownAfterEscape;
    window.whilePrinting = [&] {
        QWidget* progress = QApplication::activeModalWidget();
        progresses.emplace_back(progress);
        if (!progress)
            return;
        testsupport::PressKey(progress, Qt::Key_Escape);
        shownAfterEscape.push_back(progress->isVisible());
    };
    page->GeneratePreview();
    page->GeneratePreview();
    ASSERT_EQ(progresses.size(), 2u);
    ASSERT_NE(progresses[1].data(), nullptr) << "the second run's progress is modal";
    EXPECT_NE(progresses[1], progresses[0]);
    EXPECT_EQ(shownAfterEscape, (std::vector<bool>{true, true})) << "each progress stays until its run ends";
    EXPECT_FALSE(page->PreviewShown()) << "Escape cancelled the second run too";
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PrintCentrePage, WindowsWithPrintOptionsGetTheirOwnGroup)
{
    TPrintConfigOptions* options = page->ConfigOptions();
    EXPECT_TRUE(options->isHidden()) << "no window offers options";
    EXPECT_TRUE(options->SubGroups().empty());

    // One window fills its group, the other offers options but adds none.
    TGapWindow empty;
    empty.optionBoxes = 0;
    window.optionBoxes = 1;
    page->Reports().Clear();
    window.GetReportInfo(page->Reports());
    page->Reports().Add(&empty, QStringLiteral("GAP"), QStringLiteral("Quiet Window"));
    for (int run = 0; run < 2; ++run) { // a second display replaces the groups
        page->PrepareDisplay();
        ASSERT_EQ(options->SubGroups().size(), 2u);
    }
    TPrintConfigSubGroup* gap = options->SubGroups()[0];
    EXPECT_EQ(gap->ExpandButton()->text(), QStringLiteral("Retirement Gap Options"));
    EXPECT_FALSE(gap->isHidden());
    EXPECT_TRUE(gap->Expanded());
    ASSERT_NE(gap->Body()->findChild<QCheckBox*>(), nullptr);
    EXPECT_TRUE(options->SubGroups()[1]->isHidden()) << "a group that received nothing";
    EXPECT_EQ(options->findChildren<QCheckBox*>().size(), 1) << "the first display's controls are gone";
    EXPECT_FALSE(options->isHidden());
    EXPECT_FALSE(options->AppConfig()->isHidden());

    // The options are enabled while a report can be produced.
    EXPECT_FALSE(options->isEnabled()) << "nothing but the disclaimer ticked";
    page->ItemOf(QStringLiteral("101"))->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(options->isEnabled());

    gap->ExpandButton()->click();
    EXPECT_TRUE(gap->Body()->isHidden());
    EXPECT_FALSE(gap->isHidden());
}

TEST(ArchiveList, GroupsByLastThenFirstNameAndFocusesTheActiveClientsLatest)
{
    auto db = testsupport::OpenClientDatabase(QStringLiteral("archive_groups.fdb"));
    const int ann = AddClient(*db, QStringLiteral("Ann"), QStringLiteral("Smith"));
    const int bob = AddClient(*db, QStringLiteral("Bob"), QStringLiteral("Smith"));
    const int cy = AddClient(*db, QStringLiteral("Cy"), QStringLiteral("Adams"));
    const QByteArray pdf("%PDF-1.4 x");
    const int annOld = InsertArchivedPdf(*db, ann, pdf, QStringLiteral("Old"), {});
    const int annNew = InsertArchivedPdf(*db, ann, pdf, QStringLiteral("New"), {});
    InsertArchivedPdf(*db, bob, pdf, QStringLiteral("Bob's"), {});
    const int cys = InsertArchivedPdf(*db, cy, pdf, QStringLiteral("Cy's"), {});
    testsupport::Exec(*db,
                      QStringLiteral("update ReportArchive set Print_DateTime = '2026-01-01' where ReportArchive_Id = %1").arg(annOld));
    testsupport::Exec(*db,
                      QStringLiteral("update ReportArchive set Print_DateTime = '2026-03-01' where ReportArchive_Id = %1").arg(annNew));
    TfrmArchiveViewer viewer(*db);
    viewer.ActiveClientID = [&] { return ann; };
    viewer.LoadArchiveList();

    QTreeWidget* grid = viewer.Grid();
    // The columns shown are captioned for the adviser, not named as the table names them.
    for (int c = 0; c < grid->columnCount(); ++c)
        if (!grid->isColumnHidden(c))
            EXPECT_FALSE(grid->headerItem()->text(c).contains(QLatin1Char('_'))) << grid->headerItem()->text(c).toStdString();
    ASSERT_EQ(grid->topLevelItemCount(), 2);
    EXPECT_EQ(grid->topLevelItem(0)->text(0), QStringLiteral("Last Name : Adams"));
    QTreeWidgetItem* smith = grid->topLevelItem(1);
    EXPECT_EQ(smith->text(0), QStringLiteral("Last Name : Smith"));
    ASSERT_EQ(smith->childCount(), 2);
    EXPECT_EQ(smith->child(0)->text(0), QStringLiteral("First Name : Ann"));
    EXPECT_EQ(smith->child(0)->childCount(), 2);
    EXPECT_EQ(smith->child(1)->text(0), QStringLiteral("First Name : Bob"));
    EXPECT_EQ(viewer.ArchiveRows().size(), 4u);
    EXPECT_EQ(viewer.CountsLabel()->text(), QStringLiteral("Listed Reports: 4; Total Reports: 4"));
    EXPECT_EQ(TfrmArchiveViewer::ArchiveIDOf(grid->currentItem()), annNew) << "the active client's latest";

    // A group row focused shows nothing and deletes nothing.
    grid->setCurrentItem(smith);
    EXPECT_EQ(viewer.ShownArchiveID(), 0);
    viewer.DeleteFocused();
    EXPECT_EQ(testsupport::QueryInt(*db, "select count(*) from ReportArchive"), 4);

    // "Delete Archive" asks first: No keeps the report.
    testsupport::AnsweringReporter reporter(false);
    core::setReporter(&reporter);
    grid->setCurrentItem(viewer.ArchiveRows().front());
    ASSERT_EQ(viewer.ShownArchiveID(), cys);
    viewer.DeleteFocused();
    ASSERT_EQ(reporter.asked.size(), 1);
    EXPECT_EQ(reporter.asked[0], QStringLiteral("Delete Archived Report?: Archived report will be deleted and cannot be restored. "
                                                "Do you wish to continue?"));
    EXPECT_EQ(testsupport::QueryInt(*db, "select count(*) from ReportArchive"), 4);
    EXPECT_EQ(viewer.ArchiveRows().size(), 4u);

    // Deleting a client's only report takes its groups with it.
    reporter.answer = true;
    viewer.DeleteFocused();
    core::setReporter(nullptr);
    ASSERT_EQ(grid->topLevelItemCount(), 1);
    EXPECT_EQ(grid->topLevelItem(0)->text(0), QStringLiteral("Last Name : Smith"));
    EXPECT_EQ(viewer.CountsLabel()->text(), QStringLiteral("Listed Reports: 3; Total Reports: 3"));

    // Only the active client: a plain list without the name columns.
    viewer.ActiveClientOnly()->click();
    EXPECT_EQ(grid->topLevelItemCount(), 2);
    EXPECT_EQ(viewer.ArchiveRows().size(), 2u);
    EXPECT_TRUE(grid->isColumnHidden(0));
    EXPECT_TRUE(grid->isColumnHidden(1));
    EXPECT_EQ(viewer.ShownArchiveID(), annNew);
}

TEST(ArchiveDeleteConfirmation, OkOnlyForTypedYes)
{
    TfrmDeleteAllArchive dialog;
    dialog.SetRecordCount(7);
    for (const auto& [text, ok] : std::vector<std::pair<QString, bool>>{{"YES", true}, {"yes ", false}, {"no", false}, {"yEs", true}}) {
        dialog.Editor()->setText(text);
        EXPECT_EQ(dialog.OkButton()->isEnabled(), ok) << text.toStdString();
    }
}

TEST(ArchiveViewerFrame, OlderArchivesBecomePdfOnce)
{
    // One page of the older format: the report engine's page archive.
    report::PageArchive archive;
    TframeReportViewer frame;
    int updated = 0;
    QByteArray converted;
    frame.OnUpdateArchiveToPDF = [&](int id, const QByteArray& pdf) {
        updated = id;
        converted = pdf;
    };
    report::ArchivePage p;
    archive.appendPage(p);
    frame.LoadFromStream(17, QStringLiteral("Ann Jones"), archive.toByteArray(), false, QStringLiteral("Gap"),
                         QStringLiteral("Retirement Gap"));
    EXPECT_EQ(updated, 17);
    EXPECT_TRUE(converted.startsWith("%PDF"));
    EXPECT_EQ(frame.Pdf(), converted);
}

TEST_F(PrintCentrePage, SortOrderEditorReordersTreeAndSettings)
{
    page->EditDefaultSortOrder([](TfrmQARNPrintSort& editor) {
        EXPECT_TRUE(editor.Start());
        EXPECT_EQ(editor.CalculatorLabel()->text(), QStringLiteral("Retirement Gap"));
        EXPECT_TRUE(editor.Categories()->isHidden()) << "one category: no category list";
        // Every template of the type, the window's hidden one included.
        EXPECT_EQ(editor.Source().ReportOrderIds(), QStringLiteral("101, 102, 103, 104"));
        editor.Grid()->setCurrentCell(2, 1);
        editor.MoveFocused(-1);
        editor.MoveFocused(-1);
        EXPECT_EQ(editor.Source().ReportOrderIds(), QStringLiteral("103, 101, 102, 104"));
        return true;
    });
    QStringList order;
    for (const auto& n : page->Centre().Tree().TopNodes().front()->Children)
        order << n->ReportID;
    EXPECT_EQ(order, (QStringList{"1450", "103", "101", "102"})) << "the disclaimer keeps the first place";
    const auto* cfg = s.reports.DefaultConfigs().GetByTypeAndCat("GAP", "Gap Reports");
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(cfg->ReportIdOrder, (QStringList{"103", "101", "102", "104"}));
    EXPECT_EQ(page->TreeView()->topLevelItem(0)->child(1)->text(0), QStringLiteral("Growth Chart"));
}

TEST_F(PrintCentrePage, ReportPrinterMenuStoresTheChoiceAndReopensInPlace)
{
    TPrinterCatalogue printers;
    printers.Printers = [] { return QStringList{QStringLiteral("Front Desk"), QStringLiteral("Office")}; };
    printers.DefaultPrinter = [] { return QStringLiteral("Office"); };
    printers.PaperNames = [](const QString& p) {
        return p == QLatin1String("Office") ? QStringList{QStringLiteral("A4"), QStringLiteral("Letter")}
                                            : QStringList{QStringLiteral("Legal"), QStringLiteral("Letter")};
    };
    printers.DefaultPaper = [](const QString&) { return QStringLiteral("Letter"); };
    page->Centre().Printers = printers;
    QMenu* menu = page->ReportPrinterMenu();
    auto* printerBox = menu->findChild<QComboBox*>(QStringLiteral("cbxPrinter"));
    auto* paperBox = menu->findChild<QComboBox*>(QStringLiteral("cbxPageSize"));
    auto action = [&](const char* text) {
        for (QAction* a : menu->actions())
            if (a->text() == QLatin1String(text))
                return a;
        return static_cast<QAction*>(nullptr);
    };
    TReportNode* income = page->Centre().Tree().FindNodeByReportID(QStringLiteral("101"));

    // A report with a fixed orientation, or a category, has no menu.
    page->Centre().Tree().GetNodeCalculatorReport(page->Centre().Tree().FindNodeByReportID(QStringLiteral("102")))->FixedOrientation = true;
    EXPECT_FALSE(page->OpenReportPrinterMenu(QStringLiteral("102"), QPoint(300, 200)));
    EXPECT_FALSE(page->OpenReportPrinterMenu(income->Parent->ReportID, QPoint(300, 200)));

    const QPoint where(320, 240);
    ASSERT_TRUE(page->OpenReportPrinterMenu(QStringLiteral("101"), where));
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(printerBox->currentText(), QStringLiteral("Office")) << "no choice yet: the default printer";
    EXPECT_EQ(paperBox->currentText(), QStringLiteral("Letter"));
    EXPECT_TRUE(action("Landscape")->isChecked());
    EXPECT_FALSE(printerBox->isEnabled()) << "the lists wait for \"Customize Print Settings\"";
    EXPECT_FALSE(action("Clear Custom Printer Settings")->isVisible());

    action("Customize Print Settings")->trigger();
    EXPECT_TRUE(printerBox->isEnabled());
    printerBox->setCurrentText(QStringLiteral("Front Desk"));
    EXPECT_EQ(paperBox->itemText(0), QStringLiteral("Legal")) << "the chosen printer's papers are listed";
    menu->hide();
    paperBox->setCurrentText(QStringLiteral("Legal"));
    action("Portrait")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(menu->isVisible()) << "a list change brings the menu back";
    EXPECT_LT((menu->pos() - where).manhattanLength(), 40);
    EXPECT_TRUE(income->CustomPrinterCfg);
    EXPECT_EQ(income->PrinterSettings, FormatPrinterSettings(QStringLiteral("Front Desk"), QStringLiteral("Legal"), 0));
    menu->hide();

    // Saving keeps it in the shared list; the configuration menu offers to remember and clear it.
    page->SaveSettings();
    ASSERT_NE(SharedPrinterSettingsList(false), nullptr);
    EXPECT_TRUE(SharedPrinterSettingsList(false)->ByID(QStringLiteral("101"))->Active);
    QMenu* config = page->ConfigMenu();
    emit config->aboutToShow();
    QAction* clearAll = nullptr;
    for (QAction* a : config->actions())
        if (a->text() == QLatin1String("Clear &All Custom Printer Settings"))
            clearAll = a;
    ASSERT_NE(clearAll, nullptr);
    EXPECT_TRUE(clearAll->isEnabled());
    testsupport::ModalAnswerer yes([](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->button(QMessageBox::Yes)->click();
    });
    clearAll->trigger();
    EXPECT_FALSE(income->HasPrinterSettings);
    EXPECT_FALSE(income->CustomPrinterCfg);
    EXPECT_EQ(SharedPrinterSettingsList(false)->Count(), 0);
    ResetPrinterChoices();
}

TEST_F(PrintCentrePage, CoverLayoutMenuAndReportInformation)
{
    EXPECT_FALSE(page->DebugGroup()->isVisible()) << "the debug group only in debug mode";
    EXPECT_EQ(page->Centre().CoverEntry()->ReportID, QStringLiteral("1206"));
    QMenu* layouts = page->CoverLayoutMenu();
    emit layouts->aboutToShow();
    for (QAction* a : layouts->actions())
        if (a->text() == QLatin1String("&Automatic"))
            EXPECT_TRUE(a->isChecked());
    for (QAction* a : layouts->actions())
        if (a->text() == QLatin1String("&Landscape"))
            a->trigger();
    EXPECT_EQ(s.reports.CoverPageLayout, settings::TReportCoverPageLayout::rcplLandscape);
    EXPECT_EQ(page->Centre().CoverEntry()->ReportID, QStringLiteral("1447")) << "the landscape cover";

    EXPECT_FALSE(page->ReportInformation()->isVisible());
    page->ToggleReportInformation();
    ASSERT_TRUE(page->ReportInformation()->isVisible());
    QStringList texts;
    for (QLabel* l : page->ReportInformation()->findChildren<QLabel*>())
        texts << l->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("10.50\""))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("8.00\"")));
    page->ToggleReportInformation();
    EXPECT_FALSE(page->ReportInformation()->isVisible());
}

TEST_F(PrintCentrePage, TheLanguageBoxOffersTheWindowsLanguagesAndKeepsTheChoice)
{
    EXPECT_FALSE(page->LanguageBox()->isVisibleTo(page.get())) << "reports in one language need no choice";
    db::TdmLanguages books;
    settings::ConnectionParams params;
    params.databasePath = db::InstallLanguagesDatabase(testsupport::TempPath(QStringLiteral("support")));
    books.SetConnection(params);
    db::TMultilingual languages(books);
    page->Centre().SetMultilingual(&languages);
    window.languages = {16, 13};
    page->PrepareDisplay();
    QComboBox* box = page->LanguageBox();
    ASSERT_TRUE(box->isVisibleTo(page.get()));
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), QStringLiteral("English"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("Spanish"));
    EXPECT_EQ(box->currentIndex(), 0) << "the stored choice is English";

    page->ItemOf(QStringLiteral("101"))->setCheckState(0, Qt::Checked);
    page->GeneratePreview();
    ASSERT_TRUE(page->PreviewShown());
    box->setCurrentIndex(1);
    emit box->activated(1);
    EXPECT_EQ(page->Centre().LanguageID(), 13);
    EXPECT_FALSE(page->PreviewShown()) << "the preview was in the other language";
    page->SaveSettings();
    EXPECT_EQ(s.reports.LanguageID, 13);
    page->PrepareDisplay();
    EXPECT_EQ(box->currentText(), QStringLiteral("Spanish"));

    window.languages = {16};
    page->PrepareDisplay();
    EXPECT_FALSE(box->isVisibleTo(page.get()));
    EXPECT_EQ(page->Centre().LanguageID(), 0);
    page->Centre().SetMultilingual(nullptr);
}

namespace {

// A window whose reports go under a long name, as the Social Security window's do.
class TLongNamedWindow : public TGapWindow {
public:
    void GetReportInfo(TQARNCalculatorReports& reports) override
    {
        reports.Add(this, ReportType(), QStringLiteral("Social Security Earnings Test and Taxation of the Benefits"));
    }
};

} // namespace

// The report list is as wide as its widest name, indent and check box included.
TEST_F(PrintCentrePage, ReportNamesShowWhole)
{
    TLongNamedWindow longNamed;
    TfrmQARNPrint wide(*db, store);
    wide.Centre().SetReportSetup(&s.reports);
    wide.Centre().SetArchiveSetup(&s.archive);
    wide.Centre().SetAgent(&s.agent);
    longNamed.GetReportInfo(wide.Reports());
    wide.PrepareDisplay();
    wide.resize(1400, 750);
    wide.show();
    QApplication::processEvents();
    QTreeWidget* tree = wide.TreeView();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItemIterator it(tree);
    for (; *it; ++it) {
        SCOPED_TRACE((*it)->text(0).toStdString());
        const QRect row = tree->visualItemRect(*it);
        const int textWidth = QFontMetrics((*it)->font(0)).horizontalAdvance((*it)->text(0));
        EXPECT_LE(row.left() + textWidth, tree->viewport()->width());
    }
    // Even at its least width (where a narrow window leaves it) the list leaves a little room beyond
    // its widest name: exactly as wide, the name ends in "...".
    const int leastColumn = tree->minimumWidth() - 2 * tree->frameWidth() -
                            tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
    EXPECT_GE(leastColumn, static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(0) + 4);
}

// The adviser clicks each check of the options menu (which closes it) and opens the menu again:
// the check stays as clicked, and the settings hold it.
TEST_F(PrintCentrePage, OptionsMenuChecksKeepTheirClick)
{
    s.reports.AutoGeneratePreview = true;
    s.reports.PrintDirectlyToPrinter = false;
    s.reports.AlwaysSelectCoverPage = false;
    s.reports.ShowReportPreview = true;
    const struct {
        const char* caption;
        bool settings::TReportsSetup::*field;
    } checks[] = {{"Auto-&Generate Preview on Open", &settings::TReportsSetup::AutoGeneratePreview},
                  {"Print Directly to Printer", &settings::TReportsSetup::PrintDirectlyToPrinter},
                  {"Alwa&ys Select Cover Report on Open", &settings::TReportsSetup::AlwaysSelectCoverPage},
                  {"Show Report Previe&w", &settings::TReportsSetup::ShowReportPreview}};
    QMenu* config = page->ConfigMenu();
    auto find = [&](const char* caption) { return MenuItem(config, caption); };
    for (const auto& check : checks) {
        QAction* item = find(check.caption);
        ASSERT_NE(item, nullptr) << check.caption;
        const bool before = s.reports.*check.field;
        for (bool expected : {!before, before}) {
            config->popup(QPoint(100, 100));
            ASSERT_TRUE(config->isVisible());
            ASSERT_TRUE(item->isEnabled()) << check.caption;
            testsupport::ClickMenuItem(config, item);
            QApplication::processEvents();
            EXPECT_FALSE(config->isVisible());
            config->popup(QPoint(100, 100));
            EXPECT_EQ(item->isChecked(), expected) << check.caption << " shows the click when the menu opens again";
            EXPECT_EQ(s.reports.*check.field, expected) << check.caption;
            config->hide();
        }
    }
}

// "Select Default Reports" and "Clear Customized Sort Order" are offered only when a group of the
// offered reports has a saved selection or a saved order.
TEST_F(PrintCentrePage, SavedChoiceItemsAreOfferedOnlyWithASavedChoice)
{
    QMenu* config = page->ConfigMenu();
    auto item = [&](const char* caption) { return MenuItem(config, caption); };
    QAction* selectDefaults = item("Select &Default Reports");
    QAction* clearOrder = item("&Clear Customized Sort Order");
    ASSERT_NE(selectDefaults, nullptr);
    ASSERT_NE(clearOrder, nullptr);
    auto offered = [&](QAction* a) {
        config->popup(QPoint(100, 100));
        const bool enabled = a->isEnabled();
        config->hide();
        return enabled;
    };
    // Another window's saved choice does not count.
    s.reports.DefaultConfigs().Add(QStringLiteral("PAYCHECK"), QStringLiteral("Gap Reports")).CheckedReportIDs = {QStringLiteral("7")};
    s.reports.DefaultConfigs().Add(QStringLiteral("PAYCHECK"), QStringLiteral("Gap Reports")).ReportIdOrder = {QStringLiteral("7")};
    EXPECT_FALSE(offered(selectDefaults));
    EXPECT_FALSE(offered(clearOrder));
    page->ToggleNode(QStringLiteral("101"));
    config->popup(QPoint(100, 100));
    testsupport::ClickMenuItem(config, item("Set Current &Selected Reports as Default Selection"));
    QApplication::processEvents();
    EXPECT_TRUE(offered(selectDefaults));
    EXPECT_FALSE(offered(clearOrder));
    s.reports.DefaultConfigs().Add(QStringLiteral("GAP"), QStringLiteral("Gap Reports")).ReportIdOrder = {QStringLiteral("103")};
    EXPECT_TRUE(offered(clearOrder));
}

// Putting the reports in another order leaves the window's default selection to the next print.
TEST_F(PrintCentrePage, ReorderingKeepsTheWindowsDefaultSelection)
{
    window.defaultIds = QStringLiteral("101, 103");
    page->PrepareDisplay();
    auto selected = [&] {
        QStringList ids;
        for (const QString& id : {QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")})
            if (page->Centre().Tree().FindNodeByReportID(id)->IsSelectedNode())
                ids << id;
        return ids;
    };
    ASSERT_EQ(selected(), (QStringList{"101", "103"}));
    page->EditDefaultSortOrder([](TfrmQARNPrintSort& editor) {
        EXPECT_TRUE(editor.Start());
        editor.Grid()->setCurrentCell(0, 1);
        editor.MoveFocused(1);
        editor.MoveFocused(-1);
        return true;
    });
    page->PrepareDisplay();
    EXPECT_EQ(selected(), (QStringList{"101", "103"}));
    EXPECT_EQ(s.reports.DefaultConfigs().GetByTypeAndCat("GAP", "Gap Reports")->ReportIdOrder, (QStringList{"101", "102", "103", "104"}));
}

// Enter in the order editor's list is OK, and leaves the order as it stands.
TEST_F(PrintCentrePage, EnterInTheSortOrderEditorIsOk)
{
    bool accepted = false;
    page->EditDefaultSortOrder([&](TfrmQARNPrintSort& editor) {
        editor.show();
        editor.Grid()->setFocus();
        editor.Grid()->setCurrentCell(2, 1);
        testsupport::PressKey(editor.Grid(), Qt::Key_Return);
        accepted = editor.result() == QDialog::Accepted;
        EXPECT_EQ(editor.Source().ReportOrderIds(), QStringLiteral("101, 102, 103, 104"));
        return accepted;
    });
    EXPECT_TRUE(accepted);
}

// A report dragged onto another row takes that row's place, and the order is kept.
TEST_F(PrintCentrePage, SortOrderEditorDropsADraggedReportInPlace)
{
    page->EditDefaultSortOrder([](TfrmQARNPrintSort& editor) {
        EXPECT_TRUE(editor.Start());
        editor.Grid()->setCurrentCell(0, 1);
        editor.DropFocusedOn(2);
        EXPECT_EQ(editor.Source().ReportOrderIds(), QStringLiteral("102, 103, 101, 104"));
        EXPECT_EQ(editor.Grid()->currentRow(), 2);
        EXPECT_EQ(editor.Grid()->item(2, 1)->text(), QStringLiteral("Income Summary"));
        editor.Grid()->setCurrentCell(3, 1);
        editor.DropFocusedOn(0);
        EXPECT_EQ(editor.Source().ReportOrderIds(), QStringLiteral("104, 102, 103, 101"));
        EXPECT_TRUE(editor.Grid()->dragEnabled());
        return true;
    });
    const auto* cfg = s.reports.DefaultConfigs().GetByTypeAndCat("GAP", "Gap Reports");
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(cfg->ReportIdOrder, (QStringList{"104", "102", "103", "101"}));
}

// A click on a report's name toggles it as a click on its box does (once, either way); a click on
// the window's own line toggles nothing.
TEST_F(PrintCentrePage, AClickOnAReportsNameTogglesIt)
{
    QApplication::processEvents();
    QTreeWidget* tree = page->TreeView();
    QTreeWidgetItem* item = page->ItemOf(QStringLiteral("101"));
    ASSERT_NE(item, nullptr);
    const auto selected = [&] { return page->Centre().Tree().FindNodeByReportID(QStringLiteral("101"))->IsSelectedNode(); };
    const bool before = selected();
    const QRect row = tree->visualItemRect(item);
    const int nameEnd = row.left() + 30 + QFontMetrics(item->font(0)).horizontalAdvance(item->text(0)) / 2;
    testsupport::ClickAt(tree->viewport(), QPoint(nameEnd, row.center().y()));
    EXPECT_EQ(selected(), !before) << "the name";
    EXPECT_EQ(item->checkState(0), before ? Qt::Unchecked : Qt::Checked);
    // The box itself, as the style places it in the row.
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.rect = row;
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text(0);
    const QRect box = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
    testsupport::ClickAt(tree->viewport(), box.center());
    EXPECT_EQ(selected(), before) << "the box toggles once";
    QTreeWidgetItem* window = tree->topLevelItem(0);
    const auto checks = [&] {
        QStringList on;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            on << QString::number((*it)->checkState(0));
        return on;
    };
    const QStringList all = checks();
    testsupport::ClickAt(tree->viewport(), tree->visualItemRect(window).center());
    EXPECT_EQ(checks(), all);
}

// On opening, the keyboard is on the first report: Space ticks or clears it at once.
TEST_F(PrintCentrePage, TheFirstReportHasTheFocusOnOpening)
{
    QTreeWidget* tree = page->TreeView();
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0)->child(0));
    tree->setFocus();
    testsupport::PressKey(tree, Qt::Key_Down);
    ASSERT_EQ(tree->currentItem(), tree->topLevelItem(0)->child(1));
    TReportNode* n = page->Centre().Tree().FindNodeByReportID(tree->currentItem()->data(0, Qt::UserRole + 1).toString());
    ASSERT_NE(n, nullptr);
    const bool before = n->IsSelectedNode();
    testsupport::PressKey(tree, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_EQ(n->IsSelectedNode(), !before);
}

// The preview options wait for a report to be ticked besides the required ones.
TEST_F(PrintCentrePage, PreviewOptionsNeedATickedReport)
{
    QCheckBox* withReport = nullptr;
    for (QCheckBox* box : page->findChildren<QCheckBox*>())
        if (box->text() == QLatin1String("Generate Preview when Creating Report"))
            withReport = box;
    ASSERT_NE(withReport, nullptr);
    auto* generate = page->findChild<QPushButton*>(QStringLiteral("btnGeneratePreview"));
    ASSERT_NE(generate, nullptr);
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Clear All"))
            b->click();
    EXPECT_FALSE(generate->isEnabled());
    EXPECT_FALSE(withReport->isEnabled());
    page->ToggleNode(QStringLiteral("101"));
    EXPECT_TRUE(generate->isEnabled());
    EXPECT_TRUE(withReport->isEnabled());
}

// The output the agent last used comes back on opening: 1 the printer, 2 a PDF, anything else
// (an older or unknown number) the preview.
TEST_F(PrintCentrePage, TheStoredOutputIsChosenOnOpening)
{
    for (const auto& [stored, output] : {std::pair{2, TQARNReportOutputOption::trooPDF}, std::pair{7, TQARNReportOutputOption::trooPreview},
                                         std::pair{1, TQARNReportOutputOption::trooPrinter}}) {
        settings::Config()->INIFile().WriteInteger(QStringLiteral("Printing"), QStringLiteral("Output"), stored);
        page->PrepareDisplay();
        EXPECT_EQ(page->Centre().SelectedOutput, output) << stored;
    }
    settings::Config()->INIFile().DeleteKey(QStringLiteral("Printing"), QStringLiteral("Output"));
}

// The choice of what follows a PDF file is offered whenever the output is a PDF file, with or
// without a printer on the computer, and only then.
TEST_F(PrintCentrePage, AfterCreatingPdfIsOfferedForThePdfOutput)
{
    QGroupBox* after = nullptr;
    for (QGroupBox* g : page->findChildren<QGroupBox*>())
        if (g->title() == QLatin1String("After Creating PDF..."))
            after = g;
    ASSERT_NE(after, nullptr);
    for (const auto& [output, shown] :
         {std::pair{TQARNReportOutputOption::trooPDF, true}, std::pair{TQARNReportOutputOption::trooPreview, false},
          std::pair{TQARNReportOutputOption::trooPDF, true}}) {
        page->SelectOutput(output);
        EXPECT_EQ(after->isVisible(), shown) << static_cast<int>(output);
    }
}

// The database is shut down on the server while a report is being made: the adviser is told
// what happened in the program's words, not the engine's.
TEST_F(PrintCentrePageOnServer, ARunWhoseDatabaseGoesMidwaySaysWhatHappened)
{
    auto& srv = testsupport::FirebirdTestServer::Shared();
    const QString path = db->ConnectionParams().databasePath;
    core::CollectingReporter told;
    core::setReporter(&told);
    bool shut = false;
    window.whilePrinting = [&] { shut = shut || srv.ShutDownDatabase(path); };
    page->ItemOf(QStringLiteral("101"))->setCheckState(0, Qt::Checked);
    page->ArchiveBox()->setChecked(true);
    page->GeneratePreview();
    const QString file = testsupport::TempPath(QStringLiteral("page_out/Shut"));
    QDir().mkpath(QFileInfo(file).absolutePath());
    page->ChooseFileName = [&](const QString&) { return file; };
    page->PdfCommand();
    core::setReporter(nullptr);
    srv.BringDatabaseOnline(path);
    ASSERT_TRUE(shut);
    QString text;
    for (const core::ReportedMessage& m : told.messages())
        text += m.title + QLatin1Char(':') + m.text + QLatin1Char('\n');
    EXPECT_TRUE(text.contains(QStringLiteral("the report was not made"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Error reading data"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("shutdown"))) << text.toStdString();
}
