// Backup into numbered zip archives and restore from them, on real Firebird files.
#include "core/clock.h"
#include "core/file_use_lock.h"
#include "db/backup/database_backup.h"
#include "db/backup/database_restore.h"
#include "db/backup/work_file_leftovers.h"
#include "db/backup/work_file_lock.h"
#include "db/backup/zip_archive.h"
#include "db/db_access.h"
#include "settings/connection_settings.h"
#include "support/scratch_database.h"
#include "testsupport/child_processes.h"
#include "testsupport/db/firebird_test_server.h"
#include "testsupport/db/test_databases.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>
#include <utility>
#include <vector>

using namespace qarn::db;
using qarn::db::testing::CountScratchRows;
using qarn::db::testing::CreateScratchDatabase;
using qarn::db::testing::QueryScratchCount;
using qarn::db::testing::RunScratchStatements;

namespace {

class BackupRestore : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        database = dir.filePath("Clients.FDB");
        CreateScratchDatabase(database, 25, 1100);
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QString backup(const char* dest, const QString& password = {})
    {
        TFBBackupData b;
        b.SetAgentName("Pat Adviser");
        b.SetSystemInfoText("System: test");
        b.SetEncrypt(!password.isEmpty());
        b.SetPassword(password);
        QString error;
        b.BackupData(database, path(dest), nullptr, error);
        EXPECT_EQ(error, "");
        EXPECT_EQ(b.Errors().Count(), 0) << b.Errors().Text().toStdString();
        return b.DestFileName();
    }
    static void touch(const QString& p, const QByteArray& content = "x")
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    static QByteArray read(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    QString database;
};

TEST_F(BackupRestore, BackupWritesNumberedArchiveWithComment)
{
    qarn::core::FixedClock clock(qarn::core::EncodeDate(2026, 3, 5) + 0.5);
    const QString archive = backup("Data.ZIP");
    EXPECT_EQ(QFileInfo(archive).fileName(), "Data1.ZIP");
    ZipArchive zip(archive, ZipArchive::Mode::Read);
    EXPECT_EQ(zip.entryNames(), QStringList{"Data1.fbk"});
    const QStringList lines = QString::fromLatin1(zip.comment()).split("\r\n");
    EXPECT_EQ(lines[0], "LIN backup data.");
    EXPECT_EQ(lines[1], "Date: Mar 05, 2026 12:00.");
    EXPECT_EQ(lines[2], "Agent: Pat Adviser.");
    EXPECT_EQ(lines[3], "DB_NAME:" + QFileInfo(database).absoluteFilePath());
    EXPECT_TRUE(QString::fromLatin1(zip.comment()).endsWith("BACKUP_FILE=Data1.fbk\r\n"));
    EXPECT_FALSE(QFileInfo::exists(path("Data1.fbk"))) << "the intermediate backup file is removed";
    EXPECT_EQ(QFileInfo(archive).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
}

// Another copy of the program that starts while a backup or a restore runs clears what stopped
// runs left behind: the running one's working files are not among them, at any step.
TEST_F(BackupRestore, ACopyStartingMeanwhileLeavesTheRunningOnesFilesAlone)
{
    const QString live = path("Live.FDB");
    CreateScratchDatabase(live, 3);
    QStringList steps;
    const auto startingCopy = [&](TFBBackupRestore*, TBackupRestoreStepType step, const QString&, double, bool&) {
        const QString name = QString::number(static_cast<int>(step));
        if (!steps.contains(name))
            steps << name;
        RemoveBackupLeftovers(path("Data1.zip")); // the file the series writes
        RemoveRestoreLeftovers(live);
        RemoveTemporaryLeftovers();
    };
    TFBBackupData b;
    QString error;
    b.BackupData(database, path("Data.zip"), startingCopy, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(b.Errors().Count(), 0) << qPrintable(b.Errors().Text());
    EXPECT_EQ(steps.size(), 2) << "backed up and packed";

    steps.clear();
    TFBRestoreData r;
    r.SetSourceFileName(b.DestFileName());
    r.SetDestFileName(live);
    r.SetOnProgress(startingCopy);
    r.Execute(false, error);
    EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
    EXPECT_TRUE(r.Success()) << qPrintable(r.Errors().Text());
    EXPECT_EQ(steps.size(), 2) << "unpacked and restored";
    EXPECT_EQ(CountScratchRows(live), 25);
    EXPECT_EQ(QDir(dir.path()).entryList({"*.lock"}, QDir::AllEntries | QDir::Hidden), QStringList()) << "a lock left behind";
}

// A backup damaged before it was packed (so the archive's own checksum is right): the restore
// either refuses it, leaving the database in use as it was, or brings back every row as it was
// backed up, never some rows changed or missing. A bare backup file carries nothing to check it
// by: the adviser is told so first, and a No restores nothing; what the engine itself finds
// wrong (a zeroed block) refuses it even after a Yes.
TEST_F(BackupRestore, ADamagedBackupIsRefusedOrRestoredWhole)
{
    const int rows = 3000;
    const QString source = path("Source.FDB");
    CreateScratchDatabase(source, rows, 1100);
    TFBBackupData b;
    QString error;
    b.BackupData(source, path("Good.zip"), nullptr, error);
    ASSERT_EQ(error, "");
    QByteArray comment, backupBytes;
    QString entry;
    {
        ZipArchive good(b.DestFileName(), ZipArchive::Mode::Read);
        comment = good.comment();
        entry = good.entryNames().value(0);
        ASSERT_TRUE(good.extract(entry, {}, path("Good.fbk"), nullptr));
        backupBytes = read(path("Good.fbk"));
    }
    ASSERT_GT(backupBytes.size(), 16384);
    const auto flipBits = [](int bits) {
        return [bits](QByteArray& data, quint32 seed) {
            QRandomGenerator random(seed);
            for (int i = 0; i < bits; ++i) {
                const qsizetype at = data.size() / 4 + random.bounded(static_cast<int>(data.size() * 7 / 10));
                data[at] = static_cast<char>(data[at] ^ (1 << random.bounded(8)));
            }
        };
    };
    const struct {
        const char* damage;
        std::function<void(QByteArray&, quint32)> apply;
        int trials;
        bool bareRestoredAnyway; // the adviser's answer to a bare file
    } damages[] = {
        {"one bit", flipBits(1), 8, false},
        {"three bits", flipBits(3), 4, false},
        {"4 KB zeroed", [](QByteArray& data, quint32 seed) { data.replace(data.size() / 3 + seed * 977, 4096, QByteArray(4096, '\0')); }, 3,
         true},
    };
    const QString live = path("Live.FDB");
    int refused = 0;
    for (const auto& d : damages) {
        for (const bool zipped : {false, true}) {
            for (int trial = 0; trial < d.trials; ++trial) {
                const QString label = QStringLiteral("%1, %2, trial %3").arg(d.damage, zipped ? "zipped" : "bare").arg(trial);
                QFile::remove(live);
                for (const QString& copy : QDir(dir.path()).entryList({"Live*.FDB"}))
                    QFile::remove(path(copy.toUtf8().constData()));
                CreateScratchDatabase(live, 7, 1100);
                QByteArray damaged = backupBytes;
                d.apply(damaged, static_cast<quint32>(trial + 1));
                ASSERT_NE(damaged, backupBytes) << qPrintable(label);
                QFile::remove(path("Damaged.fbk"));
                QFile::remove(path("Damaged.zip"));
                touch(path("Damaged.fbk"), damaged);
                QString restoreFrom = path("Damaged.fbk");
                if (zipped) {
                    ZipArchive packed(path("Damaged.zip"), ZipArchive::Mode::Create);
                    packed.addFile(path("Damaged.fbk"), entry, {});
                    packed.setComment(comment);
                    ASSERT_TRUE(packed.close(nullptr));
                    restoreFrom = path("Damaged.zip");
                }
                TFBRestoreData r;
                r.SetSourceFileName(restoreFrom);
                r.SetDestFileName(live);
                bool told = false;
                r.OnConfirmUnchecked = [&](const QString& text) {
                    told = text.contains("cannot be checked");
                    return d.bareRestoredAnyway;
                };
                r.OnShowError = [](const QString&, const QString&) {};
                r.Execute(false, error);
                EXPECT_EQ(told, !zipped) << qPrintable(label);
                EXPECT_TRUE(zipped || !r.Success()) << qPrintable(label) << ": a bare file restored";
                if (r.Success()) {
                    EXPECT_EQ(QueryScratchCount(live, "select count(distinct N) from T where N between 1 and 3000"), rows)
                        << qPrintable(label) << ": restored with rows changed or missing";
                    EXPECT_EQ(CountScratchRows(live), rows) << qPrintable(label);
                } else {
                    ++refused;
                    EXPECT_EQ(CountScratchRows(live), 7) << qPrintable(label) << ": the database in use changed";
                }
                EXPECT_EQ(QDir(dir.path()).entryList({"*_restore*"}, QDir::AllEntries | QDir::Hidden), QStringList()) << qPrintable(label);
            }
        }
    }
    EXPECT_GT(refused, 0) << "the damages were noticed at all";
}

TEST_F(BackupRestore, RotationKeepsTenCopies)
{
    for (int i = 1; i <= 10; ++i)
        touch(path("Data.ZIP").replace("Data.ZIP", QStringLiteral("Data%1.ZIP").arg(i)), QByteArray::number(i));
    backup("Data7.ZIP");
    EXPECT_EQ(read(path("Data2.ZIP")), "1");
    EXPECT_EQ(read(path("Data10.ZIP")), "9");
    EXPECT_FALSE(QFileInfo::exists(path("Data11.ZIP")));
}

TEST_F(BackupRestore, RotationNeverLosesTheRotatedFile)
{
    touch(path("Copy10.ZIP"), "ten");
    touch(path("Copy3.ZIP"), "three");
    TFBBackupData b;
    b.SetDestFileName(path("Copy10.ZIP"));
    QString final;
    EXPECT_EQ(b.RotateBackupFiles(final), "");
    EXPECT_EQ(QFileInfo(final).fileName(), "Copy1.ZIP");
    EXPECT_EQ(read(path("Copy1.ZIP")), "ten");
    EXPECT_EQ(read(path("Copy4.ZIP")), "three");
}

TEST_F(BackupRestore, UncompressedBackupIsTheFbkFile)
{
    TFBBackupData b;
    b.SetCompressBackup(false);
    QString error;
    b.BackupData(database, path("Plain.zip"), nullptr, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(QFileInfo(b.DestFileName()).fileName(), "Plain1.fbk");
    EXPECT_TRUE(QFileInfo::exists(b.DestFileName()));
    EXPECT_FALSE(QFileInfo::exists(path("Plain1.zip")));
}

TEST_F(BackupRestore, UnwritableFolderStopsBeforeRotation)
{
    TFBBackupData b;
    QString error;
    b.BackupData(database, "/proc/no-such-folder/Data.zip", nullptr, error);
    EXPECT_EQ(error, "Destination directory (/proc/no-such-folder) not writable");
}

TEST_F(BackupRestore, CancelDuringBackupMakesNoArchive)
{
    // The engine's backup thread must be gone when the call returns: a program that exits right
    // after a cancel would otherwise tear the engine down under it (a crash at exit).
    const auto threads = [] { return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot); };
    const QStringList before = threads();
    TFBBackupData b;
    QString error;
    b.BackupData(
        database, path("Data.zip"),
        [](TFBBackupRestore*, TBackupRestoreStepType step, const QString&, double, bool& cancel) {
            cancel = step == TBackupRestoreStepType::bratBackupDB;
        },
        error);
    EXPECT_EQ(b.Errors().Text(), "User cancelled backup.\r\n");
    EXPECT_FALSE(QFileInfo::exists(path("Data1.zip")));
    for (const QString& thread : threads())
        EXPECT_TRUE(before.contains(thread)) << "thread " << thread.toStdString() << " still runs";
}

// A backup that fails after its archive is made (the archive's name is taken by a folder that
// cannot be deleted) leaves no archive, a whole copy of the client database, behind: neither
// beside the destination nor in the temporary folder.
TEST_F(BackupRestore, AFailedMoveLeavesNoTemporaryArchive)
{
    QTemporaryDir temp;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    QDir().mkpath(path("out"));
    TFBBackupData b;
    b.SetBackupDestFile(false);
    QString error;
    b.BackupData(
        database, path("out/Data.zip"),
        [&](TFBBackupRestore*, TBackupRestoreStepType step, const QString&, double, bool&) {
            if (step == TBackupRestoreStepType::bratCompressing)
                QDir().mkpath(path("out/Data1.zip/in the way"));
        },
        error);
    if (oldTemp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTemp);
    EXPECT_TRUE(b.Errors().Text().startsWith(QStringLiteral("Unable to delete existing file: "))) << b.Errors().Text().toStdString();
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList()) << "the temporary archive stayed";
    EXPECT_EQ(QDir(path("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Data1.zip"});
}

// A backup that was killed left its working files; the next backup removes them, and it writes
// under working names, moving the older copies up only once the new archive is whole.
TEST_F(BackupRestore, TheSeriesMovesUpOnlyWhenTheNewArchiveIsWhole)
{
    QDir().mkpath(path("out"));
    touch(path("out/Data1.zip"), "one");
    touch(path("out/Data2.zip"), "two");
    for (const char* leftover : {"out/Data1.zip.partial.fbk", "out/Data1.zip.partial.zip", "out/Data1.zip.partial.zip.Ab12Cd"})
        touch(path(leftover), "half");
    touch(path("out/Notes.fbk"), "mine");
    QStringList seen;
    TFBBackupData b;
    QString error;
    b.BackupData(
        database, path("out/Data.zip"),
        [&](TFBBackupRestore*, TBackupRestoreStepType step, const QString&, double, bool&) {
            if (step != TBackupRestoreStepType::bratBackupDB && step != TBackupRestoreStepType::bratCompressing)
                return;
            const QString state = QStringLiteral("copy 1: %1, Data1.fbk there: %2")
                                      .arg(QString::fromLatin1(read(path("out/Data1.zip"))))
                                      .arg(QFileInfo::exists(path("out/Data1.fbk")));
            if (!seen.contains(state))
                seen.append(state);
        },
        error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(seen, QStringList{"copy 1: one, Data1.fbk there: 0"}) << "the series is as it was while the backup runs";
    EXPECT_EQ(read(path("out/Data2.zip")), "one");
    EXPECT_EQ(read(path("out/Data3.zip")), "two");
    EXPECT_EQ(QDir(path("out")).entryList(QDir::Files), (QStringList{"Data1.zip", "Data2.zip", "Data3.zip", "Notes.fbk"}));
    ZipArchive zip(path("out/Data1.zip"), ZipArchive::Mode::Read);
    EXPECT_EQ(zip.entryNames(), QStringList{"Data1.fbk"});
}

// What a backup or restore killed half way left is removed (the next start does this); files
// of other names, and the live database, stay.
TEST_F(BackupRestore, LeftoversOfStoppedRunsAreRemoved)
{
    QTemporaryDir temp;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const QString t = temp.path() + "/";
    for (const char* name :
         {"QARNa1B2c3.ZIP", "QARNa1B2c3.ZIP.x9Y8z7", "DB_Qw3rTy1.FBK", "DB_Qw3rTy1.FBK.partial.fbk", "Other.ZIP", "QARN notes.txt"})
        touch(t + name);
    QDir().mkpath(t + "qarn-restore-Zx81Ab");
    touch(t + "qarn-restore-Zx81Ab/Data1.fbk");
    QDir().mkpath(path("backups"));
    for (const char* name : {"backups/QARN Backup1.zip.partial.fbk", "backups/QARN Backup1.zip", "backups/Mine1.zip.partial.zip"})
        touch(path(name));
    for (const char* name : {"Clients_restoreAb12Cd.FDB", "Clients_restore.FDB", "Others_restoreAb12Cd.FDB"})
        touch(path(name));
    QDir().mkpath(path(".Clients_restoreQq11Ww"));
    touch(path(".Clients_restoreQq11Ww/Clients.FDB"));

    RemoveRestoreLeftovers(database);
    RemoveBackupLeftovers(path("backups/QARN Backup1.zip"));
    RemoveBackupLeftovers(path("backups/Mine1.zip"));
    RemoveTemporaryLeftovers();
    if (oldTemp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTemp);
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (QStringList{"Other.ZIP", "QARN notes.txt"}));
    EXPECT_EQ(QDir(path("backups")).entryList(QDir::Files), QStringList{"QARN Backup1.zip"});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"backups", "Clients.FDB", "Clients_restore.FDB", "Others_restoreAb12Cd.FDB"}));
}

