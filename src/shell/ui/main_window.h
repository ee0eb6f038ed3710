// The main window: start-up and connection, the program list and the tabbed working windows,
// client switching and saving, the Quick Access Toolbar and help, and the orderly shut-down
// with its automatic backup.
#pragma once

#include "clients/ui/calculate_form.h"
#include "core/ui/base_form.h"
#include "shell/auto_backup.h"
#include "shell/login_dialog_model.h"
#include "shell/ss_sources.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QMdiArea;
class QMdiSubWindow;
class QStackedWidget;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace qarn::db {
class TDBAccess;
}
namespace qarn::settings {
class TSystemSetup;
}
namespace qarn::reports {
class TfrmArchiveViewer;
class TfrmQARNPrint;
} // namespace qarn::reports

namespace qarn::shell {

class TFileView;
class TClientBanner;
class TMainStatusBar;
class TRibbon;
class TRibbonGroup;
class TMRUClientsSetup;
class TfrmAboutQARN;
class TframeOtherBackStageView;
class TframeQARNSupport;

// How the window asks, tells and ends; tests and unattended runs replace them.
struct TShellHooks {
    // Answers mrYes, mrNo or mrCancel.
    std::function<int(const QString& caption, const QString& text)> askYesNoCancel;
    std::function<void(const QString& text, const QString& caption)> errorBox;
    std::function<void(const QString& caption, const QString& text)> information;
    // OK answers true and leaves the edited values in the model.
    std::function<bool(TLoginDialogModel& model)> loginDialog;
    // Ends the process with the code once control returns to the event loop.
    std::function<void(int code)> exitProcess;
    // OK answers true.
    std::function<bool(const QString& caption, const QString& text)> confirmOkCancel;
    // A question answered Yes or No (No is the default button); Yes answers true.
    std::function<bool(const QString& caption, const QString& text)> askYesNo;
    // A message with Retry (the default button) and Cancel; Retry answers true.
    std::function<bool(const QString& caption, const QString& text)> retryCancel;
    // The database password typed for the user on the server, nothing when cancelled; aAgain: the
    // one typed before was refused too.
    std::function<std::optional<QString>(const QString& server, const QString& user, bool aAgain)> databasePassword;
    // A message with a "do not show this again" box; answers whether to show it again.
    std::function<bool(const QString& message, const QString& caption)> informationDontAsk;
    // Replaces the automatic backup of a local database on the way out (unset: the program's
    // own unattended backup); setting cancel keeps the program open.
    std::function<void(bool& cancel, bool force)> autoBackup;
    // The commands of other windows; unset ones open the program's own.
    std::function<void()> agentEditor;
    std::function<void()> clientNotes;
    std::function<void(int aEmployerID)> employerEditor;
    // The configuration editor (unset: the program's own): opens on ioPage, answers the modal
    // result and leaves the page shown last in ioPage.
    std::function<int(QString& ioPage, core::TSetupChangedDataSet& changed, bool& employerChanged, const QString& details)> setupEditor;
    // The connection editor (unset: the program's own); answers the modal result.
    std::function<int()> connectionEditor;
};

class TfrmMaster : public core::TQARNBaseForm {
    Q_OBJECT
public:
    static constexpr int kExitDatabaseUnavailable = 1;
    static constexpr int kExitEncryptedOrMultipleUsers = 3;

    explicit TfrmMaster(TShellHooks hooks = {});
    ~TfrmMaster() override;

    TShellHooks& Hooks() { return hooks_; }
    db::TDBAccess& DBAccess() { return *db_; }
    bool StartupDone() const { return FStartupDone; }
    // Called once start-up has finished (connected or not).
    std::function<void()> OnStartupFinished;

    // --- start-up and connection ---
    void AfterShow() override;
    bool ConnectAndLogin(bool aLoadClient, int aClientID);
    bool ConnectToDB(QString& aUserName, QString& aPassword);
    void ConnectToDataStore();
    bool ShowLoginDialog(QString& aUserName, QString& aPassword, const QString& message);
    void UpdateMenuControls(bool aEnabled, bool aKeepConnectionItems);
    void ShowErrorBox(const QString& aText, const QString& aCaption);
    void SetSplashStatus(const QString& text);
    void CloseSplashScreen();
    void HideSplash();

