// The Debug and Debug Connections tabs for support staff (shown in debug mode or after a
// Ctrl+Shift click on the banner or the ribbon), the plan-data source and reload, and the
// context the main window puts on top of every bug report.
#include "clients/client_data_store.h"
#include "core/clock.h"
#include "core/command_line.h"
#include "core/diagnostic_log.h"
#include "core/errors.h"
#include "core/reporter.h"
#include "db/db_access.h"
#include "plans/pension_plan_data.h"
#include "remote/server_comm_settings.h"
#include "settings/agent_setup.h"
#include "settings/config_registry.h"
#include "settings/ini_file_config.h"
#include "shell/bug_report_context.h"
#include "shell/bug_reports.h"
#include "shell/diagnostic_tcp_transport.h"
#include "shell/pension_file_stamp.h"
#include "shell/screen_size_text.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ribbon.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSpinBox>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace qarn::shell {
namespace {

// The Debug tab holds some twenty small commands: in one row they would need twice a wide
// screen, so they stack three high.
constexpr int kDebugButtonRows = 3;

QAction* debugCheckAction(QAction* a)
{
    a->setCheckable(true);
    return a;
}

bool askDestructiveBox(QWidget* parent, const QString& caption, const QString& text)
{
    if (qEnvironmentVariableIsSet("QARN_NONINTERACTIVE"))
        return false;
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString debugUILibraryVersion() { return QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())); }

} // namespace

