// The File view's "Other" page: backup and restore of the client database (offered only for a
// database on this machine) and the data import.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace qarn::shell {

class TframeOtherBackStageView : public QWidget {
    Q_OBJECT
public:
    explicit TframeOtherBackStageView(QWidget* parent = nullptr);
    bool BackupRestoreEnabled = false;
    void UpdateDisplay();

    std::function<void()> OnDBBackup, OnDBRestore, OnImportFromFile;
    QPushButton* BackupButton() const { return btnBackup; }
    QPushButton* RestoreButton() const { return btnRestore; }
    bool NotLocalNoteShown() const;

private:
    QPushButton *btnBackup, *btnRestore, *btnImport, *btnImportDB, *btnLaserApps;
    QWidget* note_;
};

} // namespace qarn::shell
