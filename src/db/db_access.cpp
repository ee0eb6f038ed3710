// Connection handling, transactions, statements, scripts and the record helpers of the
// shared database-access object.
#include "db/db_access.h"

#include "core/command_line.h"
#include "core/file_helpers.h"
#include "core/file_use_lock.h"
#include "core/program_files.h"
#include "db/access_rights.h"
#include "db/db_errors.h"
#include "db/db_upgrade_driver.h"
#include "db/generator_links.h"
#include "db/sql_text.h"
#include "settings/server_name.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <arpa/inet.h>
#include <unistd.h>

#include <exception>
#include <netdb.h>
#include <random>

namespace qarn::db {

namespace {

struct AppVersionInfo {
    QString text;
    core::DateTime exeDate;
    bool set = false;
};

AppVersionInfo& appVersion()
{
    static AppVersionInfo info;
    return info;
}

// A transaction that owns the private connection it runs on.
struct ThreadConnectionHolder {
    std::unique_ptr<TDBConnection> conn = std::make_unique<TDBConnection>();
};

class TDBThreadTransaction : private ThreadConnectionHolder, public TDBTransaction {
public:
    explicit TDBThreadTransaction(bool readOnly) : TDBTransaction(*conn, readOnly) {}
    TDBConnection& Owned() { return *conn; }
};

} // namespace

void TDBAccess::SetAppVersionInfo(const QString& versionText, core::DateTime exeDate) { appVersion() = {versionText, exeDate, true}; }

TDBAccess::TDBAccess() : conn_(std::make_unique<TDBConnection>())
{
    params_.sqlDialect = 1;
    conn_->OnReconnected = [this](TDBConnection::TLossCause cause) {
        if (OnDBConnStatusChanged)
            OnDBConnStatusChanged();
        if (OnReconnected)
            OnReconnected(cause);
    };
    conn_->CheckReconnected = [this] { checkReconnectedSchema(); };
}

void TDBAccess::checkReconnectedSchema()
{
    if (checkedSchemaStep_ <= 0)
        return;
    int now = 0;
    {
        const auto tx = CreateTransaction(true);
        now = RecordedSchemaStep(*this, tx.get());
        tx->Rollback();
    }
    if (now == checkedSchemaStep_)
        return;
    const int known = KnownSchemaStep();
    if (OnChangedByAnotherVersion)
        OnChangedByAnotherVersion();
    throw ENewerDatabase(now > known ? NewerDatabaseText(conn_->DatabaseName, now, known)
                                     : QStringLiteral("The database \"%1\" was changed while this workstation had no connection to it: "
                                                      "its structure is at step %2, and it was at step %3 when this program started "
                                                      "with it. Nothing was written to it.\r\n\r\nClose the program and start it again.")
                                           .arg(conn_->DatabaseName)
                                           .arg(now)
                                           .arg(checkedSchemaStep_));
}

TDBAccess::~TDBAccess()
{
    try {
        if (conn_->Connected())
            conn_->Disconnect();
    } catch (...) {}
}

void TDBAccess::ApplyConnectionParams(const settings::ConnectionParams& params)
{
    const bool wasConnected = Connected();
    if (wasConnected)
        Disconnect();
    params_ = params;
    conn_->DropParked();
    conn_->DatabaseName = params.connectionString();
    conn_->Options.user = params.user;
    conn_->Options.password = params.password;
    conn_->Options.role = params.role;
    conn_->Options.charset = params.charset;
    conn_->Options.sqlDialect = params.sqlDialect;
    conn_->Options.connectTimeout = params.connectTimeout;
    if (wasConnected)
        Connect();
}

void TDBAccess::applyDatabaseName()
{
    QString composed;
    if (!hostName_.isEmpty() && !port_.isEmpty())
        composed = hostName_ + QLatin1Char('/') + port_ + QLatin1Char(':') + database_;
    else if (!hostName_.isEmpty())
        composed = hostName_ + QLatin1Char(':') + database_;
    else
        composed = database_;
    if (!composed.isEmpty() && composed != conn_->DatabaseName)
        conn_->DatabaseName = composed;
}

QString TDBAccess::GetParam(const QString& name) const
{
    const QString n = name.toLower();
    if (n == QLatin1String("hostname"))
        return hostName_;
    if (n == QLatin1String("database"))
        return database_;
    if (n == QLatin1String("port"))
        return port_;
    if (n == QLatin1String("user_name") || n == QLatin1String("user name"))
        return conn_->Options.user;
    if (n == QLatin1String("password"))
        return conn_->Options.password;
    if (n == QLatin1String("sql_role_name") || n == QLatin1String("role"))
        return conn_->Options.role;
    if (n == QLatin1String("lc_ctype"))
        return conn_->Options.charset;
    return {};
}

void TDBAccess::SetParam(const QString& name, const QString& value)
{
    const QString n = name.toLower();
    if (n == QLatin1String("hostname") || n == QLatin1String("database") || n == QLatin1String("port")) {
        if (n == QLatin1String("hostname"))
            hostName_ = value;
        else if (n == QLatin1String("database"))
            database_ = value;
        else
            port_ = value;
        if (Connected()) {
            Disconnect();
            Connect();
        } else {
            applyDatabaseName();
        }
        return;
    }
    if (n == QLatin1String("user_name") || n == QLatin1String("user name"))
        conn_->Options.user = value;
    else if (n == QLatin1String("password"))
        conn_->Options.password = value;
    else if (n == QLatin1String("sql_role_name") || n == QLatin1String("role"))
        conn_->Options.role = value;
    else if (n == QLatin1String("lc_ctype"))
        conn_->Options.charset = value;
}

void TDBAccess::SetConnected(bool value)
{
    errorCode_ = 0;
    errorMsg_.clear();
    errorStatusCodes_.clear();
    loginRefused_ = false;
    if (Connected() == value)
        return;
    if (!value) {
        conn_->Disconnect();
        if (OnDBConnStatusChanged)
            OnDBConnStatusChanged();
        return;
    }
    // One attempt: this platform has one client library, so a second "with the other library"
    // would only double the wait on a server that does not answer.
    try {
        applyDatabaseName();
        conn_->Connect();
        afterConnect();
    } catch (const EDBServerError& e) {
        const auto code = e.errorCode();
        // A file of an older on-disk structure is no connection failure: the caller says how to move it over.
        if (code == fbcode::WrongODS)
            throw;
        errorStatusCodes_ = e.gdsCodes();
        loginRefused_ = e.hasCode(fbcode::Login);
        errorMsg_ = ServerConnectFailureText(params_.server.isEmpty() ? hostName_ : params_.server, DatabasePath(), e);
        if (dynamic_cast<const EDBFileProblem*>(&e))
            errorCode_ = kErrorFileProblem;
        else if (code == fbcode::IOError)
            errorCode_ = 101;
        else if (code == fbcode::Unavailable)
            errorCode_ = 102;
        else if (code == fbcode::NetworkError || code == fbcode::ConnectRejected)
            errorCode_ = 103;
        else
            errorCode_ = 100;
    } catch (const core::EFileBeingReplaced& e) {
        errorMsg_ = e.message();
        errorCode_ = kErrorBeingRestored;
    } catch (const core::EQARNError& e) {
        errorMsg_ = e.message();
        errorCode_ = 200;
    }
}

bool TDBAccess::ReconnectIfLost()
{
    if (!Connected() || !conn_->Lost())
        return false;
    conn_->Reconnect();
    return true;
}

void TDBAccess::afterConnect()
{
    // The upgrade's steps connect again: each attachment of it says that it is starting up.
    if (updatingDB_)
        markStarting(true);
    if (OnDBConnStatusChanged)
        OnDBConnStatusChanged();
    writeVersionLog();
}

void TDBAccess::writeVersionLog()
{
    if (versionLogChecked_ || updatingDB_)
        return;
    AppVersionInfo info = appVersion();
    if (!info.set) {
        // The program's own version and file date: no start-up code hands them over, so the log
        // stayed empty when this looked only at what was set.
        info.text = core::GetAppVersionText();
        info.exeDate = core::GetExeFileDate();
    }
    if (info.text.isEmpty())
        return;
    versionLogChecked_ = true;
    // The log table comes with a later schema step; a database without it has no log.
    if (!TableExists(QStringLiteral("APPVERSIONLOG")))
        return;
    auto tx = CreateTransaction(false);
    TDBStatement q(*conn_, tx.get(), QStringLiteral("Select first 1 APPVERSION_ID from APPVERSIONLOG where APPVERSION = :AppVersion"));
    q.ParamByName(QStringLiteral("AppVersion")).SetAsString(info.text);
    q.First();
    if (q.Eof()) {
        TDBStatement ins(*conn_, tx.get(),
                         QStringLiteral("Insert into AppVersionLog(APPVERSION, EXE_DATE, APP_TYPE)\r"
                                        "values (:AppVersion, :ExeDate, :AppType)"));
        ins.ParamByName(QStringLiteral("AppVersion")).SetAsString(info.text);
        ins.ParamByName(QStringLiteral("ExeDate")).SetAsDateTime(info.exeDate);
        ins.ParamByName(QStringLiteral("AppType")).SetAsString(QStringLiteral("LKP"));
        ins.Execute();
    }
    q.Close();
    tx->Commit();
}

TDBConnectionTypeEnum TDBAccess::ConnectionType() const
{
    if (!Connected())
        return TDBConnectionTypeEnum::dbctNone;
    // The host set by parameter wins; otherwise the server of the connection settings, whose
    // port says nothing about where it runs.
    const QString host = settings::ServerHost(hostName_.isEmpty() ? params_.server : hostName_);
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    const QString self = QString::fromLocal8Bit(name);
    if (host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host == QLatin1String("127.0.0.1") ||
        host.compare(self, Qt::CaseInsensitive) == 0)
        return TDBConnectionTypeEnum::dbctDBLocal;
    // The dotted form of the first address this machine's name resolves to.
    QString own = QStringLiteral("127.0.0.1");
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &found) == 0 && found) {
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr, text, sizeof text);
        own = QString::fromLatin1(text);
        freeaddrinfo(found);
    }
    return host == own ? TDBConnectionTypeEnum::dbctDBLocal : TDBConnectionTypeEnum::dbctDBServer;
}