void TfrmMaster::buildDebugTabs()
{
    if (!ConfirmDestructive)
        ConfirmDestructive = [this](const QString& caption, const QString& text) { return askDestructiveBox(this, caption, text); };
    debugTab_ = ribbon_->AddTab(QStringLiteral("Debug"));

    auto* mode = ribbon_->AddGroup(debugTab_, QStringLiteral("Debug"));
    mode->SetSmallButtonRows(kDebugButtonRows);
    auto* inDebug = debugCheckAction(addAction(QStringLiteral("actInDebugMode"), QStringLiteral("In Debug Mode")));
    auto* support = debugCheckAction(addAction(QStringLiteral("actSupportActive"), QStringLiteral("Support Active")));
    auto* hide = addAction(QStringLiteral("actHideDebugMenu"), QStringLiteral("Hide Debug Menu"));
    for (QAction* a : {inDebug, support, hide})
        mode->AddSmallButton(a);
    connect(inDebug, &QAction::triggered, this, [this](bool on) {
        core::SetDebugMode(on);
        UpdatePensionReload();
    });
    // Shows the setting only.
    connect(support, &QAction::triggered, this, [support] { support->setChecked(settings::INIFileConfig().SupportMode()); });
    connect(hide, &QAction::triggered, this, [this] {
        SetDebugTabsVisible(false);
        ribbon_->SetActiveTab(0);
    });

    auto* sizes = ribbon_->AddGroup(debugTab_, QStringLiteral("Screen Size"));
    sizes->SetSmallButtonRows(kDebugButtonRows);
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 720}}) {
        auto* a = addAction(QStringLiteral("actScreen%1x%2").arg(w).arg(h), QStringLiteral("%1 x %2").arg(w).arg(h));
        sizes->AddSmallButton(a);
        connect(a, &QAction::triggered, this, [this, w = w, h = h] {
            setWindowState(Qt::WindowNoState);
            resize(w, h);
        });
    }
    screenSize_ = new QLineEdit;
    screenSize_->setObjectName(QStringLiteral("edScreenSize"));
    screenSize_->setFixedWidth(90);
    sizes->AddWidget(screenSize_);
    connect(screenSize_, &QLineEdit::editingFinished, this, [this] { ApplyScreenSizeText(screenSize_->text()); });

    auto* pension = ribbon_->AddGroup(debugTab_, QStringLiteral("Pension Plans"));
    pension->SetSmallButtonRows(kDebugButtonRows);
    auto* fromFile = debugCheckAction(addAction(QStringLiteral("actPensionFromFile"), QStringLiteral("From File")));
    auto* fromResource = debugCheckAction(addAction(QStringLiteral("actPensionFromResource"), QStringLiteral("From Resource")));
    auto* sourceGroup = new QActionGroup(this);
    sourceGroup->addAction(fromFile);
    sourceGroup->addAction(fromResource);
    fromResource->setChecked(true);
    auto* reload = addAction(QStringLiteral("actReloadPension"), QStringLiteral("Load Pension File"));
    reload->setStatusTip(QStringLiteral("Reload Pension Plan (Ctrl+Alt+P)"));
    // Ctrl+F belongs to the working windows' find panels; a window-level action holding it too
    // would make Qt fire neither.
    reload->setToolTip(QStringLiteral("Load Pension File (Ctrl+Alt+P)"));
    reload->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
    // Off until reloading is possible (debug mode, plans from a file, a window that reloads), so
    // that the key stays Quick Gap's "prior plan" meanwhile; the menu-wide enabling leaves it alone.
    reload->setEnabled(false);
    reload->setProperty("qarnOwnEnabling", true);
    auto* resetPlans = addAction(QStringLiteral("actResetPensionConnection"), QStringLiteral("Reset Pension Plan Connection"));
    auto* freePlans = addAction(QStringLiteral("actFreeManagedPensionPlans"), QStringLiteral("Free Managed Pension Plans"));
    for (QAction* a : {fromFile, fromResource, reload, resetPlans, freePlans})
        pension->AddSmallButton(a);
    connect(fromFile, &QAction::triggered, this, [this] { SetPensionSource(true); });
    connect(fromResource, &QAction::triggered, this, [this] { SetPensionSource(false); });
    connect(reload, &QAction::triggered, this, [this] { ReloadPension(); });
    connect(resetPlans, &QAction::triggered, this, [] { plans::DisconnectPensionData(); });
    pensionFileTimer_.setInterval(500);
    connect(&pensionFileTimer_, &QTimer::timeout, this, [this] { pensionFileTick(); });

    auto* tools = ribbon_->AddGroup(debugTab_, QStringLiteral("Tools"));
    tools->SetSmallButtonRows(kDebugButtonRows);
    auto* clearData = addAction(QStringLiteral("actClearPersonalData"), QStringLiteral("Clear All Personal Data"));
    auto* eraseSSNs = addAction(QStringLiteral("actEraseSSNs"), QStringLiteral("Erase All SSNs from DB"));
    QAction* scriptLog = Action(QStringLiteral("actShowScriptLog"));
    auto* freeReport = addAction(QStringLiteral("actFreeReportDialog"), QStringLiteral("Free Report Dialog"));
    auto* saveAll = debugCheckAction(addAction(QStringLiteral("actSaveAllExceptions"), QStringLiteral("Save all Exceptions to File")));
    auto* saveConfig = addAction(QStringLiteral("actSaveConfig"), QStringLiteral("Save Config"));
    auto* autoBackup = addAction(QStringLiteral("actDebugAutoBackup"), QStringLiteral("Auto-Backup"));
    auto* raise = addAction(QStringLiteral("actRaiseException"), QStringLiteral("Raise Exception"));
    auto* clearQuestionnaires = addAction(QStringLiteral("actClearQuestionnaires"),
                                          QStringLiteral("Clear Asset Allocation Questionnaires"));
    auto* showSplash = addAction(QStringLiteral("actShowSplash"), QStringLiteral("Show Splash"));
    auto* openFolder = addAction(QStringLiteral("actOpenDBFolder"), QStringLiteral("Open DB Folder"));
    auto* clearOnExit = debugCheckAction(
        addAction(QStringLiteral("actClearDBConfigOnExit"), QStringLiteral("Clear DB Config Settings on Exit")));
    for (QAction* a : {clearData, eraseSSNs, scriptLog, freeReport, saveAll, saveConfig, autoBackup, raise, clearQuestionnaires, showSplash,
                       openFolder, clearOnExit})
        tools->AddSmallButton(a);
    connect(clearData, &QAction::triggered, this, [this] {
        if (clients::dmMasterExists() &&
            ConfirmDestructive(
                QStringLiteral("Clear Personal Data"),
                QStringLiteral("Are you sure you want to clear all personal data from the database? This action is irreversable.")))
            core::RunReportingErrors(QStringLiteral("Clear Personal Data"), [] { clients::dmMaster().ClearPersonalData(); });
        RefreshClientBanner();
    });
    connect(eraseSSNs, &QAction::triggered, this, [this] {
        if (clients::dmMasterExists() && ConfirmDestructive(QStringLiteral("Erase All Social Security Numbers from Database"),
                                                            QStringLiteral("Action is irreversable. Please click 'Yes' to continue.")))
            core::RunReportingErrors(QStringLiteral("Erase SSNs"), [] { clients::dmMaster().EraseSSNs(); });
        updateDebugTabControls();
    });
    connect(freeReport, &QAction::triggered, this, [this] {
        // Freed without saving its settings.
        if (printHost_) {
            if (stack_->currentWidget() == printHost_)
                stack_->setCurrentIndex(0);
            delete printHost_;
            printPage_ = nullptr;
        }
        updateDebugTabControls();
    });
    connect(saveAll, &QAction::triggered, this, [](bool on) { SetSaveAllExceptions(on); });
    connect(saveConfig, &QAction::triggered, this, [this] {
        if (clients::dmMasterExists())
            core::RunReportingErrors(QStringLiteral("Save Config"), [] { clients::dmMaster().SaveConfig(); });
        SaveMainFormPosition();
    });
    connect(autoBackup, &QAction::triggered, this, [this] {
        const bool wasConnected = db_->Connected();
        bool cancel = false;
        core::RunReportingErrors(QStringLiteral("Auto-Backup"), [&] { PerformAutoBackup(cancel, true); });
        if (wasConnected && !db_->Connected())
            db_->Connect();
    });
    connect(raise, &QAction::triggered, this, [this] {
        // Deferred, so that it reaches the program's exception handling from the event loop.
        QTimer::singleShot(0, this, [] { throw core::EQARNError(QStringLiteral("Manually created exception in debug mode")); });
    });
    connect(openFolder, &QAction::triggered, this, [this] {
        const QString folder = QFileInfo(db_->DatabasePath()).absolutePath();
        if (!folder.isEmpty())
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    });
    connect(clearOnExit, &QAction::triggered, this, [](bool on) {
        if (clients::dmMasterExists())
            clients::dmMaster().ClearDBConfigOnExit = on;
    });
    buildDebugConnectionsTab();
}

