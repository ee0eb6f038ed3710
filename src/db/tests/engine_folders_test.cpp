// The embedded engine's lock and temporary folders: of the user's own, made private, the same for
// every copy of the program the user runs, unless the environment names them.
#include "db/embedded/engine_folders.h"

#include "db/db_connection.h"
#include "testsupport/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace qarn::db {
namespace {

// The folder's mode bits and whether it is a real folder of this user's own.
bool isPrivateFolder(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 0777) == 0700;
}

QString freshFolder(const QString& name)
{
    const QString path = testsupport::TempPath(name);
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

TEST(EngineFolders, AreMadePrivateInTheRuntimeFolderAndTheSameForEveryCopy)
{
    const QString runtime = freshFolder(QStringLiteral("engine-runtime"));
    const TEngineFolders first = ChooseEngineFolders(runtime, {}, {});
    EXPECT_EQ(first.lock, runtime + QStringLiteral("/qarn-firebird/lock"));
    EXPECT_EQ(first.temp, runtime + QStringLiteral("/qarn-firebird/tmp"));
    for (const QString& folder : {runtime + QStringLiteral("/qarn-firebird"), first.lock, first.temp})
        EXPECT_TRUE(isPrivateFolder(folder)) << qPrintable(folder);
    const TEngineFolders second = ChooseEngineFolders(runtime, {}, {});
    EXPECT_EQ(second.lock, first.lock);
    EXPECT_EQ(second.temp, first.temp);
}

TEST(EngineFolders, FoldersTheEnvironmentNamesAreKept)
{
    const QString runtime = freshFolder(QStringLiteral("engine-runtime-named"));
    const TEngineFolders lockNamed = ChooseEngineFolders(runtime, QStringLiteral("/srv/locks"), {});
    EXPECT_EQ(lockNamed.lock, QStringLiteral("/srv/locks"));
    EXPECT_EQ(lockNamed.temp, runtime + QStringLiteral("/qarn-firebird/tmp"));
    const TEngineFolders both = ChooseEngineFolders(runtime, QStringLiteral("/srv/locks"), QStringLiteral("/srv/tmp"));
    EXPECT_EQ(both.lock, QStringLiteral("/srv/locks"));
    EXPECT_EQ(both.temp, QStringLiteral("/srv/tmp"));
}

// Someone else's folder (here a link to one) under the name is never used: the user's cache
// holds the folders instead.
TEST(EngineFolders, ANameThatIsNoPrivateFolderGivesWayToTheCache)
{
    const QString runtime = freshFolder(QStringLiteral("engine-runtime-taken"));
    const QString elsewhere = freshFolder(QStringLiteral("engine-elsewhere"));
    ASSERT_TRUE(QFile::link(elsewhere, runtime + QStringLiteral("/qarn-firebird")));
    const TEngineFolders chosen = ChooseEngineFolders(runtime, {}, {});
    EXPECT_FALSE(chosen.lock.startsWith(runtime)) << qPrintable(chosen.lock);
    EXPECT_TRUE(chosen.lock.endsWith(QStringLiteral("/qarn-firebird/lock"))) << qPrintable(chosen.lock);
    EXPECT_TRUE(isPrivateFolder(chosen.lock)) << qPrintable(chosen.lock);
    EXPECT_TRUE(QDir(elsewhere).isEmpty()) << "nothing made in the other folder";
}

// This process's embedded engine works in the folders, which its child processes (the backup
// engine) inherit through the environment.
TEST(EngineFolders, TheEmbeddedEngineOfThisProgramWorksInThem)
{
    TDBConnection conn;
    conn.DatabaseName = testsupport::TempPath(QStringLiteral("engine-folders.fdb"));
    QFile::remove(conn.DatabaseName);
    conn.Options.user = QStringLiteral("SYSDBA");
    conn.CreateDatabase();
    conn.Disconnect();
    const QString lock = qEnvironmentVariable("FIREBIRD_LOCK");
    const QString temp = qEnvironmentVariable("FIREBIRD_TMP");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    EXPECT_EQ(lock, runtime + QStringLiteral("/qarn-firebird/lock"));
    EXPECT_EQ(temp, runtime + QStringLiteral("/qarn-firebird/tmp"));
    EXPECT_TRUE(isPrivateFolder(lock));
    EXPECT_FALSE(QDir(lock).isEmpty()) << "the engine keeps its lock files there";
}

} // namespace
} // namespace qarn::db
