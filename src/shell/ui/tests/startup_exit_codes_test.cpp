// Start-up outcomes of the real program: missing database, database software unavailable,
// encrypted database, and a second start handing over to the first.
#include "db/client_database.h"
#include "support/shell_test_env.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

namespace qarn::shell {
namespace {

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

QProcessEnvironment programEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QARN_NONINTERACTIVE"), QStringLiteral("1"));
    return env;
}

struct ProgramRun {
    int exitCode = -1;
    QString output;
};

ProgramRun runProgram(const QStringList& args, const QProcessEnvironment& env, int timeoutMs = 15000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(QARN_EXECUTABLE), args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {-2, QString::fromLocal8Bit(p.readAll())};
    }
    return {p.exitCode(), QString::fromLocal8Bit(p.readAll())};
}

TEST(StartupExitCodes, AMissingDatabaseIsReportedAndCancellingTheLoginEndsNormally)
{
    const ProgramRun r = runProgram({QStringLiteral("/DB:%1/none/missing.fdb").arg(test::TempRoot())}, programEnvironment());
    EXPECT_EQ(r.exitCode, 0) << qPrintable(r.output);
    EXPECT_TRUE(r.output.contains(QStringLiteral("Unable to Locate Database"))) << qPrintable(r.output);
}

// The settings of a first start name the default place; the program copies the shipped seed
// there (it keeps the seed's creation stamp) instead of building the schema step by step.
TEST(StartupExitCodes, AFirstStartOnAnEmptyHomeCopiesTheSeedDatabase)
{
    const QString root = test::TempRoot() + QStringLiteral("/first-start");
    QDir(root).removeRecursively();
    QProcessEnvironment env = programEnvironment();
    env.insert(QStringLiteral("QARN_QUIT_WHEN_IDLE"), QStringLiteral("1"));
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString folder = root + QLatin1Char('/') + QLatin1String(variable);
        QDir().mkpath(folder);
        env.insert(QLatin1String(variable), folder);
    }
    const ProgramRun r = runProgram({}, env, 60000);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.output);
    const QString placed = root + QStringLiteral("/XDG_DATA_HOME/Kestrel Forge/Data/") + db::DefaultClientDBFileName();
    ASSERT_TRUE(QFileInfo::exists(placed)) << qPrintable(r.output);
    const QString created = QStringLiteral("select mon$creation_date from mon$database");
    // The shipped seed is read from a copy: the build's own file may be another user's, and the
    // engine opens a file to write it.
    const QString seed = test::TempRoot() + QStringLiteral("/first-start-seed.fdb");
    QFile::remove(seed);
    ASSERT_TRUE(QFile::copy(db::SeedClientDatabasePath(), seed));
    QFile::setPermissions(seed, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(test::QueryTextOn(placed, created).toStdString(), test::QueryTextOn(seed, created).toStdString());
}

// Settings that could not be read (a file of more than 16 MB holding no readable connection): the
// program does not know where the clients are, so it makes no new database with the sample client
// in the default place, and says so.
TEST(StartupExitCodes, LostSettingsMakeNoNewDatabaseInTheDefaultPlace)
{
    const QString root = test::TempRoot() + QStringLiteral("/lost-settings");
    QProcessEnvironment env = programEnvironment();
    env.insert(QStringLiteral("QARN_QUIT_WHEN_IDLE"), QStringLiteral("1"));
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString folder = root + QLatin1Char('/') + QLatin1String(variable);
        QDir().mkpath(folder);
        env.insert(QLatin1String(variable), folder);
    }
    const QString settings = root + QStringLiteral("/XDG_CONFIG_HOME/Kestrel Forge/user-registry.ini");
    QDir().mkpath(QFileInfo(settings).path());
    QFile big(settings);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(17 * 1024 * 1024));
    big.close();
    const ProgramRun r = runProgram({}, env, 60000);
    EXPECT_EQ(r.exitCode, 0) << qPrintable(r.output);
    EXPECT_TRUE(r.output.contains(QStringLiteral("the database connection too"))) << qPrintable(r.output);
    EXPECT_TRUE(r.output.contains(QStringLiteral("Client Database Not Known: The settings that named your client database could "
                                                 "not be read")))
        << qPrintable(r.output);
    const QString defaultDatabase = root + QStringLiteral("/XDG_DATA_HOME/Kestrel Forge/Data/") + db::DefaultClientDBFileName();
    EXPECT_FALSE(QFileInfo::exists(defaultDatabase)) << "no new database with the sample client";
    // The settings saved by that start name only the default place: the next start still does
    // not know where the clients are, until the adviser chooses the database.
    ASSERT_TRUE(QFileInfo::exists(settings));
    const ProgramRun next = runProgram({}, env, 60000);
    EXPECT_EQ(next.exitCode, 0) << qPrintable(next.output);
    EXPECT_TRUE(next.output.contains(QStringLiteral("Client Database Not Known"))) << qPrintable(next.output);
    EXPECT_FALSE(QFileInfo::exists(defaultDatabase)) << "no new database at the next start either";
}