void TfrmMaster::buildDebugConnectionsTab()
{
    debugConnTab_ = ribbon_->AddTab(QStringLiteral("Debug Connections"));
    auto* logging = ribbon_->AddGroup(debugConnTab_, QStringLiteral("CodeSite"));
    auto* debugLogging = debugCheckAction(addAction(QStringLiteral("actDebugLogging"), QStringLiteral("Debug Logging")));
    auto* tcpLogging = debugCheckAction(addAction(QStringLiteral("actTCPIPLogging"), QStringLiteral("TCP/IP Logging Active")));
    auto* sendDatasets = addAction(QStringLiteral("actSendDatasets"), QStringLiteral("Send Datasets to Codesite"));
    auto* newDestination = addAction(QStringLiteral("actNewCSDestination"), QStringLiteral("New CS Destination"));
    for (QAction* a : {debugLogging, tcpLogging, sendDatasets, newDestination})
        logging->AddSmallButton(a);
    csHost_ = new QLineEdit(QStringLiteral("127.0.0.1"));
    csHost_->setObjectName(QStringLiteral("edCSHostAddress"));
    logging->AddWidget(csHost_, QStringLiteral("Host Address"));
    csDirection_ = new QLabel;
    csDirection_->setObjectName(QStringLiteral("lblCSDirection"));
    logging->AddWidget(csDirection_);
    connect(debugLogging, &QAction::triggered, this, [](bool on) { core::DiagnosticLogger::instance().setEnabled(on); });
    // The button and the host field give the transport its state and destination.
    const auto applyTcpLogging = [this, tcpLogging] {
        TDiagnosticTcpTransport& transport = TDiagnosticTcpTransport::Instance();
        if (!transport.SetHostText(csHost_->text()))
            core::DiagnosticLogger::instance().send(QStringLiteral("Invalid TCP IP address"), csHost_->text());
        csHost_->setText(transport.HostText());
        transport.SetActive(tcpLogging->isChecked());
        core::DiagnosticLogger::instance().send(QStringLiteral("New TCP IP address"), transport.HostText());
    };
    connect(tcpLogging, &QAction::triggered, this, applyTcpLogging);
    connect(csHost_, &QLineEdit::editingFinished, this, applyTcpLogging);
    connect(newDestination, &QAction::triggered, this, [this] {
        core::ActivateCodeSiteViewer(core::DefaultDiagnosticDestination());
        core::DiagnosticLogger::instance().send(QStringLiteral("New CS Destination Set"));
        updateDebugTabControls();
    });

    auto* server = ribbon_->AddGroup(debugConnTab_, QStringLiteral("Server Connections"));
    auto* useTCP = debugCheckAction(addAction(QStringLiteral("actUseTCPIP"), QStringLiteral("Use TCP/IP for Connection")));
    server->AddSmallButton(useTCP);
    serverURL_ = new QComboBox;
    serverURL_->setObjectName(QStringLiteral("cbServerURL"));
    serverURL_->setEditable(true);
    serverURL_->setInsertPolicy(QComboBox::NoInsert);
    serverURL_->setMinimumWidth(220);
    server->AddWidget(serverURL_, QStringLiteral("Server URL"))->setObjectName(QStringLiteral("liServerURL"));
    auto* deleteURL = addAction(QStringLiteral("actDeleteServerURL"), QStringLiteral("Delete Current URL"));
    server->AddSmallButton(deleteURL);
    tcpAddress_ = new QLineEdit;
    tcpAddress_->setObjectName(QStringLiteral("edTCPIPAddress"));
    server->AddWidget(tcpAddress_, QStringLiteral("TCP/IP Address:"))->setObjectName(QStringLiteral("liTCPIPAddress"));
    tcpPort_ = new QSpinBox;
    tcpPort_->setObjectName(QStringLiteral("edTCPIPPort"));
    tcpPort_->setRange(1, 65535);
    server->AddWidget(tcpPort_, QStringLiteral("TCP/IP Port:"))->setObjectName(QStringLiteral("liTCPIPPort"));
    // Shown disabled: the command has nothing behind it.
    auto* appData = addAction(QStringLiteral("actGetAppData"), QStringLiteral("Get App Data"));
    appData->setProperty("qarnPending", true);
    server->AddSmallButton(appData);
    connect(useTCP, &QAction::triggered, this, [this] { applyServerConnectionItems(); });
    connect(tcpAddress_, &QLineEdit::editingFinished, this, [this] { applyServerConnectionItems(); });
    connect(tcpPort_, &QSpinBox::valueChanged, this, [this] {
        if (!FUpdatingRibbonControls)
            applyServerConnectionItems();
    });
    connect(serverURL_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        const QString url = serverURL_->currentText().trimmed();
        if (url.isEmpty())
            return;
        remote::TServerCommSettings comm = remote::ServerCommSettings();
        comm.TargetURL = url;
        remote::SetServerCommSettings(comm);
        settings::INIFileConfig().AddServerURL(url);
        reloadServerURLs();
        serverURL_->setCurrentText(url);
    });
    connect(serverURL_, &QComboBox::currentTextChanged, this,
            [this, deleteURL] { deleteURL->setEnabled(!serverURL_->currentText().isEmpty()); });
    connect(deleteURL, &QAction::triggered, this, [this] {
        const QString url = serverURL_->currentText();
        QStringList& urls = settings::INIFileConfig().ServerURLs();
        if (url.isEmpty() || !urls.contains(url))
            return;
        urls.removeAll(url);
        reloadServerURLs();
        serverURL_->setCurrentIndex(serverURL_->count() > 0 ? 0 : -1);
    });
}

