// The "Backup & Restore" page: it shows the automatic-backup settings and the last backup date,
// enables its items only with automatic backup on, and stores a typed folder as typed.
#include "db/backup/ui/setup_backup_restore_page.h"

#include "core/program_folders.h"
#include "db/backup/backup_restore_setup.h"
#include "settings/config_registry.h"
#include "settings/ini_file_config.h"
#include "settings/register_settings_classes.h"
#include "settings/tests/support/settings_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace qarn::db {
namespace {

class SetupBackupRestorePageTest : public settings::test_support::SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        settings::registerSettingsClasses();
        registerBackupSettings();
        settings::Config()->LoadFromStream(nullptr);
        setup = settings::Config()->GetAs<TBackupRestoreSetup>(QString::fromLatin1(TBackupRestoreSetup::SettingsName));
        ASSERT_NE(setup, nullptr);
    }
    TBackupRestoreSetup* setup = nullptr;
};

TEST_F(SetupBackupRestorePageTest, ShowsTheSettingsAndEnablesItemsOnlyWithAutomaticBackup)
{
    struct Case {
        const char* name;
        double lastBackup;
        const char* shown; // null: a date
    } cases[] = {{"never backed up", 0, "N/A"}, {"backed up", 46000.5, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings::INIFileConfig().SetLastBackup(core::DateTime(c.lastBackup));
        setup->AutoBackup = false;
        setup->BackUpFrequency = 7;
        TfrmSetupBackupRestore page;
        page.LoadSettings();
        EXPECT_EQ(page.Frequency()->currentText(), "Weekly");
        EXPECT_EQ(page.Frequency()->count(), 4);
        if (c.shown)
            EXPECT_EQ(page.LastBackup()->text(), c.shown);
        else
            EXPECT_NE(page.LastBackup()->text(), "N/A");
        EXPECT_FALSE(page.Frequency()->isEnabled());
        EXPECT_FALSE(page.BackupPath()->isEnabled());
        EXPECT_FALSE(page.ShowMessage()->isEnabled());
        page.AutoBackup()->setChecked(true);
        EXPECT_TRUE(page.Frequency()->isEnabled());
        EXPECT_TRUE(page.BrowseButton()->isEnabled());
    }
    EXPECT_EQ(TfrmSetupBackupRestore().HelpContext(), 25600);
}

TEST_F(SetupBackupRestorePageTest, SavingStoresTheChoicesAndATypedFolderAsTyped)
{
    TfrmSetupBackupRestore page;
    page.LoadSettings();
    EXPECT_TRUE(page.BackupPath()->text().startsWith(QDir::toNativeSeparators(core::GetBackupDir()).chopped(1)));
    page.AutoBackup()->setChecked(true);
    page.Frequency()->setCurrentIndex(0);
    page.ShowMessage()->setChecked(false);
    page.BackupPath()->setText(tmp.filePath("not/there"));
    page.SaveSettings();
    EXPECT_TRUE(setup->AutoBackup);
    EXPECT_EQ(setup->BackUpFrequency, 0);
    EXPECT_FALSE(settings::INIFileConfig().ShowAutoBackedupMsg());
    // The missing folder is kept as typed; reading it gives the backup folder.
    EXPECT_EQ(setup->GetAutoUpdateBackupDir(), core::GetBackupDir());
}

} // namespace
} // namespace qarn::db
