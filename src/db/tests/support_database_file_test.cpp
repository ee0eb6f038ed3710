// The installed copy of a shipped support database: copied on first start, replaced when the
// program ships another build, left alone when the build is the same or the copy cannot be
// replaced. The shipped builds are small real databases whose one row says which build they are.
#include "db/support_database_file.h"

#include "db/db_connection.h"
#include "db/db_statement.h"
#include "db/db_transaction.h"
#include "testsupport/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>

#include <sstream>

namespace qarn::db {
namespace {

const QString kFileName = QStringLiteral("SampleSupport.FDB");

TDBConnection& configure(TDBConnection& conn, const QString& path)
{
    conn.DatabaseName = path;
    conn.Options.user = QStringLiteral("SYSDBA");
    conn.Options.charset = QStringLiteral("UTF8");
    conn.Options.sqlDialect = 3;
    return conn;
}

// A shipped database of that build at path.
void makeBuild(const QString& path, int build)
{
    ASSERT_EQ(BuildSupportDatabaseFile(path,
                                       [build](TDBConnection& conn) {
                                           TDBTransaction tx(conn);
                                           TDBStatement(conn, &tx, QStringLiteral("create table Build (N integer)")).Execute();
                                           tx.Commit();
                                           TDBTransaction fill(conn);
                                           TDBStatement(conn, &fill, QStringLiteral("insert into Build values (%1)").arg(build)).Execute();
                                           fill.Commit();
                                           return true;
                                       }),
              0);
}

int buildIn(const QString& path)
{
    TDBConnection conn;
    configure(conn, path).Connect();
    TDBTransaction tx(conn);
    TDBStatement q(conn, &tx, QStringLiteral("select N from Build"));
    q.First();
    const int n = q.FieldByName(QStringLiteral("N")).AsInteger();
    tx.Commit();
    return n;
}

struct FileIdentity {
    ino_t inode = 0;
    qint64 mtimeNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return {st.st_ino, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// Owner, group and others; without the "this user" bits that Qt adds.
QFileDevice::Permissions modeOf(const QString& path) { return QFileInfo(path).permissions() & QFileDevice::Permissions(0x7077); }

class SupportDatabaseFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString root = testsupport::TempPath(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        shipped = QDir(root).filePath(QStringLiteral("shipped/") + kFileName);
        programData = QDir(root).filePath(QStringLiteral("Data"));
        QDir().mkpath(QFileInfo(shipped).path());
        makeBuild(shipped, 1);
    }

    QString install() { return InstallSupportDatabaseFile(programData, kFileName, shipped, QStringLiteral("sample database")); }
    QString installed() const { return QDir(programData).filePath(kFileName); }
    // The program ships another build: what an upgrade of the installation does.
    void shipBuild(int build)
    {
        QFile::remove(shipped);
        makeBuild(shipped, build);
    }

    QString shipped, programData;
};

// A first copy that fails says why (it said only "Unable to copy the ... to ...").
TEST_F(SupportDatabaseFileTest, AFailedFirstCopySaysWhy)
{
    QDir().mkpath(installed() + QStringLiteral(".part/in the way"));
    try {
        install();
        FAIL();
    } catch (const core::EQARNError& e) {
        const QString start = QStringLiteral("Unable to copy the sample database to \"%1\": ").arg(installed());
        EXPECT_TRUE(e.message().startsWith(start) && e.message().size() > start.size() + 2) << e.message().toStdString();
    }
}

TEST_F(SupportDatabaseFileTest, FirstStartCopiesTheShippedBuild)
{
    EXPECT_EQ(install(), installed());
    EXPECT_EQ(buildIn(installed()), 1);
    EXPECT_EQ(modeOf(installed()), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup);
    EXPECT_TRUE(QFileInfo::exists(SupportDatabaseStampPath(installed())));
}

// A newer build replaces the copy, also one made before builds were recorded beside it (the
// installations that need the upgrade most); the copy keeps the permissions it had.
TEST_F(SupportDatabaseFileTest, AnotherShippedBuildReplacesTheCopy)
{
    for (const bool recorded : {true, false}) {
        SCOPED_TRACE(recorded ? "copy with its build recorded" : "copy from before builds were recorded");
        QDir(programData).removeRecursively();
        shipBuild(1);
        install();
        if (!recorded)
            QFile::remove(SupportDatabaseStampPath(installed()));
        QFile::setPermissions(installed(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        shipBuild(2);

        EXPECT_EQ(install(), installed());
        EXPECT_EQ(buildIn(installed()), 2);
        EXPECT_EQ(modeOf(installed()), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_FALSE(QFileInfo::exists(installed() + QStringLiteral(".part")));
        const FileIdentity replaced = identityOf(installed());
        install();
        EXPECT_EQ(identityOf(installed()), replaced) << "the new build is recorded, so it is copied once";
    }
}

// The same build is not copied again: not after the copy was used (the engine writes to it),
// nor when a reinstall gave the shipped file new times but the same bytes.
TEST_F(SupportDatabaseFileTest, TheSameBuildIsNotCopiedAgain)
{
    install();
    buildIn(installed());
    const FileIdentity before = identityOf(installed());
    install();
    EXPECT_EQ(identityOf(installed()), before);

    const QString same = shipped + QStringLiteral(".same");
    ASSERT_TRUE(QFile::copy(shipped, same));
    QFile::remove(shipped);
    ASSERT_TRUE(QFile::rename(same, shipped));
    install();
    EXPECT_EQ(identityOf(installed()), before);
}

// A copy that cannot be replaced stays as it was, with one line in the log, and is replaced on
// a later start once nothing stands in the way.
TEST_F(SupportDatabaseFileTest, AReplaceThatCannotBeMadeKeepsTheOldCopy)
{
    const struct {
        const char* name;
        std::function<std::function<void()>(const QString& copy)> block; // answers the unblocking
    } cases[] = {
        {"the copy is open",
         [](const QString& copy) -> std::function<void()> {
             auto conn = std::make_shared<TDBConnection>();
             configure(*conn, copy).Connect();
             return [conn] { conn->Disconnect(); };
         }},
        {"the temporary name is taken",
         [](const QString& copy) -> std::function<void()> {
             const QString partial = copy + QStringLiteral(".part");
             QDir().mkpath(partial + QStringLiteral("/in-the-way"));
             return [partial] { QDir(partial).removeRecursively(); };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(programData).removeRecursively();
        shipBuild(1);
        install();
        shipBuild(2);
        const std::function<void()> unblock = c.block(installed());

        std::ostringstream logged;
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(logged);
        spdlog::default_logger()->sinks().push_back(sink);
        EXPECT_EQ(install(), installed());
        spdlog::default_logger()->sinks().pop_back();
        unblock();

        EXPECT_EQ(buildIn(installed()), 1);
        const std::string log = logged.str();
        EXPECT_NE(log.find("the old copy stays"), std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        install();
        EXPECT_EQ(buildIn(installed()), 2);
    }
}

TEST_F(SupportDatabaseFileTest, ALinkedCopyIsLeftAlone)
{
    const QString elsewhere = QFileInfo(shipped).path() + QStringLiteral("/Shared.FDB");
    makeBuild(elsewhere, 7);
    QDir().mkpath(programData);
    ASSERT_TRUE(QFile::link(elsewhere, installed()));
    shipBuild(2);
    install();
    EXPECT_TRUE(QFileInfo(installed()).isSymLink());
    EXPECT_EQ(buildIn(elsewhere), 7);
}

TEST_F(SupportDatabaseFileTest, WithoutAShippedBuild)
{
    QFile::remove(shipped);
    EXPECT_THROW(install(), core::EQARNError) << "neither a copy nor a shipped build";
    shipBuild(1);
    install();
    QFile::remove(shipped);
    EXPECT_EQ(install(), installed()) << "the copy there serves";
    EXPECT_EQ(buildIn(installed()), 1);
}

} // namespace
} // namespace qarn::db
