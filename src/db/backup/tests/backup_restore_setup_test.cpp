// The automatic-backup settings: registry values, older agent-text keys, folder fall-backs.
#include "db/backup/backup_restore_setup.h"

#include "core/mem_ini.h"
#include "core/program_folders.h"
#include "platform/registry/registry_hive.h"
#include "platform/registry/registry_ini_file.h"
#include "testsupport/test_environment.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qarn;

namespace {

class BackupSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.Set("HOME", home.path());
        env.Set("XDG_CONFIG_HOME", home.filePath("config"));
        env.Set("XDG_DOCUMENTS_DIR", home.filePath("Documents"));
        platform::SetRegistryFolders(home.filePath("reg-user"), home.filePath("reg-machine"));
    }
    void TearDown() override { platform::SetRegistryFolders(QString(), QString()); }
    QTemporaryDir home;
    testsupport::ScopedEnvironment env;
};

TEST_F(BackupSettings, DefaultsWithNothingStored)
{
    core::MemIni agent;
    db::TBackupRestoreSetup s(&agent);
    s.LoadSettings(agent);
    EXPECT_TRUE(s.AutoBackup);
    EXPECT_EQ(s.BackUpFrequency, 1);
    EXPECT_EQ(s.GetAutoUpdateBackupDir(), core::GetBackupDir());
    EXPECT_EQ(s.LastBackupDir, core::GetBackupDir());
    EXPECT_TRUE(QDir(core::GetBackupDir()).exists());
}

TEST_F(BackupSettings, OlderAgentKeysWinOnceThenMoveToTheRegistry)
{
    core::MemIni agent;
    agent.SetText("[Backup]\r\nAutoBackup=0\r\nFrequency=7\r\nLocalFTPDir=x\r\n[Main]\r\nLastBackupDir=y\r\nOther=keep\r\n");
    {
        db::TBackupRestoreSetup s(&agent);
        s.LoadSettings(agent);
        EXPECT_FALSE(s.AutoBackup);
        EXPECT_EQ(s.BackUpFrequency, 7);
        s.SaveSettings(agent);
    }
    EXPECT_FALSE(agent.SectionExists("Backup") && !agent.ReadSection("Backup").isEmpty());
    EXPECT_EQ(agent.ReadString("Main", "Other", ""), "keep");
    platform::TRegistryIniFile reg(platform::RegRoot::CurrentUser, "\\Software\\Kestrel Forge, Inc.", true);
    EXPECT_FALSE(reg.ReadBool("Auto DB Backup", "AutoBackup", true));
    EXPECT_EQ(reg.ReadInteger("Auto DB Backup", "Frequency", 0), 7);

    core::MemIni fresh;
    db::TBackupRestoreSetup again(&fresh);
    again.LoadSettings(fresh);
    EXPECT_FALSE(again.AutoBackup);
    EXPECT_EQ(again.BackUpFrequency, 7);
}

TEST_F(BackupSettings, UnwritableFolderReadsAsTheBackupFolder)
{
    core::MemIni agent;
    db::TBackupRestoreSetup s(&agent);
    s.SetAutoUpdateBackupDir("/proc/not-a-folder/");
    s.SaveSettings(agent);
    platform::TRegistryIniFile reg(platform::RegRoot::CurrentUser, "\\Software\\Kestrel Forge, Inc.", true);
    EXPECT_EQ(reg.ReadString("Auto DB Backup", "BackupPath", ""), "/proc/not-a-folder/") << "stored as typed";
    EXPECT_EQ(s.GetAutoUpdateBackupDir(), core::GetBackupDir());
}

} // namespace