// A restore killed half way leaves its extracted backup in the temporary folder: the next backup
// or restore removes it, and leaves what a running copy holds.
TEST_F(BackupRestore, TheNextBackupOrRestoreRemovesWhatKilledRunsLeftInTheTemporaryFolder)
{
    const QString archive = backup("Kept.zip");
    QTemporaryDir temp;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const QString killed = temp.path() + "/qarn-restore-Zx81Ab", running = temp.path() + "/qarn-restore-Run123";
    const WorkFileLock held(running);
    for (const bool restoring : {false, true}) {
        SCOPED_TRACE(restoring ? "restore" : "backup");
        for (const QString& folder : {killed, running}) {
            QDir().mkpath(folder);
            touch(folder + "/Data1.fbk");
        }
        QString error;
        if (restoring) {
            TFBRestoreData r;
            r.SetSourceFileName(archive);
            r.SetDestFileName(path("Other.FDB"));
            r.Execute(false, error);
            EXPECT_TRUE(r.Success()) << error.toStdString();
        } else {
            TFBBackupData b;
            b.BackupData(database, path("Next.zip"), nullptr, error);
            EXPECT_EQ(error, "");
        }
        EXPECT_FALSE(QFileInfo::exists(killed)) << "a killed run's extracted backup is left";
        EXPECT_TRUE(QFileInfo::exists(running + "/Data1.fbk")) << "a running copy's was removed";
    }
    if (oldTemp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTemp);
}

