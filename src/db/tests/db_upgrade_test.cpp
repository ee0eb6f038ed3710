// The upgrade driver: a base-schema database brought to the latest step, what is recorded,
// re-running with /UpdateDB and /RevertDB, the refusals, and the restore after a failing step.
#include "core/command_line.h"
#include "db/client_database.h"
#include "db/db_upgrade_driver.h"
#include "support/temp_database.h"
#include "testsupport/db/firebird_test_server.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

using namespace qarn::db;
using namespace qarn::db::test;

namespace {

int countOf(TDBAccess& a, const QString& sql)
{
    auto q = a.CreateCursor(nullptr, sql);
    q->First();
    return q->Field(0).AsInteger();
}

// Triggers the driver switches off while it runs, and the procedure it empties.
void expectRestored(TDBAccess& a)
{
    EXPECT_EQ(countOf(a, QStringLiteral("select count(*) from rdb$triggers where rdb$trigger_inactive = 1 and rdb$trigger_name in "
                                        "('TRIG_ASSETALLOCINFO_BI','TRIG_ASSETALLOCINFO_BU','TRIG_PAYCHECKINFO_BI',"
                                        "'TRIG_PAYCHECKINFO_BU','TRIG_PENSIONINFO_BI','TRIG_PENSIONINFO_BU')")),
              0);
    auto q = a.CreateCursor(
        nullptr, QStringLiteral("select rdb$procedure_source from rdb$procedures where rdb$procedure_name = 'CLIENTINFOCHANGED'"));
    q->First();
    EXPECT_TRUE(q->Field(0).AsString().contains(QStringLiteral("UPDATED_DATETIME = CURRENT_TIMESTAMP")));
}

// The shared current database was made from the base schema by UpdateDB (see the test
// support); here its record of the run is checked.
TEST(DBUpgrade, BaseSchemaReachesTheLatestStepAndRecordsClassNames)
{
    auto a = OpenCopy(CurrentCopy(QStringLiteral("upgrade_all.fdb")));
    EXPECT_EQ(countOf(*a, QStringLiteral("select count(*) from VersionInfo where VERSION_ID between 1001 and 1099")), 91);
    auto q = a->CreateCursor(nullptr, QStringLiteral("select VersionNumber, Description from VersionInfo where VERSION_ID = 1001"));
    q->First();
    EXPECT_EQ(q->Field(0).AsInteger(), 1001);
    EXPECT_EQ(q->Field(1).AsString(), QStringLiteral("TUpdateEmloyerInfoDefaultPreTaxValues"));
    expectRestored(*a);
}

// Each case runs on the embedded engine and on the private test server.
class DBUpgradeDriver : public qarn::testsupport::BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        path = CurrentCopy(QStringLiteral("driver.fdb"));
        db = OpenCopy(path);
    }
    QString path;
    std::unique_ptr<TDBAccess> db;
};

TEST_P(DBUpgradeDriver, NothingToDoChangesNothingAndChecksNothing)
{
    // Encrypted rows would be refused, but with every step recorded nothing is checked.
    db->ExecuteSQL(QStringLiteral("insert into ClientInfo (LastName, Encrypted) values ('X', 'T')"), true);
    TUpdateQARNDB driver(*db);
    QStringList messages;
    driver.OnUpdateMsg = [&](const QString& m) { messages << m; };
    EXPECT_FALSE(driver.Execute(false, {}));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Updating Database: ")});
}

TEST_P(DBUpgradeDriver, CheckAllProbesAgainWithoutRecordingTwice)
{
    db->ExecuteSQL(QStringLiteral("delete from VersionInfo where VERSION_ID = 1050"), true);
    TUpdateQARNDB driver(*db);
    QStringList messages;
    driver.OnUpdateMsg = [&](const QString& m) { messages << m; };
    EXPECT_TRUE(driver.Execute(true, {}));
    EXPECT_EQ(messages.size(), 92);
    EXPECT_EQ(messages[1], QStringLiteral("Updating Database: Updating database for employer contributions per-year table"));
    EXPECT_EQ(countOf(*db, QStringLiteral("select count(*) from VersionInfo where VERSION_ID = 1050")), 1);
    EXPECT_EQ(countOf(*db, QStringLiteral("select count(*) from VersionInfo")), 91 + 0 * 1);
}