void TfrmMaster::reloadServerURLs()
{
    const QSignalBlocker block(serverURL_);
    serverURL_->clear();
    serverURL_->addItems(settings::INIFileConfig().ServerURLs());
}

void TfrmMaster::applyServerConnectionItems()
{
    const bool tcp = Action(QStringLiteral("actUseTCPIP"))->isChecked();
    findChild<QWidget*>(QStringLiteral("liServerURL"))->setVisible(!tcp);
    for (QToolButton* b : ribbon_->findChildren<QToolButton*>())
        if (b->defaultAction() == Action(QStringLiteral("actDeleteServerURL")))
            b->setVisible(!tcp);
    findChild<QWidget*>(QStringLiteral("liTCPIPAddress"))->setVisible(tcp);
    findChild<QWidget*>(QStringLiteral("liTCPIPPort"))->setVisible(tcp);
    Action(QStringLiteral("actDeleteServerURL"))->setEnabled(!serverURL_->currentText().isEmpty());
    remote::TServerCommSettings comm = remote::ServerCommSettings();
    comm.UseTCPIP = tcp;
    comm.TCPIPAddress = tcpAddress_->text().trimmed();
    comm.TCPIPPort = tcpPort_->value();
    remote::SetServerCommSettings(comm);
}

void TfrmMaster::scheduleOldBugReportCleaner()
{
    static bool scheduled = false; // once per run, whatever reconnects follow
    if (scheduled)
        return;
    scheduled = true;
    QPointer<TfrmMaster> self(this);
    QTimer::singleShot(60000, this, [self] {
        if (self && !self->Closing())
            self->CleanOldBugReports();
    });
}