    // --- program list and working windows ---
    void CreateProgramList(bool aEnable);
    void OpenProgram(clients::TCalculateFormClass cls);
    void CloseChildren();
    void CloseAll();
    void CloseCurrent();
    clients::TCalculateForm* ActiveCalculator() const;
    std::vector<clients::TCalculateForm*> GetCalculatorForms(bool aActiveOnly) const;
    void SetProgramActionsEnabled(bool aEnabled);
    const std::vector<QAction*>& ProgramActions() const { return programActions_; }
    QAction* ProgramAction(const QString& className) const;
    bool OpeningProgram() const { return FOpeningProgram; }
    bool BackdropVisible() const;

    // --- clients ---
    bool AnyDataChanged(bool aActiveOnly) const;
    int CheckForChangesToSave(bool aActiveOnly);
    // The same question about one window's changes (the one that closes or gives way).
    int CheckForChangesToSave(clients::TCalculateForm* aForm);
    // The system or the desktop session ends the program: nobody is there to answer, so
    // unsaved changes and settings are saved without questions and the window closes (the
    // automatic backup waits for the next normal exit).
    void ShutDownWithoutQuestions();
    // False when the save failed: the adviser was told, nothing of it was written and the
    // changes stay pending.
    bool SaveClientData(bool aActiveOnly);
    // As SaveClientData(false); aConfirm: a saved client is confirmed in a message.
    bool SaveData(bool aConfirm);
    void LoadClientFile(int aClientID);
    // The active client read again from the database; pending changes of the windows are dropped.
    void ReloadClientFile();
    void ChooseRecentClient(int aClientID);
    void ShowFileView(bool show);
    bool FileViewVisible() const;
    TFileView* FileView() const { return fileView_; }
    void RefreshClientBanner();
    QString ClientBannerText() const;

    // --- File view pages, backup and restore ---
    void UpdateAboutTabSheet();
    void UpdateOtherPage();
    QString GetDBConnInfo();
    // Closes the working windows after asking aPrompt (when some are open) and saving; false
    // when the adviser said No or the save failed (the windows stay open with their changes).
    bool CloseAndDisconnect(const QString& aPrompt, bool aDisconnect);
    void DBBackup();
    void DBRestore();
    // A database on this machine: backup and restore are offered for it only.
    bool BackupRestoreEnabled() const;
    // Restore also when the local database did not open.
    bool RestoreEnabled() const;
    TfrmAboutQARN* AboutPage() const { return aboutPage_; }
    TframeOtherBackStageView* OtherPage() const { return otherPage_; }
    TframeQARNSupport* SupportPage() const { return supportPage_; }
    // The new-client (or, with aModify, the modify-client) dialog, the load-client picker and
    // the delete-client dialog over the active client.
    void NewClientFile(bool aModify);
    void LoadClientFromPicker();
    void DeleteClientFiles();
    // The employer file editor on the file (0: the last or the default one).
    void EditEmployerFile(int aEmployerID);
    // Tells every open working window, last first, that an employer file changed.
    void BroadcastEmployerFileChanged(int aEmployerID);

    // --- shut-down ---
    bool CloseQuery();
    void SaveMainFormPosition();
    // A second start asked for this window: shown in front as it was (still maximized when it
    // was), only a minimized window is restored.
    void BringToFront();
    // Removes the saved bug reports older than the bug-report settings keep them, on a thread
    // of its own; the program does this once, a minute after start-up.
    void CleanOldBugReports();
    void PerformAutoBackup(bool& aCancel, bool aForce);
    void DisconnectData(bool aDisconnect);
    bool Closing() const { return FClosing; }
    // Whether the connected database sits on this machine (only such a database is backed up).
    bool DatabaseOnThisMachine() const;
    // What the last automatic backup of this window did.
    const TAutoBackupResult& LastAutoBackup() const { return lastAutoBackup_; }

