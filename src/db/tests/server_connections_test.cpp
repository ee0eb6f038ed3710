// Connections to a server that is not there give up at their time limit and say how it failed;
// a connection the server lost (it was shut down, or stopped) is opened again under the datasets,
// which keep their pending edits.
#include "db/db_access.h"
#include "db/db_connection.h"
#include "db/db_errors.h"
#include "db/db_transaction.h"
#include "db/server_attach.h"
#include "db/support_connection.h"
#include "settings/connection_settings.h"
#include "support/temp_database.h"
#include "testsupport/db/firebird_test_server.h"
#include "testsupport/db/loopback_listeners.h"
#include "testsupport/db/test_databases.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <vector>

using namespace qarn::db;
using qarn::testsupport::DbBackend;
using qarn::testsupport::FirebirdTestServer;
using qarn::testsupport::LoopbackListener;

namespace {

constexpr int kLimitSeconds = 2;

TEST(ServerConnectTimeouts, RefusedSilentAndDroppingServersAreToldApartAtTheTimeLimit)
{
    struct Case {
        LoopbackListener::Kind kind;
        QString says;
    };
    const Case cases[] = {
        {LoopbackListener::Kind::Closed, QStringLiteral("refused the connection")},
        {LoopbackListener::Kind::Silent, QStringLiteral("did not answer within 2 seconds")},
        {LoopbackListener::Kind::Dropping, QStringLiteral("did not answer within 2 seconds")},
    };
    for (const Case& c : cases) {
        LoopbackListener listener(c.kind);
        ASSERT_GT(listener.Port(), 0);
        TDBAccess db;
        db.IBConn().Options.connectTimeout = kLimitSeconds;
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(db.TestConnection(listener.Server(), 0, QStringLiteral("QARNClientData"), QStringLiteral("SYSDBA"), {}));
        // Given up at its limit, not after the minutes the network would take.
        EXPECT_LT(timer.elapsed(), (kLimitSeconds + 5) * 1000) << c.says.toStdString();
        const QString expected = QStringLiteral("The server \"%1\" %2").arg(listener.Server(), c.says);
        EXPECT_TRUE(db.TestError().startsWith(expected)) << db.TestError().toStdString();

        // The program's own connection says the same, as a network error.
        qarn::settings::ConnectionParams p;
        p.server = listener.Server();
        p.databasePath = QStringLiteral("QARNClientData");
        p.connectTimeout = kLimitSeconds;
        db.ApplyConnectionParams(p);
        db.Connect();
        EXPECT_FALSE(db.Connected());
        EXPECT_EQ(db.ErrorCode(), 103);
        EXPECT_TRUE(db.Error().startsWith(expected)) << db.Error().toStdString();
        // So does the start's upgrade check, which comes first: the start need not wait again.
        db.UpdateDB(false, {});
        EXPECT_EQ(db.ErrorCode(), 103);
        EXPECT_TRUE(db.Error().startsWith(expected)) << db.Error().toStdString();
    }
}

TEST(ServerConnectTimeouts, AWaitThatIsCancelledEndsAtOnceAndSaysSo)
{
    LoopbackListener silent(LoopbackListener::Kind::Silent);
    int asked = 0;
    SetServerWaitHook([&](const QString& server, int, const std::function<bool()>&) {
        ++asked;
        EXPECT_EQ(server, silent.Server());
        return false; // the adviser pressed Cancel
    });
    TDBAccess db;
    const bool connected = db.TestConnection(silent.Server(), 0, QStringLiteral("QARNClientData"), QStringLiteral("SYSDBA"), {});
    SetServerWaitHook({});
    EXPECT_FALSE(connected);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(db.TestError().startsWith(QStringLiteral("Connecting to the server \"%1\" was cancelled.").arg(silent.Server())))
        << db.TestError().toStdString();
}

// The database shut down under an open connection (as for a restore) and brought back: the next
// use after the reconnect finds every statement and dataset working, a pending edit is written,
// and work a transaction had written but not committed is reported lost, not committed.
// A support database that another engine holds (another copy of the program, on a computer that
// shares this home folder) was reported in the engine's words; it is said in the adviser's.
TEST(SupportDatabases, AFileAnotherCopyHoldsIsSaidInWords)
{
    QARN_NEED_TEST_SERVER();
    qarn::testsupport::SetActiveBackend(DbBackend::Server);
    auto held = test::CreateEmptyDatabase(QStringLiteral("held-support.fdb"), 1);
    qarn::testsupport::SetActiveBackend(DbBackend::Embedded);
    held->ExecuteScript(QStringLiteral("create table T (ID integer);\n"));
    qarn::settings::ConnectionParams local;
    local.databasePath = held->DatabasePath();
    TDBConnection conn;
    try {
        ConnectSupportDatabase(conn, local, QStringLiteral("asset-allocation database"));
        ADD_FAILURE() << "opened a file the server holds";
    } catch (const EDBServerError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("The asset-allocation database \"%1\" is in use by another running copy of the "
                                              "program, on this computer or on another one that shares this home folder. One copy "
                                              "at a time can work with it: close the program there, then open again what needed it "
                                              "(start this program again if it was starting).")
                                   .arg(local.databasePath));
    }
}