bool TDBAccess::TestConnection(const QString& server, int port, const QString& databasePath, const QString& userName,
                               const QString& password, bool aCheckRights)
{
    settings::ConnectionParams p;
    p.server = server;
    p.port = port;
    p.databasePath = databasePath;
    TDBConnection trial;
    trial.DatabaseName = p.connectionString();
    trial.Options = conn_->Options;
    trial.Options.user = userName;
    trial.Options.password = password;
    testError_.clear();
    testCancelled_ = false;
    try {
        trial.Connect();
    } catch (const EDBServerNotReached& e) {
        testCancelled_ = e.why() == EDBServerNotReached::TWhy::Cancelled;
        testError_ = ServerConnectFailureText(p.server, databasePath, e);
        return false;
    } catch (const EDBServerError& e) {
        testError_ = ServerConnectFailureText(p.server, databasePath, e);
        return false;
    } catch (const core::EQARNError& e) {
        testError_ = e.message();
        return false;
    }
    bool ok = trial.Connected();
    if (ok && aCheckRights) {
        try {
            testError_ = MissingRightsText(userName, MissingRights(trial));
        } catch (const core::EQARNError& e) {
            testError_ = e.message();
        }
        ok = testError_.isEmpty();
    }
    trial.Disconnect();
    return ok;
}

