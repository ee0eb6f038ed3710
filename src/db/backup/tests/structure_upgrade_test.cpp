// The on-disk-structure rewrite: its checks, the aside name, the log and a full run.
#include "db/backup/structure_upgrade.h"

#include "core/clock.h"
#include "support/scratch_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qarn::db;

TEST(StructureUpgrade, PreconditionsAndNames)
{
    QTemporaryDir dir;
    TUpdateFBDatabase up;
    up.DBName = dir.filePath("Clients.FDB");
    QString title, message;
    EXPECT_TRUE(up.HasErrors(title, message));
    EXPECT_EQ(title, "Client Database not Found");
    EXPECT_EQ(message, "Unable to update database: the client database (\"" + up.DBName + "\") was not located.");

    qarn::db::testing::CreateScratchDatabase(up.DBName, 1);
    EXPECT_FALSE(up.HasErrors(title, message));
    EXPECT_EQ(title, "");

    EXPECT_EQ(TUpdateFBDatabase::NextAsideName(up.DBName), dir.filePath("Clients_1.FDB"));
    QFile(dir.filePath("Clients_1.FDB")).open(QIODevice::WriteOnly);
    EXPECT_EQ(TUpdateFBDatabase::NextAsideName(up.DBName), dir.filePath("Clients_2.FDB"));

    EXPECT_EQ(QFileInfo(UpdateLogFileName(dir.path())).fileName(), "Database Update Log.txt");
    ASSERT_TRUE(WriteUpdateLog(dir.path(), {"one"}));
    EXPECT_EQ(QFileInfo(UpdateLogFileName(dir.path())).fileName(), "Database Update Log1.txt");
    qarn::core::FixedClock clock(qarn::core::EncodeDate(2026, 12, 16) + qarn::core::EncodeTime(14, 5, 9).serial());
    EXPECT_EQ(UpdateLogLine("Backing up database"), "12/16/2026 2:05:09 PM -  Backing up database");
}

TEST(StructureUpgrade, VersionOutOfRangeIsRefused)
{
    TUpdateFBDatabase up;
    up.ReadSchemaVersion = [](const TUpdateFBDatabase&) { return 1072; };
    QString result;
    up.UpdateDB(nullptr, result);
    EXPECT_EQ(result, "Database version is out of range (1072) and cannot be updated.");
}

TEST(StructureUpgrade, RewritesTheDatabaseAndKeepsTheOldFileAside)
{
    QTemporaryDir dir;
    TUpdateFBDatabase up;
    up.DBName = dir.filePath("Clients.FDB");
    qarn::db::testing::CreateScratchDatabase(up.DBName, 12, 1233);
    up.ReadSchemaVersion = [](const TUpdateFBDatabase&) { return 1233; };
    bool switched = false;
    up.SwitchToNewerLibrary = [&] { switched = true; };
    QStringList statuses;
    QString result;
    up.UpdateDB([&](const QString& s) { statuses << s; }, result);
    EXPECT_EQ(result, "");
    EXPECT_TRUE(switched);
    EXPECT_EQ(statuses.first(), "Checking database version");
    EXPECT_EQ(statuses.last(), "Database updated to newest ODS version");
    EXPECT_EQ(qarn::db::testing::CountScratchRows(up.DBName), 12);
    EXPECT_EQ(qarn::db::testing::CountScratchRows(dir.filePath("Clients_1.FDB")), 12);
}