// The engine's words for a full disk are its I/O error and the system's reason; the adviser is
// told what was not saved and what to do.
TEST(DiskFull, TheEnginesFullDiskIsToldApartAndSaidInWords)
{
    const std::vector<std::intptr_t> io{fbcode::IOError, 335544737};
    struct Case {
        const char* text;
        std::vector<std::intptr_t> codes;
        bool full;
    } cases[] = {
        {"I/O error during \"write\" operation for file \"/home/a/C.FDB\"\n-Error while trying to write to file\n-No space left on "
         "device",
         io, true},
        {"I/O error during \"write\" operation for file \"/home/a/C.FDB\"\n-Error while trying to write to file\n-Disk quota "
         "exceeded",
         io, true},
        {"I/O error during \"open\" operation for file \"/home/a/C.FDB\"\n-Error while trying to open file\n-Permission denied", io, false},
        {"No space left on device", {fbcode::LockConflict}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDiskFull(EDBServerError(QString::fromLatin1(c.text), c.codes)), c.full) << c.text;
    EXPECT_EQ(DiskFullText(QStringLiteral("The note")),
              QStringLiteral("The note was not saved: the disk that holds the client database is full. Free some space on it (or "
                             "ask whoever keeps the database server to), then save again; nothing typed is lost."));
}

TEST(ServerOutage, AfterAShutDownTheConnectionIsOpenedAgainUnderItsDatasets)
{
    QARN_NEED_TEST_SERVER();
    auto& server = FirebirdTestServer::Shared();
    qarn::testsupport::SetActiveBackend(DbBackend::Server);
    auto db = test::CreateEmptyDatabase(QStringLiteral("outage.fdb"), 1);
    qarn::testsupport::SetActiveBackend(DbBackend::Embedded);
    db->ExecuteScript(QStringLiteral("create table T (ID integer not null primary key, NAME varchar(40));\n"));
    qarn::testsupport::Exec(*db, QStringLiteral("insert into T values (1, 'one')"));
    auto ds = db->CreateDataset(nullptr, QStringLiteral("T"), QString());
    ds->Open();
    auto count = db->CreateCursor(nullptr, QStringLiteral("select count(*) from T"));
    count->First();
    auto tx = db->CreateTransaction(false);
    db->CreateDSQL(tx.get(), QStringLiteral("insert into T values (2, 'lost')"))->Execute();
    ds->Edit();
    ds->FieldByName(QStringLiteral("NAME")).SetAsString(QStringLiteral("kept"));

    ASSERT_TRUE(server.ShutDownDatabase(db->DatabasePath()));
    ASSERT_TRUE(server.BringDatabaseOnline(db->DatabasePath()));

    EXPECT_TRUE(db->IBConn().Lost());
    EXPECT_TRUE(db->ReconnectIfLost());
    EXPECT_FALSE(db->ReconnectIfLost()) << "once open again, nothing is lost";
    EXPECT_THROW(tx->Commit(), EDBServerError) << "its insert went with the old connection";
    tx->Rollback();
    ds->Post();
    count->Close();
    count->First();
    EXPECT_EQ(count->Field(0).AsInteger(), 1);
    auto access = qarn::testsupport::OpenDatabase(db->DatabasePath());
    EXPECT_EQ(qarn::testsupport::QueryText(*access, QStringLiteral("select NAME from T where ID = 1")), QStringLiteral("kept"));
}

// Once a ping (the save's check before it reconnects) has found the connection gone, the client
// library answers every later use of it with "invalid database handle": while the database is
// still away, that too is the lost connection, not a fault of the program. Once it is back, the
// next use connects again by itself.
TEST(ServerOutage, EveryUseOfAConnectionTheServerDroppedCountsAsLost)
{
    QARN_NEED_TEST_SERVER();
    auto& server = FirebirdTestServer::Shared();
    qarn::testsupport::SetActiveBackend(DbBackend::Server);
    auto db = test::CreateEmptyDatabase(QStringLiteral("dropped.fdb"), 1);
    qarn::testsupport::SetActiveBackend(DbBackend::Embedded);
    db->ExecuteScript(QStringLiteral("create table T (ID integer not null primary key);\n"));
    ASSERT_TRUE(server.ShutDownDatabase(db->DatabasePath()));
    EXPECT_TRUE(db->IBConn().Lost());

    for (int use = 1; use <= 3; ++use) {
        try {
            auto tx = db->CreateTransaction(false);
            db->CreateDSQL(tx.get(), QStringLiteral("insert into T values (%1)").arg(use))->Execute();
            tx->Commit();
            ADD_FAILURE() << "use " << use << " of the dropped connection succeeded";
        } catch (const EDBServerError& e) {
            EXPECT_TRUE(IsConnectionLost(e)) << "use " << use << ": " << e.message().toStdString();
        }
    }
    ASSERT_TRUE(server.BringDatabaseOnline(db->DatabasePath()));
    qarn::testsupport::Exec(*db, QStringLiteral("insert into T values (9)"));
    EXPECT_FALSE(db->IBConn().Lost());
}

// The database shut down on the server and back, the server restarted, the database restored
// over by the office: the first use afterwards (a query, a dataset's refresh) connects again
// without a word, and the connection says what the server did. Only a restore makes another
// database of it.
TEST(ServerOutage, TheFirstUseOnceTheServerAnswersAgainConnectsAgain)
{
    QARN_NEED_TEST_SERVER();
    auto& server = FirebirdTestServer::Shared();
    qarn::testsupport::SetActiveBackend(DbBackend::Server);
    auto db = test::CreateEmptyDatabase(QStringLiteral("first_use.fdb"), 1);
    qarn::testsupport::SetActiveBackend(DbBackend::Embedded);
    db->ExecuteScript(QStringLiteral("create table T (ID integer not null primary key, NAME varchar(40));\n"));
    qarn::testsupport::Exec(*db, QStringLiteral("insert into T values (1, 'one')"));
    const QString path = db->DatabasePath();
    const QString backup = test::TempPath(QStringLiteral("first_use.fbk"));
    ASSERT_TRUE(server.BackUpDatabase(path, backup));
    auto ds = db->CreateDataset(nullptr, QStringLiteral("T"), QString());
    ds->Open();
    std::vector<TDBConnection::TLossCause> told;
    db->OnReconnected = [&](TDBConnection::TLossCause cause) { told.push_back(cause); };
    using Cause = TDBConnection::TLossCause;
    struct Case {
        const char* what;
        std::function<bool()> happen;
        Cause cause;
    };
    const Case cases[] = {
        {"shut down and back", [&] { return server.ShutDownDatabase(path) && server.BringDatabaseOnline(path); }, Cause::ShutDown},
        {"server restarted", [&] { return server.Restart(); }, Cause::Outage},
        {"restored", [&] { return server.RestoreDatabase(backup, path); }, Cause::Restored},
    };
    for (const Case& c : cases) {
        const std::int64_t identity = db->IBConn().DatabaseIdentity();
        EXPECT_NE(identity, 0);
        ASSERT_TRUE(c.happen()) << c.what;
        told.clear();
        EXPECT_EQ(qarn::testsupport::QueryText(*db, QStringLiteral("select NAME from T where ID = 1")), QStringLiteral("one")) << c.what;
        EXPECT_EQ(told, std::vector<Cause>{c.cause}) << c.what;
        EXPECT_EQ(db->IBConn().LastLossCause(), c.cause) << c.what;
        EXPECT_EQ(db->IBConn().DatabaseIdentity() != identity, c.cause == Cause::Restored) << c.what;
        ds->Refresh();
        EXPECT_EQ(ds->FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("one")) << c.what;
    }
}

// A workstation left open across a server restart, while another one of a newer version (or an
// office restoring an older copy) changed the database's structure: its next use does not connect
// to it as if nothing had happened, but is refused as a start would refuse it, and stays so.
TEST(ServerOutage, AReconnectToADatabaseOfAnotherStructureIsRefusedAsAStartWouldBe)
{
    QARN_NEED_TEST_SERVER();
    auto& server = FirebirdTestServer::Shared();
    const struct {
        const char* what;
        const char* change; // %1: the step the database is at
        const char* said;
    } cases[] = {
        {"upgraded by a newer version", "insert into VersionInfo (Version_ID) values (%1 + 1)", "brought up to date by a newer version"},
        {"an older copy restored", "delete from VersionInfo where Version_ID = %1", "was changed while this workstation had no connection"},
    };
    for (const auto& c : cases) {
        qarn::testsupport::SetActiveBackend(DbBackend::Server);
        const QString path = qarn::testsupport::ClientDatabaseCopy(QStringLiteral("upgraded_meanwhile.fdb"));
        qarn::testsupport::SetActiveBackend(DbBackend::Embedded);
        auto db = std::make_unique<TDBAccess>();
        db->ApplyConnectionParams(qarn::testsupport::TestConnectionParams(path));
        db->UpdateDB(false, {});
        db->Connect();
        ASSERT_TRUE(db->Connected()) << c.what << ": " << qPrintable(db->Error());
        const int step = qarn::testsupport::QueryInt(*db, QStringLiteral("select max(Version_ID) from VersionInfo"));
        ASSERT_GT(step, 1000);
        ASSERT_TRUE(server.Restart()) << c.what;
        ASSERT_TRUE(server.RunSqlElsewhere(path, QString::fromUtf8(c.change).arg(step))) << c.what;
        for (int use = 1; use <= 2; ++use) {
            try {
                qarn::testsupport::Exec(*db, QStringLiteral("update ClientInfo set LastName = 'written' where 1 = 0"));
                ADD_FAILURE() << c.what << ": use " << use << " went through";
            } catch (const ENewerDatabase& e) {
                EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.said))) << c.what << ": " << qPrintable(e.message());
            }
            EXPECT_TRUE(db->IBConn().Lost()) << c.what << ": use " << use;
        }
        db.reset();
    }
}

