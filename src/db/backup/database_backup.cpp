#include "db/backup/database_backup.h"

#include "core/clock.h"
#include "core/file_helpers.h"
#include "core/file_use_lock.h"
#include "core/format.h"
#include "core/private_files.h"
#include "core/program_files.h"
#include "core/program_folders.h"
#include "core/system_info.h"
#include "db/backup/backup_file_series.h"
#include "db/backup/database_file_check.h"
#include "db/backup/work_file_leftovers.h"
#include "db/backup/work_file_lock.h"
#include "db/backup/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <future>
#include <memory>

namespace qarn::db {

namespace {

const QString kProgramName = QStringLiteral("LIN");

QString withSuffix(const QString& fileName, const QString& suffix)
{
    const QFileInfo info(fileName);
    return QDir(info.path()).filePath(info.completeBaseName() + suffix);
}

// Creates the file empty and private before the engine writes into it.
void createPrivate(const QString& path)
{
    QFile f(path);
    if (core::OpenPrivateFile(f, QIODevice::WriteOnly | QIODevice::Truncate))
        f.close();
}

// The content as it was when the backup started: its snapshot is taken on construction and read
// on a thread of its own while the engine makes the backup, which is as long again.
class ContentBeforeBackup {
public:
    ContentBeforeBackup(const ServiceLogin& login, const QString& databaseFile)
    {
        try {
            snapshot_ = std::make_unique<DatabaseSnapshot>(login, databaseFile);
        } catch (const EServiceError&) {
            return;
        }
        reading_ = std::async(std::launch::async, [this] {
            try {
                return snapshot_->content();
            } catch (const EServiceError&) {
                return DatabaseContent();
            }
        });
    }
    // A backup that ends early does not wait for the whole read.
    ~ContentBeforeBackup()
    {
        if (reading_.valid()) {
            snapshot_->stop();
            reading_.wait();
        }
    }
    ContentBeforeBackup(const ContentBeforeBackup&) = delete;
    ContentBeforeBackup& operator=(const ContentBeforeBackup&) = delete;

