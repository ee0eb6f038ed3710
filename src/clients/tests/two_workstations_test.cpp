// Two workstations of an office on one database of the private test server, each a process of
// its own: saves of different clients, two saves of one client, a backup while the other works,
// and two starts on an older database. The embedded engine opens a file for one process only,
// so these cases run on the server alone.
#include "clients/client_data_store.h"
#include "db/backup/database_backup.h"
#include "db/backup/database_restore.h"
#include "db/client_database.h"
#include "settings/register_settings_classes.h"
#include "support/client_db.h"
#include "testsupport/db/firebird_test_server.h"
#include "testsupport/test_environment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace qarn::clients {
namespace {

using testsupport::DbBackend;
using testsupport::FirebirdTestServer;

// A workstation process; its one line of output says what happened.
class Workstation {
public:
    explicit Workstation(const QStringList& args)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(QARN_WORKSTATION), args);
    }
    ~Workstation()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    // Its line once it has ended ("ok ..." or "error: ...").
    QString result(int timeoutMs = 60000)
    {
        if (!process_.waitForFinished(timeoutMs))
            return QStringLiteral("error: the workstation did not finish");
        return QString::fromUtf8(process_.readAllStandardOutput()).trimmed();
    }

private:
    QProcess process_;
};

// A copy of the seed database on the private server, named after the running test.
QString serverDatabaseCopy()
{
    testsupport::SetActiveBackend(DbBackend::Server);
    const QString database = test::ClientDatabaseCopy(
        QStringLiteral("%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    testsupport::SetActiveBackend(DbBackend::Embedded);
    return database;
}

class TwoWorkstations : public ::testing::Test {
protected:
    void SetUp() override
    {
        QARN_NEED_TEST_SERVER();
        settings::registerSettingsClasses();
        database = serverDatabaseCopy();
        access = testsupport::OpenDatabase(database);
        store = std::make_unique<TdmMaster>(*access);
        ASSERT_TRUE(store->LoginAgent(false, false, {}, {}));
        first = store->AddClient();
        second = store->AddClient();
    }
    QString server() const { return FirebirdTestServer::Shared().Server(); }
    QString firstName(int clientID)
    {
        return test::QueryText(*access, QStringLiteral("select FirstName from ClientInfo where Client_Id = %1").arg(clientID));
    }
    QString goFile() const { return testsupport::TempPath(QStringLiteral("go-%1").arg(first)); }
    // The client is loaded here, the other workstation saves it, and then a change is typed here.
    void changeHereAfterASaveElsewhere()
    {
        store->LoadFile(first);
        Workstation other({QStringLiteral("save"), server(), database, QString::number(first), QStringLiteral("Other")});
        ASSERT_EQ(other.result(), QStringLiteral("ok saved"));
        auto& master = store->MasterDataset();
        master.Edit();
        master.FieldByName(QStringLiteral("FirstName")).SetAsString(QStringLiteral("Here"));
    }

    QString database;
    std::unique_ptr<db::TDBAccess> access;
    std::unique_ptr<TdmMaster> store;
    int first = 0;
    int second = 0;
};

TEST_F(TwoWorkstations, DifferentClientsSavedAtOnceAreBothKept)
{
    QFile::remove(goFile());
    Workstation a({QStringLiteral("save"), server(), database, QString::number(first), QStringLiteral("Alice"), goFile()});
    Workstation b({QStringLiteral("save"), server(), database, QString::number(second), QStringLiteral("Bruno"), goFile()});
    QThread::msleep(500); // both have loaded their client; now both save together
    QFile go(goFile());
    ASSERT_TRUE(go.open(QIODevice::WriteOnly));
    go.close();
    EXPECT_EQ(a.result(), QStringLiteral("ok saved"));
    EXPECT_EQ(b.result(), QStringLiteral("ok saved"));
    access->CommitDefault();
    EXPECT_EQ(firstName(first), QStringLiteral("Alice"));
    EXPECT_EQ(firstName(second), QStringLiteral("Bruno"));
}

// While the first workstation's save of a client is under way, the second saves the same client:
// the second is refused with the program's message, and the first save stays.
TEST_F(TwoWorkstations, SecondSaveOfOneClientIsRefusedAndTheFirstStays)
{
    QFile::remove(goFile());
    Workstation b({QStringLiteral("save"), server(), database, QString::number(first), QStringLiteral("Second"), goFile()});
    QThread::msleep(1000); // it has loaded the client
    auto tx = access->CreateTransaction(false);
    access->CreateDSQL(tx.get(), QStringLiteral("update ClientInfo set FirstName = 'First' where Client_Id = %1").arg(first))->Execute();
    QFile go(goFile());
    ASSERT_TRUE(go.open(QIODevice::WriteOnly));
    go.close();
    QThread::msleep(1000); // its save waits for the first's row
    tx->Commit();
    const QString result = b.result();
    EXPECT_TRUE(result.startsWith(QStringLiteral("error: Another workstation saved this client while it was being saved here")))
        << result.toStdString();
    EXPECT_FALSE(result.contains(QStringLiteral("[N"))) << "no type names in the message";
    access->CommitDefault();
    EXPECT_EQ(firstName(first), QStringLiteral("First"));
}

// Both load the client; the other workstation saves it first. The later save here is refused
// with the program's message, and the first save stays, until the client is loaded again.
TEST_F(TwoWorkstations, ALaterSaveOfAClientSavedElsewhereSinceItWasLoadedIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(changeHereAfterASaveElsewhere());
    EXPECT_THROW(store->SaveData(), EClientSavedElsewhere);
    EXPECT_TRUE(store->EditingData()) << "the changes typed here are still there to make again";
    access->CommitDefault();
    EXPECT_EQ(firstName(first), QStringLiteral("Other"));

    store->LoadFile(first);
    auto& master = store->MasterDataset();
    EXPECT_EQ(master.FieldByName(QStringLiteral("FirstName")).AsString(), QStringLiteral("Other"));
    master.Edit();
    master.FieldByName(QStringLiteral("FirstName")).SetAsString(QStringLiteral("Here"));
    store->SaveData();
    access->CommitDefault();
    EXPECT_EQ(firstName(first), QStringLiteral("Here"));
}

// This workstation had another office database open before and wrote there: that database counts
// its transactions from the same start, so the number of the other workstation's save was one
// this one wrote, on the other database. That does not make the other save one of its own.
TEST_F(TwoWorkstations, WritesOnAnotherDatabaseDoNotHideASaveElsewhere)
{
    {
        testsupport::SetActiveBackend(DbBackend::Embedded);
        auto office = testsupport::OpenDatabase(test::ClientDatabaseCopy(QStringLiteral("other-office.fdb")));
        for (int i = 0; i < 300; ++i)
            test::Exec(*office, QStringLiteral("update ClientInfo set FirstName = 'Elsewhere'"));
    }
    ASSERT_NO_FATAL_FAILURE(changeHereAfterASaveElsewhere());
    EXPECT_THROW(store->SaveData(), EClientSavedElsewhere);
    access->CommitDefault();
    EXPECT_EQ(firstName(first), QStringLiteral("Other"));
}

// The other way round: the other workstation loaded the client, this one saved it, and then the
// other saves.
TEST_F(TwoWorkstations, TheOtherWorkstationIsToldWhenThisOneSavedFirst)
{
    QFile::remove(goFile());
    Workstation other({QStringLiteral("save"), server(), database, QString::number(first), QStringLiteral("Other"), goFile()});
    QThread::msleep(1000); // it has loaded the client
    store->LoadFile(first);
    auto& person = store->GetCSDataset(TClientSpouse::csClient);
    person.Edit();
    person.FieldByName(QStringLiteral("RetireAge")).SetAsInteger(61);
    store->SaveData();
    QFile go(goFile());
    ASSERT_TRUE(go.open(QIODevice::WriteOnly));
    go.close();
    const QString result = other.result();
    EXPECT_TRUE(result.startsWith(QStringLiteral("error: Another workstation saved this client"))) << result.toStdString();
    EXPECT_TRUE(result.contains(QStringLiteral("since it was loaded here"))) << result.toStdString();
    access->CommitDefault();
    EXPECT_EQ(
        test::QueryInt(*access, QStringLiteral("select RetireAge from PersonInfo where Client_Id = %1 and Person_Type_Id = 0").arg(first)),
        61);
    EXPECT_NE(firstName(first), QStringLiteral("Other"));
}

// Another connection holds the client's row past the save's wait and then lets it go without
// saving: the save here is told that the client was being written, not that it was saved.
TEST_F(TwoWorkstations, ARowHeldElsewhereAndLetGoIsNotCalledASave)
{
    store->LoadFile(first);
    auto holder = testsupport::OpenDatabase(database);
    auto tx = holder->CreateTransaction(false);
    holder->CreateDSQL(tx.get(), QStringLiteral("update ClientInfo set FirstName = 'Held' where Client_Id = %1").arg(first))->Execute();
    auto& master = store->MasterDataset();
    master.Edit();
    master.FieldByName(QStringLiteral("FirstName")).SetAsString(QStringLiteral("Here"));
    try {
        store->SaveData();
        ADD_FAILURE() << "saved over a row another connection holds";
    } catch (const EClientSavedElsewhere& e) {
        ADD_FAILURE() << "called a save: " << e.message().toStdString();
    } catch (const EClientSaveError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Another workstation was writing this client"))) << e.message().toStdString();
    }
    tx->Rollback();
    EXPECT_TRUE(store->EditingData());
    store->SaveData(); // nobody saved meanwhile: the save goes through
    access->CommitDefault();
    EXPECT_EQ(firstName(first), QStringLiteral("Here"));
}

// The office restores a backup on the server while the client is open here, twice: the rows of
// two restores of one backup carry the same record versions, so the second restore put back what
// looks like the very row loaded here. The save here is refused all the same and says that the
// database was restored; once the client is loaded again it saves.
TEST_F(TwoWorkstations, ASaveOfAClientLoadedBeforeARestoreIsRefused)
{
    auto& srv = FirebirdTestServer::Shared();
    const QString backup = testsupport::TempPath(QStringLiteral("office.fbk"));
    access->CommitDefault();
    const QString backedUp = firstName(first);
    ASSERT_TRUE(srv.BackUpDatabase(database, backup));
    Workstation other({QStringLiteral("save"), server(), database, QString::number(first), QStringLiteral("Other")});
    ASSERT_EQ(other.result(), QStringLiteral("ok saved"));
    ASSERT_TRUE(srv.RestoreDatabase(backup, database));
    access->ReconnectIfLost();
    store->LoadFile(first);
    ASSERT_TRUE(srv.RestoreDatabase(backup, database));
    auto& master = store->MasterDataset();
    master.Edit();
    master.FieldByName(QStringLiteral("FirstName")).SetAsString(QStringLiteral("Here"));
    try {
        store->SaveData();
        ADD_FAILURE() << "saved over the restored data";
    } catch (const EClientSavedElsewhere& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("The database was restored since this client"))) << e.message().toStdString();
    }
    EXPECT_EQ(access->IBConn().LastLossCause(), db::TDBConnection::TLossCause::Restored);
    EXPECT_TRUE(store->EditingData());
    EXPECT_EQ(firstName(first), backedUp);

    store->LoadFile(first);
    master.Edit();
    master.FieldByName(QStringLiteral("FirstName")).SetAsString(QStringLiteral("Here"));
    store->SaveData();
    access->CommitDefault();
    EXPECT_EQ(firstName(first), QStringLiteral("Here"));
}

