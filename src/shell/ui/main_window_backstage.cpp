// The File view's About and Other pages, and the backup and restore started from them: the
// working windows close, the database is let go, and the program connects again afterwards.
#include "clients/client_data_store.h"
#include "core/bug_report_logs.h"
#include "core/command_line.h"
#include "core/diagnostic_log.h"
#include "core/errors.h"
#include "core/exception_class_name.h"
#include "core/reporter.h"
#include "core/ui/modal_background.h"
#include "db/backup/ui/backup_restore_windows.h"
#include "db/db_access.h"
#include "db/db_errors.h"
#include "plans/pension_plan_data.h"
#include "reports/print/report_template_store.h"
#include "settings/ini_file_config.h"
#include "shell/ui/about_box.h"
#include "shell/ui/file_view.h"
#include "shell/ui/main_window.h"
#include "shell/ui/other_backstage_page.h"
#include "shell/ui/support_backstage_page.h"
#include "tax/table_year.h"
#include "tax/tax_table_manager.h"

#include <QFileInfo>
#include <QMdiArea>

namespace qarn::shell {

void TfrmMaster::createBackstagePages()
{
    supportPage_ = new TframeQARNSupport(fileView_);
    supportPage_->OnResetMenu = [this] { ResetMenuToDefault(); };
    fileView_->AddPage(QStringLiteral("Help && Support"), supportPage_);
    // Offered only with a working window to print from (Ctrl+P without one does nothing).
    QAction* print = Action(QStringLiteral("actPrint"));
    fileViewPrint_ = new QAction(print->text(), this);
    fileViewPrint_->setObjectName(QStringLiteral("actFileViewPrint"));
    connect(fileViewPrint_, &QAction::triggered, print, &QAction::trigger);
    fileView_->AddPageAction(fileViewPrint_);
    fileView_->AddPageAction(Action(QStringLiteral("actReportArchive")), QStringLiteral("Report Archives"));
    aboutPage_ = new TfrmAboutQARN(fileView_);
    aboutIndex_ = fileView_->AddPage(QStringLiteral("About"), aboutPage_);
    otherPage_ = new TframeOtherBackStageView(fileView_);
    otherIndex_ = fileView_->AddPage(QStringLiteral("Other"), otherPage_);
    otherPage_->OnDBBackup = [this] { DBBackup(); };
    otherPage_->OnDBRestore = [this] { DBRestore(); };
    otherPage_->OnImportFromFile = [this] {
        ShowFileView(false);
        ImportFromFile();
    };
    connect(fileView_, &TFileView::pageShown, this, [this](int index) {
        if (index == aboutIndex_)
            UpdateAboutTabSheet();
        else if (index == otherIndex_)
            UpdateOtherPage();
    });
}

QString TfrmMaster::GetDBConnInfo()
{
    try {
        QString text = (QStringLiteral("Connection: ") + db_->Info().Text()).trimmed();
        if (core::IsDebugMode())
            text += QStringLiteral("\r\n") + core::DiagnosticList().Text();
        return text;
    } catch (const core::EQARNError& e) {
        HideSplash();
        return QStringLiteral("Unavailable (%1: %2)").arg(core::ExceptionClassName(e), e.message());
    }
}

void TfrmMaster::UpdateAboutTabSheet()
{
    core::DiagnosticLogger::instance().send(QStringLiteral("UpdateAboutTabSheet"));
    aboutPage_->SetDatabase(db_->Connected() ? db_.get() : nullptr);
    const QFileInfo planFile(plans::GetPensionDataFileName());
    aboutPage_->SetPensionFileDate(
        plans::PensionSourceIsFile() && planFile.exists() ? core::DateTime::fromQDateTime(planFile.lastModified()) : core::DateTime());
    aboutPage_->UpdateControls();
    auto& ini = settings::INIFileConfig();
    const auto type = ini.ActiveConnection();
    aboutPage_->SetDBInfo(ini.ConnSettings().GetDescrip(type), db_->Connected() ? GetDBConnInfo() : QStringLiteral("Not connected"));
    core::RunReportingErrors(QStringLiteral("About"), [this] {
        aboutPage_->SetPensionFileUpdated(plans::GetPensionDataLastUpdated());
        aboutPage_->SetTaxFileUpdated(tax::TaxTableManager().LastUpdated());
        aboutPage_->SetTaxSetLabel(tax::TaxSetLabel(tax::TaxTableManager()));
        if (db_->Connected())
            aboutPage_->SetReportFileUpdated(reports::dmQARNPrint().LastUpdated());
    });
}

bool TfrmMaster::BackupRestoreEnabled() const
{
    return db_->Connected() && db_->ConnectionType() == db::TDBConnectionTypeEnum::dbctDBLocal;
}

bool TfrmMaster::RestoreEnabled() const
{
    if (db_->Connected())
        return BackupRestoreEnabled();
    // Not open (the start found a database it could not open): the settings say where it is.
    return settings::INIFileConfig().ActiveConnection() == settings::TDBConnType::dbctLocal;
}

void TfrmMaster::UpdateOtherPage()
{
    otherPage_->BackupRestoreEnabled = BackupRestoreEnabled();
    otherPage_->RestoreEnabled = RestoreEnabled();
    otherPage_->ImportEnabled = db_->Connected();
    otherPage_->UpdateDisplay();
}

bool TfrmMaster::CloseAndDisconnect(const QString& aPrompt, bool aDisconnect)
{
    if (!mdi_->subWindowList().isEmpty()) {
        if (!aPrompt.isEmpty() && hooks_.askYesNoCancel(QStringLiteral("Confirm"), aPrompt) != core::mrYes)
            return false;
        // Closed after a refused save, the windows would drop what could not be written.
        if (!SaveData(true))
            return false;
    }
    CloseChildren();
    DisconnectData(aDisconnect);
    return true;
}

void TfrmMaster::DBBackup()
{
    core::DiagnosticLogger::instance().send(QStringLiteral("DBBackup"));
    qint64 size = 0;
    QString database;
    bool shutDown = !db_->Connected() && db::IsDatabaseShutDown(db_->ErrorStatusCodes());
    try {
        size = db_->DBSize();
        database = db_->DatabasePath();
    } catch (const db::EDBServerError& e) {
        shutDown = shutDown || e.hasCode(db::fbcode::Shutdown);
    } catch (const core::EQARNError&) {}
    // Nothing to back up before it is back online: said once, nothing closed or tried.
    if (shutDown) {
        ShowErrorBox(db::DatabaseShutDownText(db_->ConnectionParams().server, QStringLiteral("no backup can be made now")),
                     QStringLiteral("Database Shut Down"));
        return;
    }
    if (!CloseAndDisconnect(
            QStringLiteral("Before backing up data, all LIN calculators must be closed and data must be saved. Do you wish to "
                           "continue?"),
            true))
        return;
    ShowFileView(false);
    const int client = clients::dmMasterExists() ? clients::dmMaster().ClientID() : -1;
    try {
        db::TfrmBackupData backup;
        // A file of this machine is backed up as a file; a database on a server by that server's
        // own backup service, under the name the server knows it by (the window takes it from
        // the connection settings).
        if (db_->ConnectionParams().isEmbedded())
            backup.SourceDatabase = database;
        backup.SetDBSize(size);
        core::ShowModalWithBackground(&backup);
    } catch (const core::EQARNError& e) {
        ShowErrorBox(e.message(), QStringLiteral("Backup Database"));
    }
    ConnectAndLogin(true, client);
}

void TfrmMaster::DBRestore()
{
    core::DiagnosticLogger::instance().send(QStringLiteral("DBRestore"));
    // The server's database is replaced on the server, with the server's tools: a restore here
    // would make a file of this machine under the server's name for it.
    if (!db_->ConnectionParams().isEmbedded()) {
        ShowErrorBox(QStringLiteral("The client database is on the database server \"%1\", so it is restored there, by whoever "
                                    "looks after the server: unpack the backup archive there, shut the database down "
                                    "(gfix -shut full -force 0) and restore the backup over it (gbak -rep): the restored "
                                    "database is online at once. The README's \"An office on a server\" shows the commands.")
                         .arg(db_->ConnectionParams().server),
                     QStringLiteral("Restore Data"));
        return;
    }
    QString database;
    try {
        database = db_->DatabasePath();
    } catch (const core::EQARNError&) {}
    if (!CloseAndDisconnect(
            QStringLiteral("Restoring a data file will cause all data to be lost since the data was backed up. Do you wish to "
                           "continue?"),
            true))
        return;
    ShowFileView(false);
    try {
        db::TfrmRestoreData restore;
        if (!database.isEmpty())
            restore.SetTargetDatabase(database);
        core::ShowModalWithBackground(&restore);
    } catch (const core::EQARNError& e) {
        ShowErrorBox(e.message(), QStringLiteral("Restore Data"));
    }
    ReconnectAndLogin();
    RefreshClientBanner();
}

} // namespace qarn::shell
