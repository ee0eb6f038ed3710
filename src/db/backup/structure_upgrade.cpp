#include "db/backup/structure_upgrade.h"

#include "core/clock.h"
#include "core/file_helpers.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/private_files.h"
#include "db/backup/database_backup.h"
#include "db/backup/database_restore.h"
#include "db/backup/work_file_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>

namespace qarn::db {

bool TUpdateFBDatabase::HasErrors(QString& aTitle, QString& aMessage) const
{
    aTitle.clear();
    aMessage.clear();
    const QFileInfo info(DBName);
    if (!info.exists()) {
        aTitle = QStringLiteral("Client Database not Found");
        aMessage = core::Format(QStringLiteral("Unable to update database: the client database (\"%s\") was not located."), {DBName});
        return true;
    }
    const qint64 size = info.size();
    if (size < 0) {
        aTitle = QStringLiteral("Client Database Size Unknown");
        aMessage = core::Format(QStringLiteral("Unable to determine the client database size (\"%s\") ."), {DBName});
        return true;
    }
    const QStorageInfo storage(info.absolutePath());
    if (!storage.isValid() || storage.bytesAvailable() < 0) {
        aTitle = QStringLiteral("Unable to Access Free Space");
        aMessage = core::Format(QStringLiteral("Unable to access the free space on the hard drive. Windows call failed. (Last Error: %s)"),
                                {QStringLiteral("statvfs failed")});
        return true;
    }
    if (storage.bytesAvailable() < 3 * size) {
        aTitle = QStringLiteral("Insufficient Disk Space to Update Database");
        aMessage = core::Format(
            QStringLiteral(
                "There is insufficient disk space to update the database. (Client database size: %s.; Hard drive space available: %s)"),
            {core::FormatByteSize(size), core::FormatByteSize(storage.bytesAvailable())});
        return true;
    }
    return false;
}

QString TUpdateFBDatabase::NextAsideName(const QString& databaseFile)
{
    const QFileInfo info(databaseFile);
    const QString stem = QDir(info.path()).filePath(info.completeBaseName());
    for (int n = 1;; ++n) {
        const QString candidate = stem + QStringLiteral("_%1.FDB").arg(n);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

void TUpdateFBDatabase::UpdateDB(const std::function<void(const QString&)>& aOnStatus, QString& aResult)
{
    aResult.clear();
    auto status = [&](const QString& text) {
        if (aOnStatus)
            aOnStatus(text);
    };
    QTemporaryFile reserve(QDir(core::GetTempDir()).filePath(QStringLiteral("DB_XXXXXX.FBK")));
    reserve.open();
    QString backupFile = reserve.fileName();
    reserve.close();
    reserve.remove();
    struct RemoveAtEnd {
        QString* path;
        ~RemoveAtEnd()
        {
            if (!path->isEmpty())
                QFile::remove(*path);
        }
    } cleanup{&backupFile};
    // Held while the upgrade's backup is there, so that a backup or restore of another copy of
    // the program, which clears what killed runs left in the temporary folder, leaves it alone:
    // the backup's working files go by the numbered name, the finished backup by its own.
    const WorkFileLock working(TFBBackupData::FirstNumberedName(backupFile));
    const WorkFileLock finished(TFBBackupData::UncompressedBackupName(backupFile));

    status(QStringLiteral("Checking database version"));
    const int version = ReadSchemaVersion ? ReadSchemaVersion(*this) : 0;
    status(QStringLiteral("Database version: ") + QString::number(version));
    if (version <= 1072) {
        aResult = core::Format(QStringLiteral("Database version is out of range (%d) and cannot be updated."), {version});
        return;
    }

    status(QStringLiteral("Backing up database"));
    TFBBackupData backup;
    backup.SetCompressBackup(false);
    backup.SetDBUserName(DBUserName);
    backup.SetDBPassword(DBPassword);
    QString error;
    backup.BackupData(DBName, backupFile, nullptr, error);
    if (error.startsWith(QLatin1String("Destination directory")))
        error = core::Format(QStringLiteral("%s [path: %s]"),
                             {QStringLiteral("Unable to backup data: Destination directory for backup file is not writable."),
                              QFileInfo(backupFile).absolutePath()});
    backupFile = backup.DestFileName();
    if (error.isEmpty() && backup.Errors().Count() > 0)
        error = backup.Errors().Text().trimmed();
    if (!error.isEmpty()) {
        aResult = QStringLiteral("An error occurred in attempting to backup the database: ") + error;
        return;
    }
    status(QStringLiteral("Database backed up to: ") + backupFile);

    const QString aside = NextAsideName(DBName);
    status(core::Format(QStringLiteral("Renaming database from \"%s\" to \"%s\""), {DBName, aside}));
    QFile database(DBName);
    if (!database.rename(aside)) {
        aResult = core::Format(QStringLiteral("Unable to rename database file \"%s\" to \"%s\": %s"),
                               {DBName, aside, database.errorString()});
        return;
    }
    status(core::Format(QStringLiteral("Database renamed \"%s\" to \"%s\""), {DBName, aside}));

    status(QStringLiteral("Restoring backup to updated version to new ODS version"));
    if (SwitchToNewerLibrary)
        SwitchToNewerLibrary();
    TFBRestoreData restore;
    restore.SetSourceFileName(backupFile);
    restore.SetDBUserName(DBUserName);
    restore.SetDBPassword(DBPassword);
    restore.SetDatabaseAction(TDatabaseRestoreAction::draBackupExisting);
    restore.SetDestFileName(DBName);
    restore.OnConfirmUnchecked = [](const QString&) { return true; }; // the backup it has just made
    restore.Execute(false, error);
    if (restore.Errors().Count() > 0 || !error.isEmpty()) {
        aResult = QStringLiteral("An error occurred in attempting to restore the database: ") +
                  (restore.Errors().Count() > 0 ? restore.Errors().Text().trimmed() : error);
        return;
    }
    status(QStringLiteral("Database updated to newest ODS version"));
}

QString UpdateLogFileName(const QString& folder)
{
    const QDir dir(folder);
    const QString first = dir.filePath(QStringLiteral("Database Update Log.txt"));
    if (!QFileInfo::exists(first))
        return first;
    for (int n = 1;; ++n) {
        const QString candidate = dir.filePath(QStringLiteral("Database Update Log%1.txt").arg(n));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString UpdateLogLine(const QString& message)
{
    return core::Format(QStringLiteral("%s -  %s"),
                        {core::FormatDateTime(QStringLiteral("m/d/yyyy h:nn:ss AMPM"), core::Clock::now()), message});
}

bool WriteUpdateLog(const QString& folder, const QStringList& lines)
{
    core::PrivateSaveFile file(UpdateLogFileName(folder));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString& line : lines)
        file.write(line.toLocal8Bit() + "\r\n");
    return file.commit();
}

} // namespace qarn::db