// The database was shut down on the server and is back (or the server restarted, or it was
// restored) while this workstation sat idle: its first load and its first save work, without a
// word that the server cannot be reached.
TEST_F(TwoWorkstations, TheFirstUseAfterTheDatabaseIsBackConnectsAgain)
{
    auto& srv = FirebirdTestServer::Shared();
    store->LoadFile(first);
    ASSERT_TRUE(srv.ShutDownDatabase(database));
    ASSERT_TRUE(srv.BringDatabaseOnline(database));
    store->LoadFile(second);
    EXPECT_EQ(access->IBConn().LastLossCause(), db::TDBConnection::TLossCause::ShutDown);
    auto& master = store->MasterDataset();
    master.Edit();
    master.FieldByName(QStringLiteral("FirstName")).SetAsString(QStringLiteral("Back"));
    ASSERT_TRUE(srv.ShutDownDatabase(database));
    ASSERT_TRUE(srv.BringDatabaseOnline(database));
    store->SaveData();
    EXPECT_FALSE(store->EditingData());
    Workstation other({QStringLiteral("save"), server(), database, QString::number(first), QStringLiteral("Other")});
    ASSERT_EQ(other.result(), QStringLiteral("ok saved"));
    EXPECT_EQ(firstName(second), QStringLiteral("Back"));
    ASSERT_TRUE(srv.Restart());
    EXPECT_EQ(firstName(first), QStringLiteral("Other"));
    EXPECT_EQ(access->IBConn().LastLossCause(), db::TDBConnection::TLossCause::Outage);
}