// The settings file deleted where the program ran before (its data folder holds the files of
// earlier starts) while the clients sat in a database elsewhere: the program makes no new database
// with the sample client in the default place, says so and names where to choose the database, at
// this start and the next.
TEST(StartupExitCodes, ADeletedSettingsFileAfterEarlierUseMakesNoNewDatabaseAndSaysSo)
{
    const QString root = test::TempRoot() + QStringLiteral("/deleted-settings");
    QDir(root).removeRecursively();
    QProcessEnvironment env = programEnvironment();
    env.insert(QStringLiteral("QARN_QUIT_WHEN_IDLE"), QStringLiteral("1"));
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString folder = root + QLatin1Char('/') + QLatin1String(variable);
        QDir().mkpath(folder);
        env.insert(QLatin1String(variable), folder);
    }
    const ProgramRun first = runProgram({}, env, 60000);
    ASSERT_EQ(first.exitCode, 0) << qPrintable(first.output);
    const QString defaultDatabase = root + QStringLiteral("/XDG_DATA_HOME/Kestrel Forge/Data/") + db::DefaultClientDBFileName();
    const QString settings = root + QStringLiteral("/XDG_CONFIG_HOME/Kestrel Forge/user-registry.ini");
    ASSERT_TRUE(QFileInfo::exists(settings));
    QDir().mkpath(root + QStringLiteral("/clients"));
    ASSERT_TRUE(QFile::rename(defaultDatabase, root + QStringLiteral("/clients/Office.fdb")));
    ASSERT_TRUE(QFile::remove(settings));
    for (const char* start : {"after the deletion", "the next start"}) {
        SCOPED_TRACE(start);
        const ProgramRun r = runProgram({}, env, 60000);
        EXPECT_EQ(r.exitCode, 0) << qPrintable(r.output);
        EXPECT_TRUE(r.output.contains(QStringLiteral("Client Database Not Known: "))) << qPrintable(r.output);
        EXPECT_TRUE(r.output.contains(QStringLiteral("Choose your client database under Setup > DB Connection."))) << qPrintable(r.output);
        EXPECT_FALSE(QFileInfo::exists(defaultDatabase)) << "a new database with the sample client";
    }
}

TEST(StartupExitCodes, UnavailableDatabaseSoftwareEndsWithCodeOne)
{
    // A Firebird set up with only the network provider has no engine for a local file: the
    // connection reports the database as unavailable (code 102).
    const QString root = test::TempRoot() + QStringLiteral("/firebird-remote-only");
    QDir().mkpath(root);
    QFile conf(root + QStringLiteral("/firebird.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    conf.write("Providers = Remote\n");
    conf.close();
    for (const char* messages : {"/usr/lib/x86_64-linux-gnu/firebird/3.0/firebird.msg", "/usr/share/firebird/3.0/firebird.msg"})
        if (QFileInfo::exists(QLatin1String(messages)))
            QFile::copy(QLatin1String(messages), root + QStringLiteral("/firebird.msg"));
    QProcessEnvironment env = programEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), root);
    const QString path = test::ClientDatabaseCopy(QStringLiteral("unavailable.fdb"));
    const ProgramRun r = runProgram({QStringLiteral("/DB:%1").arg(path)}, env);
    EXPECT_EQ(r.exitCode, 1) << qPrintable(r.output);
    EXPECT_TRUE(r.output.contains(QStringLiteral("Database Unavailable"))) << qPrintable(r.output);
    EXPECT_TRUE(r.output.contains(QStringLiteral("Could not connect to the database software."))) << qPrintable(r.output);
}

TEST(StartupExitCodes, AnEncryptedDatabaseEndsWithCodeThree)
{
    const QString path = test::ClientDatabaseCopy(QStringLiteral("encrypted.fdb"));
    test::ExecOn(path, QStringLiteral("insert into ClientInfo (Client_Id, FirstName, Encrypted) values (9, 'X', 'T')"));
    const ProgramRun r = runProgram({QStringLiteral("/DB:%1").arg(path)}, programEnvironment());
    EXPECT_EQ(r.exitCode, 3) << qPrintable(r.output);
    EXPECT_TRUE(r.output.contains(QStringLiteral("Database Encrypted"))) << qPrintable(r.output);
}