// No other copy of the program works in the database while a restore replaces it: one that has
// it open keeps the restore from replacing it (it would go on in the copy set aside), and one
// that starts meanwhile cannot open it. Afterwards every copy opens the restored one.
TEST_F(BackupRestore, NoOtherCopyWorksInTheDatabaseWhileItIsRestored)
{
    const QString archive = backup("Copy.zip");
    const QString live = path("Live.FDB");
    CreateScratchDatabase(live, 7);
    QString shown, error;
    const auto restore = [&](const TProgressEvent& onProgress) {
        TFBRestoreData r;
        r.SetSourceFileName(archive);
        r.SetDestFileName(live);
        r.OnShowError = [&](const QString& caption, const QString& text) { shown = caption + ": " + text; };
        r.SetOnProgress(onProgress);
        r.Execute(false, error);
        return r.Success();
    };
    {
        // Another copy with the database open holds its lock shared. The lock lies beside the
        // database, where the copy of another account that works in it finds it too, and may
        // open it for reading.
        const QString lockFile = qarn::core::FileUseLockFile(live);
        EXPECT_EQ(QFileInfo(lockFile).absolutePath(), QFileInfo(live).absolutePath());
        qarn::core::FileUse::Acquire(live); // what a copy that opens the database makes
        EXPECT_EQ(QFileInfo(lockFile).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                  QFileDevice::ReadGroup | QFileDevice::ReadOther);
        const int other = ::open(QFile::encodeName(lockFile).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(other, 0);
        ASSERT_EQ(::flock(other, LOCK_SH | LOCK_NB), 0);
        EXPECT_FALSE(restore(nullptr));
        ::close(other);
        EXPECT_TRUE(shown.startsWith("Database In Use: The database \"" + live + "\" is open in another copy of the program"))
            << shown.toStdString();
        EXPECT_EQ(CountScratchRows(live), 7);
        EXPECT_FALSE(QFileInfo::exists(path("Live1.FDB")));
    }
    QString meanwhile;
    int meanwhileCode = 0;
    EXPECT_TRUE(restore([&](TFBBackupRestore*, TBackupRestoreStepType step, const QString&, double, bool&) {
        if (step != TBackupRestoreStepType::bratRestoringDB || !meanwhile.isEmpty())
            return;
        TDBAccess starting;
        starting.ApplyConnectionParams(qarn::testsupport::TestConnectionParams(live));
        starting.Connect();
        meanwhile = starting.Connected() ? QStringLiteral("connected") : starting.Error();
        meanwhileCode = starting.ErrorCode();
    })) << error.toStdString();
    EXPECT_TRUE(meanwhile.contains("is being restored by another copy of the program")) << meanwhile.toStdString();
    // Told as what it is, not as a connection that failed for an unknown reason.
    EXPECT_EQ(meanwhileCode, TDBAccess::kErrorBeingRestored);
    TDBAccess after;
    after.ApplyConnectionParams(qarn::testsupport::TestConnectionParams(live));
    after.Connect();
    EXPECT_TRUE(after.Connected()) << after.Error().toStdString();
    EXPECT_EQ(CountScratchRows(live), 25);
}

TEST_F(BackupRestore, RoundTripWithAndWithoutPassword)
{
    for (const QString password : {QString(), QStringLiteral("s3cret")}) {
        SCOPED_TRACE(password.toStdString());
        const QString archive = backup("RT.zip", password);
        CreateScratchDatabase(path("Other.FDB"), 3);
        TFBRestoreData r;
        r.SetSourceFileName(archive);
        r.SetDestFileName(path("Other.FDB"));
        r.SetPassword(password);
        QString error;
        r.Execute(false, error);
        EXPECT_EQ(error, "");
        EXPECT_TRUE(r.Success());
        EXPECT_EQ(CountScratchRows(path("Other.FDB")), 25);
        EXPECT_EQ(QFileInfo(path("Other.FDB")).permissions() & 0x0077, QFileDevice::Permissions()) << "client data is the user's alone";
        EXPECT_EQ(CountScratchRows(path("Other1.FDB")), 3) << "the replaced database is kept as copy 1";
        QFile::remove(path("Other.FDB"));
        QFile::remove(path("Other1.FDB"));
        QFile::remove(archive);
    }
}

// The restored copy is written beside the live database; while it is written nobody else may read it.
TEST_F(BackupRestore, TheRestoredCopyIsPrivateWhileItIsWritten)
{
    const QString archive = backup("Private.zip");
    CreateScratchDatabase(path("Other.FDB"), 3);
    TFBRestoreData r;
    r.SetSourceFileName(archive);
    r.SetDestFileName(path("Other.FDB"));
    QStringList staged;
    r.SetOnProgress([&](TFBBackupRestore*, TBackupRestoreStepType step, const QString&, double, bool&) {
        if (step != TBackupRestoreStepType::bratRestoringDB)
            return;
        // The copy, and the folder it may be in: neither open to anyone else.
        for (const QFileInfo& f : QDir(dir.path()).entryInfoList({"*Other_restore*"}, QDir::AllEntries | QDir::Hidden)) {
            staged.append(f.fileName() + ": " + QString::number(static_cast<int>(f.permissions() & 0x0077), 16));
            if (f.isDir())
                for (const QFileInfo& inner : QDir(f.filePath()).entryInfoList(QDir::Files | QDir::Hidden))
                    staged.append(inner.fileName() + ": " + QString::number(static_cast<int>(inner.permissions() & 0x0077), 16));
        }
    });
    QString error;
    r.Execute(false, error);
    EXPECT_EQ(error, "");
    ASSERT_FALSE(staged.isEmpty()) << "the restore was watched while it wrote";
    EXPECT_EQ(staged.filter(QRegularExpression(": [^0]$")), QStringList()) << "group or others could reach the restored copy";
    EXPECT_EQ(QDir(dir.path()).entryList({"*_restore*"}, QDir::AllEntries | QDir::Hidden), QStringList()) << "left behind";
}

TEST_F(BackupRestore, WrongPasswordIsRefusedBeforeAnythingChanges)
{
    const QString archive = backup("Locked.zip", "right");
    TFBRestoreData check;
    check.SetSourceFileName(archive);
    check.SetPassword("wrong");
    QString error;
    check.Execute(true, error);
    EXPECT_EQ(error, "Password is invalid. Unable to continue.");

    CreateScratchDatabase(path("Live.FDB"), 7);
    TFBRestoreData r;
    r.SetSourceFileName(archive);
    r.SetDestFileName(path("Live.FDB"));
    r.SetPassword("wrong");
    int asked = 0;
    r.OnAskPassword = [&](const QString& text, QString& password) {
        EXPECT_EQ(text, "Password is invalid. Unable to continue.");
        password = "right";
        return ++asked == 1;
    };
    r.Execute(false, error);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(r.Success()) << "the second pass with the right password completes";
    EXPECT_EQ(CountScratchRows(path("Live.FDB")), 25);
    EXPECT_EQ(CountScratchRows(path("Live1.FDB")), 7);
}

TEST_F(BackupRestore, DamagedArchiveLeavesLiveDatabase)
{
    touch(path("Broken.zip"), "PK\x03\x04 definitely not a zip");
    CreateScratchDatabase(path("Live.FDB"), 4);
    TFBRestoreData r;
    r.SetSourceFileName(path("Broken.zip"));
    r.SetDestFileName(path("Live.FDB"));
    QString error;
    r.Execute(false, error);
    EXPECT_FALSE(r.Success());
    EXPECT_TRUE(error.startsWith("Unable to process archive file: ")) << error.toStdString();
    // The error's class as an adviser may read it, not the compiler's mangled name.
    EXPECT_TRUE(error.endsWith("[EZipArchiveError]")) << error.toStdString();
    EXPECT_EQ(CountScratchRows(path("Live.FDB")), 4);
    EXPECT_FALSE(QFileInfo::exists(path("Live1.FDB")));
}

TEST_F(BackupRestore, FailedRestoreServiceLeavesLiveDatabase)
{
    touch(path("Junk.fbk"), QByteArray(4096, 'j'));
    CreateScratchDatabase(path("Live.FDB"), 4);
    TFBRestoreData r;
    r.SetSourceFileName(path("Junk.fbk"));
    r.SetDestFileName(path("Live.FDB"));
    r.OnConfirmUnchecked = [](const QString&) { return true; }; // a bare file: the adviser restores it all the same
    QString shown;
    r.OnShowError = [&](const QString&, const QString& text) { shown = text; };
    QString error;
    r.Execute(false, error);
    EXPECT_FALSE(r.Success());
    EXPECT_TRUE(error.startsWith("Exception restoring data: ")) << error.toStdString();
    EXPECT_EQ(CountScratchRows(path("Live.FDB")), 4);
    EXPECT_FALSE(QFileInfo::exists(path("Live1.FDB")));
}

TEST_F(BackupRestore, RenameActionRefusesExistingTarget)
{
    TFBRestoreData r;
    r.SetSourceFileName(database);
    r.SetDestFileName(database);
    r.SetDatabaseAction(TDatabaseRestoreAction::draRename);
    QString error;
    EXPECT_THROW(r.Execute(false, error), qarn::core::EQARNError);
}

TEST_F(BackupRestore, CheckOnlyOnMissingFile)
{
    TFBRestoreData r;
    r.SetSourceFileName(path("Nowhere.zip"));
    QString error;
    r.Execute(true, error);
    EXPECT_EQ(error, "File \"" + path("Nowhere.zip") + "\" does not exist\r\nRestore failed.");
    EXPECT_EQ(r.Errors().Count(), 0);
}

TEST(ArchiveComment, NamesTheEntry)
{
    struct Case {
        const char* comment;
        TArchiveEntryKind kind;
        const char* entry;
    } cases[] = {
        {"LIN backup data.\r\nDB_NAME:C:\\D\\Clients.FDB\r\nBACKUP_FILE=Data1.fbk\r\n", TArchiveEntryKind::aekBackupFile, "Data1.fbk"},
        {"BACKUP_FILE=Old.FDB", TArchiveEntryKind::aekDatabaseFile, "Old.FDB"},
        {"old\r\nDB_NAME: C:\\Data\\Clients.fdb \r\n", TArchiveEntryKind::aekDatabaseFile, "Clients.fdb"},
        {"BACKUP_FILE=../../etc/evil.fbk\r\n", TArchiveEntryKind::aekBackupFile, "evil.fbk"},
        {"nothing here", TArchiveEntryKind::aekNone, ""},
    };
    for (const auto& c : cases) {
        TArchiveEntryKind kind;
        QString entry;
        ParseArchiveComment(QString::fromUtf8(c.comment), kind, entry);
        EXPECT_EQ(kind, c.kind) << c.comment;
        EXPECT_EQ(entry, QString::fromUtf8(c.entry)) << c.comment;
    }
}

} // namespace

