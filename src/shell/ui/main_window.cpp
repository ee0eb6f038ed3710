// Main window construction, the after-show start-up and the connect-and-login road.
#include "shell/ui/main_window.h"

#include "clients/client_data_store.h"
#include "clients/sample_client.h"
#include "clients/ui/edit_owner_tracking.h"
#include "clients/ui/employer_editor.h"
#include "core/command_line.h"
#include "core/file_helpers.h"
#include "core/private_files.h"
#include "core/program_files.h"
#include "core/program_folders.h"
#include "core/reporter.h"
#include "core/stop_without_questions.h"
#include "core/ui/dialog_buttons.h"
#include "core/ui/dialogs_above_tools.h"
#include "core/ui/dont_ask_dialog.h"
#include "core/ui/modal_background.h"
#include "core/ui/screen_tip.h"
#include "core/ui/ui_queue.h"
#include "db/access_rights.h"
#include "db/backup/backup_restore_setup.h"
#include "db/client_database.h"
#include "db/db_access.h"
#include "db/db_errors.h"
#include "db/phrasebooks/languages_database.h"
#include "db/stored/stored_helpers.h"
#include "db/ui/database_password_dialog.h"
#include "db/ui/db_conn_editor.h"
#include "db/ui/edit_db_settings.h"
#include "plans/custom_pension_plans.h"
#include "plans/pension_plan_data.h"
#include "plans/ui/custom_pension_plans_window.h"
#include "platform/registry/registry_hive.h"
#include "remote/ui/qarn_updater.h"
#include "reports/print/report_template_store.h"
#include "scripting/ui/script_log_window.h"
#include "settings/appearance_settings.h"
#include "settings/config_registry.h"
#include "settings/ini_file_config.h"
#include "settings/password_vault.h"
#include "settings/system_setup.h"
#include "shell/auto_backup.h"
#include "shell/bug_reports.h"
#include "shell/database_refusal_texts.h"
#include "shell/earlier_use.h"
#include "shell/help_topics.h"
#include "shell/mru_clients_setup.h"
#include "shell/quick_access_toolbar.h"
#include "shell/status_bar_texts.h"
#include "shell/ui/client_banner.h"
#include "shell/ui/file_view.h"
#include "shell/ui/help_viewer.h"
#include "shell/ui/login_dialog.h"
#include "shell/ui/main_status_bar.h"
#include "shell/ui/ribbon.h"
#include "shell/ui/splash_screen.h"
#include "shell/window_placement.h"
#include "socialsecurity/ss_data_store.h"
#include "tax/tax_table_manager.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace qarn::shell {
namespace {

const QString kCaption = QStringLiteral("Larkspur Income Navigator");

bool nonInteractive() { return qEnvironmentVariableIsSet("QARN_NONINTERACTIVE"); }

int askYesNoCancelBox(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    switch (box.exec()) {
    case QMessageBox::Yes: return core::mrYes;
    case QMessageBox::No: return core::mrNo;
    default: return core::mrCancel;
    }
}

} // namespace

TShellHooks DefaultShellHooks(QWidget* window)
{
    TShellHooks h;
    if (nonInteractive()) {
        h.askYesNoCancel = [](const QString&, const QString&) { return static_cast<int>(core::mrNo); };
        h.askYesNo = [](const QString& caption, const QString& text) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
            return false;
        };
        h.retryCancel = h.askYesNo;
        h.databasePassword = [](const QString&, const QString&, bool) { return std::optional<QString>(); };
        h.errorBox = [](const QString& text, const QString& caption) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        };
        h.information = [](const QString& caption, const QString& text) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        };
        h.loginDialog = [](TLoginDialogModel&) { return false; };
        h.confirmOkCancel = [](const QString& caption, const QString& text) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
            return true;
        };
        h.informationDontAsk = [](const QString& message, const QString& caption) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(message));
            return true;
        };
    } else {
        h.askYesNoCancel = [window](const QString& caption, const QString& text) { return askYesNoCancelBox(window, caption, text); };
        h.askYesNo = [window](const QString& caption, const QString& text) {
            return QMessageBox::question(window, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
        };
        h.databasePassword = [window](const QString& server, const QString& user, bool again) {
            return db::AskDatabasePassword(window, server, user, again);
        };
        h.retryCancel = [window](const QString& caption, const QString& text) {
            QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Retry | QMessageBox::Cancel, window);
            box.setDefaultButton(QMessageBox::Retry);
            box.setEscapeButton(QMessageBox::Cancel);
            return box.exec() == QMessageBox::Retry;
        };
        h.errorBox = [window](const QString& text, const QString& caption) {
            QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, window);
            box.setWindowFlag(Qt::WindowStaysOnTopHint);
            box.exec();
        };
        h.information = [window](const QString& caption, const QString& text) { QMessageBox::information(window, caption, text); };
        h.loginDialog = [window](TLoginDialogModel& model) {
            TfrmQARNLoginDlg dlg(window);
            dlg.OnEditConnectionSettings = [](QWidget* parent) {
                bool changed = false;
                db::ShowEditDBSettings(parent, changed);
                return changed;
            };
            dlg.SetModel(model);
            if (core::ShowModalWithBackground(&dlg) != core::mrOk)
                return false;
            model = dlg.Model();
            return true;
        };
        h.confirmOkCancel = [](const QString& caption, const QString& text) {
            QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok | QMessageBox::Cancel, nullptr);
            return box.exec() == QMessageBox::Ok;
        };
        h.informationDontAsk = [](const QString& message, const QString& caption) {
            bool showAgain = true;
            core::MessageDlgDontAsk(message, caption, {core::TMsgDlgBtn::mbOK}, showAgain);
            return showAgain;
        };
    }
    h.exitProcess = [](int code) { QCoreApplication::exit(code); };
    return h;
}