TEST(StartupExitCodes, ASecondStartHandsOverAndEndsWithCodeTwo)
{
    const QString path = test::ClientDatabaseCopy(QStringLiteral("single.fdb"));
    QProcess first;
    first.setProcessEnvironment(programEnvironment());
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(QStringLiteral(QARN_EXECUTABLE), {QStringLiteral("/DB:%1").arg(path)});
    ASSERT_TRUE(first.waitForStarted());
    // The first instance holds the guard once its lock file is there.
    const QString lock = test::TempRoot() + QStringLiteral("/run/APPLICATION-QARN.lock");
    QElapsedTimer wait;
    wait.start();
    while (!QFile::exists(lock) && wait.elapsed() < 5000)
        QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(lock));
    const ProgramRun second = runProgram({QStringLiteral("/DB:%1").arg(path)}, programEnvironment(), 5000);
    EXPECT_EQ(second.exitCode, 2) << qPrintable(second.output);
    // Another database named to a running copy: the start says it was not opened.
    const QString other = test::TempRoot() + QStringLiteral("/other.fdb");
    const ProgramRun named = runProgram({QStringLiteral("/DB:%1").arg(other)}, programEnvironment(), 5000);
    EXPECT_EQ(named.exitCode, 2) << qPrintable(named.output);
    EXPECT_TRUE(named.output.contains(QStringLiteral("Program Already Running: The program is already running")))
        << qPrintable(named.output);
    EXPECT_TRUE(named.output.contains(QStringLiteral("(/DB:%1) was not opened").arg(other))) << qPrintable(named.output);
    EXPECT_EQ(first.state(), QProcess::Running) << qPrintable(QString::fromLocal8Bit(first.readAll()));
    first.terminate();
    if (!first.waitForFinished(5000)) {
        first.kill();
        first.waitForFinished();
    }
}

// A lock folder the database engine cannot use (a file where the folder should be, which no user,
// root either, may use): the start says what is wrong and what to do, in the program's words.
TEST(StartupExitCodes, ALockFolderTheEngineCannotUseIsSaidInPlainWords)
{
    const QString notAFolder = test::TempRoot() + QStringLiteral("/lock-folder-is-a-file");
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString path = test::ClientDatabaseCopy(QStringLiteral("lock-folder.fdb"));
    QProcessEnvironment env = programEnvironment();
    env.insert(QStringLiteral("FIREBIRD_LOCK"), notAFolder);
    env.insert(QStringLiteral("QARN_QUIT_WHEN_IDLE"), QStringLiteral("1"));
    const ProgramRun r = runProgram({QStringLiteral("/DB:%1").arg(path)}, env, 30000);
    EXPECT_EQ(r.exitCode, 0) << qPrintable(r.output);
    EXPECT_TRUE(r.output.contains(
        QStringLiteral("Database Files: The database software cannot use the folder \"%1\" for its lock files").arg(notAFolder)))
        << qPrintable(r.output);
    EXPECT_TRUE(r.output.contains(QStringLiteral("start the program without FIREBIRD_LOCK"))) << qPrintable(r.output);
    EXPECT_FALSE(r.output.contains(QStringLiteral("unhandled exception"))) << qPrintable(r.output);
}

// A client database that cannot be written (a read-only mount; for another user than root, a file
// of mode 0444 too) is said to be read-only, where, and what to do, and nothing is written to it.
TEST(StartupExitCodes, AReadOnlyDatabaseIsSaidAsSuchAndNothingIsWritten)
{
    const QString folder = test::TempRoot() + QStringLiteral("/read-only");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Clients.fdb");
    QFile::remove(path);
    ASSERT_TRUE(QFile::rename(test::ClientDatabaseCopy(QStringLiteral("read-only.fdb")), path));
    const QByteArray before = fileHash(path);
    QProcessEnvironment env = programEnvironment();
    env.insert(QStringLiteral("QARN_QUIT_WHEN_IDLE"), QStringLiteral("1"));
    const QString program = QStringLiteral(QARN_EXECUTABLE);
    const QString db = QStringLiteral("/DB:%1").arg(path);
    std::vector<std::pair<const char*, QStringList>> runs;
    if (::geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        runs.push_back({"mode 0444", {program, db}});
    }
    // A mount of its own for the program alone: the folder bound onto itself, read-only.
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (::geteuid() == 0 && !unshare.isEmpty())
        runs.push_back(
            {"read-only mount",
             {unshare, QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
              QStringLiteral("mount --bind \"$0\" \"$0\" && mount -o remount,ro,bind \"$0\" && exec \"$@\""), folder, program, db}});
    ASSERT_FALSE(runs.empty()) << "no way to make a read-only database here";
    for (const auto& [name, command] : runs) {
        SCOPED_TRACE(name);
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(command.first(), command.mid(1));
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString output = QString::fromLocal8Bit(p.readAll());
        EXPECT_EQ(p.exitCode(), 0) << qPrintable(output);
        EXPECT_TRUE(output.contains(QStringLiteral("Read-Only Database: The database file \"%1\" is read-only").arg(path)))
            << qPrintable(output);
        EXPECT_TRUE(output.contains(QStringLiteral("Nothing was changed in it."))) << qPrintable(output);
        EXPECT_FALSE(output.contains(QStringLiteral("unhandled exception"))) << qPrintable(output);
        EXPECT_EQ(fileHash(path), before) << "nothing was written";
    }
}

