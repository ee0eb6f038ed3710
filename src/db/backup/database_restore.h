// Brings a client database back from a backup archive (or a bare ".fbk" file): checks the
// archive and its password, extracts the backup privately, restores it through the restore
// service beside the target, checks what came out (an older archive's database file is checked
// the same way), and only then keeps the previous database as numbered copies.
#pragma once

#include "db/backup/backup_restore_base.h"
#include "db/backup/database_content.h"

#include <QStringList>

#include <functional>
#include <memory>

class QTemporaryDir;

namespace qarn::db {

class WorkFileLock;
class ZipArchive;

enum class TDatabaseRestoreAction { draBackupExisting, draRename };

enum class TArchiveEntryKind { aekNone, aekBackupFile, aekDatabaseFile };

// Reads the "BACKUP_FILE" (or older "DB_NAME:") line of an archive comment.
void ParseArchiveComment(const QString& comment, TArchiveEntryKind& kind, QString& entryName);

class TFBRestoreData : public TFBBackupRestore {
public:
    TFBRestoreData();
    ~TFBRestoreData() override;
    QString CompressionDescrip() const override { return QStringLiteral("Decompressing Backup File"); }

    // aOnlyCheckZip: validate the archive and password only; nothing is written.
    void Execute(bool aOnlyCheckZip, QString& aErrorMsg);
    bool ExtractFromArchive(const QString& archive, bool aOnlyCheckZip, QString& aErrorMsg, QString& extractedFile);
    void RestoreDatabase(const QString& backupFile, const QString& databaseFile, QString& aErrorMsg);

    bool Success() const { return success_; }
    // The run ended with a message box of its own that said why (the caller need not repeat it).
    bool ErrorShown() const { return endedWithMessage_; }
    // After a restore: which tables the backup carried no record of (another workstation wrote to
    // them while it was made), and so were not checked; "" when every table was.
    QString UncheckedText() const;
    TDatabaseRestoreAction DatabaseAction() const { return databaseAction_; }
    void SetDatabaseAction(TDatabaseRestoreAction a) { databaseAction_ = a; }

    // The window's part: a message box, and the dialog that asks for another password
    // ("C&ontinue" returns true with the new password). Without them errors go to the reporter
    // and no second pass is tried.
    std::function<void(const QString& caption, const QString& text)> OnShowError;
    std::function<bool(const QString& errorText, QString& password)> OnAskPassword;
    // Asked before a backup that carries no record of its data (a bare ".fbk", an archive of an
    // older version) is restored, which cannot be checked; true restores it all the same.
    // Without it the reporter asks.
    std::function<bool(const QString& text)> OnConfirmUnchecked;

private:
    void showError(const QString& caption, const QString& text);
    QString restoreIntoPlace(const QString& backupFile);
    // Reads what the source says it holds; false (after asking the adviser) when a backup that
    // cannot be checked is not to be restored.
    bool readExpectedContent();
    // Why a database file may not replace the client database ("" when it may): it must open,
    // record its schema steps, hold its agents and pass the engine's validation.
    QString checkDatabaseFile(const QString& staging);
    // Removes what was restored and tells the adviser that the backup is incomplete or damaged
    // and nothing was replaced; answers the reason.
    QString refuseBackup(const QString& staging, const QString& reason);
    // Checks an extracted database file, then puts it where DestFileName is.
    QString placeDatabaseFile(const QString& staging);
    QString moveIntoPlace(const QString& staging, bool* targetExisted = nullptr);
    // Why the archive's entry is not even unpacked ("" when it may be): it unpacks to more than the
    // backup the archive says it holds, or than the disk it is unpacked to has free. Said to the
    // adviser unless only checking.
    QString entrySizeRefusal(const ZipArchive& archive, const QString& entry, bool databaseEntry, bool aOnlyCheckZip);
    // The rows the restored copy holds against the archive's record of them ("" when they match,
    // or when there is no record).
    QString contentDifference(const QString& staging);
    // Removes what was restored and tells the adviser that the disk had no room; answers the text.
    QString refuseForRoom(const QString& staging, const QString& text);
    // A free name beside the target for the restored copy (empty when the folder is not writable):
    // in a folder of this user's alone for the embedded engine (which makes its files
    // group-writable), beside it for a server, whose own user must reach the file.
    QString stagingNameBeside(const QString& target);

    // Held while their working files are there (another copy of the program leaves them alone);
    // declared first, so that they go after the folders.
    std::unique_ptr<WorkFileLock> extractLock_, stagingLock_;
    std::unique_ptr<QTemporaryDir> extractFolder_; // private folder of an extracted backup file
    std::unique_ptr<QTemporaryDir> stagingFolder_; // private folder of the restored copy
    bool success_ = false;
    bool cancelled_ = false;
    bool endedWithMessage_ = false;   // a message box has said why the run ended
    QString serviceError_;            // the restore service's own words for its failure
    DatabaseContent expectedContent_; // what the archive says it holds; empty: nothing to check by
    QStringList uncheckedTables_;     // restored tables the archive has no record of
    TDatabaseRestoreAction databaseAction_ = TDatabaseRestoreAction::draBackupExisting;
};

} // namespace qarn::db