TfrmMaster::TfrmMaster(TShellHooks hooks) : TQARNBaseForm(nullptr), hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("frmMaster"));
    SetMainWindowDestroyed(false);
    const TShellHooks defaults = DefaultShellHooks(this);
    if (!hooks_.askYesNoCancel)
        hooks_.askYesNoCancel = defaults.askYesNoCancel;
    if (!hooks_.errorBox)
        hooks_.errorBox = defaults.errorBox;
    if (!hooks_.information)
        hooks_.information = defaults.information;
    if (!hooks_.loginDialog)
        hooks_.loginDialog = defaults.loginDialog;
    if (!hooks_.exitProcess)
        hooks_.exitProcess = defaults.exitProcess;
    if (!hooks_.confirmOkCancel)
        hooks_.confirmOkCancel = defaults.confirmOkCancel;
    if (!hooks_.askYesNo)
        hooks_.askYesNo = defaults.askYesNo;
    if (!hooks_.retryCancel)
        hooks_.retryCancel = defaults.retryCancel;
    if (!hooks_.databasePassword)
        hooks_.databasePassword = defaults.databasePassword;
    if (!hooks_.informationDontAsk)
        hooks_.informationDontAsk = defaults.informationDontAsk;
    try {
        SetSplashStatus(QStringLiteral("Creating Main Form"));
        setMinimumSize(400, 300);
        setWindowIcon(QIcon(QStringLiteral(":/images/TMAINFORMICO")));
        buildActions();
        buildUi();
        UpdateMenuControls(false, false);
        FFormReady = true;
        db_ = std::make_unique<db::TDBAccess>();
        db_->OnDBConnStatusChanged = [this] {
            // Connected (again): a database another version changed is no longer the one in use.
            if (db_->Connected())
                databaseChangedElsewhere_ = databaseChangedTold_ = false;
            RefreshClientBanner();
        };
        // Met by whatever use reconnected, which says so; the database is left once that use is over.
        db_->OnChangedByAnotherVersion = [this] {
            if (!std::exchange(databaseChangedElsewhere_, true))
                core::QueueCall(this, [this] { leaveChangedDatabase(); });
        };
        // Told where it does not stand in the way: a reconnect can come in the middle of any use.
        db_->OnReconnected = [this](db::TDBConnection::TLossCause cause) {
            const QString text = db::ReconnectedText(cause == db::TDBConnection::TLossCause::Restored,
                                                     cause == db::TDBConnection::TLossCause::ShutDown);
            if (!text.isEmpty() && status_)
                status_->SetStatusText(text);
        };
        clients::TCalculateForm::SetClientNameProvider(
            [] { return clients::dmMasterExists() ? clients::dmMaster().ClientSpouseName() : QString(); });
        core::SetModalBackdropHost(this);
        core::KeepDialogsAboveToolWindows();
        InstallHelpKey();
        connect(ribbon_, &TRibbon::activeTabChanged, this, [this] { UpdateRibbonTabControls(); });
        connect(ribbon_, &TRibbon::debugToggleClicked, this, [this] { SetDebugTabsVisible(!DebugTabsVisible()); });
        ApplyLookAndFeel();
        SetDebugTabsVisible(core::IsDebugMode());
        connect(ribbon_, &TRibbon::helpClicked, this, [this] { ShowHelp(); });
        focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this] { UpdateHelpContext(); });
        UpdateHelpContext();
    } catch (...) {
        HideSplash();
        throw;
    }
}

bool TfrmMaster::eventFilter(QObject* watched, QEvent* event)
{
    // The backdrop fills the working area whatever its size.
    if (mdi_ && watched == mdi_->viewport() && event->type() == QEvent::Resize)
        backdrop_->setGeometry(mdi_->viewport()->rect());
    if (watched == backdrop_ && event->type() == QEvent::MouseButtonDblClick && DebugTabsVisible())
        hooks_.information(QStringLiteral("Panel Size"),
                           QStringLiteral("Panel size: w: %1; h: %2").arg(backdrop_->width()).arg(backdrop_->height()));
    return TQARNBaseForm::eventFilter(watched, event);
}

void TfrmMaster::buildUi()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    stack_ = new QStackedWidget(this);
    layout->addWidget(stack_);
    auto* work = new QWidget(stack_);
    auto* workLayout = new QVBoxLayout(work);
    workLayout->setContentsMargins(0, 0, 0, 0);
    workLayout->setSpacing(0);
    ribbon_ = new TRibbon(work);
    workLayout->addWidget(ribbon_);
    mdi_ = new QMdiArea(work);
    mdi_->setObjectName(QStringLiteral("MdiArea"));
    mdi_->setViewMode(QMdiArea::TabbedView);
    mdi_->setTabsClosable(true);
    mdi_->setTabsMovable(true);
    mdi_->setDocumentMode(true);
    mdi_->setBackground(QBrush(QColor(0xE8, 0xEE, 0xF4)));
    workLayout->addWidget(mdi_, 1);
    // While no working window is open the backdrop fills the area, the client banner on top.
    backdrop_ = new QWidget(mdi_->viewport());
    backdrop_->setObjectName(QStringLiteral("pnlBackdrop"));
    auto* backdropLayout = new QVBoxLayout(backdrop_);
    backdropLayout->setContentsMargins(8, 6, 8, 6);
    banner_ = new TClientBanner(backdrop_);
    banner_->OnDebugToggle = [this] { SetDebugTabsVisible(!DebugTabsVisible()); };
    backdropLayout->addWidget(banner_);
    auto* backdropText = new QLabel(QStringLiteral("<h1>%1</h1><p>Choose a program on the Home tab.</p>").arg(kCaption), backdrop_);
    backdropText->setAlignment(Qt::AlignCenter);
    backdropText->setStyleSheet(QStringLiteral("color: #1f4e79;"));
    backdropLayout->addWidget(backdropText, 1);
    backdrop_->installEventFilter(this);
    mdi_->viewport()->installEventFilter(this);
    status_ = new TMainStatusBar(work);
    // Pointing at the bar shows the version and the program's date as the status text.
    status_->setStatusTip(StatusHintText(core::GetAppVersionText(), core::GetExeFileDate()));
    workLayout->addWidget(status_);
    stack_->addWidget(work);
    fileView_ = new TFileView(stack_);
    stack_->addWidget(fileView_);

    const int home = ribbon_->AddTab(QStringLiteral("Home"));
    auto* client = ribbon_->AddGroup(home, QStringLiteral("Client"));
    for (const char* name : {"actLoadClient", "actNewClient", "actSaveClient"})
        client->AddSmallButton(Action(QLatin1String(name)));
    clientPrograms_ = ribbon_->AddGroup(home, QStringLiteral("Client Programs"));
    clientPrograms_->SetCaptionAction(Action(QStringLiteral("actConfigureProgramOrder")));
    groupPrograms_ = ribbon_->AddGroup(home, QStringLiteral("Group Programs"));
    auto* print = ribbon_->AddGroup(home, QStringLiteral("Print"));
    print->AddLargeButton(Action(QStringLiteral("actPrint")));
    print->AddSmallButton(Action(QStringLiteral("actReportArchive")));
    auto* closeGroup = ribbon_->AddGroup(home, QStringLiteral("Close Programs"));
    closeGroup->AddSmallButton(Action(QStringLiteral("actCloseAll")));
    closeGroup->AddSmallButton(Action(QStringLiteral("actCloseCurrent")));
    const int setup = ribbon_->AddTab(QStringLiteral("Setup"));
    auto* config = ribbon_->AddGroup(setup, QStringLiteral("Configuration"));
    config->AddLargeButton(Action(QStringLiteral("actConfig")));
    config->AddSmallButton(Action(QStringLiteral("actRetirementPlans")));
    config->AddSmallButton(Action(QStringLiteral("actEmployerFiles")));
    config->AddSmallButton(Action(QStringLiteral("actDBConnection")));
    // No "Force DB Upgrade": on Linux there is only the one client library, so the on-disk
    // structure never needs upgrading here (an older database comes over as a backup).
    config->AddSmallButton(Action(QStringLiteral("actCheckForUpdate")));
    // The only way to a second login, a password or administrator rights (the editor itself
    // turns away an agent without those rights).
    config->AddSmallButton(Action(QStringLiteral("actAgents")));
    buildAppearanceTab();
    buildDebugTabs();
    ribbon_->SetActiveTab(home);
    ribbon_->SetQuickAccessActions({Action(QStringLiteral("actSaveClient"))});

    for (QAction* action : {Action(QStringLiteral("actLoadClient")), Action(QStringLiteral("actNewClient")),
                            Action(QStringLiteral("actModifyClient")), fileViewSave_, Action(QStringLiteral("actDeleteClient")),
                            Action(QStringLiteral("actQuickNote")), Action(QStringLiteral("actImportFromFile"))})
        fileView_->AddClientAction(action);
    fileView_->AddBottomAction(Action(QStringLiteral("actExit")));
    createBackstagePages();

    connect(ribbon_, &TRibbon::fileClicked, this, [this] { ShowFileView(true); });
    connect(fileView_, &TFileView::closeRequested, this, [this] { ShowFileView(false); });
    connect(fileView_, &TFileView::recentClientChosen, this, [this](int id) { ChooseRecentClient(id); });
    connect(fileView_, &TFileView::configureRecentRequested, this, [this] {
        EditSystemSetup(QStringLiteral("Ribbon"), QString());
        if (FileViewVisible())
            ShowFileView(true);
    });
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this] {
        updateCloseCommands();
        UpdateWindowRibbonTab();
    });
    SetStatusText(QStringLiteral("   Welcome to ") + kCaption);
}