TEST_F(TwoWorkstations, BackupRunsWhileTheOtherWorks)
{
    Workstation worker({QStringLiteral("work"), server(), database, QString::number(first), QStringLiteral("3")});
    QThread::msleep(300);
    // The server writes the backup, so it goes to a folder of the server's.
    const QString folder = FirebirdTestServer::Shared().DatabasePath(QStringLiteral("backups"));
    QDir().mkpath(folder);
    FirebirdTestServer::Shared().GiveToServer(folder);
    db::TFBBackupData backup;
    db::UseConnectionForBackup(backup, testsupport::TestConnectionParams(database));
    QString error;
    backup.BackupData(database, folder + QStringLiteral("/Office.zip"), nullptr, error);
    EXPECT_EQ(error, QString());
    EXPECT_EQ(backup.Errors().Count(), 0) << backup.Errors().Text().toStdString();
    const QString result = worker.result();
    EXPECT_TRUE(result.startsWith(QStringLiteral("ok "))) << result.toStdString();
    EXPECT_GT(result.section(QLatin1Char(' '), 1, 1).toInt(), 0);

    // The archive restores into a database with both clients.
    db::TFBRestoreData restore;
    const QString restored = testsupport::TempPath(QStringLiteral("restored.fdb"));
    QFile::remove(restored);
    restore.SetSourceFileName(backup.DestFileName());
    restore.SetDestFileName(restored);
    restore.Execute(false, error);
    EXPECT_TRUE(restore.Success()) << error.toStdString();
    EXPECT_EQ(testsupport::QueryIntOn(restored,
                                      QStringLiteral("select count(*) from ClientInfo where Client_Id in (%1, %2)").arg(first).arg(second)),
              2);
}

