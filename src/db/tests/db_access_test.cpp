// Database access: statements, parameters, transactions, scripts, record helpers, error codes.
#include "db/db_access.h"

#include "core/column_text.h"
#include "core/program_files.h"
#include "db/db_connection.h"
#include "db/db_dataset.h"
#include "db/db_transaction.h"
#include "db/sql_text.h"
#include "settings/connection_settings.h"
#include "support/temp_database.h"
#include "testsupport/db/firebird_test_server.h"
#include "testsupport/db/test_databases.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <sstream>

using namespace qarn::db;
using namespace qarn::db::test;
using qarn::core::DateTime;
using qarn::core::Money;
using qarn::core::Variant;

namespace {

// Each case runs on the embedded engine and on the private test server.
class DBAccessTest : public qarn::testsupport::BackendTest {
protected:
    static void TearDownTestSuite()
    {
        for (auto*& d : dbs) {
            delete d;
            d = nullptr;
        }
    }
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        TDBAccess*& shared = dbs[OnServer() ? 1 : 0];
        if (!shared) {
            shared = CreateEmptyDatabase(QStringLiteral("access.fdb"), 1).release();
            shared->ExecuteScript(
                QStringLiteral("create domain DM_TF as char(1);\n"
                               "create table T (ID integer not null primary key, NAME varchar(40), AMOUNT double precision,\n"
                               "  PRICE numeric(15,4), WHEN_AT date, FLAG DM_TF, MEMO blob sub_type 1, BIN blob sub_type 0);\n"
                               "create generator GEN_T_ID;\n"
                               "set term ^ ;\n"
                               "create trigger TRIG_T_BI for T before insert as begin\n"
                               "  if (new.ID is null) then new.ID = gen_id(GEN_T_ID, 1); end^\n"
                               "set term ; ^\n"));
        }
        db = shared;
        db->ExecuteSQL(QStringLiteral("delete from T"), true);
    }
    TDBAccess* db = nullptr;
    static TDBAccess* dbs[2];
};
TDBAccess* DBAccessTest::dbs[2] = {nullptr, nullptr};

TEST_P(DBAccessTest, ParametersRoundTripEveryType)
{
    auto ins = db->CreateDSQL(nullptr, QStringLiteral("insert into T (ID, NAME, AMOUNT, PRICE, WHEN_AT, FLAG, MEMO, BIN) "
                                                      "values (:ID, :Name, :Amount, :Price, :When, :Flag, :Memo, :Bin)"));
    ins->ParamByName(QStringLiteral("ID")).SetAsInteger(7);
    ins->ParamByName(QStringLiteral("name")).SetAsString(QStringLiteral("O'Brien \"x\""));
    ins->ParamByName(QStringLiteral("Amount")).SetAsDouble(4166.67);
    ins->ParamByName(QStringLiteral("Price")).SetAsMoney(Money::fromRaw(123456789));
    ins->ParamByName(QStringLiteral("When")).SetAsDateTime(DateTime(30317.25));
    ins->ParamByName(QStringLiteral("Flag")).SetAsBoolean(true);
    ins->ParamByName(QStringLiteral("Memo")).SetAsString(QString(70000, QLatin1Char('m')));
    QByteArray bin("\x00\x01\xff zlib", 8);
    ins->ParamByName(QStringLiteral("Bin")).SetAsBytes(bin);
    ins->Execute();
    db->CommitDefault();

    auto q = db->CreateCursor(nullptr, QStringLiteral("select * from T where ID = ?"));
    q->Param(0).SetAsInteger(7);
    q->First();
    ASSERT_FALSE(q->Eof());
    EXPECT_EQ(q->FieldByName(QStringLiteral("name")).AsString(), QStringLiteral("O'Brien \"x\""));
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("AMOUNT")).AsDouble(), 4166.67);
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("PRICE")).AsDouble(), 12345.6789);
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("WHEN_AT")).AsDateTime().serial(), 30317.25);
    EXPECT_TRUE(q->FieldByName(QStringLiteral("FLAG")).AsBoolean());
    EXPECT_EQ(q->FieldByName(QStringLiteral("MEMO")).AsString().size(), 70000);
    EXPECT_EQ(q->FieldByName(QStringLiteral("BIN")).AsBytes(), bin);
    q->Next();
    EXPECT_TRUE(q->Eof());
    EXPECT_THROW(q->FieldByName(QStringLiteral("nope")), EDBError);
}