// Made on first use and kept while open; the window frees itself when closed. Showing it puts
// the program in debug mode, as its debug button shows.
void TfrmMaster::ShowScriptLog()
{
    if (!scriptLog_)
        scriptLog_ = new scripting::TfrmScriptLog(this);
    SetDebugMode(true);
    scriptLog_->show();
    scriptLog_->raise();
    scriptLog_->activateWindow();
}

QAction* TfrmMaster::addAction(const QString& name, const QString& caption, const QKeySequence& shortcut)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    QWidget::addAction(a);
    allActions_.push_back(a);
    return a;
}

QAction* TfrmMaster::Action(const QString& name) const { return findChild<QAction*>(name, Qt::FindDirectChildrenOnly); }

void TfrmMaster::buildActions()
{
    auto* load = addAction(QStringLiteral("actLoadClient"), QStringLiteral("Load..."), QKeySequence(Qt::CTRL | Qt::Key_L));
    auto* newClient = addAction(QStringLiteral("actNewClient"), QStringLiteral("New..."), QKeySequence(Qt::CTRL | Qt::Key_N));
    auto* modify = addAction(QStringLiteral("actModifyClient"), QStringLiteral("Modify..."));
    auto* save = addAction(QStringLiteral("actSaveClient"), QStringLiteral("Save Changes"), QKeySequence(Qt::CTRL | Qt::Key_S));
    for (const auto& [action, image] :
         {std::pair{load, "OPEN"}, std::pair{newClient, "DB_ADD"}, std::pair{modify, "EDIT"}, std::pair{save, "SAVE"}})
        action->setIcon(core::SizedProgramIcon(QLatin1String(image)));
    // The File view's own Save Changes item: offered there only while something is unsaved.
    fileViewSave_ = new QAction(save->text(), this);
    fileViewSave_->setObjectName(QStringLiteral("actFileViewSaveChanges"));
    connect(fileViewSave_, &QAction::triggered, save, &QAction::trigger);
    auto* del = addAction(QStringLiteral("actDeleteClient"), QStringLiteral("Delete..."));
    auto* quickNote = addAction(QStringLiteral("actQuickNote"), QStringLiteral("Quick Note..."));
    auto* agents = addAction(QStringLiteral("actAgents"), QStringLiteral("Agents..."));
    auto* exit = addAction(QStringLiteral("actExit"), QStringLiteral("Exit"));
    auto* closeAll = addAction(QStringLiteral("actCloseAll"), QStringLiteral("Close All"));
    auto* closeCurrent = addAction(QStringLiteral("actCloseCurrent"), QStringLiteral("Close Current"));
    del->setIcon(core::SizedProgramIcon(QStringLiteral("RECYCLE")));
    closeAll->setIcon(core::SizedProgramIcon(QStringLiteral("CANCEL")));
    closeCurrent->setIcon(core::SizedProgramIcon(QStringLiteral("WINDOW_CLOSE")));
    auto* config = addAction(QStringLiteral("actConfig"), QStringLiteral("Config..."));
    config->setIcon(core::SizedProgramIcon(QStringLiteral("CONFIG")));
    auto* dbConn = addAction(QStringLiteral("actDBConnection"), QStringLiteral("DB Connection"));
    auto* force = addAction(QStringLiteral("actForceDBUpgrade"), QStringLiteral("Force DB Upgrade"));
    auto* order = addAction(QStringLiteral("actConfigureProgramOrder"), QStringLiteral("Configure Order of Programs"));
    auto* checkUpdate = addAction(QStringLiteral("actCheckForUpdate"), QStringLiteral("Check for Update"));
    auto* importFile = addAction(QStringLiteral("actImportFromFile"), QStringLiteral("Import from File..."));
    auto* retirePlans = addAction(QStringLiteral("actRetirementPlans"), QStringLiteral("Retirement Plans..."),
                                  QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_P));
    retirePlans->setStatusTip(QStringLiteral("Edit Custom Retirement Plans"));
    retirePlans->setIcon(plans::TfrmCustomPensionPlans::PlanIcon());
    auto* employers = addAction(QStringLiteral("actEmployerFiles"), QStringLiteral("Employer Files.."), QKeySequence(Qt::CTRL | Qt::Key_E));
    employers->setStatusTip(QStringLiteral("Work with an employer's file."));
    for (const auto& [action, image] : {std::pair{quickNote, "DRAW_PEN"}, std::pair{agents, "AGENTS"}, std::pair{dbConn, "DB_CONNECT"},
                                        std::pair{checkUpdate, "DOWNLOAD"}, std::pair{employers, "EMPLOYER"}})
        action->setIcon(core::SizedProgramIcon(QLatin1String(image)));
    // The screen tips: title, text and the command's large picture.
    using core::ui::ScreenTip;
    checkUpdate->setToolTip(ScreenTip(QStringLiteral("Check for Update"), remote::TfrmQARNUpdater::ClassDescription(),
                                      QStringLiteral(":/images/DOWNLOAD_128")));
    retirePlans->setToolTip(ScreenTip(QStringLiteral("Custom Retirement Plan Editor"), plans::TfrmCustomPensionPlans::ClassDescription(),
                                      QStringLiteral(":/plans/RETIRE_PLAN_128")));
    employers->setToolTip(ScreenTip(QStringLiteral("Employer File Editor"), clients::TfrmEmployer::ClassDescription(),
                                    QStringLiteral(":/images/EMPLOYER_128")));
    dbConn->setToolTip(ScreenTip(QStringLiteral("Database Connection"), db::TfrmDBConnEditor::ClassDescription(),
                                 QStringLiteral(":/images/DB_CONNECT_128")));
    auto* scriptLog = addAction(QStringLiteral("actShowScriptLog"), QStringLiteral("Show Script Log..."),
                                QKeySequence(Qt::CTRL | Qt::Key_F11));
    connect(scriptLog, &QAction::triggered, this, &TfrmMaster::ShowScriptLog);
    order->setIcon(QIcon(QStringLiteral(":/images/CONFIG_24")));
    keepEnabled_ = {exit, config, force, dbConn, checkUpdate};
    // The forced upgrade comes with its own window; until then its command stays unavailable.
    force->setProperty("qarnPending", true);
    connect(load, &QAction::triggered, this, [this] {
        ShowFileView(false);
        LoadClientFromPicker();
    });
    connect(newClient, &QAction::triggered, this, [this] {
        ShowFileView(false);
        NewClientFile(false);
    });
    connect(modify, &QAction::triggered, this, [this] {
        ShowFileView(false);
        NewClientFile(true);
    });
    connect(del, &QAction::triggered, this, [this] {
        ShowFileView(false);
        DeleteClientFiles();
    });
    connect(employers, &QAction::triggered, this, [this] {
        ShowFileView(false);
        auto* active = ActiveCalculator();
        EditEmployerFile(active ? active->ActiveEmployerFileID() : 0);
    });
    connect(config, &QAction::triggered, this, [this] {
        ShowFileView(false);
        EditSystemSetup(QString(), QString());
    });
    connect(order, &QAction::triggered, this, [this] {
        ShowFileView(false);
        EditSystemSetup(QStringLiteral("Ribbon"), QString());
    });
    connect(dbConn, &QAction::triggered, this, [this] {
        ShowFileView(false);
        EditDBConnection();
    });
    connect(quickNote, &QAction::triggered, this, [this] {
        ShowFileView(false);
        addQuickNote();
    });
    connect(agents, &QAction::triggered, this, [this] { setupAgents(); });
    connect(checkUpdate, &QAction::triggered, this, [this] { CheckForUpdates(true); });
    connect(importFile, &QAction::triggered, this, [this] { ImportFromFile(); });
    connect(retirePlans, &QAction::triggered, this, [this] {
        ShowFileView(false);
        EditCustomRetirePlan(-1);
    });
    buildPrintActions();
    connect(save, &QAction::triggered, this, [this] {
        ShowFileView(false);
        SaveData(true);
    });
    connect(exit, &QAction::triggered, this, [this] { close(); });
    connect(closeAll, &QAction::triggered, this, [this] { CloseAll(); });
    connect(closeCurrent, &QAction::triggered, this, [this] { CloseCurrent(); });
}