namespace {

// Archives written by other zip tools use the traditional encryption; they must still restore.
TEST_F(BackupRestore, RestoresTraditionallyEncryptedArchive)
{
    const QString zipTool = QStandardPaths::findExecutable("zip");
    if (zipTool.isEmpty())
        GTEST_SKIP() << "zip tool not installed";
    TFBBackupData b;
    b.SetCompressBackup(false);
    QString error;
    b.BackupData(database, path("Legacy.zip"), nullptr, error);
    ASSERT_EQ(error, "");
    QProcess zip;
    zip.setWorkingDirectory(dir.path());
    zip.start(zipTool, {"-q", "-j", "-P", "old-pass", path("Legacy.zip"), b.DestFileName()});
    ASSERT_TRUE(zip.waitForFinished(10000));
    ASSERT_EQ(zip.exitCode(), 0);

    TFBRestoreData r;
    r.SetSourceFileName(path("Legacy.zip"));
    r.SetDestFileName(path("FromLegacy.FDB"));
    r.SetPassword("wrong");
    r.Execute(true, error);
    EXPECT_EQ(error, "Password is invalid. Unable to continue.");
    r.SetPassword("old-pass");
    r.OnConfirmUnchecked = [](const QString&) { return true; }; // another tool's archive: restored all the same
    r.Execute(false, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(CountScratchRows(path("FromLegacy.FDB")), 25);
}

} // namespace

namespace {

QString archiveOf(const QString& file, const QString& entry, const QString& archive)
{
    ZipArchive zip(archive, ZipArchive::Mode::Create);
    zip.addFile(file, entry, {});
    zip.setComment(("LIN backup data.\r\nBACKUP_FILE=" + entry + "\r\n").toLatin1());
    zip.close({});
    return archive;
}

// Every file, hidden ones too, but the lock that copies of the program take on a database.
QStringList filesIn(const QString& folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    files.removeIf([](const QString& name) { return name.endsWith(QLatin1String(".in-use")); });
    return files;
}

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The program's own child processes running the backup engine.
std::vector<pid_t> EngineWorkers()
{
    std::vector<pid_t> found;
    for (pid_t pid : qarn::testsupport::ChildProcesses())
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget().endsWith("/qarn-backup-engine"))
            found.push_back(pid);
    return found;
}

// An older archive holds the database file itself: it replaces the live database only once it
// opens as a client database, and nothing of it is left behind otherwise.
TEST_F(BackupRestore, DatabaseFileEntryIsCheckedBeforeItReplacesTheLiveOne)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        bool cancel;
        bool restored;
        const char* error;
    };
    const Case cases[] = {
        {"client database", [](const QString& p) { CreateScratchDatabase(p, 9, 1100); }, false, true, ""},
        {"junk", [](const QString& p) { touch(p, QByteArray(65536, 'j')); }, false, false,
         "The database file in the archive cannot be used: "},
        {"no schema version", [](const QString& p) { CreateScratchDatabase(p, 9); }, false, false,
         "The database file in the archive cannot be used: "},
        {"no agents", [](const QString& p) { CreateScratchDatabase(p, 9, 1100, 0); }, false, false,
         "The database file in the archive cannot be used: The database holds no agents."},
        {"damaged rows",
         [](const QString& p) {
             CreateScratchDatabase(p, 20000, 1100);
             qarn::db::testing::DamageScratchRows(p);
         },
         false, false, "The database file in the archive cannot be used: The engine's validation found damage: "},
        {"cancelled", [](const QString& p) { CreateScratchDatabase(p, 9, 1100); }, true, false, "User cancelled restore."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = path(c.name);
        QDir().mkpath(folder + "/source");
        c.make(folder + "/source/Live.FDB");
        const QString archive = archiveOf(folder + "/source/Live.FDB", "Live.FDB", folder + "/source/Old.zip");
        const QString live = folder + "/Live.FDB";
        CreateScratchDatabase(live, 4);

        TFBRestoreData r;
        r.SetSourceFileName(archive);
        r.SetDestFileName(live);
        r.OnConfirmUnchecked = [](const QString&) { return true; }; // an older version's archive: restored all the same
        r.SetOnProgress([&](TFBBackupRestore*, TBackupRestoreStepType step, const QString&, double percent, bool& cancel) {
            cancel = c.cancel && step == TBackupRestoreStepType::bratDecompressing && percent < 100;
        });
        QString shown;
        r.OnShowError = [&](const QString&, const QString& text) { shown = text; };
        QString error;
        r.Execute(false, error);
        EXPECT_EQ(r.Success(), c.restored);
        if (*c.error)
            EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.error))) << error.toStdString();
        else
            EXPECT_EQ(error, QString());
        if (c.restored) {
            EXPECT_EQ(CountScratchRows(live), 9);
            EXPECT_EQ(CountScratchRows(folder + "/Live1.FDB"), 4);
            EXPECT_EQ(QFileInfo(live).permissions() & 0x0077, QFileDevice::Permissions());
            EXPECT_EQ(filesIn(folder), (QStringList{"Live.FDB", "Live1.FDB"}));
        } else {
            EXPECT_EQ(CountScratchRows(live), 4) << "the live database stays in place";
            EXPECT_EQ(filesIn(folder), QStringList{"Live.FDB"}) << "no copy, no staging file";
        }
    }
}

