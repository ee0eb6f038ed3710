// The unattended backup at shut-down on a real Firebird file: numbered copies, the unnumbered
// name removed, the fallback folder, and the texts around it.
#include "shell/auto_backup.h"

#include "core/program_folders.h"
#include "db/db_access.h"
#include "testsupport/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qarn::shell {
namespace {

class AutoBackup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The program's own backup folder lives under the home folder.
        env.Set("HOME", dir.filePath("home"));
        env.Set("XDG_DOCUMENTS_DIR", dir.filePath("home/Documents"));
        database = dir.filePath("Clients.FDB");
        db::TDBAccess access;
        settings::ConnectionParams p;
        p.databasePath = database;
        access.ApplyConnectionParams(p);
        access.CreateDatabase(4096, false);
        access.ExecuteSQL("create table T (A integer)", true);
        access.Disconnect();
        folder = dir.filePath("backups") + QLatin1Char('/');
    }
    static void touch(const QString& path, const QByteArray& content)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    testsupport::ScopedEnvironment env;
    QString database;
    QString folder;
};

TEST_F(AutoBackup, WritesCopyOneAndMovesOlderCopiesUp)
{
    QDir().mkpath(folder);
    // A folder the adviser already had keeps its mode (here the umask's, open to read).
    const QFileDevice::Permissions mode = QFileInfo(folder).permissions();
    touch(folder + "QARN Backup.zip", "unnumbered");
    touch(folder + "QARN Backup1.zip", "previous");
    QStringList stages;
    const TAutoBackupResult r = RunAutoBackup(database, folder, "Pat Adviser",
                                              [&](db::TFBBackupRestore*, db::TBackupRestoreStepType step, const QString&, double, bool&) {
                                                  if (stages.isEmpty() || stages.last() != BackupStageAction(step))
                                                      stages << BackupStageAction(step);
                                              });
    EXPECT_EQ(r.Error, "");
    EXPECT_FALSE(r.Cancelled);
    EXPECT_TRUE(r.Written());
    EXPECT_EQ(QFileInfo(r.FileName).absoluteFilePath(), QFileInfo(folder + "QARN Backup1.zip").absoluteFilePath());
    EXPECT_FALSE(QFileInfo::exists(folder + "QARN Backup.zip"));
    EXPECT_EQ(read(folder + "QARN Backup2.zip"), "previous");
    EXPECT_TRUE(read(folder + "QARN Backup1.zip").startsWith("PK"));
    EXPECT_EQ(stages, (QStringList{"Backup Database", "Compressing Backup"}));
    EXPECT_EQ(QFileInfo(folder).permissions(), mode);
}

TEST_F(AutoBackup, ManualCopiesSpelledZipInCapitalsJoinTheSeries)
{
    QDir().mkpath(folder);
    // Copy 2 is written last here, as a copied folder may have it; within one spelling the numbers give the order.
    touch(folder + "QARN Backup1.ZIP", "manual one");
    touch(folder + "QARN Backup2.ZIP", "manual two");
    const TAutoBackupResult r = RunAutoBackup(database, folder, QString(), nullptr);
    ASSERT_TRUE(r.Written()) << r.Error.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"QARN Backup1.zip", "QARN Backup2.zip", "QARN Backup3.zip"}));
    EXPECT_EQ(read(folder + "QARN Backup2.zip"), "manual one");
    EXPECT_EQ(read(folder + "QARN Backup3.zip"), "manual two");
}

TEST_F(AutoBackup, CancelWritesNothing)
{
    const TAutoBackupResult r = RunAutoBackup(
        database, folder, QString(),
        [](db::TFBBackupRestore*, db::TBackupRestoreStepType, const QString&, double, bool& cancel) { cancel = true; });
    EXPECT_TRUE(r.Cancelled);
    EXPECT_FALSE(r.Written());
    EXPECT_FALSE(QFileInfo::exists(folder + "QARN Backup1.zip"));
}

TEST_F(AutoBackup, AFolderThatCannotBeMadeFallsBackToTheBackupFolder)
{
    EXPECT_EQ(AutoBackupTargetFolder(folder), folder);
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(AutoBackupTargetFolder("/proc/no-such-folder/x"), core::IncludeTrailingPathDelimiter(core::GetBackupDir()));
    EXPECT_EQ(AutoBackupTargetFolder(""), core::IncludeTrailingPathDelimiter(core::GetBackupDir()));
}

TEST(AutoBackupTexts, BackupListAndMessages)
{
    struct Case {
        QStringList before;
        const char* name;
        QStringList after;
    };
    const Case cases[] = {
        {{}, "a.zip", {"a.zip"}},
        {{"b.zip", "a.zip"}, "a.zip", {"a.zip", "b.zip"}},
        {{"b.zip", "A.ZIP", "c.zip"}, "a.zip", {"a.zip", "b.zip", "c.zip"}},
    };
    for (const Case& c : cases) {
        QStringList files = c.before;
        PutBackupFileFirst(files, c.name);
        EXPECT_EQ(files, c.after);
    }
    EXPECT_EQ(MissingBackupFolderCaption(), "Unable to Backup LIN's Client Data");
    EXPECT_EQ(MissingBackupFolderText("/x/"),
              "Unable to automatically backup LIN's client data: Target directory (\"/x/\") does not exist.  (To change the "
              "target directory, go to \"File\"/\"Config\"/\"Backup/Restore\").");
    EXPECT_EQ(BackupStageStep(db::TBackupRestoreStepType::bratCompressing), "Step 2 of 2");
}

} // namespace
} // namespace qarn::shell