    // --- setup ---
    int EditSystemSetup(const QString& aInitialSetup, const QString& aSetupDetails);
    void NotifySetupDataChanged(const core::TSetupChangedDataSet& aChangedData);
    void EditDBConnection();
    // The custom plan editor on aPlanID (below 0: the active working window's plan, if any).
    void EditCustomRetirePlan(int aPlanID);
    bool ResetConnection();
    // Connects and logs in again on the last client, and completes a start-up that was left
    // without a database; false when that did not connect.
    bool ReconnectAndLogin();
    // The update window; a forced check reports every outcome, the idle one only a newer build.
    void CheckForUpdates(bool aForce);
    // Once a converted custom disclaimer needs reconfiguring, asks (once) whether to open its
    // setup page now; false when there was nothing to ask.
    bool CheckCustomDisclaimer();
    // "Reset Menu to Default": after asking, the Quick Access Toolbar holds its first commands
    // again and the ribbon shows in full; false when the adviser said No.
    bool ResetMenuToDefault();
    // The import wizard, after the working windows are saved and closed.
    void ImportFromFile();
    const QString& LastSetupPage() const { return FLastSetupPage; }

    // --- appearance and help ---
    void ApplyLookAndFeel();
    void ApplySkinColors();
    // The controls of the active ribbon tab show the settings (and the help context follows).
    void UpdateRibbonTabControls();
    void ApplyStatusBarSettings();
    void UpdateStatusDateTime();
    void SetStatusText(const QString& text);
    QString StatusText() const;
    // Every working window's header minimized, and the tabs hidden, as the two buttons say.
    void ApplyProgramHeaderOptions();
    TMainStatusBar* StatusBar() const { return status_; }
    // A working window's tool bar marked with the property "qarnRibbonTab" (the tab's caption)
    // shows as a ribbon tab of its own while the window is active; its separators part the
    // groups, named by the property "qarnRibbonGroups" ("Filter|Groups"). -1: no such tab.
    void UpdateWindowRibbonTab();
    int WindowRibbonTab(const QString& caption) const;
    TClientBanner* ClientBanner() const { return banner_; }
    int AppearanceTab() const { return appearanceTab_; }

    // --- debug tabs ---
    void SetDebugTabsVisible(bool aVisible);
    bool DebugTabsVisible() const;
    int DebugTab() const { return debugTab_; }
    int DebugConnectionsTab() const { return debugConnTab_; }
    // The size field of the Debug tab: "width x height"; a wrong entry shows its message.
    void ApplyScreenSizeText(const QString& aText);
    // What is put on top of every bug report: the agent, the client and the connection.
    QString BugReportContext();
    // The plan data from the file or the built-in data, and the reload of a changed file.
    void SetPensionSource(bool aFromFile);
    void UpdatePensionReload();
    void ReloadPension();
    int PensionFileStamp() const;
    // Where the window's questions go (tests answer them).
    std::function<bool(const QString& caption, const QString& text)> ConfirmDestructive;
    void LoadQuickAccessToolbar();
    void SaveQuickAccessToolbar();
    TRibbon* Ribbon() const { return ribbon_; }
    void UpdateHelpContext();
    // F1 and the ribbon's help button.
    void ShowHelp();

    QAction* Action(const QString& name) const;

