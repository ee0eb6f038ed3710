// Shut-down: the close question, closing the working windows, placement, the automatic backup
// hook, saving the agent's settings and disconnecting.
#include "clients/client_data_store.h"
#include "core/bug_report_logs.h"
#include "core/clock.h"
#include "core/command_line.h"
#include "core/program_folders.h"
#include "core/reporter.h"
#include "core/stop_without_questions.h"
#include "core/ui/progress_dialog.h"
#include "db/backup/auto_backup_rule.h"
#include "db/backup/backup_restore_setup.h"
#include "db/backup/database_backup.h"
#include "db/db_access.h"
#include "db/db_errors.h"
#include "reports/print/ui/print_centre_page.h"
#include "settings/agent_setup.h"
#include "settings/config_registry.h"
#include "settings/ini_file_config.h"
#include "shell/auto_backup.h"
#include "shell/ui/file_view.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ribbon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <utility>

namespace qarn::shell {

bool TfrmMaster::CloseQuery()
{
    if (FExiting)
        return true;
    // Reports being generated keep the program open.
    if (printPage_ && printPage_->GeneratingReport())
        return false;
    // A database another version changed takes none of the changes: leaving it loses nothing more.
    askingToLeave_ = true;
    const bool leaving = CheckForChangesToSave(false) != core::mrCancel || databaseChangedElsewhere_;
    askingToLeave_ = false;
    FClosing = leaving;
    if (leaving) {
        if (PrintPageVisible())
            ClosePrintPage();
        CloseChildren();
        SaveMainFormPosition();
        ShowFileView(false);
    }
    return leaving;
}

void TfrmMaster::SaveMainFormPosition()
{
    auto& ini = settings::INIFileConfig();
    auto& mf = ini.MainForm();
    const QRect g = (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) ? normalGeometry() : geometry();
    // The frame's corner, which is what the next start moves the window to.
    const QPoint frame = g.topLeft() - (geometry().topLeft() - frameGeometry().topLeft());
    mf.SetLeft(frame.x());
    mf.SetTop(frame.y());
    mf.SetHeight(g.height());
    mf.SetWidth(g.width());
    mf.SetWindowState(isMinimized() ? 1 : isMaximized() ? 2 : 0);
    ini.SaveSettings();
}

bool TfrmMaster::DatabaseOnThisMachine() const
{
    if (!db_ || !db_->Connected() || db_->ConnectionType() == db::TDBConnectionTypeEnum::dbctDBServer)
        return false;
    auto& ini = settings::INIFileConfig();
    return ini.ActiveConnection() == settings::TDBConnType::dbctLocal || ini.ConnSettings().DBRemote().DBServerIsLocal();
}

void TfrmMaster::PerformAutoBackup(bool& aCancel, bool aForce)
{
    aCancel = false;
    if (!DatabaseOnThisMachine())
        return;
    // A database the server has shut down (or a server that is away) cannot be backed up now;
    // the message about the settings says so, and the next exit makes the backup.
    try {
        db_->ReconnectIfLost();
    } catch (const db::ENewerDatabase&) {
        return; // not this program's to back up any more: the exit says why
    } catch (const db::EDBServerError&) {
        // Promised for the next exit only where one is made: switched on, for a user the
        // server's backup service serves (it refuses the office's own user).
        settings::TConfig* config = settings::Config();
        auto* setup = config ? config->GetAs<db::TBackupRestoreSetup>(QString::fromLatin1(db::TBackupRestoreSetup::SettingsName)) : nullptr;
        autoBackupPutOff_ = backupServiceServesUser_ && (!setup || setup->AutoBackup);
        return;
    }
    if (hooks_.autoBackup) {
        hooks_.autoBackup(aCancel, aForce);
        return;
    }
    settings::TConfig* config = settings::Config();
    auto* setup = config ? config->GetAs<db::TBackupRestoreSetup>(QString::fromLatin1(db::TBackupRestoreSetup::SettingsName)) : nullptr;
    if (!setup)
        return;
    auto& ini = settings::INIFileConfig();
    const bool due = aForce || db::IsAutoBackupDue(true, setup->AutoBackup, setup->BackUpFrequency, ini.LastBackup(), core::Clock::now());
    if (!due)
        return;
    const QString folder = setup->GetAutoUpdateBackupDir();
    if (!QDir(folder).exists()) {
        aCancel = !hooks_.confirmOkCancel(MissingBackupFolderCaption(), MissingBackupFolderText(folder));
        return;
    }
    runAutoBackup(folder);
}

void TfrmMaster::runAutoBackup(const QString& folder)
{
    const QString database = db_->DatabasePath();
    const QString agent = settings::CurrentAgentName();
    // The backup reads the database file, so nothing of this program may hold it open.
    DisconnectData(true);

    core::TfrmProgressDlg progress(nullptr, true);
    progress.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The data is closed already: while the backup lets events through, its Cancel is all that
    // takes input, not the ribbon's commands.
    progress.setWindowModality(Qt::ApplicationModal);
    progress.SetTitle(QStringLiteral("Creating Local Backup of Client Data"));
    progress.SetStatus(QStringLiteral("Preparing..."));
    progress.show();
    bool stageShown = false;
    db::TBackupRestoreStepType lastStage{};
    const TAutoBackupResult result = RunAutoBackup(
        database, folder, agent,
        [&](db::TFBBackupRestore*, db::TBackupRestoreStepType step, const QString&, double percent, bool& cancel) {
            if (!stageShown || step != lastStage) {
                stageShown = true;
                lastStage = step;
                progress.SetStatus(BackupStageStep(step) + QStringLiteral(": ") + BackupStageAction(step));
                progress.SetProgress(0);
            }
            if (percent >= 0 && percent <= 100)
                progress.SetProgress(static_cast<int>(percent));
            QCoreApplication::processEvents();
            cancel = progress.Cancelled();
        },
        settings::INIFileConfig().ConfigClientDBConn());
    progress.hide();
    lastAutoBackup_ = result;

    // The office's own user may not back up on the server: said once, with how to stop trying.
    auto& told = settings::INIFileConfig();
    const QString needsOwner = db::ServerBackupNeedsOwnerText(told.ConfigClientDBConn().user);
    if (result.Error == needsOwner || result.Errors.contains(needsOwner)) {
        if (!told.AutoBackupNeedsOwnerTold()) {
            hooks_.information(QStringLiteral("Automatic Backup Left to SYSDBA"), AutoBackupLeftToOwnerText(needsOwner));
            told.SetAutoBackupNeedsOwnerTold(true);
            told.SaveSettings();
        }
        return;
    }
    if (!result.Error.isEmpty()) {
        hooks_.errorBox(result.Error, QStringLiteral("Error Occurred Backing Up Database"));
        return;
    }
    if (result.Cancelled)
        return;
    if (!result.Errors.isEmpty() &&
        hooks_.askYesNoCancel(QStringLiteral("Backup"),
                              QStringLiteral("Errors occurred while backing up the data. Would you like to see the error messages?")) ==
            core::mrYes)
        hooks_.information(QStringLiteral("Error Messages"), result.Errors.join(QLatin1Char('\n')));
    if (!result.Written())
        return;
    auto& ini = settings::INIFileConfig();
    PutBackupFileFirst(ini.BackupFiles(), result.FileName);
    ini.SetLastBackup(core::Clock::now());
    ini.SaveSettings();
    if (ini.ShowAutoBackedupMsg()) {
        ini.SetShowAutoBackedupMsg(
            hooks_.informationDontAsk(QStringLiteral("LIN Client Data File backed up to \"%1\"").arg(result.FileName),
                                      QStringLiteral("LIN Client Data File Backed Up")));
        ini.SaveSettings();
    }
}

void TfrmMaster::closeEvent(QCloseEvent* event)
{
    if (!CloseQuery()) {
        event->ignore();
        return;
    }
    bool cancel = false;
    if (!FExiting && !FNoQuestions)
        PerformAutoBackup(cancel, false);
    if (cancel) {
        // The program stays open: its unsaved changes are asked about again from now on.
        FClosing = false;
        event->ignore();
        return;
    }
    while (!mdi_->subWindowList().isEmpty())
        closeSubWindow(mdi_->subWindowList().first());
    settings::INIFileConfig().SaveSettings();
    hide();
    try {
        DisconnectData(true);
    } catch (const core::EQARNError& e) {
        if (FNoQuestions)
            core::reportError(QStringLiteral("Error"), e.message());
        else
            hooks_.errorBox(e.message(), QStringLiteral("Error"));
    }
    // Support can read what the run noted.
    if (core::IsDebugMode())
        core::SaveDiagnosticFile();
    TQARNBaseForm::closeEvent(event);
}

void TfrmMaster::ShutDownWithoutQuestions()
{
    if (!FNoQuestions) {
        FNoQuestions = true;
        core::StopWithoutQuestions() = true;
        stopAsked_.start();
    }
    const auto saveClient = [this] {
        stopSaved_ = true;
        try {
            SaveClientData(false);
        } catch (const core::EQARNError& e) {
            core::reportError(QStringLiteral("Error"), e.message());
        }
    };
    // A dialog waiting for an answer is ended first, and the shut-down goes on once its own
    // event loop has returned, so nothing that opened it runs on after the connection is gone.
    // It is ended from the event loop, never from here: a window may ask about its own changes
    // as it closes, and a question shown from here would hold the stop back.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        QTimer::singleShot(0, modal, [modal] {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        // A dialog that does not go would keep the client's changes past the stop's bound: they
        // are saved while it is still open.
        if (!stopSaved_ && stopAsked_.elapsed() >= kStopSaveWithDialogsMs)
            saveClient();
        QTimer::singleShot(20, this, &TfrmMaster::ShutDownWithoutQuestions);
        return;
    }
    if (!stopSaved_)
        saveClient();
    if (close())
        hooks_.exitProcess(0);
}