// A text that holds U+FFFD itself is UTF-8 and reads back as it was stored (it was taken for
// bytes of another encoding and read as Latin-1).
TEST_P(DBAccessTest, ATextHoldingTheReplacementCharacterReadsBackAsStored)
{
    const QString name = QString::fromUtf8("Zoë \xEF\xBF\xBD Brontë");
    auto ins = db->CreateDSQL(nullptr, QStringLiteral("insert into T (ID, NAME) values (8, :Name)"));
    ins->ParamByName(QStringLiteral("Name")).SetAsString(name);
    ins->Execute();
    db->CommitDefault();
    auto q = db->CreateCursor(nullptr, QStringLiteral("select NAME from T where ID = 8"));
    q->First();
    ASSERT_FALSE(q->Eof());
    EXPECT_EQ(q->FieldByName(QStringLiteral("NAME")).AsString(), name);
}

TEST_P(DBAccessTest, NullsAndRepeatedParameterNames)
{
    db->ExecuteSQL(QStringLiteral("insert into T (ID, NAME) values (1, null)"), true);
    auto q = db->CreateCursor(nullptr, QStringLiteral("select ID from T where ID = :K or ID = :K + 100"));
    q->ParamByName(QStringLiteral("K")).SetAsInteger(1);
    q->First();
    EXPECT_FALSE(q->Eof());
    auto n = db->CreateCursor(nullptr, QStringLiteral("select NAME, AMOUNT from T"));
    n->First();
    EXPECT_TRUE(n->Field(0).IsNull());
    EXPECT_EQ(n->Field(0).AsString(), QString());
    EXPECT_EQ(n->Field(1).AsDouble(), 0.0);
}

TEST_P(DBAccessTest, ExecuteSqlOfBlanksDoesNothingAndCommitsNothing)
{
    auto tx = db->IBConn().DefaultTransaction().Handle();
    (void)tx;
    db->ExecuteSQL(QStringLiteral("insert into T (ID) values (3)"), false);
    db->ExecuteSQL(QStringLiteral("   \r\n "), true);
    EXPECT_TRUE(db->IBConn().DefaultTransaction().Active());
    db->RollbackDefault();
    EXPECT_EQ(db->GetRecordCount(nullptr, QStringLiteral("T"), QString()), 0);
}

TEST_P(DBAccessTest, TransactionsAreIsolatedUntilCommit)
{
    auto tx = db->CreateTransaction(false);
    auto ins = db->CreateDSQL(tx.get(), QStringLiteral("insert into T (NAME) values ('a')"));
    ins->Execute();
    EXPECT_EQ(db->GetRecordCount(nullptr, QStringLiteral("T"), QString()), 0);
    EXPECT_EQ(db->GetRecordCount(tx.get(), QStringLiteral("T"), QString()), 1);
    tx->Commit();
    db->CommitDefault(); // a fresh default transaction sees the commit
    EXPECT_EQ(db->GetRecordCount(nullptr, QStringLiteral("T"), QStringLiteral("NAME = 'a'")), 1);
}