void TDBAccess::CreateDatabase(int pageSize, bool forcedWrites)
{
    errorCode_ = 0;
    errorMsg_.clear();
    applyDatabaseName();
    conn_->CreateDatabase(pageSize, forcedWrites);
}

void TDBAccess::SetForcedWrites(bool on)
{
    if (Connected())
        conn_->Disconnect();
    conn_->Options.forcedWrites = on ? 1 : 0;
    try {
        conn_->Connect();
    } catch (...) {
        conn_->Options.forcedWrites = -1;
        throw;
    }
    conn_->Options.forcedWrites = -1;
    conn_->Disconnect();
}

std::unique_ptr<TDBTransaction> TDBAccess::CreateTransaction(bool readOnly) { return std::make_unique<TDBTransaction>(*conn_, readOnly); }

TDBTransaction* TDBAccess::CreateTransactionForThread(bool readOnly)
{
    auto tx = std::make_unique<TDBThreadTransaction>(readOnly);
    TDBConnection& c = tx->Owned();
    c.DatabaseName = conn_->DatabaseName;
    c.Options = conn_->Options;
    c.Connect();
    return tx.release();
}

void TDBAccess::DestroyTransactionForThread(TDBTransaction* tx)
{
    auto* owned = dynamic_cast<TDBThreadTransaction*>(tx);
    if (!owned) {
        delete tx;
        return;
    }
    if (owned->Active())
        owned->Rollback();
    owned->Owned().Disconnect();
    delete owned;
}

