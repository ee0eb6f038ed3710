// The main window's side of printing: the Print command asks the active working window for
// its reports and shows them on the print page; the archive page lists archived reports.
#include "clients/client_data_store.h"
#include "core/reporter.h"
#include "core/text_literal.h"
#include "core/ui/dialog_buttons.h"
#include "core/ui/ui_queue.h"
#include "db/db_access.h"
#include "db/db_dataset.h"
#include "platform/report/data_pipeline.h"
#include "reports/print/client_report_sources.h"
#include "reports/print/program_settings.h"
#include "reports/print/report_data_provider.h"
#include "reports/print/report_template_store.h"
#include "reports/print/ui/print_centre_page.h"
#include "reports/print/ui/report_archive_viewer.h"
#include "reports/report_catalogue.h"
#include "settings/agent_setup.h"
#include "settings/reports_setup.h"
#include "shell/ui/debug_window.h"
#include "shell/ui/main_status_bar.h"
#include "shell/ui/main_window.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace qarn::shell {

namespace {
using qarn::core::S;

// The pipelines of the window that asked last, so that the next print drops them again.
QStringList& windowPipelineNames()
{
    static QStringList names;
    return names;
}

void registerWindowPipelines(reports::TQARNPrintCentre& centre, QObject* window, QObject* page)
{
    report::PipelineRegistry& registry = centre.Pipelines();
    for (const QString& name : windowPipelineNames())
        registry.remove(name);
    windowPipelineNames().clear();
    auto* provider = dynamic_cast<reports::TReportDataProvider*>(window);
    if (!provider)
        return;
    std::vector<std::pair<QString, report::DataPipeline*>> added;
    for (report::DataPipeline* p : provider->ReportPipelines()) {
        registry.add(p);
        windowPipelineNames() << p->name();
        added.emplace_back(p->name(), p);
    }
    // The pipelines go with their window: once it has closed, nothing the page prints or
    // previews reads them (those a later print put under the same names stay).
    QObject::connect(window, &QObject::destroyed, page, [&registry, added] {
        for (const auto& [name, pipeline] : added)
            if (registry.find(name) == pipeline) {
                registry.remove(name);
                windowPipelineNames().removeAll(name);
            }
    });
}

// A page of the main window with a way back to the working windows; the page's content goes
// in with addPageContent.
QWidget* pageHost(QStackedWidget* stack, const QString& title, const std::function<void()>& back)
{
    auto* host = new QWidget(stack);
    auto* layout = new QVBoxLayout(host);
    auto* bar = new QHBoxLayout;
    auto* backButton = new QPushButton(S("\u2190 Back"), host);
    backButton->setObjectName(S("btnBack"));
    bar->addWidget(backButton);
    auto* caption = new QLabel(title, host);
    caption->setStyleSheet(S("font-size: 18px; font-weight: bold;"));
    bar->addWidget(caption, 1);
    layout->addLayout(bar);
    QObject::connect(backButton, &QPushButton::clicked, host, back);
    stack->addWidget(host);
    return host;
}

// Below the Back bar, taking all the height the bar does not need.
void addPageContent(QWidget* host, QWidget* content) { static_cast<QVBoxLayout*>(host->layout())->addWidget(content, 1); }
} // namespace