    // Empty when it could not be read.
    DatabaseContent take() { return reading_.valid() ? reading_.get() : DatabaseContent(); }

private:
    std::unique_ptr<DatabaseSnapshot> snapshot_;
    std::future<DatabaseContent> reading_;
};

} // namespace

void UseConnectionForBackup(TFBBackupData& aBackup, const settings::ConnectionParams& aConnection)
{
    aBackup.SetDBUserName(aConnection.user);
    aBackup.SetDBPassword(aConnection.password);
    aBackup.SetRemotePorocal(!aConnection.isEmbedded());
    if (aConnection.isEmbedded())
        return;
    QString server = aConnection.server.trimmed();
    if (aConnection.port > 0)
        server += QLatin1Char('/') + QString::number(aConnection.port);
    aBackup.SetDBServerName(server);
}

QString TFBBackupData::FirstNumberedName(const QString& fileName) { return NumberedPattern(fileName).arg(1); }

QString TFBBackupData::UncompressedBackupName(const QString& aDestFile)
{
    return withSuffix(FirstNumberedName(aDestFile), QStringLiteral(".fbk"));
}

QString TFBBackupData::ArchiveComment(const QString& entryName) const
{
    // A server's database is named as the server knows it ("server:path or alias"); a path of
    // this machine would name nothing there.
    const QString database = remotePorocal_ && !DBServerName().isEmpty() ? DBServerName() + QLatin1Char(':') + SourceFileName()
                                                                         : QFileInfo(SourceFileName()).absoluteFilePath();
    return core::Format(QStringLiteral("%s backup data.\r\nDate: %s.\r\nAgent: %s.\r\n%s%s\r\n%s\r\n%s%s=%s\r\n"),
                        {kProgramName, core::FormatDateTime(QStringLiteral("mmm dd, yyyy hh:nn"), core::Clock::now()), agentName_,
                         QStringLiteral("DB_NAME:"), database, systemInfoText_ ? *systemInfoText_ : core::GetSystemInfoText(), contentLine_,
                         QStringLiteral("BACKUP_FILE"), entryName});
}

void TFBBackupData::BackupData(const QString& aSourceFile, const QString& aDestFile, TProgressEvent aProgressCallback, QString& aErrorMsg)
{
    aErrorMsg.clear();
    if (!aSourceFile.isEmpty())
        SetSourceFileName(aSourceFile);
    if (!aDestFile.isEmpty())
        SetDestFileName(FirstNumberedName(aDestFile));
    SetOnProgress(std::move(aProgressCallback));
    try {
        execute(aErrorMsg);
    } catch (const std::exception& e) {
        const auto* q = dynamic_cast<const core::EQARNError*>(&e);
        aErrorMsg = q ? q->message() : QString::fromLocal8Bit(e.what());
    }
}

void TFBBackupData::execute(QString& aErrorMsg)
{
    const QString folder = QFileInfo(DestFileName()).absolutePath();
    if (!core::IsDirectoryWritable(core::IncludeTrailingPathDelimiter(folder)))
        throw core::EQARNError(core::Format(QStringLiteral("Destination directory (%s) not writable"), {folder}));
    Errors().Clear();
    cancelled_ = false;
    RemoveBackupLeftovers(DestFileName());
    RemoveTemporaryLeftovers(); // what restores and backups that were killed left there
    // The embedded engine of another copy that has the file open holds it alone: said in plain
    // words before anything is tried, not in the engine's.
    if (DBServerName().isEmpty() && !core::FileReplacementLock(SourceFileName()).Held())
        throw core::EQARNError(core::Format(QStringLiteral("The database \"%s\" is open in another copy of the program, which holds "
                                                           "it alone while it works with it. Close the program there, then back up."),
                                            {QDir::toNativeSeparators(SourceFileName())}));
    // Everything is written under working names beside the destination; the series is only
    // rotated once the new archive is whole, so a run that is stopped leaves the copies as they were.
    const QString working = BackupWorkingName(DestFileName());
    // Held for the whole run: another copy of the program leaves these working files alone.
    const WorkFileLock lock(working);
    if (!lock.Held())
        throw core::EQARNError(core::Format(
            QStringLiteral("Another backup into \"%s\" is being made at this moment. Try again once it has finished."), {DestFileName()}));
    const QString backupFile = working + QStringLiteral(".fbk");
    struct RemoveOnExit {
        QString path;
        bool active;
        ~RemoveOnExit()
        {
            if (active)
                QFile::remove(path);
        }
    } cleanup{backupFile, true};

    // Read before and after: a table equal in both is what the backup's snapshot holds too.
    // Another workstation may write meanwhile: the backup is made again for a check of every
    // table, and after the last try the tables it changed carry no check rather than a wrong
    // one. The snapshot before is taken before the backup's own.
    constexpr int kTries = 3;
    DatabaseContent unchanged;
    for (int attempt = 1;; ++attempt) {
        std::optional<ContentBeforeBackup> reading;
        if (compressBackup_)
            reading.emplace(login(remotePorocal_), SourceFileName());
        const bool completed = backupDatabase(SourceFileName(), backupFile);
        if (Errors().Count() > 0) {
            aErrorMsg = Errors().Text().trimmed();
            return;
        }
        if (cancelled_ || !completed) {
            Errors().Add(QStringLiteral("User cancelled backup."));
            return;
        }
        if (!compressBackup_)
            break;
        const DatabaseContent before = reading->take();
        unchanged.clear();
        if (before.isEmpty())
            break;
        const DatabaseContent after = readContent();
        for (const TableContent& t : before)
            if (after.contains(t))
                unchanged.append(t);
        if (unchanged.size() == before.size() || attempt == kTries)
            break;
    }
    if (!compressBackup_) {
        const QString target = UncompressedBackupName(DestFileName());
        if (!rotateAndPlace(backupFile, target, aErrorMsg))
            return;
        SetDestFileName(target);
        return;
    }
    // The restore refuses an entry that unpacks to more than the backup that was made.
    contentLine_ = (unchanged.isEmpty() ? QString() : ContentCommentLine(unchanged)) + BackupSizeCommentLine(QFileInfo(backupFile).size());
    progress(TBackupRestoreStepType::bratCompressing, CompressionDescrip(), 0);
    const QString tempArchive = zipBackupFile(backupFile, withSuffix(DestFileName(), QStringLiteral(".fbk")),
                                              useTempFile_ ? QString() : working + BackupArchiveExtension());
    // Whatever ends the backup from here (a failed move to the destination throws), the
    // temporary archive, a whole copy of the client database, does not stay behind.
    RemoveOnExit tempCleanup{tempArchive, true};
    if (cancelled_) {
        Errors().Add(QStringLiteral("User cancelled backup."));
        return;
    }
    if (CancelOnError() && Errors().Count() > 0) {
        Errors().Insert(0, QStringLiteral("NOTE: Backup not created."));
        return;
    }
    if (!QFileInfo::exists(tempArchive))
        throw core::EQARNError(core::Format(QStringLiteral("Unable to create temporary backup file: %s. Last system error: %s"),
                                            {tempArchive, LastSystemErrorText()}));
    if (useTempFile_) {
        tempCleanup.active = false;
        SetDestFileName(tempArchive);
        return;
    }
    rotateAndPlace(tempArchive, DestFileName(), aErrorMsg);
}

bool TFBBackupData::rotateAndPlace(const QString& finished, const QString& target, QString& aErrorMsg)
{
    if (backupDestFile_) {
        QString finalName;
        aErrorMsg = RotateBackupFiles(finalName);
        if (!aErrorMsg.isEmpty())
            return false;
    }
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        Errors().Insert(0, core::Format(QStringLiteral("Unable to delete existing file: %s\r\nBackup not created"), {target}));
        return false;
    }
    if (!core::RenameFileSafely(finished, target)) {
        Errors().Add(core::Format(
            QStringLiteral(
                "Unable to Backup Database.\r\nUnable to rename the file %s. %s does not have the rights to rename the file.\r\nLast system error: %s"),
            {finished, kProgramName, LastSystemErrorText()}));
        return false;
    }
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner); // SSNs inside
    return true;
}