    // --- printing ---
    // The print page for the active working window (nothing without one, or when it refuses).
    void PrintReports();
    // Queues PrintReports: the Print command and a working window's own print request.
    void RequestPrint();
    reports::TfrmQARNPrint* PrintPage() const { return printPage_; }
    bool PrintPageVisible() const;
    void ClosePrintPage();
    void ShowReportArchive();
    reports::TfrmArchiveViewer* ArchivePage() const { return archivePage_; }

protected:
    bool event(QEvent* e) override;
    void DoShow() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a backup or restore stopped half way left behind (a killed run, a power cut).
    void removeStoppedWorkFiles(const QString& databaseFile);
    void buildPrintActions();
    void buildUi();
    void buildActions();
    // What start-up does once the first connection and login have succeeded (the program list,
    // the splash closing, the scheduled checks); also when a start left unconnected connects later.
    void completeStartup();
    // The one idle update check of a run, some seconds after start-up, when the settings ask.
    void scheduleUpdateCheck();
    void scheduleOldBugReportCleaner();
    QAction* addAction(const QString& name, const QString& caption, const QKeySequence& shortcut = {});
    void ShowScriptLog();
    void umOpenProgram(clients::TCalculateFormClass cls);
    // The windows' changes, with the client's own (the store's) when aWholeClient.
    int checkForChangesToSave(const std::vector<clients::TCalculateForm*>& aForms, bool aWholeClient);
    bool saveClientData(const std::vector<clients::TCalculateForm*>& aForms, bool aWholeClient);
    // aWrites as one save of the client file; a refusal is told (or asked about) here. False:
    // nothing of it was written.
    bool runClientSave(const std::function<void()>& aWrites);
    // What a window stores by itself, as its own part of the client (its OnStoreOwnInputs).
    bool storeOwnInputs(clients::TCalculateForm* aForm, const std::function<void()>& aWrites);
    // After a save: the windows showing an older copy of the shared rows show them as stored.
    void showStoredSharedFields();
    void wireWorkingWindow(clients::TCalculateForm* form);
    // Back from the print page when working windows are about to close.
    void leavePrintPage();
    void closeSubWindow(QMdiSubWindow* sub);
    // Keeps the working windows while a print run reads them (true), lets them go after (false).
    void holdWindowsForPrintRun(bool hold);
    void windowDestroyed(clients::TCalculateFormClass cls);
    void updateCloseCommands();
    void updateBackdrop();
    void refreshFileView();
    void applyPlacement();
    void settlePlacement();
    TMRUClientsSetup* mruSetup() const;
    settings::TSystemSetup* systemSetup() const;
    int systemFileNumber() const;
    void setSystemFileNumber(int id);
    void attachDataHelpers();
    // Asks for the database password the server refused and puts it into the active connection
    // settings (in memory; the keyring keeps it if one answers); false when cancelled.
    bool askDatabasePassword(bool aAgain);
    void detachDataHelpers();
    // The client store and the connection let go of, nothing written.
    void letGoOfDatabase();
    // Another version changed the database while the connection was lost: the program goes on
    // without it, as after a start that met it.
    void leaveChangedDatabase();
    // Says so, once, naming the windows whose changes were not written (they stay to be noted).
    void tellDatabaseChanged(const QString& aText);
    // The windows with changes not yet stored, named as the questions name them ("A" and "B");
    // empty without any.
    QString changedWindowNames() const;
    void runAutoBackup(const QString& folder);
    void createBackstagePages();
    void setupAgents();
    void addQuickNote();
    void buildAppearanceTab();
    void fillPaletteMenu();
    void restoreProgramHeaderOptions();
    void buildDebugTabs();
    void buildDebugConnectionsTab();
    void updateDebugTabControls();
    void applyServerConnectionItems();
    void reloadServerURLs();
    void pensionFileTick();