std::unique_ptr<TDBCursor> TDBAccess::CreateCursor(TDBTransaction* tx, const QString& sql)
{
    return std::make_unique<TDBCursor>(tx ? tx->Connection() : *conn_, tx, sql);
}

std::unique_ptr<TDBDSQL> TDBAccess::CreateDSQL(TDBTransaction* tx, const QString& sql)
{
    return std::make_unique<TDBDSQL>(tx ? tx->Connection() : *conn_, tx, sql);
}

std::unique_ptr<TDBDataset> TDBAccess::CreateDataset(TDBTransaction* tx, const QString& tableName, const QString& where)
{
    QString sql = QStringLiteral("select * from ") + CheckSQLIdentifier(tableName);
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    return CreateDatasetSQL(tx, sql);
}

std::unique_ptr<TDBDataset> TDBAccess::CreateDataset(TDBTransaction* tx, const QString& tableName, const QStringList& fields,
                                                     const QString& where)
{
    for (const QString& f : fields)
        CheckSQLIdentifier(f.trimmed());
    QString sql = QStringLiteral("select ") + fields.join(QLatin1Char(',')) + QStringLiteral(" from ") + CheckSQLIdentifier(tableName);
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    return CreateDatasetSQL(tx, sql);
}

std::unique_ptr<TDBDataset> TDBAccess::CreateDatasetSQL(TDBTransaction* tx, const QString& sql)
{
    auto ds = std::make_unique<TDBDataset>(tx ? tx->Connection() : *conn_, tx, sql);
    ds->Prepare();
    return ds;
}

void TDBAccess::AssignTransaction(TDBStatement& statement, TDBTransaction* tx) { statement.SetTransaction(tx); }

void TDBAccess::ExecuteSQL(const QString& sql, bool autoCommit)
{
    const QString text = sql.trimmed();
    if (text.isEmpty())
        return;
    TDBStatement stmt(*conn_, nullptr, text);
    stmt.Execute();
    stmt.Unprepare();
    if (autoCommit)
        conn_->DefaultTransaction().Commit();
}

void TDBAccess::ExecuteScript(const QString& script)
{
    TDBTransaction tx(*conn_, false);
    for (const QString& statement : SplitSQLScript(script)) {
        try {
            TDBStatement stmt(*conn_, &tx, statement);
            stmt.Execute();
        } catch (const EDBServerError& e) {
            tx.Rollback();
            throw EDBScriptError(QStringLiteral("Script Error:") + e.message());
        }
    }
    tx.Commit();
}

void TDBAccess::CommitDefault() { conn_->DefaultTransaction().Commit(); }
void TDBAccess::RollbackDefault() { conn_->DefaultTransaction().Rollback(); }

void TDBAccess::DeleteRecord(TDBTransaction* tx, const QString& tableName, const QString& fieldName, int value)
{
    std::unique_ptr<TDBTransaction> own;
    if (!tx) {
        own = CreateTransaction(false);
        tx = own.get();
    }
    TDBStatement stmt(tx->Connection(), tx,
                      QStringLiteral("delete from %1 where %2=:%2").arg(CheckSQLIdentifier(tableName), CheckSQLIdentifier(fieldName)));
    stmt.ParamByName(fieldName).SetAsInteger(value);
    stmt.Execute();
    if (own)
        own->Commit();
}