bool TFBBackupData::backupDatabase(const QString& databaseFile, const QString& backupFile)
{
    QString target = backupFile;
    if (target.isEmpty())
        target = QDir(core::GetTempDir()).filePath(QFileInfo(databaseFile).completeBaseName() + QStringLiteral(".FBK"));
    try {
        // A server writes the file as its own user: a file made here first could shut it out.
        if (!remotePorocal_)
            createPrivate(target);
        progress(TBackupRestoreStepType::bratBackupDB, QString(), 0);
        int lines = 0;
        const bool finished = RunBackupService(login(remotePorocal_), databaseFile, target, [&](const QString& line) {
            ++lines;
            bool cancel = false;
            if (onBackupProcess_ && lines % 10 == 0)
                onBackupProcess_(this, cancel);
            if (!cancel)
                cancel = progress(TBackupRestoreStepType::bratBackupDB, line, 101);
            if (cancel)
                cancelled_ = true;
            return !cancel;
        });
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return finished;
    } catch (const core::EQARNError& e) {
        // The server writes the backup file itself, as its own user: a folder that user may not
        // write to is the usual reason it cannot open the file.
        if (remotePorocal_ && e.message().contains(QLatin1String("cannot open backup file")))
            Errors().Add(ServerCannotWriteBackupText(QFileInfo(target).absolutePath(), DBServerName(), databaseFile));
        else if (remotePorocal_ && e.message().contains(QLatin1String("must be either SYSDBA or owner")))
            Errors().Add(ServerBackupNeedsOwnerText(DBUserName()));
        else
            Errors().Add(e.message());
        return false;
    }
}

QString ServerCannotWriteBackupText(const QString& folder, const QString& aServer, const QString& aDatabase)
{
    // The folders this program makes are the user's alone, and so is a home folder as Debian makes
    // it: no folder the server's user may enter is one the user may read the backup from as well,
    // without changing what the user keeps private. gbak run by the user reads the database
    // through the server and writes the file itself, as the user.
    const QString server = aServer.trimmed().isEmpty() ? QStringLiteral("localhost") : aServer.trimmed();
    return QStringLiteral("The database server could not write the backup into the folder \"%1\": the server writes it "
                          "itself, as its own user (firebird), and that user may not enter your folders (this program keeps "
                          "its folders to your user alone).\n"
                          "Back up without the server's backup service instead: in a terminal on this machine,\n"
                          "    gbak -b -user SYSDBA -fetch_password ~/.sysdba %2:%3 \"%1/%4.fbk\"\n"
                          "writes the backup into that folder as your own user (~/.sysdba holds SYSDBA's password, made with "
                          "chmod 0600), or leave the backups to the server, as the README's \"An office on a server\" shows. "
                          "Then switch \"Automatically Backup Data Files\" off here, in Setup > Config > \"Backup & Restore\".")
        .arg(folder, server, aDatabase, QFileInfo(aDatabase).completeBaseName());
}

QString ServerBackupNeedsOwnerText(const QString& user)
{
    return QStringLiteral("The database user \"%1\" may not back up the database: the server's backup service serves only "
                          "SYSDBA and the database's owner. Back up with this workstation set to SYSDBA (Setup/DB "
                          "Connection), or on the server with gbak, as the README's \"An office on a server\" shows.")
        .arg(user.toUpper());
}

DatabaseContent TFBBackupData::readContent() const
{
    try {
        return ReadDatabaseContent(login(remotePorocal_), SourceFileName());
    } catch (const EServiceError&) {
        return {};
    }
}

QString TFBBackupData::zipBackupFile(const QString& backupFile, const QString& entryFile, const QString& archiveFile)
{
    QString archiveName = archiveFile;
    if (archiveName.isEmpty()) {
        QTemporaryFile temp(QDir(core::GetTempDir()).filePath(QStringLiteral("QARNXXXXXX.ZIP")));
        temp.setAutoRemove(false);
        if (!temp.open())
            throw core::EQARNError(QStringLiteral("unable to create temp file :") + temp.errorString());
        archiveName = temp.fileName();
    }
    try {
        ZipArchive archive(archiveName, ZipArchive::Mode::Create);
        const QString entry = QFileInfo(entryFile).fileName();
        archive.addFile(backupFile, entry, encrypt_ ? Password().toLatin1() : QByteArray());
        archive.setComment(ArchiveComment(entry).toLatin1());
        const bool done = archive.close([&](double percent, bool& cancel) {
            cancel = progress(TBackupRestoreStepType::bratCompressing, entry, percent);
            if (cancel)
                cancelled_ = true;
        });
        if (!done)
            cancelled_ = true;
    } catch (const EZipArchiveError& e) {
        Errors().Add(core::Format(QStringLiteral("Failure compressing %s: %s [Operation: %s; Native Error: %d; Error Code: %d]"),
                                  {backupFile, e.message(), QStringLiteral("Add"), 0, 0}));
    }
    return archiveName;
}

} // namespace qarn::db