// A start against a server whose machine drops the request: the attempt is given up at its
// limit, and the program then ends at once instead of waiting minutes in the database client's
// shutdown for the attempt's thread.
TEST(ServerConnectTimeouts, AnAttemptGivenUpOnDoesNotHoldTheProgramAtItsEnd)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QElapsedTimer timer;
    timer.start();
    EXPECT_EXIT(
        {
            LoopbackListener dropping(LoopbackListener::Kind::Dropping);
            TDBAccess db;
            db.IBConn().Options.connectTimeout = 1;
            db.TestConnection(dropping.Server(), 0, QStringLiteral("QARNClientData"), QStringLiteral("SYSDBA"), {});
            // _exit: the test program's exit handlers are not what is tested here.
            if (AbandonedAttachesRunning() != 1)
                ::_exit(2);
            EndAtOnceIfAttachesAbandoned(7);
            ::_exit(3);
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_LT(timer.elapsed(), 20000);
    EXPECT_EQ(AbandonedAttachesRunning(), 0) << "none here: the attempt was the other process's";
}

} // namespace

namespace {

// A database user of the office's own, made with "create user": Test Connection says which
// rights it lacks until they are granted, with the statements the README gives.
TEST(ServerRights, TestConnectionNamesTheRightsAUserOfTheOfficesOwnLacks)
{
    QARN_NEED_TEST_SERVER();
    auto& server = FirebirdTestServer::Shared();
    qarn::testsupport::SetActiveBackend(DbBackend::Server);
    const QString database = qarn::testsupport::ClientDatabaseCopy(QStringLiteral("rights.fdb"));
    qarn::testsupport::SetActiveBackend(DbBackend::Embedded);
    const QString password = QStringLiteral("office-pw");
    ASSERT_TRUE(server.RunSqlElsewhere(database, QStringLiteral("create or alter user QARN_OFFICE password '%1'").arg(password)));

    TDBAccess db;
    EXPECT_FALSE(db.TestConnection(server.Server(), 0, database, QStringLiteral("qarn_office"), password, true));
    const QString error = db.TestError();
    EXPECT_TRUE(error.startsWith(QStringLiteral("The connection opens, but the database user \"QARN_OFFICE\" may not read and "
                                                "write the program's tables.")))
        << error.toStdString();
    for (const char* lacking : {"SELECT on TABLE", "INSERT on TABLE", "UPDATE on TABLE", "DELETE on TABLE", "USAGE on GENERATOR"})
        EXPECT_TRUE(error.contains(QLatin1String(lacking))) << lacking << ": " << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("VERSIONINFO"))) << error.toStdString();
    EXPECT_TRUE(db.TestConnection(server.Server(), 0, database, QStringLiteral("qarn_office"), password))
        << "without the check it only opens";

    // Granted what the README's office section grants, it may do it all; so may the administrator.
    ASSERT_TRUE(server.RunSqlElsewhere(database, qarn::testsupport::OfficeGrantsSql(QStringLiteral("QARN_OFFICE"))));
    EXPECT_TRUE(db.TestConnection(server.Server(), 0, database, QStringLiteral("qarn_office"), password, true))
        << db.TestError().toStdString();
    EXPECT_TRUE(db.TestConnection(server.Server(), 0, database, QStringLiteral("SYSDBA"), qarn::settings::DefaultAdminPassword(), true))
        << db.TestError().toStdString();
}

} // namespace
