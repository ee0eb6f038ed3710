#include "db/backup/ui/setup_backup_restore_page.h"

#include "core/program_folders.h"
#include "db/backup/backup_restore_setup.h"
#include "settings/ini_file_config.h"
#include "settings/ui/setup_page_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::db {

namespace {
struct FrequencyChoice {
    const char* caption;
    int days;
};
constexpr FrequencyChoice kFrequencies[] = {{"Each time LIN is Closed", 0}, {"Daily", 1}, {"Weekly", 7}, {"Monthly", 30}};
} // namespace

TfrmSetupBackupRestore::TfrmSetupBackupRestore(QWidget* owner)
    : TfrmSetupBase(owner),
      FSetup(settings::RegisteredSettings<TBackupRestoreSetup>(QString::fromLatin1(TBackupRestoreSetup::SettingsName)))
{
    setObjectName(QStringLiteral("frmSetupBackupRestore"));
    SetHelpContext(kHelpContext);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Automatic Backup"));
    auto* gl = new QVBoxLayout(group);
    layout->addWidget(group);

    auto* autoRow = new QHBoxLayout;
    chkAutoBackup = new QCheckBox(QStringLiteral("Automatically Backup Data Files"));
    cbFrequency = new QComboBox;
    for (const FrequencyChoice& c : kFrequencies)
        cbFrequency->addItem(QString::fromLatin1(c.caption), c.days);
    autoRow->addWidget(chkAutoBackup);
    autoRow->addWidget(cbFrequency);
    autoRow->addStretch(1);
    gl->addLayout(autoRow);

    FPathGroup = new QWidget;
    auto* pathRow = new QHBoxLayout(FPathGroup);
    pathRow->setContentsMargins(0, 0, 0, 0);
    auto* pathCaption = new QLabel(QStringLiteral("Path for Auto-Update and Restoring Data"));
    pathCaption->setMinimumWidth(200);
    edtPath = new QLineEdit;
    edtPath->setObjectName(QStringLiteral("edtPath"));
    btnBrowse = new QToolButton;
    btnBrowse->setText(QStringLiteral("..."));
    pathRow->addWidget(pathCaption);
    pathRow->addWidget(edtPath, 1);
    pathRow->addWidget(btnBrowse);
    gl->addWidget(FPathGroup);

    chkShowMessage = new QCheckBox(QStringLiteral("Show message after completing an automatic backup of the data."));
    gl->addWidget(chkShowMessage);
    auto* lastRow = new QFormLayout;
    lblLastBackup = new QLabel;
    lblLastBackup->setObjectName(QStringLiteral("lblLastBackup"));
    lastRow->addRow(QStringLiteral("Date of Last Automatic Backup"), lblLastBackup);
    gl->addLayout(lastRow);
    layout->addStretch(1);

    connect(chkAutoBackup, &QCheckBox::toggled, this, &TfrmSetupBackupRestore::updateEnabled);
    connect(chkShowMessage, &QCheckBox::toggled, this, &TfrmSetupBackupRestore::updateEnabled);
    connect(btnBrowse, &QToolButton::clicked, this, &TfrmSetupBackupRestore::browse);
}

void TfrmSetupBackupRestore::LoadSettings()
{
    settings::TINIFileConfig& ini = settings::INIFileConfig();
    edtPath->setText(QDir::toNativeSeparators(FSetup.GetAutoUpdateBackupDir()));
    chkAutoBackup->setChecked(FSetup.AutoBackup);
    const int index = cbFrequency->findData(FSetup.BackUpFrequency);
    cbFrequency->setCurrentIndex(index >= 0 ? index : 1);
    chkShowMessage->setChecked(ini.ShowAutoBackedupMsg());
    const core::DateTime last = ini.LastBackup();
    lblLastBackup->setText(last.serial() > 100 ? QLocale().toString(last.toQDateTime(), QLocale::ShortFormat) : QStringLiteral("N/A"));
    updateEnabled();
}

void TfrmSetupBackupRestore::SaveSettings()
{
    FSetup.SetAutoUpdateBackupDir(edtPath->text());
    FSetup.AutoBackup = chkAutoBackup->isChecked();
    FSetup.BackUpFrequency = cbFrequency->currentData().isValid() ? cbFrequency->currentData().toInt() : 1;
    settings::INIFileConfig().SetShowAutoBackedupMsg(chkShowMessage->isChecked());
}

void TfrmSetupBackupRestore::updateEnabled()
{
    const bool on = chkAutoBackup->isChecked();
    cbFrequency->setEnabled(on);
    FPathGroup->setEnabled(on);
    chkShowMessage->setEnabled(on);
}

void TfrmSetupBackupRestore::browse()
{
    const QString typed = edtPath->text().trimmed();
    const QString start = !typed.isEmpty() && QDir(typed).exists() ? typed : core::GetBackupDir();
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Path for Auto-Update and Restoring Data"), start,
                                                             QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
    if (!chosen.isEmpty())
        edtPath->setText(QDir::toNativeSeparators(chosen));
}

void RegisterBackupSetupPage() { settings::RegisterSetupForm(TfrmSetupBackupRestore::ClassInfo()); }

} // namespace qarn::db