TfrmMaster::~TfrmMaster()
{
    // Focus moves and the update window goes while the children go; by then this window is no
    // longer whole.
    disconnect(focusWatch_);
    disconnect(updateReminder_);
    FDestroying = true;
    core::StopWithoutQuestions() = false;
    try {
        HideSplash();
        if (TfrmHelpViewer* viewer = HelpViewer(); viewer && !viewer->parentWidget())
            delete viewer;
        CloseChildren();
        detachDataHelpers();
        clients::TCalculateForm::SetClientNameProvider({});
        clients::FreeDmMaster();
        if (db_ && db_->Connected())
            db_->Disconnect();
        db_.reset();
    } catch (...) {
        // Destruction goes on whatever a late failure says.
    }
    if (core::ModalBackdropHost() == this)
        core::SetModalBackdropHost(nullptr);
    // From here on nothing is left to tell a bug report.
    SetMainWindowDestroyed(true);
}

void TfrmMaster::SetSplashStatus(const QString& text)
{
    if (auto* s = TfrmSplashScreen::Instance())
        s->SetStatus(text);
}

void TfrmMaster::CloseSplashScreen()
{
    if (auto* s = TfrmSplashScreen::Instance())
        s->AlphaBlendClose();
}

void TfrmMaster::HideSplash()
{
    if (auto* s = TfrmSplashScreen::Instance())
        s->hide();
}

void TfrmMaster::ShowErrorBox(const QString& aText, const QString& aCaption)
{
    HideSplash();
    hooks_.errorBox(aText, aCaption);
}

void TfrmMaster::UpdateMenuControls(bool aEnabled, bool aKeepConnectionItems)
{
    for (auto* a : allActions_)
        if (!a->property("qarnOwnEnabling").toBool())
            a->setEnabled(aEnabled && !a->property("qarnPending").toBool());
    for (auto* a : programActions_)
        a->setEnabled(aEnabled);
    if (!aEnabled && aKeepConnectionItems)
        for (auto* a : keepEnabled_)
            a->setEnabled(!a->property("qarnPending").toBool());
    Action(QStringLiteral("actExit"))->setEnabled(true);
    if (aEnabled)
        updateCloseCommands();
    banner_->setEnabled(aEnabled);
    RefreshClientBanner();
}