// A save holds the rows it wrote until it ends. Transactions its writers start meanwhile work
// inside it: they neither wait on those rows (a lock wait of seconds, then a failure) nor
// commit apart from it, and what any of them writes is kept only when the whole save commits.
TEST_P(DBAccessTest, TransactionsStartedDuringASaveCommitOnceWithIt)
{
    db->ExecuteSQL(QStringLiteral("insert into T (ID, NAME) values (1, 'before')"), true);
    const QString path = db->DatabasePath();
    auto committed = [&](const char* where) {
        return qarn::testsupport::QueryIntOn(path, QStringLiteral("select count(*) from T where %1").arg(QLatin1String(where)));
    };
    QElapsedTimer clock;
    clock.start();
    {
        TDBSaveScope save(db->IBConn());
        db->ExecuteSQL(QStringLiteral("update T set NAME = 'saved' where ID = 1"), true); // its commit waits for the save
        auto own = db->CreateTransaction(false);
        auto upd = db->CreateDSQL(own.get(), QStringLiteral("update T set AMOUNT = 2 where ID = 1")); // the row the save holds
        upd->Execute();
        auto ins = db->CreateDSQL(own.get(), QStringLiteral("insert into T (ID, NAME) values (2, 'window')"));
        ins->Execute();
        own->Commit();
        auto reader = db->CreateTransaction(true); // sees what the save wrote so far
        EXPECT_EQ(db->GetRecordCount(reader.get(), QStringLiteral("T"), QStringLiteral("NAME = 'window' or AMOUNT = 2")), 2);
        reader->Commit();
        {
            auto undone = db->CreateTransaction(false); // its own rollback undoes only its part
            auto del = db->CreateDSQL(undone.get(), QStringLiteral("delete from T where ID = 2"));
            del->Execute();
        }
        EXPECT_EQ(committed("NAME = 'saved' or ID = 2 or AMOUNT = 2"), 0); // nothing is visible before the save ends
        save.Commit();
    }
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(committed("ID = 1 and NAME = 'saved' and AMOUNT = 2"), 1);
    EXPECT_EQ(committed("ID = 2 and NAME = 'window'"), 1);

    // After the save a transaction is its own again.
    auto after = db->CreateTransaction(false);
    auto ins = db->CreateDSQL(after.get(), QStringLiteral("insert into T (ID) values (3)"));
    ins->Execute();
    EXPECT_EQ(committed("ID = 3"), 0);
    after->Commit();
    EXPECT_EQ(committed("ID = 3"), 1);
}

// A save that fails anywhere keeps nothing: a failing writer, or an inner save that failed
// while its caller carried on, rolls back what every transaction wrote in it.
TEST_P(DBAccessTest, ASaveThatFailsPartWayKeepsNothingOfIt)
{
    const QString path = db->DatabasePath();
    auto rows = [&] { return qarn::testsupport::QueryIntOn(path, QStringLiteral("select count(*) from T")); };
    auto write = [&](int id) {
        auto tx = db->CreateTransaction(false);
        auto ins = db->CreateDSQL(tx.get(), QStringLiteral("insert into T (ID) values (%1)").arg(id));
        ins->Execute();
        tx->Commit();
    };
    try {
        TDBSaveScope save(db->IBConn());
        db->ExecuteSQL(QStringLiteral("insert into T (ID) values (10)"), true);
        write(11);
        write(11); // a taken key
        save.Commit();
        ADD_FAILURE() << "the duplicate key was accepted";
    } catch (const EDBServerError&) {}
    EXPECT_EQ(rows(), 0);

    TDBSaveScope outer(db->IBConn());
    write(20);
    {
        TDBSaveScope inner(db->IBConn());
        write(21);
    } // left without its commit
    write(22);
    EXPECT_THROW(outer.Commit(), EDBError);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(db->GetRecordCount(nullptr, QStringLiteral("T"), QString()), 0);
}