// Extraction creates its file: a planted link or an existing file is never written through.
TEST_F(BackupRestore, ExtractionNeverWritesThroughALinkOrOverAFile)
{
    const QString archive = backup("Safe.zip");
    ZipArchive zip(archive, ZipArchive::Mode::Read);
    const QString entry = zip.entryNames().value(0);
    touch(path("victim.txt"), "keep");
    ASSERT_TRUE(QFile::link(path("victim.txt"), path("planted.fbk")));
    for (const char* target : {"planted.fbk", "victim.txt"}) {
        SCOPED_TRACE(target);
        EXPECT_THROW(zip.extract(entry, {}, path(target), {}), EZipArchiveError);
        EXPECT_EQ(read(path("victim.txt")), "keep");
    }
    ASSERT_TRUE(zip.extract(entry, {}, path("fresh.fbk"), {}));
    EXPECT_EQ(QFileInfo(path("fresh.fbk")).permissions() & 0x0077, QFileDevice::Permissions());

    // The old way of a restore: a link planted in the shared temporary folder under the name of
    // the entry. The restore now extracts into a private folder of its own.
    const QString plant = QDir(QDir::tempPath()).filePath(entry);
    QFile::remove(plant);
    ASSERT_TRUE(QFile::link(path("victim.txt"), plant));
    TFBRestoreData r;
    r.SetSourceFileName(archive);
    r.SetDestFileName(path("Restored.FDB"));
    QString error, extracted;
    EXPECT_TRUE(r.ExtractFromArchive(archive, false, error, extracted)) << error.toStdString();
    EXPECT_NE(QFileInfo(extracted).absolutePath(), QFileInfo(plant).absolutePath());
    EXPECT_EQ(QFileInfo(QFileInfo(extracted).absolutePath()).permissions() & 0x0077, QFileDevice::Permissions());
    EXPECT_EQ(read(path("victim.txt")), "keep");
    QFile::remove(plant);
}

// A damaged archive without a password is damage, not a wrong password.
TEST_F(BackupRestore, DamagedEntryIsReportedAsDamage)
{
    struct Case {
        const char* name;
        QByteArray signature;
        int offset;
    } cases[] = {
        {"checksum", "PK\x01\x02", 16},       // CRC-32 in the central directory
        {"data", "PK\x03\x04", 30 + 9 + 200}, // inside the compressed data
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString archive = backup("Crc.zip");
        QFile f(archive);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        const qsizetype at = bytes.indexOf(c.signature);
        ASSERT_GE(at, 0);
        bytes[at + c.offset] = static_cast<char>(bytes[at + c.offset] ^ 0x5a);
        if (c.signature == "PK\x01\x02")
            bytes[14] = static_cast<char>(bytes[14] ^ 0x5a); // and the local copy of it
        f.seek(0);
        f.write(bytes);
        f.close();
        TFBRestoreData r;
        r.SetSourceFileName(archive);
        QString error;
        r.Execute(true, error);
        EXPECT_TRUE(error.startsWith("Unable to process archive file: The archive is damaged: ")) << error.toStdString();
        QFile::remove(archive);
    }
}

} // namespace