// A home folder shared by two computers: the second copy has a runtime folder of its own, so the
// single-instance guard does not see the first, and the database file it finds is held.
TEST(StartupExitCodes, ASecondCopyOnTheSameHomeSaysAnotherCopyHoldsTheDatabase)
{
    const QString path = test::ClientDatabaseCopy(QStringLiteral("shared-home.fdb"));
    QProcessEnvironment env = programEnvironment();
    env.insert(QStringLiteral("QARN_REPORT_READY"), QStringLiteral("1"));
    QProcess first;
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(QStringLiteral(QARN_EXECUTABLE), {QStringLiteral("/DB:%1").arg(path)});
    ASSERT_TRUE(first.waitForStarted());
    QByteArray output;
    while (!output.contains("qarn: ready") && first.state() == QProcess::Running && first.waitForReadyRead(120000))
        output += first.readAll();
    ASSERT_TRUE(output.contains("qarn: ready")) << output.constData();

    const QString otherRuntime = test::TempRoot() + QStringLiteral("/other-computer-run");
    QDir().mkpath(otherRuntime);
    QFile::setPermissions(otherRuntime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment second = programEnvironment();
    second.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime);
    const ProgramRun r = runProgram({QStringLiteral("/DB:%1").arg(path)}, second);
    first.terminate();
    if (!first.waitForFinished(10000)) {
        first.kill();
        first.waitForFinished();
    }
    EXPECT_EQ(r.exitCode, 0) << qPrintable(r.output);
    EXPECT_TRUE(r.output.contains(QStringLiteral("Database in Use: "))) << qPrintable(r.output);
    EXPECT_TRUE(r.output.contains(QStringLiteral("is in use by another running copy of the program"))) << qPrintable(r.output);
    EXPECT_FALSE(r.output.contains(QStringLiteral("Unable to Locate Database"))) << qPrintable(r.output);
}

} // namespace
} // namespace qarn::shell

namespace qarn::shell {
namespace {

// Asked to stop by the system, the program saves the agent's settings, closes the database
// cleanly and ends within the bound, whatever it is doing.
TEST(StartupExitCodes, TerminationSignalEndsTheProgramCleanly)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const QString path = test::ClientDatabaseCopy(QStringLiteral("signal%1.fdb").arg(signal));
        QProcessEnvironment env = programEnvironment();
        env.insert(QStringLiteral("QARN_REPORT_READY"), QStringLiteral("1"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(QARN_EXECUTABLE), {QStringLiteral("/DB:%1").arg(path)});
        ASSERT_TRUE(program.waitForStarted());
        QByteArray output;
        while (!output.contains("qarn: ready") && program.state() == QProcess::Running && program.waitForReadyRead(120000))
            output += program.readAll();
        ASSERT_TRUE(output.contains("qarn: ready")) << output.constData();
        QElapsedTimer stopping;
        stopping.start();
        ::kill(static_cast<pid_t>(program.processId()), signal);
        const bool ended = program.waitForFinished(15000);
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        output += program.readAll();
        ASSERT_TRUE(ended) << "still running after the signal: " << output.constData();
        EXPECT_LT(stopping.elapsed(), 10000);
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << output.constData();
        EXPECT_EQ(program.exitCode(), 0) << output.constData();
        EXPECT_GT(test::QueryIntOn(path, QStringLiteral("select count(*) from AgentInfo where Settings is not null")), 0)
            << "the agent's settings were saved";
        const QString gfix = QStandardPaths::findExecutable(QStringLiteral("gfix"));
        if (!gfix.isEmpty()) {
            QProcess validate;
            validate.setProcessChannelMode(QProcess::MergedChannels);
            validate.start(gfix, {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), path});
            ASSERT_TRUE(validate.waitForFinished(60000));
            EXPECT_EQ(validate.exitCode(), 0);
            EXPECT_EQ(validate.readAll().trimmed(), QByteArray());
        }
    }
}

} // namespace
} // namespace qarn::shell