TEST_P(DBAccessTest, ATextLongerThanItsColumnIsNamedWithItsRealLength)
{
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString ten = grin.repeated(10);
    const QString eleven = grin.repeated(11); // 44 bytes of UTF-8 in the 40 of NAME, though only 22 characters

    auto named = db->CreateDSQL(nullptr, QStringLiteral("insert into T (ID, NAME) values (:ID, :Name)"));
    named->ParamByName(QStringLiteral("ID")).SetAsInteger(1);
    named->ParamByName(QStringLiteral("Name")).SetAsString(ten);
    named->Execute(); // forty bytes fit
    struct Case {
        QString sql;
        QString field;
    };
    const Case cases[] = {{QStringLiteral("insert into T (ID, NAME) values (:ID, :Name)"), QStringLiteral("Name")},
                          {QStringLiteral("insert into T (ID, NAME) values (?, ?)"), QStringLiteral("parameter 2")}};
    for (const Case& c : cases) {
        auto ins = db->CreateDSQL(nullptr, c.sql);
        ins->Param(0).SetAsInteger(2);
        ins->Param(1).SetAsString(eleven);
        try {
            ins->Execute();
            ADD_FAILURE() << "stored a text longer than its column";
        } catch (const EDBTextTooLong& e) {
            EXPECT_EQ(e.field(), c.field);
            EXPECT_EQ(e.maxBytes(), 40);
            EXPECT_EQ(e.bytes(), 44);
            EXPECT_EQ(e.message(), qarn::core::TextTooLongText(c.field, 40, 44));
            EXPECT_TRUE(e.hasCode(fbcode::StringTruncation)) << "still classified as the engine's refusal";
        }
    }

    auto ds = db->CreateDatasetSQL(nullptr, QStringLiteral("select ID, NAME from T"));
    ds->AutoCommit = false;
    ds->Open();
    ds->Edit();
    ds->FieldByName(QStringLiteral("NAME")).SetAsString(eleven);
    try {
        ds->Post();
        ADD_FAILURE() << "stored a text longer than its column";
    } catch (const EDBTextTooLong& e) {
        EXPECT_EQ(e.field(), QStringLiteral("NAME")) << "the dataset names its field";
        EXPECT_EQ(e.bytes(), 44);
    }
    ds->Cancel();
    db->RollbackDefault();
}