// The server stops while a backup reads the database: the adviser is told what happened in the
// program's words, not the engine's.
TEST_F(TwoWorkstations, ABackupWhoseServerStopsMidwaySaysWhatHappened)
{
    auto& srv = FirebirdTestServer::Shared();
    const QString folder = srv.DatabasePath(QStringLiteral("backups"));
    QDir().mkpath(folder);
    srv.GiveToServer(folder);
    access.reset();
    db::TFBBackupData backup;
    db::UseConnectionForBackup(backup, testsupport::TestConnectionParams(database));
    bool stopped = false;
    QString error;
    backup.BackupData(
        database, folder + QStringLiteral("/Cut.zip"),
        [&](db::TFBBackupRestore*, db::TBackupRestoreStepType step, const QString& line, double, bool&) {
            if (step == db::TBackupRestoreStepType::bratBackupDB && !line.isEmpty() && !stopped)
                stopped = srv.Restart();
        },
        error);
    ASSERT_TRUE(stopped);
    const QString told = error + backup.Errors().Text();
    EXPECT_TRUE(told.contains(QStringLiteral("The connection to the database server"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("no backup was made"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("Error reading data"))) << told.toStdString();
}

// An older workstation is still at work on a database that the newer version must update: the
// newer one names it at once instead of waiting for it, and updates once it has closed.
TEST(TwoWorkstationsStarting, AWorkstationAtWorkIsNamedAtOnceAndTheUpgradeRunsOnceItCloses)
{
    QARN_NEED_TEST_SERVER();
    auto& server = FirebirdTestServer::Shared();
    const QString base = testsupport::TempPath(QStringLiteral("at_work.fdb"));
    QFile::remove(base);
    db::CreateBaseSchemaDatabase(base, QStringLiteral("SYSDBA"), {}, false);
    const QString database = server.PlaceDatabase(base, QStringLiteral("at_work.fdb"));
    ASSERT_FALSE(database.isEmpty());
    auto atWork = testsupport::OpenDatabase(database); // the older workstation: it never upgrades
    {
        Workstation newer({QStringLiteral("upgrade"), server.Server(), database});
        // Said at once: well within the minute the upgrade waits for workstations starting up.
        const QString result = newer.result(20000);
        EXPECT_TRUE(result.contains(QStringLiteral("These workstations are connected now:"))) << result.toStdString();
        EXPECT_TRUE(result.contains(QStringLiteral("qarn_clients_tests, user SYSDBA, connected since"))) << result.toStdString();
        EXPECT_TRUE(result.contains(QStringLiteral("Close the program on each of them, then try again."))) << result.toStdString();
    }
    atWork.reset();
    Workstation again({QStringLiteral("upgrade"), server.Server(), database});
    EXPECT_EQ(again.result(120000), QStringLiteral("ok upgraded"));
}

// Two workstations whose first connection to a new database comes at the same moment: one
// sample client is made, and neither is told of an error.
class FirstStartsTogether : public ::testing::Test {
protected:
    void SetUp() override
    {
        QARN_NEED_TEST_SERVER();
        settings::registerSettingsClasses();
        database = serverDatabaseCopy();
        access = testsupport::OpenDatabase(database);
        ASSERT_EQ(count(QStringLiteral("ClientInfo")), 0);
    }
    QString server() const { return FirebirdTestServer::Shared().Server(); }
    int count(const QString& table)
    {
        access->CommitDefault();
        return test::QueryInt(*access, QStringLiteral("select count(*) from %1").arg(table));
    }

    QString database;
    std::unique_ptr<db::TDBAccess> access;
};

TEST_F(FirstStartsTogether, OneSampleClientIsMade)
{
    const QString go = testsupport::TempPath(QStringLiteral("go-first-start"));
    QFile::remove(go);
    Workstation a({QStringLiteral("first"), server(), database, go});
    Workstation b({QStringLiteral("first"), server(), database, go});
    QThread::msleep(1000); // both are connected; now both load together
    QFile file(go);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString first = a.result();
    const QString second = b.result();
    EXPECT_TRUE(first.startsWith(QLatin1String("ok client"))) << first.toStdString();
    EXPECT_TRUE(second.startsWith(QLatin1String("ok client"))) << second.toStdString();
    EXPECT_EQ(first.section(QLatin1Char(' '), 2, 2), second.section(QLatin1Char(' '), 2, 2));
    EXPECT_EQ(count(QStringLiteral("ClientInfo")), 1);
    EXPECT_EQ(count(QStringLiteral("PersonInfo")), 1);
}

// The other workstation's first start has written its sample client and her person row and not
// yet committed them: this one waits for them and makes none of its own.
TEST_F(FirstStartsTogether, TheSecondFindsTheFirstsSampleClient)
{
    auto tx = access->CreateTransaction(false);
    access
        ->CreateDSQL(tx.get(), QStringLiteral("insert into ClientInfo (Agent_Id, FirstName, LastName, Encrypted) "
                                              "values (1, 'Jane', 'Doe', 'F')"))
        ->Execute();
    auto id = access->CreateCursor(tx.get(), QStringLiteral("select Client_Id from ClientInfo"));
    id->First();
    const int jane = id->FieldByName(QStringLiteral("Client_Id")).AsInteger();
    id->Close();
    access
        ->CreateDSQL(tx.get(), QStringLiteral("insert into PersonInfo (Person_Id, Client_Id, Person_Type_Id) "
                                              "values (gen_id(GEN_PERSON_ID, 1), %1, 0)")
                                   .arg(jane))
        ->Execute();
    Workstation other({QStringLiteral("first"), server(), database});
    QThread::msleep(1500); // it has connected and reached the sample client
    tx->Commit();
    EXPECT_EQ(other.result(), QStringLiteral("ok client %1 found").arg(jane));
    EXPECT_EQ(count(QStringLiteral("ClientInfo")), 1);
    EXPECT_EQ(count(QStringLiteral("PersonInfo")), 1);
}

// Both start on a database that needs the upgrade: it runs once, and both then work on it.
TEST(TwoWorkstationsStarting, UpgradeRunsOnceWhenTwoStartTogether)
{
    QARN_NEED_TEST_SERVER();
    auto& server = FirebirdTestServer::Shared();
    const QString base = testsupport::TempPath(QStringLiteral("older.fdb"));
    QFile::remove(base);
    db::CreateBaseSchemaDatabase(base, QStringLiteral("SYSDBA"), {}, false);
    const QString database = server.PlaceDatabase(base, QStringLiteral("older.fdb"));
    ASSERT_FALSE(database.isEmpty());
    Workstation a({QStringLiteral("upgrade"), server.Server(), database});
    Workstation b({QStringLiteral("upgrade"), server.Server(), database});
    const QString first = a.result(120000);
    const QString second = b.result(120000);
    EXPECT_EQ(first, QStringLiteral("ok upgraded")) << first.toStdString();
    EXPECT_EQ(second, QStringLiteral("ok upgraded")) << second.toStdString();
    auto access = testsupport::OpenDatabase(database);
    EXPECT_EQ(test::QueryInt(*access, QStringLiteral("select count(*) from VersionInfo where VERSION_ID between 1001 and 1099")), 91);
    EXPECT_EQ(
        test::QueryInt(*access,
                       QStringLiteral("select count(*) from (select VERSION_ID from VersionInfo group by VERSION_ID having count(*) > 1)")),
        0);
}

} // namespace
} // namespace qarn::clients