void TDBAccess::DeleteRecords(TDBTransaction* tx, const QString& tableName, const QString& fieldName, const std::vector<int>& values,
                              const std::function<void()>& proc)
{
    std::unique_ptr<TDBTransaction> own;
    if (!tx) {
        own = CreateTransaction(false);
        tx = own.get();
    }
    CheckSQLIdentifier(fieldName);
    auto ds = CreateDataset(tx, tableName, QString());
    ds->Open();
    int row = 0;
    while (row < ds->RecordCount()) {
        ds->MoveTo(row);
        const TDBField f = ds->FieldByName(fieldName);
        if (!f.IsNull() && std::find(values.begin(), values.end(), f.AsInteger()) != values.end()) {
            if (proc)
                proc();
            ds->Delete(); // the next row moves up into this place
            continue;
        }
        ++row;
    }
    if (own)
        own->Commit();
}

int TDBAccess::GetRecordCount(TDBTransaction* tx, const QString& tableName, const QString& where)
{
    QString sql = QStringLiteral("select count(*) from ") + CheckSQLIdentifier(tableName);
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    TDBStatement q(tx ? tx->Connection() : *conn_, tx, sql);
    q.First();
    return q.Eof() ? 0 : q.Field(0).AsInteger();
}

std::int64_t TDBAccess::GeneratorValue(const QString& name, int inc)
{
    TDBStatement q(*conn_, nullptr,
                   QStringLiteral("select GEN_ID(%1, %2) from rdb$database").arg(CheckSQLIdentifier(name.toUpper())).arg(inc));
    q.First();
    return q.Field(0).AsInt64();
}

core::DateTime TDBAccess::GetMaxDateTime(const QString& table, const QString& field)
{
    if (!FieldExists(table, field))
        return core::DateTime(-1.0);
    TDBStatement q(*conn_, nullptr, QStringLiteral("select max(%1) from %2").arg(CheckSQLIdentifier(field), CheckSQLIdentifier(table)));
    q.First();
    if (q.Eof() || q.Field(0).IsNull())
        return core::DateTime(-1.0);
    return q.Field(0).AsDateTime();
}

void TDBAccess::SetFieldFromStream(const QString& tableName, const QString& keyFieldName, const core::Variant& keyValue,
                                   const QString& blobFieldName, const QByteArray* stream, bool autoCommit)
{
    if (!stream)
        return;
    TDBStatement stmt(*conn_, nullptr,
                      QStringLiteral("update %1 set %2 = :Blob where %3 = :Key")
                          .arg(CheckSQLIdentifier(tableName), CheckSQLIdentifier(blobFieldName), CheckSQLIdentifier(keyFieldName)));
    stmt.ParamByName(QStringLiteral("Blob")).SetAsBytes(*stream);
    stmt.ParamByName(QStringLiteral("Key")).SetVariant(keyValue);
    stmt.Execute();
    stmt.Unprepare();
    if (autoCommit)
        conn_->DefaultTransaction().Commit();
}

TDBCalcField* TDBAccess::CreateCalculatedField(TDBDataset& ds, TDBFieldType type, const QString& name, const QString& displayName, int size)
{
    if (ds.HasField(name) || ds.CalcField(name))
        return nullptr;
    TDBCalcField f;
    f.FieldName = name;
    f.DisplayLabel = displayName.isEmpty() ? name : displayName;
    f.ComponentName = ds.Name + name;
    f.DataType = type;
    f.Size = (type == TDBFieldType::ftString && size == 0) ? 20 : size;
    return ds.AddCalcField(f);
}

TDBCalcField* TDBAccess::CreateLookupField(TDBDataset& ds, TDBFieldType type, const QString& name, const QString& displayName,
                                           TDBDataset* lookupDataset, const QString& keyFields, const QString& lookupKeyFields,
                                           const QString& resultField, int size)
{
    if (ds.HasField(name) || ds.CalcField(name))
        return nullptr;
    TDBCalcField f;
    f.FieldName = name;
    f.DisplayLabel = displayName;
    f.ComponentName = ds.Name + name;
    f.DataType = type;
    f.Size = (type == TDBFieldType::ftString && size == 0) ? 20 : size;
    f.Lookup = true;
    f.LookupDataSet = lookupDataset;
    f.KeyFields = keyFields;
    f.LookupKeyFields = lookupKeyFields;
    f.LookupResultField = resultField;
    return ds.AddCalcField(f);
}