namespace {

// A backup made through the embedded engine or through the server's backup service (the way an
// office's database on a server is backed up) restores with every row.
class BackupRestoreEngines : public qarn::testsupport::BackendTest {};

TEST_P(BackupRestoreEngines, RoundTripThroughTheEngineThatHoldsTheDatabase)
{
    QTemporaryDir scratch;
    const QString made = scratch.filePath("Made.FDB");
    CreateScratchDatabase(made, 12, 1100);
    const QString database = qarn::testsupport::PlaceCopy(made, QStringLiteral("Engines.FDB"));
    auto& server = qarn::testsupport::FirebirdTestServer::Shared();
    // The server writes and reads the backup itself: the archive goes to a folder of its own.
    const QString folder = OnServer() ? server.DatabasePath(QStringLiteral("archives")) : scratch.filePath("archives");
    QDir().mkpath(folder);
    if (OnServer())
        server.GiveToServer(folder);
    const qarn::settings::ConnectionParams connection = qarn::testsupport::TestConnectionParams(database);

    TFBBackupData backup;
    UseConnectionForBackup(backup, connection);
    QString error;
    backup.BackupData(database, folder + QStringLiteral("/Engines.zip"), nullptr, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(backup.Errors().Count(), 0) << backup.Errors().Text().toStdString();

    // The archive restores here (a server's database is restored on the server by its administrator).
    const QString target = scratch.filePath("Restored.FDB");
    TFBRestoreData restore;
    restore.SetSourceFileName(backup.DestFileName());
    restore.SetDestFileName(target);
    restore.Execute(false, error);
    EXPECT_TRUE(restore.Success()) << error.toStdString();
    EXPECT_EQ(CountScratchRows(target), 12);
}

INSTANTIATE_TEST_SUITE_P(Backends, BackupRestoreEngines, QARN_BACKENDS, qarn::testsupport::BackendName);

// The server's backup service serves only SYSDBA and the database's owner: a database user of the
// office's own is told so, and what to do, instead of the service's bare refusal.
TEST(ServerBackup, AUserOfTheOfficesOwnIsToldThatOnlySysdbaOrTheOwnerBacksUp)
{
    QARN_NEED_TEST_SERVER();
    auto& server = qarn::testsupport::FirebirdTestServer::Shared();
    QTemporaryDir scratch;
    CreateScratchDatabase(scratch.filePath("Made.FDB"), 3, 1100);
    qarn::testsupport::SetActiveBackend(qarn::testsupport::DbBackend::Server);
    const QString database = qarn::testsupport::PlaceCopy(scratch.filePath("Made.FDB"), QStringLiteral("OfficeUser.FDB"));
    qarn::settings::ConnectionParams connection = qarn::testsupport::TestConnectionParams(database);
    qarn::testsupport::SetActiveBackend(qarn::testsupport::DbBackend::Embedded);
    ASSERT_TRUE(server.RunSqlElsewhere(database, QStringLiteral("create or alter user QARN_BACKUP password 'backup-pw'")));
    const QString folder = server.DatabasePath(QStringLiteral("archives"));
    QDir().mkpath(folder);
    server.GiveToServer(folder);
    connection.user = QStringLiteral("qarn_backup");
    connection.password = QStringLiteral("backup-pw");

    TFBBackupData backup;
    UseConnectionForBackup(backup, connection);
    QString error;
    backup.BackupData(database, folder + QStringLiteral("/OfficeUser.zip"), nullptr, error);
    EXPECT_TRUE(backup.Errors().Text().contains(ServerBackupNeedsOwnerText(QStringLiteral("qarn_backup"))))
        << backup.Errors().Text().toStdString();
    EXPECT_TRUE(backup.Errors().Text().contains(QStringLiteral("\"QARN_BACKUP\" may not back up the database")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/OfficeUser1.zip")));
}

} // namespace

namespace {

// A backup cut short (the backup file itself, or repacked into a valid archive) never takes the
// live database's place, through the embedded engine or a server: the restore service keeps what
// it read and only stops talking, so its output and the restored file are checked before anything
// is replaced. The adviser reads that the backup is incomplete or damaged and nothing was restored.
class CutBackupRestore : public qarn::testsupport::BackendTest {};

TEST_P(CutBackupRestore, OnlyAWholeBackupReplacesTheLiveDatabase)
{
    auto& server = qarn::testsupport::FirebirdTestServer::Shared();
    QTemporaryDir scratch;
    CreateScratchDatabase(scratch.filePath("Made.FDB"), 20000, 1100);
    TFBBackupData backup;
    backup.SetCompressBackup(false);
    QString error;
    backup.BackupData(scratch.filePath("Made.FDB"), scratch.filePath("Whole.zip"), nullptr, error);
    ASSERT_EQ(error, "");
    const QString whole = backup.DestFileName();
    const QString cut = scratch.filePath("Cut.fbk");
    ASSERT_TRUE(QFile::copy(whole, cut));
    ASSERT_TRUE(QFile::resize(cut, QFileInfo(whole).size() * 9 / 10));

    // A whole backup of a database that is no client database of the program's (no agents).
    CreateScratchDatabase(scratch.filePath("NoAgents.FDB"), 10, 1100, 0);
    TFBBackupData other;
    other.SetCompressBackup(false);
    other.BackupData(scratch.filePath("NoAgents.FDB"), scratch.filePath("NoAgents.zip"), nullptr, error);
    ASSERT_EQ(error, "");

    struct Case {
        const char* name;
        QString backupFile;
        bool archive;
        const char* reason;      // none: restored
        bool engineEnds = false; // the database engine ends while it restores
    };
    const char* const cutShort = "The backup file ends before its data does";
    std::vector<Case> cases = {
        {"whole backup file", whole, false, nullptr},
        {"cut backup file", cut, false, cutShort},
        {"backup without agents", other.DestFileName(), false, "The restored database cannot be used: The database holds no agents."},
        {"the engine ends while it restores", whole, false, "The database engine could not read \"Whole1.fbk\"", true}};
    // An archive is extracted into a folder of this user's own, which a server's user cannot
    // read: archives are restored by the embedded engine.
    if (!OnServer())
        cases.push_back({"cut backup in an archive", cut, true, cutShort});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = OnServer() ? server.DatabasePath(QStringLiteral("cut%1").arg(&c - cases.data())) : scratch.filePath(c.name);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder + "/source");
        QString source = folder + "/source/" + QFileInfo(c.backupFile).fileName();
        ASSERT_TRUE(QFile::copy(c.backupFile, source));
        if (c.archive)
            source = archiveOf(source, QFileInfo(source).fileName(), folder + "/source/Cut.zip");
        const QString live = folder + "/Live.FDB";
        CreateScratchDatabase(live, 7, 1100);
        if (OnServer())
            server.GiveToServer(folder);

        TFBRestoreData r;
        r.SetSourceFileName(source);
        r.SetDestFileName(live);
        if (OnServer()) {
            r.SetDBServerName(server.Server());
            r.SetDBPassword(qarn::settings::DefaultAdminPassword());
        }
        QString shown;
        r.OnShowError = [&](const QString& caption, const QString& text) { shown = caption + ": " + text; };
        int asked = 0;
        r.OnAskPassword = [&](const QString&, QString&) { return ++asked == 0; };
        r.OnConfirmUnchecked = [](const QString&) { return true; }; // bare files: restored all the same
        bool ended = false;
        if (c.engineEnds)
            r.SetOnProgress([&](TFBBackupRestore*, TBackupRestoreStepType step, const QString&, double, bool&) {
                if (step == TBackupRestoreStepType::bratRestoringDB && !ended)
                    for (pid_t pid : EngineWorkers())
                        ended = ::kill(pid, SIGSEGV) == 0 || ended;
            });
        const QByteArray before = bytesOf(live);
        r.Execute(false, error);
        EXPECT_EQ(ended, c.engineEnds) << "no engine of the program's own to end";
        EXPECT_EQ(r.Success(), !c.reason) << error.toStdString();
        EXPECT_EQ(asked, 0) << "no password is asked for";
        if (!c.reason) {
            EXPECT_EQ(shown, QString());
            EXPECT_EQ(CountScratchRows(live), 20000);
            EXPECT_EQ(filesIn(folder), (QStringList{"Live.FDB", "Live1.FDB"}));
        } else {
            EXPECT_TRUE(r.ErrorShown());
            EXPECT_TRUE(shown.startsWith("Backup Incomplete or Damaged: The backup is incomplete or damaged, so nothing was restored: "
                                         "the database in use is as it was."))
                << shown.toStdString();
            EXPECT_TRUE(shown.contains(QString::fromUtf8(c.reason))) << shown.toStdString();
            EXPECT_EQ(bytesOf(live), before) << "the live database stays in place";
            EXPECT_EQ(filesIn(folder), QStringList{"Live.FDB"}) << "no copy, no restored file left";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, CutBackupRestore, QARN_BACKENDS, qarn::testsupport::BackendName);

} // namespace

namespace {

// Another workstation may write while the backup runs, through the embedded engine or on a
// server: the backup is made again for a check of every table; a table written during every try
// carries no check, the others do, and the archive restores what the last try's snapshot held.
// The restore names the table it could not check, and why.
class WritingDuringBackup : public qarn::testsupport::BackendTest {};

TEST_P(WritingDuringBackup, ATableWrittenIsTriedAgainThenCarriesNoCheck)
{
    auto& server = qarn::testsupport::FirebirdTestServer::Shared();
    const struct {
        const char* name;
        int writes; // tries during which another workstation writes
        const char* content;
        int restoredRows;
        const char* unchecked;
    } cases[] = {
        {"written once", 1, "AGENTINFO:1:[0-9a-f]{16};T:26:[0-9a-f]{16};VERSIONINFO:1:[0-9a-f]{16}", 26, ""},
        {"written all the time", 3, "AGENTINFO:1:[0-9a-f]{16};VERSIONINFO:1:[0-9a-f]{16}", 27,
         "The rows of the table T could not be checked against the backup: another workstation wrote to it while the backup was "
         "made, so the backup holds it as it was at one moment of it. Every other table was checked."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir scratch;
        CreateScratchDatabase(scratch.filePath("Made.FDB"), 25, 1100);
        const QString database = qarn::testsupport::PlaceCopy(scratch.filePath("Made.FDB"), QStringLiteral("Writing.FDB"));
        const QString folder = OnServer() ? server.DatabasePath(QStringLiteral("writing")) : scratch.filePath("archives");
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        if (OnServer())
            server.GiveToServer(folder);
        const auto write = [&] {
            if (OnServer())
                ASSERT_TRUE(server.RunSqlElsewhere(database, QStringLiteral("insert into T values (1000)")));
            else
                RunScratchStatements(database, {"insert into T values (1000)"});
        };
        TFBBackupData b;
        UseConnectionForBackup(b, qarn::testsupport::TestConnectionParams(database));
        int tries = 0, written = 0;
        bool writtenThisTry = false;
        QString error;
        b.BackupData(
            database, folder + QStringLiteral("/During.zip"),
            [&](TFBBackupRestore*, TBackupRestoreStepType step, const QString& line, double percent, bool&) {
                if (step == TBackupRestoreStepType::bratBackupDB && percent == 0) {
                    ++tries;
                    writtenThisTry = false;
                }
                if (!writtenThisTry && written < c.writes && line.contains("writing data for table", Qt::CaseInsensitive)) {
                    write();
                    writtenThisTry = true;
                    ++written;
                }
            },
            error);
        ASSERT_EQ(error, "");
        ASSERT_EQ(written, c.writes) << "the backup said nothing of its tables";
        EXPECT_EQ(tries, std::min(c.writes + 1, 3));
        const QString comment = QString::fromLatin1(ZipArchive(b.DestFileName(), ZipArchive::Mode::Read).comment());
        EXPECT_TRUE(comment.contains(QRegularExpression(QStringLiteral("\\nCONTENT=%1\\r\\n").arg(c.content)))) << comment.toStdString();
        const QString other = scratch.filePath("Other.FDB");
        CreateScratchDatabase(other, 3);
        TFBRestoreData r;
        r.SetSourceFileName(b.DestFileName());
        r.SetDestFileName(other);
        r.Execute(false, error);
        EXPECT_EQ(error, "");
        EXPECT_TRUE(r.Success());
        EXPECT_EQ(r.UncheckedText(), QString::fromUtf8(c.unchecked));
        EXPECT_EQ(CountScratchRows(other), c.restoredRows) << "the backup holds its snapshot";
        if (!OnServer())
            EXPECT_EQ(CountScratchRows(database), 25 + c.writes);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, WritingDuringBackup, QARN_BACKENDS, qarn::testsupport::BackendName);

} // namespace

namespace {

// A client database whose name ends in a number, with a sibling of the next lower number beside it
// (what earlier restores left): the restore replaces it, keeps it as copies of its own name, and
// leaves the sibling alone, restore after restore. A restore whose copies cannot all move on
// leaves every file as it was.
TEST_F(BackupRestore, ADatabaseWhoseNameEndsInANumberIsReplacedAndKeptBesideItself)
{
    const QString archive = backup("Office.zip");
    const QString live = path("Office2.FDB");
    CreateScratchDatabase(live, 7, 1100);
    CreateScratchDatabase(path("Office1.FDB"), 3, 1100);
    QString shown, error;
    const auto restore = [&] {
        TFBRestoreData r;
        r.SetSourceFileName(archive);
        r.SetDestFileName(live);
        r.OnShowError = [&](const QString& caption, const QString& text) { shown = caption + ": " + text; };
        r.OnAskPassword = [&](const QString& text, QString&) {
            shown = "asked for a password: " + text;
            return false;
        };
        shown.clear();
        r.Execute(false, error);
        return r.Success();
    };
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_TRUE(restore()) << error.toStdString() << " / " << shown.toStdString();
        EXPECT_EQ(CountScratchRows(live), 25);
        EXPECT_EQ(CountScratchRows(path("Office1.FDB")), 3) << "the sibling is no copy of this database";
    }
    EXPECT_EQ(CountScratchRows(path("Office2_1.FDB")), 25);
    EXPECT_EQ(CountScratchRows(path("Office2_2.FDB")), 7);

    touch(path("Office2_10.FDB"), "oldest");
    ASSERT_TRUE(QFile::link(path("nowhere"), path("Office2_3.FDB"))); // copy 2 cannot move on
    const QStringList before = filesIn(dir.path());
    std::vector<QByteArray> bytes;
    for (const QString& f : before)
        bytes.push_back(bytesOf(path(f.toUtf8().constData())));
    EXPECT_FALSE(restore());
    EXPECT_TRUE(shown.startsWith("Database Not Replaced: The restored database could not take the place of \"" + live +
                                 "\", so nothing was restored"))
        << shown.toStdString();
    ASSERT_EQ(filesIn(dir.path()), before) << "no file renamed, none left behind";
    for (size_t i = 0; i < bytes.size(); ++i)
        EXPECT_EQ(bytesOf(path(before[i].toUtf8().constData())), bytes[i]) << before[i].toStdString();
}

// The program's archive records the rows of the backup it holds; an archive whose entry is a
// database file is held to that record as a backup file is: a planted row is refused, the rows
// as they were are restored, and neither asks whether to restore what cannot be checked.
TEST_F(BackupRestore, ADatabaseEntryIsHeldToTheRowsTheArchiveRecords)
{
    const QString real = backup("Real.zip");
    const QString comment = QString::fromLatin1(ZipArchive(real, ZipArchive::Mode::Read).comment());
    ASSERT_TRUE(comment.contains("\nCONTENT=")) << comment.toStdString();
    for (const bool planted : {false, true}) {
        SCOPED_TRACE(planted ? "a planted row" : "the rows as backed up");
        const QString folder = path(planted ? "planted" : "same");
        QDir().mkpath(folder + "/source");
        ASSERT_TRUE(QFile::copy(database, folder + "/source/Live.FDB"));
        if (planted)
            RunScratchStatements(folder + "/source/Live.FDB", {"insert into T values (4242)"});
        const QString archive = folder + "/source/Planted.zip";
        {
            ZipArchive zip(archive, ZipArchive::Mode::Create);
            zip.addFile(folder + "/source/Live.FDB", "Live.FDB", {});
            zip.setComment(QString(comment).replace("BACKUP_FILE=Real1.fbk", "BACKUP_FILE=Live.FDB").toLatin1());
            ASSERT_TRUE(zip.close({}));
        }
        const QString live = folder + "/Live.FDB";
        CreateScratchDatabase(live, 4, 1100);
        TFBRestoreData r;
        r.SetSourceFileName(archive);
        r.SetDestFileName(live);
        bool asked = false;
        r.OnConfirmUnchecked = [&](const QString&) { return asked = true; };
        QString shown, error;
        r.OnShowError = [&](const QString& caption, const QString& text) { shown = caption + ": " + text; };
        r.Execute(false, error);
        EXPECT_FALSE(asked);
        EXPECT_EQ(r.Success(), !planted) << error.toStdString();
        EXPECT_EQ(CountScratchRows(live), planted ? 4 : 25);
        if (planted)
            EXPECT_TRUE(shown.startsWith("Backup Incomplete or Damaged: ")) << shown.toStdString();
        EXPECT_EQ(filesIn(folder), planted ? QStringList{"Live.FDB"} : (QStringList{"Live.FDB", "Live1.FDB"}));
    }
}

// An entry whose header says it unpacks to gigabytes, more than the backup the archive records, or
// (an archive without that record) more than the disk it is unpacked to has free: refused at once,
// in the check and in the restore, before anything is unpacked.
TEST_F(BackupRestore, AnEntryDeclaringMoreThanTheBackupOrTheFreeSpaceIsRefusedBeforeItIsUnpacked)
{
    const QString made = backup("Made.zip");
    QByteArray comment;
    {
        ZipArchive zip(made, ZipArchive::Mode::Read);
        comment = zip.comment();
        ASSERT_TRUE(zip.extract(zip.entryNames().value(0), {}, path("Made1.fbk"), {}));
    }
    ASSERT_TRUE(comment.contains("\nBACKUP_SIZE=")) << comment.constData();
    // The archive with the entry's header saying 3.75 GB (local header and central directory).
    const auto bomb = [&](const QByteArray& withComment) {
        const QString archive = path("Bomb.zip");
        QFile::remove(archive);
        {
            ZipArchive zip(archive, ZipArchive::Mode::Create);
            zip.addFile(path("Made1.fbk"), "Made1.fbk", {});
            zip.setComment(withComment);
            zip.close({});
        }
        QFile f(archive);
        f.open(QIODevice::ReadWrite);
        QByteArray bytes = f.readAll();
        for (const auto& [signature, offset] : {std::pair{"PK\x03\x04", 22}, std::pair{"PK\x01\x02", 24}}) {
            const qsizetype at = bytes.indexOf(signature);
            for (int i = 0; i < 4; ++i)
                bytes[at + offset + i] = static_cast<char>((0xF0000000u >> (8 * i)) & 0xff);
        }
        f.seek(0);
        f.write(bytes);
        return archive;
    };
    const struct {
        const char* name;
        bool recorded;
        const char* caption;
        const char* says;
    } cases[] = {
        {"the backup's record", true, "Backup Incomplete or Damaged",
         "The archive's backup file says it unpacks to 3.8 GB, but the backup "
         "that was made held "},
        {"the free space", false, "Not Enough Disk Space", "The backup file in the archive unpacks to 3.8 GB, and the disk that holds \""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString archive = bomb(
            c.recorded ? comment : QString::fromLatin1(comment).remove(QRegularExpression("BACKUP_SIZE=\\d+\r\n")).toLatin1());
        QTemporaryDir temp;
        // Without the record, a temporary folder on a disk with less room than that.
        if (!c.recorded && ::mount("tmpfs", QFile::encodeName(temp.path()).constData(), "tmpfs", 0, "size=8m,mode=0700") != 0) {
            std::cout << "no small file system for the temporary folder: " << std::strerror(errno) << "\n";
            continue;
        }
        struct Unmount {
            QString at;
            bool mounted;
            ~Unmount()
            {
                if (mounted)
                    ::umount2(QFile::encodeName(at).constData(), MNT_DETACH);
            }
        } unmount{temp.path(), !c.recorded};
        const QByteArray oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        QElapsedTimer clock;
        clock.start();
        TFBRestoreData check;
        check.SetSourceFileName(archive);
        QString error;
        check.Execute(true, error);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();

        const QString live = path("Live.FDB");
        QFile::remove(live);
        CreateScratchDatabase(live, 7, 1100);
        TFBRestoreData r;
        r.SetSourceFileName(archive);
        r.SetDestFileName(live);
        QString shown;
        r.OnShowError = [&](const QString& caption, const QString& text) { shown = caption + ": " + text; };
        r.OnAskPassword = [](const QString&, QString&) { return false; };
        r.OnConfirmUnchecked = [](const QString&) { return true; };
        r.Execute(false, error);
        EXPECT_LT(clock.elapsed(), 10000);
        if (oldTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTemp);
        EXPECT_FALSE(r.Success());
        EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.caption) + ": ")) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.says))) << shown.toStdString();
        EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList()) << "unpacked";
        EXPECT_EQ(CountScratchRows(live), 7);
    }
}