TEST_P(DBAccessTest, RecordHelpers)
{
    for (int id : {1, 2, 3, 4})
        db->ExecuteSQL(QStringLiteral("insert into T (ID, WHEN_AT) values (%1, null)").arg(id), true);
    EXPECT_EQ(db->GetRecordCount(nullptr, QStringLiteral("T"), QString()), 4);
    EXPECT_EQ(db->GetMaxDateTime(QStringLiteral("T"), QStringLiteral("WHEN_AT")).serial(), -1.0);
    EXPECT_EQ(db->GetMaxDateTime(QStringLiteral("T"), QStringLiteral("NOPE")).serial(), -1.0);

    int calls = 0;
    db->DeleteRecords(nullptr, QStringLiteral("T"), QStringLiteral("ID"), {}, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    db->DeleteRecords(nullptr, QStringLiteral("T"), QStringLiteral("ID"), {2, 3, 9}, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    db->CommitDefault();
    db->DeleteRecord(nullptr, QStringLiteral("T"), QStringLiteral("ID"), 4);
    db->CommitDefault();
    EXPECT_EQ(db->GetRecordCount(nullptr, QStringLiteral("T"), QString()), 1);

    const auto before = db->GeneratorValue(QStringLiteral("gen_t_id"), 0);
    EXPECT_EQ(db->GeneratorValue(QStringLiteral("GEN_T_ID"), 1), before + 1);
    EXPECT_EQ(db->GeneratorValue(QStringLiteral("GEN_T_ID"), 0), before + 1);
    EXPECT_THROW(db->GeneratorValue(QStringLiteral("x); drop table T; --"), 1), EDBError);

    QByteArray blob("settings");
    db->SetFieldFromStream(QStringLiteral("T"), QStringLiteral("ID"), Variant(1), QStringLiteral("BIN"), &blob, true);
    auto q = db->CreateCursor(nullptr, QStringLiteral("select BIN from T where ID = 1"));
    q->First();
    EXPECT_EQ(q->Field(0).AsBytes(), blob);
}

TEST_P(DBAccessTest, ScriptsSplitAtTheirTerminatorAndReportErrors)
{
    db->ExecuteScript(QStringLiteral("insert into T (ID, NAME) values (10, 'a;b');\n"
                                     "SET TERM ^ ;\n"
                                     "execute block as begin insert into T (ID) values (11); end^\n"
                                     "SET TERM ; ^\n"
                                     "insert into T (ID) values (12);"));
    EXPECT_EQ(db->GetRecordCount(nullptr, QStringLiteral("T"), QString()), 3);
    try {
        db->ExecuteScript(QStringLiteral("insert into T (ID) values (20);\ninsert into NOPE values (1);"));
        FAIL();
    } catch (const EDBScriptError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Script Error:")));
    }
    db->CommitDefault();
    EXPECT_EQ(db->GetRecordCount(nullptr, QStringLiteral("T"), QStringLiteral("ID = 20")), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, DBAccessTest, QARN_BACKENDS, qarn::testsupport::BackendName);

TEST(SqlText, NamedParametersSkipLiteralsCommentsAndDdl)
{
    const ParsedSQL p = ParseNamedParams(QStringLiteral("select ':x' from T where A=:A and B = :b_2 -- :c\n and C=?"));
    EXPECT_EQ(p.sql, QStringLiteral("select ':x' from T where A=? and B = ? -- :c\n and C=?"));
    EXPECT_EQ(p.paramNames, (QStringList{QStringLiteral("A"), QStringLiteral("b_2"), QString()}));
    const QString ddl = QStringLiteral("ALTER PROCEDURE P (X integer) as begin update T set A = :X; end");
    EXPECT_EQ(ParseNamedParams(ddl).sql, ddl);
    EXPECT_TRUE(IsSQLIdentifier(QStringLiteral("GEN_RothIRA_ID")));
    for (const char* bad : {"", "1abc", "a b", "a;drop", "a'", "\"A\""})
        EXPECT_FALSE(IsSQLIdentifier(QString::fromLatin1(bad))) << bad;
}

TEST(SqlText, ScriptSplitter)
{
    const QStringList s = SplitSQLScript(QStringLiteral("a;\r\nSet Term ^ ;\r\nb; c^\r\n/* ^ */ d '^'^\nSet Term ; ^\ne"));
    EXPECT_EQ(s, (QStringList{QStringLiteral("a"), QStringLiteral("b; c"), QStringLiteral("/* ^ */ d '^'"), QStringLiteral("e")}));
}

TEST(SqlBuilders, InsertAndUpdate)
{
    EXPECT_EQ(TDBAccess::BuildInsert(QStringLiteral("T"), QStringLiteral("A,B")), QStringLiteral("insert into T (A,B) values (:A,:B)"));
    EXPECT_EQ(TDBAccess::BuildUpdate(QStringLiteral("T"), QStringLiteral("A, B"), QStringLiteral("ID=:ID")),
              QStringLiteral("update T set A=:A,B=:B where ID=:ID"));
    EXPECT_EQ(TDBAccess::TableGenerator(QStringLiteral("rothirainfo")), QStringLiteral("GEN_ROTHIRA_ID"));
    EXPECT_EQ(TDBAccess::TableGenerator(QStringLiteral("NoSuchTable")), QString());
}

// The connection error codes: each row names a failure and the code it must leave.
TEST(DBAccessErrors, ConnectErrorCodes)
{
    struct Case {
        const char* what;
        qarn::settings::ConnectionParams params;
        int code;
    };
    qarn::settings::ConnectionParams missing = ParamsFor(TempPath(QStringLiteral("no/such/file.fdb")));
    qarn::settings::ConnectionParams noServer = ParamsFor(QStringLiteral("/tmp/x.fdb"));
    noServer.server = QStringLiteral("127.0.0.1");
    noServer.port = 1; // nothing listens there
    qarn::settings::ConnectionParams noEngine = ParamsFor(TempPath(QStringLiteral("master_base.fdb")));
    QFile junk(TempPath(QStringLiteral("junk.fdb")));
    junk.open(QIODevice::WriteOnly);
    junk.write(QByteArray(8192, 'x'));
    junk.close();
    qarn::settings::ConnectionParams notDb = ParamsFor(junk.fileName());
    const Case cases[] = {
        {"missing file", missing, 101},
        {"no server listening", noServer, 103},
        {"no engine for the database", noEngine, 102},
        {"not a database", notDb, 100},
    };
    for (const Case& c : cases) {
        TDBAccess a;
        a.ApplyConnectionParams(c.params);
        if (c.code == 102) // only the network provider: a local file has no engine to open it
            a.IBConn().Options.config = QStringLiteral("Providers = Remote");
        int changes = 0;
        a.OnDBConnStatusChanged = [&] { ++changes; };
        a.Connect();
        EXPECT_FALSE(a.Connected()) << c.what;
        EXPECT_EQ(a.ErrorCode(), c.code) << c.what << ": " << a.Error().toStdString();
        EXPECT_EQ(changes, 0) << c.what;
        EXPECT_EQ(a.ConnectionType(), TDBConnectionTypeEnum::dbctNone);
    }
}

// A database the program creates holds client personal data: for the user alone.
TEST(DBAccessFiles, ANewDatabaseIsPrivate)
{
    const QString path = TempPath(QStringLiteral("private.fdb"));
    QFile::remove(path);
    auto db = CreateEmptyDatabase(QStringLiteral("private.fdb"), 1);
    EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The About box lists every program version that worked with the client database.
TEST(DBAccessFiles, EachProgramVersionIsLoggedOnceInTheClientDatabase)
{
    const QString path = qarn::testsupport::ClientDatabaseCopy(QStringLiteral("versions.fdb"));
    const QString count = QStringLiteral("select count(*) from APPVERSIONLOG where APPVERSION = '%1' and APP_TYPE = 'LKP'")
                              .arg(qarn::core::GetAppVersionText());
    for (int start = 1; start <= 2; ++start) {
        auto db = qarn::testsupport::OpenDatabase(path);
        EXPECT_EQ(qarn::testsupport::QueryInt(*db, count), 1) << "start " << start;
    }
}

TEST(DBAccessErrors, OpenDatabaseFactsAndTrialConnection)
{
    auto db = CreateEmptyDatabase(QStringLiteral("facts.fdb"), 3);
    EXPECT_EQ(db->ErrorCode(), 0);
    EXPECT_EQ(db->ConnectionType(), TDBConnectionTypeEnum::dbctDBLocal);
    EXPECT_EQ(db->DatabaseODSVersion(), QStringLiteral("12.0"));
    EXPECT_EQ(db->DatabaseODSFileType(), TFBLibFileType::flft12);
    EXPECT_GT(db->DBSize(), 0);
    EXPECT_EQ(db->UserCount(), 1);
    const auto info = db->Info();
    ASSERT_EQ(info.Count(), 10);
    EXPECT_EQ(info[6], QStringLiteral("SQL Dialect: 3"));
    EXPECT_TRUE(info[4].startsWith(QStringLiteral("ODS Version: 12.")));

    EXPECT_TRUE(db->TestConnection({}, 0, db->DatabasePath(), QStringLiteral("SYSDBA"), {}));
    EXPECT_FALSE(db->TestConnection({}, 0, TempPath(QStringLiteral("none.fdb")), QStringLiteral("SYSDBA"), {}));
    EXPECT_FALSE(db->TestError().contains(QStringLiteral("EDBServerError"))) << "no class name";

    // A private connection for another thread sees the database as another attachment.
    TDBTransaction* tx = db->CreateTransactionForThread(false);
    EXPECT_EQ(db->UserCount(), 2);
    auto q = db->CreateCursor(tx, QStringLiteral("select 1 from rdb$database"));
    q->First();
    EXPECT_FALSE(q->Eof());
    q.reset();
    db->DestroyTransactionForThread(tx);
    EXPECT_EQ(db->UserCount(), 1);
    EXPECT_TRUE(GetODSUpdateMessage(*db, TDBConnectionTypeEnum::dbctDBServer)
                    .endsWith(QStringLiteral("12.0). ") + QStringLiteral(" Because the database is remote, this must be done by an "
                                                                         "administrator on the database server.")));
    EXPECT_TRUE(GetODSUpdateMessage(*db, TDBConnectionTypeEnum::dbctDBLocal).contains(QStringLiteral("12.0).   Note that")));

    // Parameters by name; the own ones reconnect an open connection.
    db->SetParam(QStringLiteral("User_Name"), QStringLiteral("SYSDBA"));
    EXPECT_EQ(db->GetParam(QStringLiteral("user name")), QStringLiteral("SYSDBA"));
    db->SetParam(QStringLiteral("Database"), db->DatabasePath());
    EXPECT_TRUE(db->Connected());
    EXPECT_EQ(db->GetParam(QStringLiteral("DATABASE")), db->DatabasePath());
    db->SetParam(QStringLiteral("Port"), QStringLiteral("1"));
    db->SetParam(QStringLiteral("HostName"), QStringLiteral("127.0.0.1"));
    EXPECT_FALSE(db->Connected()); // nothing listens on that port
    EXPECT_EQ(db->ErrorCode(), 103);
    db->SetParam(QStringLiteral("HostName"), QString());
    db->SetParam(QStringLiteral("Port"), QString());
    db->Connect();
    EXPECT_EQ(db->ConnectionType(), TDBConnectionTypeEnum::dbctDBLocal);
    db->Disconnect();
    EXPECT_EQ(db->DatabaseODSVersion(), QStringLiteral("N/A"));
    EXPECT_TRUE(db->Info().IsEmpty());
}

} // namespace

namespace {

// A trial connection to a server says which server failed and how, before the engine's words.
TEST(ServerConnections, TrialConnectionNamesTheServerAndWhatFailed)
{
    QARN_NEED_TEST_SERVER();
    auto& server = qarn::testsupport::FirebirdTestServer::Shared();
    qarn::testsupport::SetActiveBackend(qarn::testsupport::DbBackend::Server);
    auto db = CreateEmptyDatabase(QStringLiteral("trial.fdb"), 3);
    qarn::testsupport::SetActiveBackend(qarn::testsupport::DbBackend::Embedded);
    // The test server runs on this machine; its port ("127.0.0.1/<port>") does not make it another.
    EXPECT_EQ(db->ConnectionType(), TDBConnectionTypeEnum::dbctDBLocal);
    const QString password = qarn::settings::DefaultAdminPassword();
    const QString host = server.Server();
    struct Case {
        const char* what;
        QString server, database, password, expected;
    };
    const QString refusedHost = QStringLiteral("127.0.0.1/1");
    const Case cases[] = {
        {"refused", refusedHost, db->DatabasePath(), password,
         QStringLiteral("The server \"127.0.0.1/1\" refused the connection: the machine answers, but no database server "
                        "listens on that port.")},
        {"unknown database", host, server.DatabasePath(QStringLiteral("none.fdb")), password,
         QStringLiteral("The server \"%1\" does not know the database \"%2\".").arg(host, server.DatabasePath(QStringLiteral("none.fdb")))},
        {"outside its folders", host, QStringLiteral("/etc/x.fdb"), password,
         QStringLiteral("The server \"%1\" does not allow the database \"/etc/x.fdb\".").arg(host)},
        {"wrong password", host, db->DatabasePath(), QStringLiteral("not-the-password"),
         QStringLiteral("The server \"%1\" refused the database user name or password.").arg(host)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(db->TestConnection(c.server, 0, c.database, QStringLiteral("SYSDBA"), c.password)) << c.what;
        EXPECT_TRUE(db->TestError().startsWith(c.expected)) << c.what << ": " << db->TestError().toStdString();
        EXPECT_FALSE(db->TestError().contains(QStringLiteral("[EDBServerError]"))) << c.what;
    }
    EXPECT_TRUE(db->TestConnection(host, 0, db->DatabasePath(), QStringLiteral("SYSDBA"), password)) << db->TestError().toStdString();
}

// Whatever fails, the program's password for the database user shows in no log line and no error
// text.
TEST(ServerConnections, PasswordsNeverReachLogsOrMessages)
{
    QARN_NEED_TEST_SERVER();
    auto& server = qarn::testsupport::FirebirdTestServer::Shared();
    std::ostringstream logged;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(logged);
    spdlog::default_logger()->sinks().push_back(sink);
    const QString secret = qarn::settings::DefaultAdminPassword();
    QStringList texts;
    for (const QString& database : {server.DatabasePath(QStringLiteral("none.fdb")), QStringLiteral("/etc/x.fdb")}) {
        TDBAccess a;
        qarn::settings::ConnectionParams p;
        p.server = server.Server();
        p.databasePath = database;
        p.password = secret;
        a.ApplyConnectionParams(p);
        a.Connect();
        a.UpdateDB(false, {});
        texts << a.Error();
        a.TestConnection(p.server, 0, database, QStringLiteral("SYSDBA"), secret);
        texts << a.TestError();
    }
    spdlog::default_logger()->sinks().pop_back();
    EXPECT_FALSE(QString::fromStdString(logged.str()).contains(secret));
    for (const QString& t : texts)
        EXPECT_FALSE(t.contains(secret)) << t.toStdString();
}

} // namespace
