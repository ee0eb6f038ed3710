// What database backup and restore share: the login for the services, progress reporting, the
// error list, and the numbered rotation that keeps older copies of a file that is replaced.
#pragma once

#include "core/string_list.h"
#include "db/backup/firebird_services.h"

#include <QString>

#include <functional>

namespace qarn::db {

enum class TBackupRestoreStepType { bratBackupDB, bratCompressing, bratDecompressing, bratRestoringDB };

class TFBBackupRestore;

// percent above 100 means no position is known; setting cancel asks the run to stop.
using TProgressEvent =
    std::function<void(TFBBackupRestore* sender, TBackupRestoreStepType step, const QString& text, double percent, bool& cancel)>;
using TBackupCancelEvent = std::function<void(TFBBackupRestore* sender, bool& cancel)>;

class TFBBackupRestore {
public:
    TFBBackupRestore();
    virtual ~TFBBackupRestore() = default;

    virtual QString CompressionDescrip() const = 0;

    bool CancelOnError() const { return cancelOnError_; }
    void SetCancelOnError(bool v) { cancelOnError_ = v; }
    const QString& DestFileName() const { return destFileName_; }
    void SetDestFileName(const QString& v) { destFileName_ = v; }
    const QString& SourceFileName() const { return sourceFileName_; }
    void SetSourceFileName(const QString& v) { sourceFileName_ = v; }
    const QString& Password() const { return password_; }
    void SetPassword(const QString& v) { password_ = v; }
    core::StringList& Errors() { return errors_; }
    const core::StringList& Errors() const { return errors_; }
    void SetOnProgress(TProgressEvent e) { onProgress_ = std::move(e); }
    int BackupCount() const { return backupCount_; }
    void SetBackupCount(int v) { backupCount_ = v; }
    const QString& DBPassword() const { return dbPassword_; }
    void SetDBPassword(const QString& v) { dbPassword_ = v; }
    const QString& DBUserName() const { return dbUserName_; }
    void SetDBUserName(const QString& v) { dbUserName_ = v; }
    const QString& DBServerName() const { return dbServerName_; }
    void SetDBServerName(const QString& v) { dbServerName_ = v; }

    // Moves DestFileName to copy 1 after shifting older copies up (the oldest beyond
    // BackupCount is deleted). Returns an error text (empty on success); finalName gets copy 1.
    QString RotateBackupFiles(QString& finalName);

    // folder + name without extension and trailing digits + "%1" + extension.
    static QString NumberedPattern(const QString& fileName);

protected:
    // Fires OnProgress; returns true when the handler asked to cancel.
    bool progress(TBackupRestoreStepType step, const QString& text, double percent);
    ServiceLogin login(bool remote) const;
    // Rename that refuses to overwrite; throws EQARNError with the rotation's wording.
    void renameForRotation(const QString& from, const QString& to);

private:
    QString sourceFileName_;
    core::StringList errors_;
    bool cancelOnError_ = true;
    TProgressEvent onProgress_;
    QString destFileName_;
    int backupCount_ = 10;
    QString password_;
    QString dbPassword_;
    QString dbUserName_ = QStringLiteral("SYSDBA");
    QString dbServerName_;
};

// Error text of the last failed file operation, for the messages that quote it.
QString LastSystemErrorText();

} // namespace qarn::db