// A restore that the disk has no room for says so, and what to do, instead of calling the backup
// damaged; nothing is replaced. (A small file system of its own: only where this user may mount one.)
TEST_F(BackupRestore, ARestoreTheDiskHasNoRoomForSaysSo)
{
    TFBBackupData b;
    b.SetCompressBackup(false);
    QString error;
    b.BackupData(database, path("Room.zip"), nullptr, error);
    ASSERT_EQ(error, "");
    CreateScratchDatabase(path("Made.FDB"), 7, 1100);
    const QString small = path("small");
    QDir().mkpath(small);
    const QByteArray options = "size=" + QByteArray::number(QFileInfo(path("Made.FDB")).size() + 64 * 1024) + ",mode=0700";
    if (::mount("tmpfs", QFile::encodeName(small).constData(), "tmpfs", 0, options.constData()) != 0)
        GTEST_SKIP() << "no small file system to fill: " << std::strerror(errno);
    struct Unmount {
        QString at;
        ~Unmount() { ::umount2(QFile::encodeName(at).constData(), MNT_DETACH); }
    } unmount{small};
    const QString live = small + "/Live.FDB";
    ASSERT_TRUE(QFile::copy(path("Made.FDB"), live));
    const QByteArray before = bytesOf(live);
    TFBRestoreData r;
    r.SetSourceFileName(b.DestFileName());
    r.SetDestFileName(live);
    r.OnConfirmUnchecked = [](const QString&) { return true; };
    QString shown;
    r.OnShowError = [&](const QString& caption, const QString& text) { shown = caption + ": " + text; };
    r.Execute(false, error);
    EXPECT_FALSE(r.Success());
    EXPECT_TRUE(r.ErrorShown());
    EXPECT_TRUE(shown.startsWith("Not Enough Disk Space: There is not enough room on the disk for the restored database, so "
                                 "nothing was restored: the database in use is as it was."))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains("Free some space on the disk that holds \"" + small + "\", then restore again.")) << shown.toStdString();
    EXPECT_EQ(bytesOf(live), before);
    EXPECT_EQ(filesIn(small), QStringList{"Live.FDB"});
}

} // namespace