void TfrmMaster::DoShow()
{
    TQARNBaseForm::DoShow();
    setWindowTitle(kCaption);
    applyPlacement();
    FStartupDone = false;
}

void TfrmMaster::applyPlacement()
{
    // Placement comes from the stored settings in DoShow; the first show uses them once.
    if (property("qarnPlaced").toBool())
        return;
    setProperty("qarnPlaced", true);
    auto& mf = settings::INIFileConfig().MainForm();
    TWindowPlacement stored;
    stored.geometry = QRect(mf.Left(), mf.Top(), mf.Width(), mf.Height());
    stored.windowState = mf.WindowState();
    QRect monitor(0, 0, 1920, 1080);
    if (auto* s = screen())
        monitor = s->availableGeometry();
    const TWindowPlacement p = PlaceMainWindow(stored, monitor);
    // Left and Top are the frame's (as saved). The frame is not known before the window manager
    // has framed the window, so the move puts the inner corner there for now, and the frame is
    // put in its place once it is known; otherwise the window creeps by its title bar at each start.
    resize(p.geometry.size());
    move(p.geometry.topLeft());
    if (p.windowState == 2)
        setWindowState(windowState() | Qt::WindowMaximized);
    else {
        pendingFramePlace_ = p.geometry.topLeft();
        // A window manager that draws no frame never makes it known: the inner corner stays.
        QTimer::singleShot(3000, this, [this] { pendingFramePlace_.reset(); });
    }
}

void TfrmMaster::settlePlacement()
{
    const QWindow* native = windowHandle();
    if (!pendingFramePlace_ || !native || native->frameMargins().isNull())
        return; // nothing pending, or the frame is not known yet
    const QPoint place = *pendingFramePlace_;
    pendingFramePlace_.reset();
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    // The inner geometry, so that the widget's own idea of where it is agrees with the window's
    // (a later resize of the widget would otherwise move the window back).
    const QMargins m = native->frameMargins();
    const QPoint inner = place + QPoint(m.left(), m.top());
    if (geometry().topLeft() != inner)
        setGeometry(QRect(inner, size()));
}