TEST_P(DBUpgradeDriver, RevertDbHandlesStepsFromItsNumberAgain)
{
    struct Case {
        const char* value;
        int recordedAfterRevert;
    };
    for (const Case& c : {Case{"1090", 81}, Case{"1000", 91}, Case{"abc", 91}}) {
        TUpdateQARNDB driver(*db);
        driver.RevertDB = QLatin1String(c.value);
        int handled = 0;
        driver.OnUpdateMsg = [&](const QString&) { ++handled; };
        driver.Execute(false, {});
        EXPECT_EQ(handled - 1, 91 - c.recordedAfterRevert) << c.value;
        EXPECT_EQ(countOf(*db, QStringLiteral("select count(*) from VersionInfo")), 91) << c.value;
    }
}

// The program started with /RevertDB: the steps from that number on are deleted from VersionInfo
// and written again, the earlier ones stay as they are.
TEST_P(DBUpgradeDriver, RevertDbOnTheCommandLineWritesTheStepsFromItsNumberAgain)
{
    db->ExecuteSQL(QStringLiteral("update VersionInfo set Description = 'marked' where VERSION_ID in (1089, 1095)"), true);
    db->Disconnect();
    {
        TDBAccess a;
        a.ApplyConnectionParams(ParamsFor(path));
        qarn::core::SetCmdLineParams({QStringLiteral("/RevertDB:1090")});
        a.UpdateDB(false, {});
        qarn::core::SetCmdLineParams({});
    }
    db->Connect();
    EXPECT_EQ(countOf(*db, QStringLiteral("select count(*) from VersionInfo where Description = 'marked' and VERSION_ID = 1089")), 1);
    EXPECT_EQ(countOf(*db, QStringLiteral("select count(*) from VersionInfo where Description = 'marked' and VERSION_ID = 1095")), 0);
    EXPECT_EQ(countOf(*db, QStringLiteral("select count(*) from VersionInfo where VERSION_ID = 1095")), 1);
    EXPECT_EQ(countOf(*db, QStringLiteral("select count(*) from VersionInfo")), 91);
}

TEST_P(DBUpgradeDriver, RefusesEncryptedAndSharedDatabases)
{
    db->ExecuteSQL(QStringLiteral("delete from VersionInfo where VERSION_ID = 1099"), true);
    db->ExecuteSQL(QStringLiteral("insert into PersonInfo (Client_ID, Encrypted) select first 1 Client_ID, 'T' from ClientInfo"), true);
    db->ExecuteSQL(QStringLiteral("insert into ClientInfo (LastName) values ('Plain')"), true);
    db->ExecuteSQL(QStringLiteral("insert into PersonInfo (Client_ID, Encrypted) select max(Client_ID), 'T' from ClientInfo"), true);
    db->Disconnect();
    {
        TDBAccess a;
        a.ApplyConnectionParams(ParamsFor(path));
        try {
            a.UpdateDB(false, {});
            FAIL() << "no refusal";
        } catch (const EEncryptedDatabase& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Database is encrypted, unable to update database.\rContact ")));
        }
        EXPECT_EQ(a.ErrorCode(), 200);
        EXPECT_TRUE(a.Error().startsWith(QStringLiteral("Encrypted Database Database is encrypted")));
        EXPECT_FALSE(a.Connected());
    }
    db->Connect();
    db->ExecuteSQL(QStringLiteral("update PersonInfo set Encrypted = 'F'"), true);
    // A second attachment that stays: the upgrade must not run.
    TDBAccess a;
    a.ApplyConnectionParams(ParamsFor(path));
    a.UpgradeWaitForOthersMs = 300;
    EXPECT_THROW(a.UpdateDB(false, {}), ENotSingleConnection);
    EXPECT_EQ(a.ErrorCode(), 200);
    EXPECT_TRUE(a.Error().startsWith(QStringLiteral("Exception in Update DB: Database must be updated")));
    EXPECT_EQ(countOf(*db, QStringLiteral("select count(*) from VersionInfo where VERSION_ID = 1099")), 0);
}

