// The backup window (a password-protected or plain zip archive of the client database), the
// restore window (a checked archive back over the database or under a new name) and the list of
// errors a run collected.
#pragma once

#include "core/ui/base_form.h"
#include "db/backup/backup_restore_base.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QWidget;

namespace qarn::db {

class TfrmBackupShowErrors : public core::TQARNBaseForm {
    Q_OBJECT
public:
    explicit TfrmBackupShowErrors(QWidget* owner = nullptr);
    void AddError(const QString& aError);
    QString Text() const;

private:
    QPlainTextEdit* memErrors;
};

// Shows every line of the run's errors in the error list.
void ShowBackupErrors(TFBBackupRestore& aBackupRestore, QWidget* owner = nullptr);

// Stage captions of the progress lines.
QString BackupStepText(TBackupRestoreStepType aStep);
QString BackupActionText(TBackupRestoreStepType aStep);
// "%.1f k" up to 1000000 bytes, "%.1f MB" above.
QString BackupSizeText(qint64 aBytes);

class TfrmBackupData : public core::TQARNBaseForm {
    Q_OBJECT
public:
    explicit TfrmBackupData(QWidget* owner = nullptr);
    void SetDBSize(qint64 aBytes);
    // The database file backed up (the local client database unless set).
    QString SourceDatabase;
    void ConfigControls() override;
    bool Cancelled() const { return FCancelBackup; }

    QComboBox* Names() const { return cbFileName; }
    QCheckBox* Encrypt() const { return chkEncrypt; }
    QLineEdit* Password() const { return edtPassword; }
    QLineEdit* Password2() const { return edtPassword2; }
    QPushButton* BackupButton() const { return btnBackup; }
    QString SizeText() const;
    // "&Backup": returns the error text of the run (empty on success).
    QString DoBackup();
    QString LastArchive() const { return FLastArchive; }

protected:
    // While a backup runs its window stays: closing it (Escape, the close box) cancels the run.
    void closeEvent(QCloseEvent* event) override;

private:
    void updateEnabled();
    void showRunning(bool aRunning);
    void progress(TBackupRestoreStepType aStep, double aPercent, bool& aCancel);

    bool FCancelBackup = false;
    bool FRunning = false;
    bool FStageShown = false;
    TBackupRestoreStepType FLastStage{};
    int FBackupProgessCount = 0;
    QString FLastArchive;
    QWidget* inputs_;
    QComboBox* cbFileName;
    QCheckBox* chkEncrypt;
    QLineEdit *edtPassword, *edtPassword2;
    QLabel *lblSize, *lblStep, *lblAction;
    QWidget* runInfo_;
    QProgressBar* pbProgress;
    QPushButton *btnCancel, *btnBackup, *btnClose;
};

class TfrmRestoreData : public core::TQARNBaseForm {
    Q_OBJECT
public:
    explicit TfrmRestoreData(QWidget* owner = nullptr);
    // The client database a restore replaces (the local client database unless set).
    void SetTargetDatabase(const QString& aFile);
    void ConfigControls() override;

    QComboBox* Source() const { return cbSource; }
    QComboBox* Action() const { return icbAction; }
    QCheckBox* Overwrite() const { return chkOverwrite; }
    QLineEdit* NewName() const { return edtNewName; }
    QLineEdit* PasswordEdit() const { return edtPassword; }
    QPushButton* RestoreButton() const { return btnRestore; }
    QString FileError() const;
    void Validate();
    // "&Restore": true when the database was restored.
    bool DoRestore();
    QString RestoredFile() const { return FRestoredFile; }

protected:
    // While a restore runs its window stays: closing it (Escape, the close box) cancels the run.
    void closeEvent(QCloseEvent* event) override;
    // Ctrl+Enter in the source box opens the file dialog.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void growToFit();
    // While a restore runs, what it was started with stays as it is: nothing can be chosen anew,
    // nor a second restore started inside it.
    void showRunning(bool aRunning);
    void progress(TBackupRestoreStepType aStep, double aPercent, bool& aCancel);
    void browse();
    // The source's list while a path is typed: the backup archives it names, then its folders.
    void listTypedSource(const QString& typed);
    QString destination() const;

    bool FLoading = true;
    bool FRunning = false;
    bool FAbortBackup = false;
    int FRestoreProgessCount = 0;
    bool FStageShown = false;
    TBackupRestoreStepType FLastStage{};
    QString FTarget;
    QString FRestoredFile;
    QComboBox *cbSource, *icbAction;
    QToolButton* btnBrowse;
    QWidget *errorGroup_, *warningGroup_, *newNameRow_, *runInfo_;
    QLabel *lblFileError, *lblStep, *lblAction;
    QCheckBox* chkOverwrite;
    QLineEdit *edtNewName, *edtPassword;
    QProgressBar* pbProgress;
    QPushButton *btnRestore, *btnClose, *btnCancel;
};

} // namespace qarn::db