void TfrmMaster::DisconnectData(bool aDisconnect)
{
    if (!db_ || !db_->Connected())
        return;
    // After an outage the agent's settings are written over a connection made again; while the
    // server is still away they cannot be written at all, which the adviser is told.
    QString unreachable, refused;
    bool shutDown = false;
    try {
        db_->ReconnectIfLost();
    } catch (const db::ENewerDatabase& e) {
        // Changed by another workstation while this one had no connection: nothing is written.
        refused = e.message();
    } catch (const db::EDBServerError& e) {
        unreachable = e.message();
        shutDown = e.hasCode(db::fbcode::Shutdown);
    }
    if (clients::dmMasterExists()) {
        auto& store = clients::dmMaster();
        if (store.ClientID() > 0)
            setSystemFileNumber(store.ClientID());
        SaveQuickAccessToolbar();
        if (unreachable.isEmpty() && refused.isEmpty())
            store.SaveConfig();
    }
    if (!refused.isEmpty()) {
        if (FNoQuestions)
            core::reportError(QStringLiteral("Database Changed on the Server"), refused);
        else
            tellDatabaseChanged(refused);
    }
    if (!unreachable.isEmpty()) {
        const QString text = DatabaseAwayAtExitText(db_->ConnectionParams().server, shutDown, autoBackupPutOff_);
        const QString caption = shutDown ? QStringLiteral("Database Shut Down") : QStringLiteral("Database Server Not Reached");
        if (FNoQuestions)
            core::reportError(caption, text);
        else
            hooks_.errorBox(text, caption);
    }
    if (aDisconnect)
        letGoOfDatabase();
}