// A database that a newer program brought further than the steps this one knows is refused
// before anything is written, whatever else would be left to do or to revert.
TEST_P(DBUpgradeDriver, RefusesADatabaseOfANewerProgramBeforeWritingAnything)
{
    TBaseQARNDBUpgradeClasses steps;
    TRegisteredDBUpdates::GetDBUpdates(steps);
    // This program registers only the early steps; the build's newest counts all the same.
    const int known = std::max(kNewestSchemaStep, steps[steps.Count() - 1].UpdateNumber);
    db->ExecuteSQL(QStringLiteral("delete from VersionInfo where VERSION_ID = 1050"), true);
    db->ExecuteSQL(QStringLiteral("insert into VersionInfo (VERSION_ID, VersionNumber, Description) values (9999, 9999, 'TLaterStep')"),
                   true);
    const int rows = countOf(*db, QStringLiteral("select count(*) from VersionInfo"));
    db->Disconnect();
    for (const char* revert : {"", "1100"}) {
        SCOPED_TRACE(revert);
        TDBAccess a;
        a.ApplyConnectionParams(ParamsFor(path));
        qarn::core::SetCmdLineParams(*revert ? QStringList{QStringLiteral("/RevertDB:%1").arg(QLatin1String(revert))} : QStringList{});
        try {
            a.UpdateDB(false, {});
            FAIL() << "no refusal";
        } catch (const ENewerDatabase& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("at step 9999"))) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(QStringLiteral("steps up to %1 only").arg(known))) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(QStringLiteral("Use the newer version of the program"))) << qPrintable(e.message());
        }
        qarn::core::SetCmdLineParams({});
        EXPECT_EQ(a.ErrorCode(), 200);
        EXPECT_FALSE(a.Connected());
    }
    db->Connect();
    EXPECT_EQ(countOf(*db, QStringLiteral("select count(*) from VersionInfo")), rows);
    EXPECT_EQ(countOf(*db, QStringLiteral("select count(*) from VersionInfo where VERSION_ID = 1050")), 0);
    expectRestored(*db);
}

// A step that applies half its change and then fails.
QARN_DB_STEP(TFailingTestStep, 5000, "Failing step");
bool TFailingTestStep::RequiresUpdate() { return true; }
void TFailingTestStep::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE ClientInfo ADD HALF_DONE DM_INTEGER"), false);
    ExecSQL(QStringLiteral("ALTER TABLE NoSuchTable ADD X DM_INTEGER"));
}
QARN_DB_STEP(TRecordedTestStep, 4999, "Recorded step");
bool TRecordedTestStep::RequiresUpdate() { return false; }
void TRecordedTestStep::UpdateDB(const TDBUpdateStatusMsg&) {}

void addTestSteps(std::vector<TDBUpgradeClass>& list)
{
    list.push_back(QARN_DB_UPGRADE_CLASS(TFailingTestStep));
    list.push_back(QARN_DB_UPGRADE_CLASS(TRecordedTestStep));
}

TEST_P(DBUpgradeDriver, FailingStepIsReportedByNameNotRecordedAndTriggersComeBack)
{
    TRegisteredDBUpdates::AddProvider(&addTestSteps);
    db->Disconnect();
    TDBAccess a;
    a.ApplyConnectionParams(ParamsFor(path));
    a.UpdateDB(false, {});
    TRegisteredDBUpdates::RemoveProvider(&addTestSteps);
    EXPECT_EQ(a.ErrorCode(), 200);
    EXPECT_TRUE(a.Error().startsWith(QStringLiteral("Exception in Update DB: TFailingTestStep: "))) << a.Error().toStdString();
    EXPECT_FALSE(a.Connected());
    db->Connect();
    EXPECT_EQ(countOf(*db, QStringLiteral("select count(*) from VersionInfo where VERSION_ID = 5000")), 0);
    EXPECT_EQ(countOf(*db, QStringLiteral("select count(*) from VersionInfo where VERSION_ID = 4999")), 1); // probe false, recorded
    EXPECT_FALSE(db->FieldExists(QStringLiteral("ClientInfo"), QStringLiteral("HALF_DONE")));
    expectRestored(*db);
}

INSTANTIATE_TEST_SUITE_P(Backends, DBUpgradeDriver, QARN_BACKENDS, qarn::testsupport::BackendName);