void TfrmMaster::CleanOldBugReports()
{
    const core::DateTime oldest(core::Clock::now().serial() - settings::INIFileConfig().BugReportDays());
    QThreadPool::globalInstance()->start([oldest] {
        // Nothing may escape a pool thread; a report that cannot be removed now goes next run.
        try {
            TQARNExceptionsHandler::DeleteOldBugReports(oldest);
        } catch (...) {}
    });
}

void TfrmMaster::SetDebugTabsVisible(bool aVisible)
{
    ribbon_->SetTabVisible(debugTab_, aVisible);
    ribbon_->SetTabVisible(debugConnTab_, aVisible);
}

bool TfrmMaster::DebugTabsVisible() const { return ribbon_->TabVisible(debugTab_); }

void TfrmMaster::updateDebugTabControls()
{
    if (debugTab_ < 0)
        return;
    const int tab = ribbon_->ActiveTab();
    if (tab == debugTab_) {
        Action(QStringLiteral("actInDebugMode"))->setChecked(core::IsDebugMode());
        Action(QStringLiteral("actSupportActive"))->setChecked(settings::INIFileConfig().SupportMode());
        Action(QStringLiteral("actFreeReportDialog"))->setEnabled(printPage_ != nullptr);
        bool hasSSNs = false;
        if (clients::dmMasterExists() && db_->Connected())
            core::RunReportingErrors(QStringLiteral("Debug"), [&] { hasSSNs = clients::dmMaster().HasSSNumbers(); });
        Action(QStringLiteral("actEraseSSNs"))->setEnabled(hasSSNs);
        UpdatePensionReload();
        screenSize_->setText(QStringLiteral("%1 x %2").arg(width()).arg(height()));
    } else if (tab == debugConnTab_) {
        FUpdatingRibbonControls = true;
        Action(QStringLiteral("actDebugLogging"))->setChecked(core::DiagnosticLogger::instance().enabled());
        Action(QStringLiteral("actTCPIPLogging"))->setChecked(TDiagnosticTcpTransport::Instance().Active());
        csHost_->setText(TDiagnosticTcpTransport::Instance().HostText());
        csDirection_->setText(core::CodeSiteDestinationText(core::DefaultDiagnosticDestination()));
        const remote::TServerCommSettings comm = remote::ServerCommSettings();
        Action(QStringLiteral("actUseTCPIP"))->setChecked(comm.UseTCPIP);
        tcpAddress_->setText(comm.TCPIPAddress);
        tcpPort_->setValue(comm.TCPIPPort);
        reloadServerURLs();
        serverURL_->setCurrentText(comm.TargetURL);
        FUpdatingRibbonControls = false;
        applyServerConnectionItems();
    }
}