void TfrmMaster::letGoOfDatabase()
{
    FDisconnecting = true;
    detachDataHelpers();
    // The store's live datasets belong to this connection.
    clients::FreeDmMaster();
    db_->Disconnect();
    FDisconnecting = false;
}

void TfrmMaster::tellDatabaseChanged(const QString& aText)
{
    if (std::exchange(databaseChangedTold_, true))
        return;
    databaseChangedText_ = aText;
    QString text = aText;
    // What could not be written is named, and stays on the screen until the adviser has noted it
    // (on the way out it goes with the program).
    if (const QString changed = changedWindowNames(); !changed.isEmpty() && !askingToLeave_ && !FClosing) {
        notingUnwrittenChanges_ = true;
        text += QStringLiteral("\r\n\r\nThe changes made in %1 were not written. The windows stay open so that you can note "
                               "them; they then close without a question.")
                    .arg(changed);
    }
    hooks_.errorBox(text, QStringLiteral("Database Changed on the Server"));
}

void TfrmMaster::leaveChangedDatabase()
{
    if (!db_ || !db_->Connected())
        return;
    if (notingUnwrittenChanges_ && !mdi_->subWindowList().isEmpty())
        return; // once the last of them has closed
    notingUnwrittenChanges_ = false;
    // Their changes cannot be written to it any more: the windows go without asking.
    CloseChildren();
    letGoOfDatabase();
    UpdateMenuControls(false, true);
}

} // namespace qarn::shell