// A first start on a disk without room for the database says the disk is full (not that the
// database cannot be found) and leaves nothing half-made behind.
TEST(ClientDatabaseSeed, AFullDiskIsNamedAsSuch)
{
    const QString dataDir = TempPath(QStringLiteral("fulldisk"));
    QDir().mkpath(dataDir);
    const QString seed = TempPath(QStringLiteral("huge-seed.fdb"));
    QFile f(seed);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(QStorageInfo(dataDir).bytesAvailable() + (1LL << 30))); // sparse: costs no disk
    f.close();
    try {
        EnsureClientDatabase({}, dataDir, seed);
        ADD_FAILURE();
    } catch (const EDiskFull& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("The disk is full"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("QARNClientData.FDB")));
    }
    EXPECT_FALSE(QFile::exists(dataDir + QStringLiteral("/QARNClientData.FDB")));
    EXPECT_FALSE(QFile::exists(dataDir + QStringLiteral("/QARNClientData.FDB.part")));
    QFile::remove(seed);
}

// A first start whose data folder the user may not write to says so, where, and what to do,
// instead of that the database could not be made.
TEST(ClientDatabaseSeed, ADataFolderTheUserMayNotWriteIsNamedAsSuch)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write in any folder: this needs an ordinary user";
    const QString dataDir = TempPath(QStringLiteral("not-writable-data"));
    QDir().mkpath(dataDir);
    ASSERT_TRUE(QFile::setPermissions(dataDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    try {
        EnsureClientDatabase({}, dataDir, CurrentCopy(QStringLiteral("seed-not-writable.fdb")));
        ADD_FAILURE() << "made in a folder the user may not write to";
    } catch (const EReadOnlyDatabase& e) {
        EXPECT_TRUE(e.message().contains(
            QStringLiteral("your user may not write in the folder \"%1\" (permission denied)").arg(QDir::cleanPath(dataDir))))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("Setup > DB Connection"))) << e.message().toStdString();
    }
    QFile::setPermissions(dataDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(ClientDatabaseSeed, FirstStartCopiesTheSeedOnlyWhenNothingIsThere)
{
    const QString dataDir = TempPath(QStringLiteral("programdata"));
    const QString seed = CurrentCopy(QStringLiteral("seed.fdb"));
    const QString placed = EnsureClientDatabase({}, dataDir, seed);
    EXPECT_EQ(placed, dataDir + QStringLiteral("/QARNClientData.FDB"));
    ASSERT_TRUE(QFile::exists(placed));
    EXPECT_EQ(QFileInfo(placed).permissions() & 0x0077, QFileDevice::Permissions()) << "client data is the user's alone";
    EXPECT_EQ(QFileInfo(dataDir).permissions() & 0x0077, QFileDevice::Permissions()) << "and so is the folder made for it";
    QFile(placed).resize(100); // an existing database is never replaced
    EXPECT_EQ(EnsureClientDatabase({}, dataDir, seed), placed);
    EXPECT_EQ(QFileInfo(placed).size(), 100);
    // A configured database is used as it is; a missing one then fails to connect with 101.
    const QString configured = TempPath(QStringLiteral("elsewhere/missing.fdb"));
    EXPECT_EQ(EnsureClientDatabase(configured, dataDir, seed), configured);
    TDBAccess a;
    a.ApplyConnectionParams(ParamsFor(configured));
    a.Connect();
    EXPECT_EQ(a.ErrorCode(), 101);
}

// The settings name the default place outright; it is seeded as when nothing is configured, and
// without a seed it is handed back for the caller to build.
TEST(ClientDatabaseSeed, TheConfiguredDefaultPlaceIsSeededToo)
{
    const QString dataDir = TempPath(QStringLiteral("configured-default"));
    const QString configured = dataDir + QStringLiteral("/./QARNClientData.FDB");
    EXPECT_EQ(EnsureClientDatabase(configured, dataDir, CurrentCopy(QStringLiteral("seed-default.fdb"))), configured);
    EXPECT_TRUE(QFile::exists(configured));
    const QString unseeded = TempPath(QStringLiteral("unseeded")) + QStringLiteral("/QARNClientData.FDB");
    EXPECT_EQ(EnsureClientDatabase(unseeded, QFileInfo(unseeded).path(), TempPath(QStringLiteral("no-seed.fdb"))), unseeded);
    EXPECT_FALSE(QFile::exists(unseeded));
}

} // namespace