void TDBAccess::UpdateDB(bool checkAll, const TDBUpdateStatusMsg& status)
{
    errorCode_ = 0;
    errorMsg_.clear();
    // What an earlier attempt found says nothing of this one.
    loginRefused_ = false;
    struct Leave {
        TDBAccess& a;
        ~Leave()
        {
            try {
                // Closed for every caller; after a clean check the attachment is kept
                // aside for the connect that follows.
                if (a.conn_->Connected() && !a.conn_->Lost())
                    a.markStarting(false);
                if (a.conn_->Connected()) {
                    if (a.errorCode_ == 0 && std::uncaught_exceptions() == 0)
                        a.conn_->Park();
                    else
                        a.conn_->Disconnect();
                }
            } catch (...) {}
            a.updatingDB_ = false;
        }
    } leave{*this};
    // Another workstation that starts at the same moment may be upgrading the same database: step
    // aside and look again until it is done (then nothing is left to do) or it is alone.
    QElapsedTimer waitingForOthers;
    waitingForOthers.start();
    int timesSeenWorking = 0;
    std::minstd_rand jitter(static_cast<unsigned>(QCoreApplication::applicationPid()) ^
                            static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(this)));
    for (;;) {
        try {
            updatingDB_ = true;
            if (!conn_->Connected()) {
                applyDatabaseName();
                conn_->Connect();
            }
            markStarting(true);
            TUpdateQARNDB driver(*this);
            driver.RevertDB = core::GetCmdLineSwitchValue(QStringLiteral("/RevertDB"));
            driver.Execute(checkAll, status);
            {
                const auto tx = CreateTransaction(true);
                checkedSchemaStep_ = RecordedSchemaStep(*this, tx.get());
                tx->Rollback();
            }
            return;
        } catch (const EEncryptedDatabase& e) {
            errorMsg_ = QStringLiteral("Encrypted Database ") + e.message();
            errorCode_ = 200;
            throw;
        } catch (const ENewerDatabase& e) {
            // Not to be connected to at all: the caller says so and keeps the settings reachable.
            errorMsg_ = e.message();
            errorCode_ = 200;
            throw;
        } catch (const EUpgradeNeedsOwner& e) {
            errorMsg_ = e.message();
            errorCode_ = 200;
            throw;
        } catch (const ENotSingleConnection& e) {
            // Workstations at work must close first: said at once. Others starting up as well
            // may be upgrading it: wait for them.
            QStringList working;
            try {
                working = OtherWorkstations();
            } catch (const EDBServerError&) {
                // Not told by the server: waited for as a starting one.
            }
            // Looked at once more first: a workstation that was just starting (or has just
            // finished the upgrade, leaving nothing to do) is not one to close.
            if (!working.isEmpty() && ++timesSeenWorking == 1) {
                conn_->Disconnect();
                QThread::msleep(std::uniform_int_distribution<int>(300, 800)(jitter));
                continue;
            }
            if (!working.isEmpty()) {
                EWorkstationsConnected connected(
                    QStringLiteral("This version of the program must update the database before it can work with it, and "
                                   "no other workstation may be connected while it does. These workstations are connected "
                                   "now:\n%1\nClose the program on each of them, then try again.")
                        .arg(working.join(QLatin1Char('\n'))),
                    working);
                errorMsg_ = QStringLiteral("Exception in Update DB: %1").arg(connected.message());
                errorCode_ = 200;
                throw connected;
            }
            if (waitingForOthers.elapsed() < UpgradeWaitForOthersMs) {
                if (status)
                    status(QStringLiteral("Waiting for another workstation to finish updating the database"));
                conn_->Disconnect();
                QThread::msleep(std::uniform_int_distribution<int>(150, 600)(jitter));
                continue;
            }
            errorMsg_ = QStringLiteral("Exception in Update DB: %1").arg(e.message());
            errorCode_ = 200;
            throw;
        } catch (const EDBServerNotReached& e) {
            // A server that was not reached is told as the connect tells it: trying again at once
            // would only wait as long once more.
            errorMsg_ = ServerConnectFailureText(params_.server, DatabasePath(), e);
            errorCode_ = 103;
            return;
        } catch (const EDBServerError& e) {
            errorMsg_ = QStringLiteral("Exception in Update DB: %1").arg(e.message());
            errorCode_ = 200;
            loginRefused_ = e.hasCode(fbcode::Login);
            return;
        } catch (const core::EQARNError& e) {
            errorMsg_ = QStringLiteral("Exception in Update DB: %1").arg(e.message());
            errorCode_ = 200;
            return;
        }
    }
}