void TfrmMaster::BringToFront()
{
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TfrmMaster::AfterShow()
{
    TQARNBaseForm::AfterShow();
    if (FStartupDone || FExiting)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString taxTableFile = core::GetCmdLineSwitchValue(QStringLiteral("/TaxTableFile"));
    if (!taxTableFile.isEmpty()) {
        tax::TaxTableManager().SetTaxTableFile(taxTableFile);
        tax::TaxTableManager().SetTaxTableSource(tax::TTaxTableSource::ttsFile);
        try {
            tax::TaxTableManager().Reader();
        } catch (const core::EQARNError& e) {
            // Refused with its reason; the program goes on with its own tables.
            HideSplash();
            hooks_.errorBox(e.message(), QStringLiteral("Tax Tables"));
            tax::TaxTableManager().SetTaxTableSource(tax::TTaxTableSource::ttsAuto);
        }
    }
    bool ok = false;
    try {
        ok = ConnectAndLogin(false, -1);
    } catch (...) {
        // The failure's box must be seen over nothing, and the program stay usable behind it.
        QApplication::restoreOverrideCursor();
        HideSplash();
        UpdateMenuControls(false, true);
        if (OnStartupFinished)
            OnStartupFinished();
        throw;
    }
    QApplication::restoreOverrideCursor();
    if (settings::TConfig* config = settings::Config())
        config->SetSaveOnExit(true);
    if (!ok) {
        if (OnStartupFinished)
            OnStartupFinished();
        return;
    }
    completeStartup();
    if (OnStartupFinished)
        OnStartupFinished();
}

void TfrmMaster::completeStartup()
{
    SetSplashStatus(QStringLiteral("Configuring Toolbar"));
    CreateProgramList(false);
    if (auto* s = TfrmSplashScreen::Instance()) {
        s->OnClose = [this] { SetProgramActionsEnabled(db_->Connected()); };
        CloseSplashScreen();
    } else {
        SetProgramActionsEnabled(db_->Connected());
    }
    FStartupDone = true;
    scheduleUpdateCheck();
    scheduleOldBugReportCleaner();
    updateBackdrop();
    SetStatusText(QStringLiteral("   Welcome to ") + windowTitle());
    status_->LayoutStatusPanels();
    updateCloseCommands();
    LoadQuickAccessToolbar();
    UpdateHelpContext();
}

bool TfrmMaster::ConnectAndLogin(bool aLoadClient, int aClientID)
{
    SetSplashStatus(QStringLiteral("Connecting to Database"));
    CloseChildren();
    auto& ini = settings::INIFileConfig();
    QString user = ini.PersistLogin() ? ini.AgentName() : QString();
    QString password = ini.PersistLogin() ? ini.AgentPassword() : QString();
    UpdateMenuControls(false, false);
    if (!ConnectToDB(user, password))
        return false;
    auto& store = clients::dmMaster();
    // The agent without a password comes in as the first agent; everyone else is checked.
    bool loggedIn = user.isEmpty() ? store.LoginAgent(false, false, QString(), QString()) : store.LoginAgent(true, true, user, password);
    QString failure;
    // A remembered name whose password no keyring kept is asked for plainly, not called wrong.
    bool typed = !password.isEmpty();
    while (!loggedIn) {
        failure = user.isEmpty() || !typed ? QString() : QStringLiteral("The user name or password is not correct.");
        typed = true;
        if (!ShowLoginDialog(user, password, failure)) {
            UpdateMenuControls(false, true);
            return false;
        }
        loggedIn = store.LoginAgent(true, true, user, password);
    }
    // Custom plans belong to the agent of this session.
    plans::SetCustomPlansAgentProvider([] { return clients::dmMasterExists() ? clients::dmMaster().AgentID() : 0; });
    store.OnShowSetup = [this](const QString& page, const QString& details) { EditSystemSetup(page, details); };
    store.OnEditCustomRetirePlan = [this](int planID) { EditCustomRetirePlan(planID); };
    // The working windows' plan lists follow every rebuild of the store's (a custom plan saved,
    // the visible plans changed); the store may outlive this window.
    store.OnPensionPlanListChanged = [self = QPointer<TfrmMaster>(this)] {
        if (self)
            for (clients::TCalculateForm* form : self->GetCalculatorForms(false))
                form->PensionPlanListChanged();
    };
    // A change of the client's shared rows stored by one window: the others show what was stored
    // once the storing code has returned.
    store.SharedEdits().OnStored = [self = QPointer<TfrmMaster>(this)] {
        if (self)
            core::QueueCall(self, [self] {
                if (self)
                    self->showStoredSharedFields();
            });
    };
    // Plan data from the file named by /PensionFile, else from the program's resource; the
    // plan lists follow.
    const QString pensionFile = core::GetCmdLineSwitchValue(QStringLiteral("/PensionFile"));
    bool planFile = false;
    if (!pensionFile.isEmpty()) {
        plans::SetPensionDataFileName(pensionFile);
        plans::SetPensionDataSource(true);
        try {
            plans::GetPensionDataLastUpdated();
            planFile = true;
        } catch (const core::EQARNError& e) {
            // Refused with its reason; the program goes on with its own plan data.
            HideSplash();
            hooks_.errorBox(e.message(), QStringLiteral("Plan Data"));
            plans::SetPensionDataFileName(QString());
        }
    }
    SetPensionSource(planFile);
    for (;;) {
        try {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            store.LoadFile(systemFileNumber());
            if (store.CreatedInitialClient())
                clients::CompleteSampleClient(store);
            QApplication::restoreOverrideCursor();
            break;
        } catch (const core::EQARNError& e) {
            QApplication::restoreOverrideCursor();
            HideSplash();
            const int answer = hooks_.askYesNoCancel(
                QStringLiteral("Exception Opening Database"),
                QStringLiteral("The following exception occured opening the database:\r\n") + e.message() +
                    QStringLiteral("\r\n\r\nDo you want to try to force a full-database upgrade? (If not, pressing 'No' will "
                                   "allow sending a bug report to Ambleforth Solutions\u00AE)"));
            if (answer != core::mrYes) {
                UpdateMenuControls(false, true);
                throw;
            }
        }
    }
    UpdateMenuControls(true, true);
    try {
        backupServiceServesUser_ = db::ServerServicesServeUser(db_->IBConn());
    } catch (const db::EDBServerError&) {
        backupServiceServesUser_ = true; // not known: the backup tells for itself
    }
    ApplyStatusBarSettings();
    restoreProgramHeaderOptions();
    if (aLoadClient)
        LoadClientFile(aClientID < 1 ? systemFileNumber() : aClientID);
    else if (auto* mru = mruSetup())
        mru->AddMRUID(store.ClientID());
    RefreshClientBanner();
    return true;
}

bool TfrmMaster::ConnectToDB(QString& aUserName, QString& aPassword)
{
    bool retrying = false;
    int passwordsAsked = 0;
    for (int pass = 1;; ++pass) {
        if (pass > 1 && !retrying && !ShowLoginDialog(aUserName, aPassword, QString()))
            return false;
        retrying = false;
        try {
            ConnectToDataStore();
        } catch (const db::EEncryptedDatabase& e) {
            ShowErrorBox(e.message(), QStringLiteral("Database Encrypted"));
            FExiting = true;
            hooks_.exitProcess(kExitEncryptedOrMultipleUsers);
            return false;
        } catch (const db::EDiskFull& e) {
            ShowErrorBox(e.message(), QStringLiteral("Disk Full"));
            FExiting = true;
            return false;
        } catch (const db::EWorkstationsConnected& e) {
            // Workstations still working on the database that this version must update: they are
            // named at once, and the adviser tries again once they have closed.
            HideSplash();
            if (hooks_.retryCancel(QStringLiteral("Multiple Users"), e.message())) {
                retrying = true; // the same login
                continue;
            }
            FExiting = true;
            hooks_.exitProcess(kExitEncryptedOrMultipleUsers);
            return false;
        } catch (const db::ENotSingleConnection& e) {
            ShowErrorBox(e.message(), QStringLiteral("Multiple Users"));
            FExiting = true;
            hooks_.exitProcess(kExitEncryptedOrMultipleUsers);
            return false;
        } catch (const db::ENewerDatabase& e) {
            // Not to be written to: the program stays open without a database, its connection
            // settings one click away.
            UpdateMenuControls(false, true);
            ShowErrorBox(e.message(), QStringLiteral("Database of a Newer Program"));
            return false;
        } catch (const db::EClientDatabaseUnknown& e) {
            UpdateMenuControls(false, true);
            ShowErrorBox(e.message(), QStringLiteral("Client Database Not Known"));
            return false;
        } catch (const db::EReadOnlyDatabase& e) {
            UpdateMenuControls(false, true);
            ShowErrorBox(e.message(), QStringLiteral("Read-Only Database"));
            return false;
        } catch (const db::EUpgradeNeedsOwner& e) {
            // Said before anything is tried; the connection settings stay one click away.
            UpdateMenuControls(false, true);
            ShowErrorBox(e.message(), QStringLiteral("Database Update Needs Its Owner"));
            return false;
        } catch (const db::EDBServerError& e) {
            if (e.errorCode() != db::fbcode::WrongODS)
                throw;
            UpdateMenuControls(false, true);
            ShowErrorBox(OlderStructureMessage(db_->DatabasePath(), e.message()), QStringLiteral("Database of an Older Program"));
            return false;
        }
        if (db_->Connected())
            return true;
        if (FClosing)
            continue;
        // The server refused the database password (none is kept between starts without a
        // desktop keyring): it is asked for and tried again before anything else is shown.
        if (db_->LoginRefused()) {
            if (askDatabasePassword(passwordsAsked++ > 0)) {
                retrying = true;
                continue;
            }
            // Cancelled: the program stays open without a database, its connection settings one
            // click away; the adviser chose this, so there is nothing to tell.
            UpdateMenuControls(false, true);
            return false;
        }
        const QString error = db_->Error();
        switch (db_->ErrorCode()) {
        case 102:
            ShowErrorBox(QStringLiteral("Could not connect to the database software. Please check that it is installed and "
                                        "configured correctly.\r\n\r\n(Exception: %1)")
                             .arg(error),
                         QStringLiteral("Database Unavailable"));
            FExiting = true;
            hooks_.exitProcess(kExitDatabaseUnavailable);
            return false;
        case 101:
            // The file is there and another copy of the program holds it (one on another
            // computer that shares this home folder is not seen by the single-instance guard).
            if (std::ranges::find(db_->ErrorStatusCodes(), db::fbcode::AlreadyOpened) != db_->ErrorStatusCodes().end()) {
                ShowErrorBox(DatabaseInUseMessage(db_->DatabasePath()), QStringLiteral("Database in Use"));
                break;
            }
            ShowErrorBox(QStringLiteral("Unable to locate the database file (%1). Check the database connection "
                                        "configuration.\r\n\r\n(Exception: %2)")
                             .arg(db_->DatabasePath(), error),
                         QStringLiteral("Unable to Locate Database"));
            break;
        case 103:
            ShowErrorBox(QStringLiteral("There was a network error connecting to the database. Error was: %1").arg(error),
                         QStringLiteral("Network Error"));
            break;
        case 104:
            ShowErrorBox(QStringLiteral("The connection to the database timed out. Error was: %1").arg(error),
                         QStringLiteral("Timeout Error"));
            break;
        case db::TDBAccess::kErrorBeingRestored:
            UpdateMenuControls(false, true);
            ShowErrorBox(error, QStringLiteral("Database Being Restored"));
            break;
        case db::TDBAccess::kErrorFileProblem:
            UpdateMenuControls(false, true);
            ShowErrorBox(error, QStringLiteral("Database Files"));
            break;
        default:
            UpdateMenuControls(false, true);
            // The server's own words for a file it may not write read as a fault of the program.
            if (IsReadOnlyDatabaseRefusal(db_->ErrorStatusCodes(), error)) {
                ShowErrorBox(ReadOnlyDatabaseMessage(db_->DatabasePath(), QStringLiteral("the database server may not write it"),
                                                     !db_->ConnectionParams().server.isEmpty()),
                             QStringLiteral("Read-Only Database"));
                return false;
            }
            if (db::IsDatabaseShutDown(db_->ErrorStatusCodes())) {
                ShowErrorBox(db::DatabaseShutDownText(db_->ConnectionParams().server,
                                                      QStringLiteral("the program could not open it. Once it is, start the "
                                                                     "program again, or choose OK in DB Connection")),
                             QStringLiteral("Database Shut Down"));
                break;
            }
            ShowErrorBox(QStringLiteral("There was an unhandled exception connecting to the database. Exception raised: %1").arg(error),
                         QStringLiteral("Database Connection Error"));
            break;
        }
    }
}

void TfrmMaster::removeStoppedWorkFiles(const QString& databaseFile)
{
    QString autoBackupFolder;
    if (settings::TConfig* config = settings::Config())
        if (auto* setup = config->GetAs<db::TBackupRestoreSetup>(QString::fromLatin1(db::TBackupRestoreSetup::SettingsName)))
            autoBackupFolder = setup->GetAutoUpdateBackupDir();
    RemoveStoppedWorkFiles(databaseFile, autoBackupFolder, settings::INIFileConfig().BackupFiles());
}

void TfrmMaster::ConnectToDataStore()
{
    FDisconnecting = false;
    auto& ini = settings::INIFileConfig();
    settings::ConnectionParams params = ini.ConfigClientDBConn();
    // The support databases follow the connection settings, also when they were edited since.
    reports::dmQARNPrint().UseConnectionSettings(ini);
    if (db::dmLanguages().UseConnectionSettings(ini))
        db::ReloadMultilingual();
    if (params.isEmbedded()) {
        // Settings that named another database were lost: a new one in the default place would
        // hold the sample client while the adviser's clients sit unused elsewhere.
        const QString defaultFile = QDir(core::GetProgramDataDir()).filePath(db::DefaultClientDBFileName());
        const bool namesDefault = params.databasePath.trimmed().isEmpty() ||
                                  QDir::cleanPath(QFileInfo(params.databasePath).absoluteFilePath()) ==
                                      QDir::cleanPath(QFileInfo(defaultFile).absoluteFilePath());
        // A settings file deleted where the program ran before reads as a first start.
        const QString earlierUse = ini.Root() == platform::RegRoot::CurrentUser ? SettingsMissingAfterEarlierUse()
                                                                                : QString(); // the user's own settings
        if (namesDefault && !ini.CommandLineOverridesDBSettings() && !QFileInfo::exists(defaultFile) && !earlierUse.isEmpty() &&
            !ini.ConnectionSettingsUnknown()) {
            ini.SetConnectionSettingsUnknown(); // the next start does not know either, until the adviser chooses
            throw db::EClientDatabaseUnknown(
                QStringLiteral("The program's settings file (\"%1\") is missing, although the program was used here before (its data "
                               "folder \"%2\" holds files of earlier starts). So the program does not know which database holds "
                               "your clients, and it made no new one in the default place (\"%3\").\r\n\r\n"
                               "Choose your client database under Setup > DB Connection.")
                    .arg(QDir::toNativeSeparators(platform::RegistryFile(platform::RegRoot::CurrentUser)),
                         QDir::toNativeSeparators(earlierUse), QDir::toNativeSeparators(defaultFile)));
        }
        if (namesDefault && !ini.CommandLineOverridesDBSettings() && !QFileInfo::exists(defaultFile) && ini.ConnectionSettingsUnknown())
            throw db::EClientDatabaseUnknown(
                QStringLiteral("The settings that named your client database could not be read, so the program does not know which "
                               "database holds your clients, and it made no new one in the default place (\"%1\").\r\n\r\n"
                               "Choose your client database under Setup > DB Connection.")
                    .arg(defaultFile));
        params.databasePath = db::EnsureClientDatabase(params.databasePath, core::GetProgramDataDir());
        // Said before anything is tried or cleared away: the engine's own words for it read as a
        // fault of the program, and a login refused.
        if (const QString why = LocalDatabaseNotWritable(params.databasePath); !why.isEmpty())
            throw db::EReadOnlyDatabase(ReadOnlyDatabaseMessage(params.databasePath, why));
        removeStoppedWorkFiles(params.databasePath);
        // Compared by path: files that do not exist have no canonical path, and QFileInfo's own
        // comparison took any missing file for the default one and made a new database there.
        const auto place = [](const QString& file) { return QDir::cleanPath(QFileInfo(file).absoluteFilePath()); };
        const bool defaultPlace = !ini.CommandLineOverridesDBSettings() &&
                                  place(params.databasePath) ==
                                      place(QDir(core::GetProgramDataDir()).filePath(db::DefaultClientDBFileName()));
        // Without a shipped seed the first start makes the database in the default place.
        if (defaultPlace && !QFileInfo::exists(params.databasePath)) {
            SetSplashStatus(QStringLiteral("Creating the client database"));
            core::MakePrivatePath(QFileInfo(params.databasePath).absolutePath());
            try {
                db::CheckDiskSpaceFor(params.databasePath, db::kNewClientDatabaseBytes);
                db::CreateClientDatabase(params.databasePath);
            } catch (const db::EDiskFull&) {
                throw;
            } catch (const core::EQARNError&) {
                QFile::remove(params.databasePath);
                // A full disk says so; anything else the connection reports as the missing file.
                db::CheckDiskSpaceFor(params.databasePath, db::kNewClientDatabaseBytes);
            }
        }
    }
    db_->ApplyConnectionParams(params);
    // The upgrade needs the file; a missing local file is reported by the connection itself.
    const bool missingLocalFile = params.isEmbedded() && !QFileInfo::exists(params.databasePath);
    if (!missingLocalFile) {
        const bool checkAll = core::HasCmdLineSwitch(QStringLiteral("/UpdateDB"));
        db_->UpdateDB(checkAll, [this](const QString& text) { SetSplashStatus(QStringLiteral("Updating Database: ") + text); });
    }
    if (missingLocalFile || db_->ErrorCode() == 0) {
        db_->Connect();
    } else if (db_->ErrorCode() == 103) {
        // The server was not reached (or the wait for it was cancelled): said as it is, without
        // waiting for it twice more.
    } else if (!db_->TestConnection(params.server, params.port, params.databasePath, params.user, params.password)) {
        // The upgrade could not even attach; the connection's own attempt tells why (no
        // database software, no server, no file), which decides what the adviser is told.
        db_->Connect();
    }
    if (db_->Connected() && !clients::dmMasterExists())
        clients::TrackEditOwners(clients::CreateDmMaster(*db_));

    if (db_->Connected())
        attachDataHelpers();
    if (db_->Connected() && clients::dmMaster().CheckDBEncrypted()) {
        detachDataHelpers();
        clients::FreeDmMaster();
        db_->Disconnect();
        throw db::EEncryptedDatabase(QStringLiteral("Database is encrypted, unable to process encrypted database.\r"
                                                    "Contact Ambleforth Solutions\u00AE for help."));
    }
}

bool TfrmMaster::askDatabasePassword(bool aAgain)
{
    auto& ini = settings::INIFileConfig();
    const settings::ConnectionParams params = ini.ConfigClientDBConn();
    HideSplash();
    const std::optional<QString> password = hooks_.databasePassword(params.server, params.user, aAgain);
    if (!password)
        return false;
    if (ini.ActiveConnection() == settings::TDBConnType::dbctRemote)
        ini.ConnSettings().DBRemote().SetClientDBPassword(*password);
    else
        ini.ConnSettings().DBLocal().SetLocalDBPassword(*password);
    return true;
}

bool TfrmMaster::ShowLoginDialog(QString& aUserName, QString& aPassword, const QString& message)
{
    auto& ini = settings::INIFileConfig();
    TLoginDialogModel model;
    model.UserName = aUserName;
    model.Password = aPassword;
    model.Persist = ini.PersistLogin();
    model.PasswordKept = settings::passwordVault().Available();
    model.Message = message;
    HideSplash();
    if (!hooks_.loginDialog(model)) {
        // Cancel at the start ends the program; after new connection settings it keeps the
        // program open, unconnected, with the settings at hand.
        if (FReconnectFromSettings)
            UpdateMenuControls(false, true);
        else
            QMetaObject::invokeMethod(
                this, [this] { close(); }, Qt::QueuedConnection);
        return false;
    }
    aUserName = model.UserName;
    aPassword = model.Password;
    ini.SetPersistLogin(model.Persist);
    if (model.Persist) {
        ini.SetAgentName(aUserName);
        ini.SetAgentPassword(aPassword);
    } else {
        ini.SetAgentName(QString());
        ini.SetAgentPassword(QString());
    }
    ini.SaveSettings();
    return true;
}

} // namespace qarn::shell

