// Backs the client database up: the backup service writes a ".fbk" file, which is packed into a
// zip archive (optionally password protected) with a comment naming what it holds; an existing
// archive of that name is kept as numbered older copies.
#pragma once

#include "db/backup/backup_restore_base.h"
#include "db/backup/database_content.h"
#include "settings/connection_params.h"

#include <optional>

namespace qarn::db {

class TFBBackupData : public TFBBackupRestore {
public:
    QString CompressionDescrip() const override { return QStringLiteral("Compressing Backup File"); }

    // Runs one backup; aErrorMsg is empty on success (errors that did not stop the run stay in Errors()).
    void BackupData(const QString& aSourceFile, const QString& aDestFile, TProgressEvent aProgressCallback, QString& aErrorMsg);

    void SetOnBackupProcess(TBackupCancelEvent e) { onBackupProcess_ = std::move(e); }
    bool UseTempFile() const { return useTempFile_; }
    void SetUseTempFile(bool v) { useTempFile_ = v; }
    bool Encrypt() const { return encrypt_; }
    void SetEncrypt(bool v) { encrypt_ = v; }
    bool BackupDestFile() const { return backupDestFile_; }
    void SetBackupDestFile(bool v) { backupDestFile_ = v; }
    bool RemotePorocal() const { return remotePorocal_; }
    void SetRemotePorocal(bool v) { remotePorocal_ = v; }
    bool CompressBackup() const { return compressBackup_; }
    void SetCompressBackup(bool v) { compressBackup_ = v; }
    bool Cancelled() const { return cancelled_; }

    // What the archive comment names besides the files: the agent and the system report (this
    // machine's unless set).
    void SetAgentName(const QString& v) { agentName_ = v; }
    void SetSystemInfoText(const QString& v) { systemInfoText_ = v; }

    // Folder + name without extension and trailing digits + "1" + extension.
    static QString FirstNumberedName(const QString& fileName);
    // The file a backup to aDestFile with CompressBackup off writes.
    static QString UncompressedBackupName(const QString& aDestFile);
    QString ArchiveComment(const QString& entryName) const;

private:
    void execute(QString& aErrorMsg);
    bool backupDatabase(const QString& databaseFile, const QString& backupFile);
    // Packs the backup file as an entry named after entryFile into archiveFile (a new temporary
    // file when empty); the archive's name.
    QString zipBackupFile(const QString& backupFile, const QString& entryFile, const QString& archiveFile);
    // The source's tables and their digests; empty when they cannot be read.
    DatabaseContent readContent() const;
    // Rotates the series and moves the finished file to the target; false with the error said.
    bool rotateAndPlace(const QString& finished, const QString& target, QString& aErrorMsg);

    TBackupCancelEvent onBackupProcess_;
    bool useTempFile_ = false;
    bool encrypt_ = false;
    bool backupDestFile_ = true;
    bool cancelled_ = false;
    bool remotePorocal_ = false;
    bool compressBackup_ = true;
    QString agentName_;
    std::optional<QString> systemInfoText_;
    QString contentLine_; // what the data held when it was backed up, for the restore's check
};

// A database on a server is backed up by that server's backup service, with the connection's
// login; the server itself writes the backup file, so it must be able to reach the folder.
void UseConnectionForBackup(TFBBackupData& aBackup, const settings::ConnectionParams& aConnection);
// What the adviser is told when the server (aServer, holding aDatabase) could not write the
// backup into the folder.
QString ServerCannotWriteBackupText(const QString& folder, const QString& aServer, const QString& aDatabase);
// What the adviser is told when the server's backup service refuses the connection's user
// (it serves only SYSDBA and the database's owner).
QString ServerBackupNeedsOwnerText(const QString& user);

} // namespace qarn::db