namespace {

// The context variable a workstation that is starting up sets on its attachment while it checks
// (and perhaps upgrades) the database.
const char* const kStartingMark = "QARN_STARTING";

} // namespace

void MarkWorkstationStarting(TDBConnection& aConnection, bool aStarting)
{
    TDBStatement q(aConnection, nullptr,
                   QStringLiteral("select rdb$set_context('USER_SESSION', '%1', %2) from rdb$database")
                       .arg(QLatin1String(kStartingMark), aStarting ? QStringLiteral("'1'") : QStringLiteral("null")));
    q.First();
    q.Close();
}

void TDBAccess::markStarting(bool starting) { MarkWorkstationStarting(*conn_, starting); }

QStringList TDBAccess::OtherWorkstations()
{
    // Attachments of a program that marked one of its own as starting belong to a workstation
    // starting up (the upgrade keeps a second one open); every other is a workstation at work.
    auto tx = CreateTransaction(true);
    TDBStatement q(*conn_, tx.get(),
                   QStringLiteral("select a.mon$remote_host, a.mon$remote_address, a.mon$remote_process, a.mon$user, a.mon$timestamp "
                                  "from mon$attachments a "
                                  "where a.mon$attachment_id <> current_connection and coalesce(a.mon$system_flag, 0) = 0 "
                                  "and not exists (select 1 from mon$attachments s join mon$context_variables v "
                                  "  on v.mon$attachment_id = s.mon$attachment_id and v.mon$variable_name = '%1' "
                                  "  where s.mon$remote_pid is not distinct from a.mon$remote_pid "
                                  "  and s.mon$remote_host is not distinct from a.mon$remote_host) "
                                  "order by a.mon$timestamp")
                       .arg(QLatin1String(kStartingMark)));
    QStringList found;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString host = q.Field(0).AsString().trimmed();
        const QString address = q.Field(1).AsString().trimmed().section(QLatin1Char('/'), 0, 0);
        const QString program = QFileInfo(q.Field(2).AsString().trimmed()).fileName();
        QString line = host.isEmpty() ? (address.isEmpty() ? QStringLiteral("this machine") : address)
                                      : (address.isEmpty() ? host : QStringLiteral("%1 (%2)").arg(host, address));
        QStringList details;
        if (!program.isEmpty())
            details << program;
        details << QStringLiteral("user %1").arg(q.Field(3).AsString().trimmed());
        details
            << QStringLiteral("connected since %1").arg(q.Field(4).AsDateTime().toQDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")));
        found << QStringLiteral("  %1: %2").arg(line, details.join(QStringLiteral(", ")));
    }
    q.Close();
    tx->Commit();
    return found;
}

QString GetODSUpdateMessage(TDBAccess& access, TDBConnectionTypeEnum connectionType)
{
    const QString note = connectionType == TDBConnectionTypeEnum::dbctDBServer
                             ? QStringLiteral(
                                   " Because the database is remote, this must be done by an administrator on the database server.")
                             : QStringLiteral(
                                   "  Note that this may take a few minutes to complete. Click on the \"Update Database\" button "
                                   "below to open a window to start this process. (Current database connection will be be "
                                   "disconnect from before update process can start).");
    return QStringLiteral("The remote database needs to be updated to the latest version (database ODS version: %1; "
                          "version to update to: %2). %3")
        .arg(access.DatabaseODSVersion(), TFBConnLibConfig::LatestODSVersion(), note);
}

} // namespace qarn::db