namespace qarn::shell {

void TfrmMaster::attachDataHelpers()
{
    // Word lists, named configurations, the retirement tax tables and the Social Security
    // store all read the open client database.
    db::stored::AttachStoredHelpers(db_.get());
    if (!socialsecurity::dmSocialSecData())
        socialsecurity::InstallSocialSecData(std::make_unique<socialsecurity::TdmSocialSecData>(*db_, ssClient_, ssSettings_));
}

void TfrmMaster::detachDataHelpers()
{
    // Their datasets and statements belong to the connection that is about to close.
    socialsecurity::InstallSocialSecData(nullptr);
    db::stored::AttachStoredHelpers(nullptr);
}

void TfrmMaster::LoadQuickAccessToolbar()
{
    settings::TSystemSetup* system = systemSetup();
    const bool visible = !system || system->ShowQuickAccessToolbar;
    ribbon_->SetQuickAccessVisible(visible);
    settings::TConfig* config = settings::Config();
    // Without a stored layout the toolbar keeps the commands it was built with.
    if (!visible || !config || !config->INIFile().SectionExists(kQATSection))
        return;
    std::vector<std::pair<QAction*, bool>> items;
    for (const TQATItem& item : LoadQuickAccessItems(config->INIFile(), [this](const QString& name) { return Action(name) != nullptr; }))
        items.emplace_back(Action(item.Name), item.Visible);
    ribbon_->SetQuickAccessItems(items);
}

bool TfrmMaster::ResetMenuToDefault()
{
    if (!core::confirm(QStringLiteral("Reset Menu to Default"),
                       QStringLiteral("The ribbon and the Quick Access Toolbar will be set back to the way the program "
                                      "first showed them. Do you want to continue?"),
                       false))
        return false;
    ribbon_->SetQuickAccessItems({{Action(QStringLiteral("actSaveClient")), true}});
    settings::QARNUISettings().ShowRibbonTabGroups = true;
    ApplyLookAndFeel();
    SaveQuickAccessToolbar();
    return true;
}

void TfrmMaster::SaveQuickAccessToolbar()
{
    settings::TSystemSetup* system = systemSetup();
    settings::TConfig* config = settings::Config();
    if (!config || (system && !system->ShowQuickAccessToolbar))
        return;
    SaveQuickAccessItems(config->INIFile(), ribbon_->QuickAccessLinks());
}

void TfrmMaster::UpdateHelpContext()
{
    if (!ribbon_)
        return;
    QWidget* focus = QApplication::focusWidget();
    const bool ribbonFocused = focus && ribbon_->isAncestorOf(focus);
    SetHelpContext(this, MainWindowHelpContext(ribbonFocused, ribbon_->TabCaption(ribbon_->ActiveTab())));
}

void TfrmMaster::ShowHelp()
{
    UpdateHelpContext();
    ShowHelpForFocus();
}

} // namespace qarn::shell
