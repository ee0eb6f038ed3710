// The setup page "Backup & Restore": whether and how often the client database is backed up
// automatically on shut-down, the folder of those backups and the message after one.
#pragma once

#include "settings/ui/setup_base.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace qarn::db {

class TBackupRestoreSetup;

class TfrmSetupBackupRestore : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupBackupRestore)
    static constexpr int kHelpContext = 25600;
    static QString ClassCalculatorName() { return QStringLiteral("Backup & Restore"); }
    explicit TfrmSetupBackupRestore(QWidget* owner = nullptr);

    void LoadSettings() override;
    void SaveSettings() override;

    QCheckBox* AutoBackup() const { return chkAutoBackup; }
    QComboBox* Frequency() const { return cbFrequency; }
    QLineEdit* BackupPath() const { return edtPath; }
    QToolButton* BrowseButton() const { return btnBrowse; }
    QCheckBox* ShowMessage() const { return chkShowMessage; }
    QLabel* LastBackup() const { return lblLastBackup; }

private:
    void updateEnabled();
    void browse();

    TBackupRestoreSetup& FSetup;
    QCheckBox* chkAutoBackup = nullptr;
    QComboBox* cbFrequency = nullptr;
    QWidget* FPathGroup = nullptr;
    QLineEdit* edtPath = nullptr;
    QToolButton* btnBrowse = nullptr;
    QCheckBox* chkShowMessage = nullptr;
    QLabel* lblLastBackup = nullptr;
};

// Registers the page with the configuration editor.
void RegisterBackupSetupPage();

} // namespace qarn::db