    TShellHooks hooks_;
    reports::TfrmQARNPrint* printPage_ = nullptr; // lives in printHost_
    QPointer<QWidget> printHost_;
    // A print run lets events in while it reads the windows (its status and its Cancel): a window
    // closed meanwhile is freed only once the run is over, not under the run's calls into it.
    std::vector<std::unique_ptr<clients::TCalculateForm::TOwnModalLoop>> printRunHolds_;
    reports::TfrmArchiveViewer* archivePage_ = nullptr; // lives in archiveHost_
    QPointer<QWidget> archiveHost_;
    // The script log, while it is open; it frees itself when closed.
    QPointer<QWidget> scriptLog_;
    std::unique_ptr<db::TDBAccess> db_;
    QStackedWidget* stack_ = nullptr;
    TRibbon* ribbon_ = nullptr;
    TFileView* fileView_ = nullptr;
    TfrmAboutQARN* aboutPage_ = nullptr;
    TframeOtherBackStageView* otherPage_ = nullptr;
    TframeQARNSupport* supportPage_ = nullptr;
    int aboutIndex_ = -1;
    int otherIndex_ = -1;
    QMdiArea* mdi_ = nullptr;
    QWidget* backdrop_ = nullptr;
    TClientBanner* banner_ = nullptr;
    TMainStatusBar* status_ = nullptr;
    QTimer statusTimer_;
    int appearanceTab_ = -1;
    QComboBox* skinGallery_ = nullptr;
    QComboBox* ribbonStyle_ = nullptr;
    QToolButton* paletteButton_ = nullptr;
    bool FUpdatingRibbonControls = false;
    int debugTab_ = -1;
    std::vector<std::pair<QString, int>> windowTabs_;
    std::vector<std::pair<int, TRibbonGroup*>> windowTabGroups_; // by tab
    QPointer<QToolBar> windowTabBar_;
    int debugConnTab_ = -1;
    QLineEdit* screenSize_ = nullptr;
    QLineEdit* csHost_ = nullptr;
    QLabel* csDirection_ = nullptr;
    QComboBox* serverURL_ = nullptr;
    QLineEdit* tcpAddress_ = nullptr;
    QSpinBox* tcpPort_ = nullptr;
    QTimer pensionFileTimer_;
    int FLoadedPensionStamp = -1;
    int FReloadedPensionStamp = -1;
    TRibbonGroup* clientPrograms_ = nullptr;
    TRibbonGroup* groupPrograms_ = nullptr;
    std::vector<QAction*> programActions_;
    std::vector<QAction*> keepEnabled_;
    std::vector<QAction*> allActions_;
    QAction* fileViewSave_ = nullptr;
    QAction* fileViewPrint_ = nullptr;
    TAutoBackupResult lastAutoBackup_;
    // The automatic backup at exit found the database away and waits for the next exit.
    bool autoBackupPutOff_ = false;
    bool backupServiceServesUser_ = true; // read at each connect
    TShellSSClientSource ssClient_;
    TShellSSSettingsSource ssSettings_;
    QMetaObject::Connection focusWatch_;
    // The disclaimer reminder after the update window of the start-up check has gone.
    QMetaObject::Connection updateReminder_;

    QString FLastSetupPage;
    bool FFormReady = false;
    bool FStartupDone = false;
    // Connecting again after OK in the connection settings: a login asked for on the way is no
    // start of the program, and its Cancel leaves the program open without a database.
    bool FReconnectFromSettings = false;
    bool FClosing = false;
    bool FDisconnecting = false;
    // The database was found changed by another version: nothing more is written to it.
    bool databaseChangedElsewhere_ = false;
    bool databaseChangedTold_ = false;
    // Its windows with changes that could not be written stay open for the adviser to note them;
    // the database is let go of once the last of them has closed.
    bool notingUnwrittenChanges_ = false;
    QString databaseChangedText_;
    // The questions of Exit are being asked: the program is about to close.
    bool askingToLeave_ = false;
    bool FOpeningProgram = false;
    bool FExiting = false;
    bool FNoQuestions = false;
    // Since the system asked the program to stop; the client is saved once only.
    QElapsedTimer stopAsked_;
    bool stopSaved_ = false;
    static constexpr qint64 kStopSaveWithDialogsMs = 3000;
    bool FDestroying = false;
    // The frame corner the start placed the window at, until its frame is known (std::nullopt
    // once settled).
    std::optional<QPoint> pendingFramePlace_;
};

// The default hooks: message boxes and the login dialog; with QARN_NONINTERACTIVE set, errors go
// to standard error, questions answer No and the login dialog is cancelled.
TShellHooks DefaultShellHooks(QWidget* window);

} // namespace qarn::shell