void TfrmMaster::buildPrintActions()
{
    auto* print = addAction(S("actPrint"), S("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    print->setToolTip(S("Print a Report"));
    print->setIcon(core::SizedProgramIcon(S("PRINT_REPORT")));
    auto* archive = addAction(S("actReportArchive"), S("Report Archive"));
    archive->setIcon(core::SizedProgramIcon(S("REPORT_ARCHIVE")));
    connect(print, &QAction::triggered, this, [this] { RequestPrint(); });
    connect(archive, &QAction::triggered, this, [this] { ShowReportArchive(); });
}

void TfrmMaster::RequestPrint()
{
    // After the requesting event has returned (a working window's own Print button closes its
    // dialog first).
    core::QueueCall(this, [this] { PrintReports(); });
}

bool TfrmMaster::PrintPageVisible() const { return printHost_ && stack_->currentWidget() == printHost_; }

void TfrmMaster::PrintReports()
{
    clients::TCalculateForm* window = ActiveCalculator();
    if (!db_ || !db_->Connected())
        return;
    // Print prints what the program window in front shows: without one it says what to open.
    if (!window) {
        hooks_.information(S("Print"), S("Print prints the reports of the program window in front, and none is open. Open a "
                                         "program on the Home tab first (Quick Gap, for example), then choose Print."));
        return;
    }
    // A window that cannot print as it stands says why instead of nothing happening.
    const auto cannotPrint = [this, window] { hooks_.information(S("Print"), window->PrintUnavailableText()); };
    if (!window->PrintAvailable()) {
        cannotPrint();
        return;
    }
    if (!printPage_) {
        printHost_ = pageHost(stack_, S("Print"), [this] { ClosePrintPage(); });
        printPage_ = new reports::TfrmQARNPrint(*db_, reports::dmQARNPrint(), printHost_);
        addPageContent(printHost_, printPage_);
        reports::TQARNPrintCentre& c = printPage_->Centre();
        c.ActiveClientID = [] { return clients::dmMasterExists() ? clients::dmMaster().ClientID() : 0; };
        c.ClientName = [] { return clients::dmMasterExists() ? clients::dmMaster().ClientName() : QString(); };
        c.ClientField = [](const QString& field) {
            if (!clients::dmMasterExists())
                return QString();
            db::TDBDataset& ds = clients::dmMaster().MasterDataset();
            return ds.HasField(field) ? ds.FieldByName(field).AsString() : QString();
        };
        // A written PDF is otherwise silent: the status bar says where it went.
        c.OnPdfWritten = [this](const QString& file) {
            status_->SetStatusText(S("Report saved as PDF: %1").arg(QDir::toNativeSeparators(file)));
        };
        const auto pageBusy = c.OnBusy;
        c.OnBusy = [this, pageBusy](bool busy) {
            holdWindowsForPrintRun(busy);
            if (pageBusy)
                pageBusy(busy);
        };
        printPage_->OnCloseRequest = [this] { ClosePrintPage(); };
        printPage_->OnShowDebugWindow = [this] {
            auto* debug = new TfrmDebugWindow(printPage_);
            if (clients::dmMasterExists())
                debug->SetDataSets(ClientStoreDataSets(clients::dmMaster()));
            debug->show();
        };
        c.SetClientSources(std::make_unique<reports::TClientReportSources>(
            [] { return clients::dmMasterExists() ? &clients::dmMaster() : nullptr; }, reports::ProgramSettings<settings::TAgentSetup>(),
            reports::ProgramSettings<settings::TReportsSetup>()));
    } else {
        printPage_->ResetPreview();
    }
    printPage_->Reports().Clear();
    if (reports::TClientReportSources* sources = printPage_->Centre().ClientSources()) {
        sources->ReportCaption = window->GetReportCaption();
        sources->PreparePrint();
    }
    const bool prepared = window->PreparePrint();
    // Preparing can run a progress of the window's own, in whose loop the windows may have closed.
    if (window->ClosedMeanwhile())
        return;
    if (!prepared) {
        cannotPrint();
        return;
    }
    registerWindowPipelines(printPage_->Centre(), window, printPage_);
    window->GetReportInfo(printPage_->Reports());
    try {
        printPage_->PrepareDisplay();
    } catch (const core::EQARNError& e) {
        core::reportError(S("Print"), S("The reports cannot be listed: %1").arg(e.message()));
        return;
    }
    window->AfterPrintPrepared();
    stack_->setCurrentWidget(printHost_);
}

void TfrmMaster::holdWindowsForPrintRun(bool hold)
{
    printRunHolds_.clear();
    if (hold)
        for (clients::TCalculateForm* f : GetCalculatorForms(false))
            printRunHolds_.push_back(std::make_unique<clients::TCalculateForm::TOwnModalLoop>(*f));
}

void TfrmMaster::ClosePrintPage()
{
    if (printPage_) {
        printPage_->ClosePrint();
        printPage_->SaveSettings();
    }
    ShowFileView(false);
}

void TfrmMaster::ShowReportArchive()
{
    if (!db_ || !db_->Connected())
        return;
    if (!archivePage_) {
        // Back goes to the working windows as File's own Back does, programs usable again.
        archiveHost_ = pageHost(stack_, S("Print Archive Viewer"), [this] { ShowFileView(false); });
        archivePage_ = new reports::TfrmArchiveViewer(*db_, archiveHost_);
        addPageContent(archiveHost_, archivePage_);
        archivePage_->ActiveClientID = [] { return clients::dmMasterExists() ? clients::dmMaster().ClientID() : 0; };
    }
    stack_->setCurrentWidget(archiveHost_);
    archivePage_->LoadArchiveList();
}

} // namespace qarn::shell
