// The embedded engine's lock and temporary folders: of the user's own, made private, the same for
// every copy of the program the user runs, unless the environment names them.
#include "db/embedded/engine_folders.h"

#include "db/db_connection.h"
#include "db/db_errors.h"
#include "db/embedded/engine_file_problems.h"
#include "testsupport/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <ibase.h>
#include <sys/stat.h>

#include <cerrno>
#include <vector>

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

// The engine's status vectors for the failures with this machine's files, as it reports them.
std::vector<std::intptr_t> directiveFailed(const char* folder, int systemError)
{
    return {isc_arg_gds, isc_sys_request, isc_arg_string, reinterpret_cast<std::intptr_t>("access"), isc_arg_unix, systemError,
            isc_arg_gds, isc_random,      isc_arg_string, reinterpret_cast<std::intptr_t>(folder),   isc_arg_end};
}

std::vector<std::intptr_t> ioFailed(const char* operation, const char* file, std::intptr_t detail, int systemError)
{
    return {isc_arg_gds,    isc_io_error,
            isc_arg_string, reinterpret_cast<std::intptr_t>(operation),
            isc_arg_string, reinterpret_cast<std::intptr_t>(file),
            isc_arg_gds,    detail,
            isc_arg_unix,   systemError,
            isc_arg_end};
}

TEST(EngineFileProblems, AreToldWithWhatIsWrongAndWhatToDo)
{
    const TEngineFolders own{QStringLiteral("/run/user/1000/qarn-firebird/lock"), QStringLiteral("/run/user/1000/qarn-firebird/tmp"), false,
                             false};
    const TEngineFolders named{QStringLiteral("/srv/locks"), QStringLiteral("/srv/tmp"), true, true};
    struct Case {
        const char* name;
        std::vector<std::intptr_t> status;
        TEngineFolders folders;
        std::vector<const char*> says;
    };
    const Case cases[] = {
        {"the machine's lock folder, kept to the server's group",
         directiveFailed("/tmp/firebird/", EACCES),
         own,
         {"cannot use the folder \"/tmp/firebird\" for its lock files (permission denied)", "XDG_RUNTIME_DIR"}},
        {"the program's own lock folder",
         directiveFailed("/run/user/1000/qarn-firebird/lock/", EACCES),
         own,
         {"\"/run/user/1000/qarn-firebird/lock\" for its lock files", "remove it, and the program makes it again"}},
        {"a lock folder the environment names",
         directiveFailed("/srv/locks/", ENOTDIR),
         named,
         {"\"/srv/locks\" for its lock files (not a directory)", "start the program without FIREBIRD_LOCK"}},
        {"a temporary folder the environment names",
         ioFailed("open O_CREAT", "/srv/tmp/fb_sort_Ab12", isc_io_create_err, EACCES),
         named,
         {"\"/srv/tmp\" for its temporary files (permission denied)", "start the program without FIREBIRD_TMP"}},
        {"a full disk under the temporary folder",
         ioFailed("write", "/run/user/1000/qarn-firebird/tmp/fb_sort_Ab12", isc_io_write_err, ENOSPC),
         own,
         {"for its temporary files (no space left on device)", "Free some space on the disk"}},
        {"a folder the database cannot be made in",
         ioFailed("open O_CREAT", "/srv/shared/Clients.fdb", isc_io_create_err, EACCES),
         own,
         {"The database \"/srv/shared/Clients.fdb\" cannot be made in the folder \"/srv/shared\"", "Setup > DB Connection"}},
        {"a full disk under the database",
         ioFailed("write", "/home/ann/Clients.fdb", isc_io_write_err, ENOSPC),
         own,
         {"The disk that holds \"/home/ann/Clients.fdb\" is full", "Free some space on that disk, then try again"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = EngineFileProblemText(c.status.data(), c.folders);
        for (const char* said : c.says)
            EXPECT_TRUE(text.contains(QLatin1String(said))) << qPrintable(text);
    }
    // Any other failure keeps the engine's words.
    EXPECT_EQ(EngineFileProblemText(ioFailed("open", "/home/ann/Clients.fdb", isc_io_open_err, ENOENT).data(), own), QString());
}

// The engine's refusal to make a database in a folder the user may not write to reaches the
// caller in the program's words, with the engine's after them.
TEST(EngineFileProblems, ADatabaseInAFolderTheUserMayNotWriteIsRefusedInPlainWords)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write in any folder: this needs an ordinary user";
    const QString folder = freshFolder(QStringLiteral("not-writable"));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    TDBConnection conn;
    conn.DatabaseName = folder + QStringLiteral("/Clients.fdb");
    conn.Options.user = QStringLiteral("SYSDBA");
    try {
        conn.CreateDatabase();
        ADD_FAILURE() << "made in a folder the user may not write to";
    } catch (const EDBFileProblem& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("The database \"%1\" cannot be made in the folder").arg(conn.DatabaseName)))
            << qPrintable(e.message());
        EXPECT_TRUE(e.message().contains(QStringLiteral("(The database software said: I/O error"))) << qPrintable(e.message());
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
} // namespace qarn::db