void TfrmMaster::ApplyScreenSizeText(const QString& aText)
{
    const TScreenSizeEntry entry = ParseScreenSizeText(aText);
    if (!entry.Valid) {
        hooks_.errorBox(entry.Error, QStringLiteral("Screen Size"));
        return;
    }
    resize(entry.Width, entry.Height);
}

int TfrmMaster::PensionFileStamp() const { return PensionFileStampOfFile(plans::GetPensionDataFileName()); }

void TfrmMaster::SetPensionSource(bool aFromFile)
{
    Action(QStringLiteral("actReloadPension"))->setEnabled(false);
    plans::SetPensionDataSource(aFromFile);
    plans::DisconnectPensionData();
    Action(QStringLiteral("actPensionFromFile"))->setChecked(aFromFile);
    Action(QStringLiteral("actPensionFromResource"))->setChecked(!aFromFile);
    if (clients::dmMasterExists())
        core::RunReportingErrors(QStringLiteral("Retirement Plans"), [] { clients::dmMaster().UpdatePensionPlanList(); });
    if (aFromFile)
        FLoadedPensionStamp = PensionFileStamp();
    UpdatePensionReload();
    if (aFromFile)
        pensionFileTimer_.start();
    else
        pensionFileTimer_.stop();
}

void TfrmMaster::UpdatePensionReload()
{
    if (debugTab_ < 0)
        return;
    clients::TCalculateForm* active = ActiveCalculator();
    const bool possible = core::IsDebugMode() && plans::PensionSourceIsFile() && active && active->AllowPensionReload();
    QAction* reload = Action(QStringLiteral("actReloadPension"));
    if (possible) {
        reload->setEnabled(PensionFileStamp() != FReloadedPensionStamp);
        pensionFileTimer_.start();
    } else {
        pensionFileTimer_.stop();
        reload->setEnabled(false);
    }
}

void TfrmMaster::pensionFileTick()
{
    const int stamp = PensionFileStamp();
    if (stamp != FReloadedPensionStamp) {
        clients::TCalculateForm* active = ActiveCalculator();
        Action(QStringLiteral("actReloadPension"))->setEnabled(active && active->AllowPensionReload());
    }
    if (stamp != FLoadedPensionStamp)
        SetPensionSource(true);
}

void TfrmMaster::ReloadPension()
{
    clients::TCalculateForm* active = ActiveCalculator();
    if (!active || !active->AllowPensionReload())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    core::RunReportingErrors(QStringLiteral("Reload Pension"), [active] { active->ReloadPension(); });
    QApplication::restoreOverrideCursor();
    FReloadedPensionStamp = PensionFileStamp();
    UpdatePensionReload();
}

QString TfrmMaster::BugReportContext()
{
    TBugReportContext context;
    if (settings::TConfig* config = settings::Config())
        if (auto* agent = config->GetAs<settings::TAgentSetup>(QStringLiteral("Agents"))) {
            context.FirstName = agent->FirstName();
            context.LastName = agent->LastName();
            context.Phone = agent->Phone;
            context.EMail = agent->EMail;
            context.RefNo = agent->RefNo;
        }
    if (clients::dmMasterExists()) {
        context.ClientName = clients::dmMaster().ClientName();
        context.ClientID = clients::dmMaster().ClientID();
    }
    auto& ini = settings::INIFileConfig();
    context.ConnectionInfo = ini.ConnSettings().GetDescrip(ini.ActiveConnection());
    context.UILibraryVersion = debugUILibraryVersion();
    return BugReportContextBlock(context);
}

} // namespace qarn::shell
