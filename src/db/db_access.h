// The one shared database-access object: connection with error codes, transactions,
// statements, datasets, scripts, generator values, the SQL builders and metadata probes,
// facts about the open database, and the schema upgrade.
#pragma once

#include "core/date_time.h"
#include "core/string_list.h"
#include "core/variant.h"
#include "db/db_connection.h"
#include "db/db_dataset.h"
#include "db/db_statement.h"
#include "db/db_transaction.h"
#include "settings/connection_params.h"
#include "settings/fb_conn_lib_config.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qarn::db {

// The client-library choice is a per-user setting kept by the settings layer, which the phrase
// books and the connection editor reach too; the database layer names it as its own.
using settings::FBConnLibConfig;
using settings::TFBConnLibConfig;
using settings::TFBLibFileType;

enum class TDBConnectionTypeEnum { dbctNone, dbctDBLocal, dbctDBServer };

// Progress callback of the schema upgrade.
using TDBUpdateStatusMsg = std::function<void(const QString&)>;

class TDBAccess {
public:
    TDBAccess();
    ~TDBAccess();
    TDBAccess(const TDBAccess&) = delete;
    TDBAccess& operator=(const TDBAccess&) = delete;

    // --- connection -------------------------------------------------------------------
    // Takes server, port, path, user, password, role, charset and dialect of the settings.
    void ApplyConnectionParams(const settings::ConnectionParams& params);
    const settings::ConnectionParams& ConnectionParams() const { return params_; }
    TDBConnection& IBConn() { return *conn_; }

    bool Connected() const { return conn_->Connected(); }
    void SetConnected(bool value);
    void Connect() { SetConnected(true); }
    void Disconnect() { SetConnected(false); }
    // After the server was lost (it stopped, or the database was shut down): a new attachment in
    // place of the old one, under every statement and dataset (see TDBConnection::Reconnect).
    // False when the connection was not lost; throws EDBServerError when the server still
    // cannot be reached.
    bool ReconnectIfLost();
    // After every reconnect (those of ReconnectIfLost and those a use of the connection makes
    // when it finds the server answering again), with what the server said of the old one.
    std::function<void(TDBConnection::TLossCause)> OnReconnected;
    // When a reconnect finds the database changed by another version of the program meanwhile:
    // the connection stays lost and the use that reconnected gets ENewerDatabase.
    std::function<void()> OnChangedByAnotherVersion;
    TDBConnectionTypeEnum ConnectionType() const;
    int ErrorCode() const { return errorCode_; }
    // The error code of a connect refused because another copy of the program is restoring the
    // database at this moment.
    static constexpr int kErrorBeingRestored = 105;
    // The error code of a connect the engine could not make with this machine's files or folders
    // (EDBFileProblem): Error() says what is wrong and what to do.
    static constexpr int kErrorFileProblem = 106;
    const QString& Error() const { return errorMsg_; }
    // The engine's status codes of the last failed connect (empty after a success), for a
    // caller that tells apart failures ErrorCode puts together.
    const std::vector<std::intptr_t>& ErrorStatusCodes() const { return errorStatusCodes_; }
    // The last connect failed because the server did not accept the user name or password.
    bool LoginRefused() const { return loginRefused_; }
    std::function<void()> OnDBConnStatusChanged;

    // With aCheckRights, a connection that opens must also let the user read and write the
    // program's tables; TestError then names the rights it lacks.
    bool TestConnection(const QString& server, int port, const QString& databasePath, const QString& userName, const QString& password,
                        bool aCheckRights = false);
    const QString& TestError() const { return testError_; }
    // The last test ended because the adviser cancelled the wait for the server.
    bool TestCancelled() const { return testCancelled_; }
    static bool CanLoadFB3Lib() { return true; }

    QString GetParam(const QString& name) const;
    void SetParam(const QString& name, const QString& value);

    // Creates a new empty database at the configured place (SQL dialect of the settings).
    // Without forced writes a database is built much faster; switch them on when done.
    void CreateDatabase(int pageSize = 8192, bool forcedWrites = true);
    // Sets the forced-writes flag of the database (reattaches).
    void SetForcedWrites(bool on);

    // --- transactions, statements, datasets (the caller owns what is returned) ---------
    std::unique_ptr<TDBTransaction> CreateTransaction(bool readOnly);
    // A transaction on a private connection of its own for work on another thread.
    TDBTransaction* CreateTransactionForThread(bool readOnly);
    void DestroyTransactionForThread(TDBTransaction* tx);

    std::unique_ptr<TDBCursor> CreateCursor(TDBTransaction* tx, const QString& sql);
    std::unique_ptr<TDBDSQL> CreateDSQL(TDBTransaction* tx, const QString& sql);
    std::unique_ptr<TDBDataset> CreateDataset(TDBTransaction* tx, const QString& tableName, const QString& where);
    std::unique_ptr<TDBDataset> CreateDataset(TDBTransaction* tx, const QString& tableName, const QStringList& fields,
                                              const QString& where);
    std::unique_ptr<TDBDataset> CreateDatasetSQL(TDBTransaction* tx, const QString& sql);
    void AssignTransaction(TDBStatement& statement, TDBTransaction* tx);

    void ExecuteSQL(const QString& sql, bool autoCommit);
    void ExecuteScript(const QString& script);
    void DeleteRecord(TDBTransaction* tx, const QString& tableName, const QString& fieldName, int value);
    void DeleteRecords(TDBTransaction* tx, const QString& tableName, const QString& fieldName, const std::vector<int>& values,
                       const std::function<void()>& proc = {});
    int GetRecordCount(TDBTransaction* tx, const QString& tableName, const QString& where);
    std::int64_t GeneratorValue(const QString& name, int inc);
    core::DateTime GetMaxDateTime(const QString& table, const QString& field);
    void SetFieldFromStream(const QString& tableName, const QString& keyFieldName, const core::Variant& keyValue,
                            const QString& blobFieldName, const QByteArray* stream, bool autoCommit);
    // Commits (or rolls back) the connection's default transaction.
    void CommitDefault();
    void RollbackDefault();

    // Calculated and lookup fields on a dataset; nullptr when the name is taken.
    TDBCalcField* CreateCalculatedField(TDBDataset& ds, TDBFieldType type, const QString& name, const QString& displayName, int size);
    TDBCalcField* CreateLookupField(TDBDataset& ds, TDBFieldType type, const QString& name, const QString& displayName,
                                    TDBDataset* lookupDataset, const QString& keyFields, const QString& lookupKeyFields,
                                    const QString& resultField, int size);

    // --- facts about the open database -------------------------------------------------
    core::StringList Info();
    std::int64_t DBSize();
    QString DatabasePath() const { return params_.databasePath; }
    QString DatabaseODSVersion();
    TFBLibFileType DatabaseODSFileType();
    int UserCount();

    // --- SQL builders and metadata probes ----------------------------------------------
    static QString BuildInsert(const QString& tableName, const QString& fields);
    static QString BuildUpdate(const QString& tableName, const QString& fields, const QString& where);
    static QString TableGenerator(const QString& tableName);
    QString TablePK(const QString& tableName);
    QString GetKeyField(const QString& tableName) { return TablePK(tableName); }
    bool TableFields(const QString& tableName, QStringList& fields);
    QString GetTableFields(const QString& tableName, const QString& exclude);
    void GetPrimaryKeys(const QString& tableName, bool onlyUnique, QStringList& names);
    bool TableExists(const QString& tableName);
    bool FieldExists(const QString& tableName, const QString& fieldName);
    bool FieldDomain(const QString& tableName, const QString& fieldName, QString& domain);
    bool GetFieldSource(const QString& tableName, const QString& field, QString& source);
    bool DomainExists(const QString& name, QString& source);
    bool GeneratorExists(const QString& name);
    bool TriggerExists(const QString& triggerName);
    bool TriggerExists(const QString& triggerName, QString& tableName, QString& source);
    bool FKExists(const QString& tableName, const QString& foreignKey);
    bool GetConstraintExists(const QString& tableName, const QString& constraint, QString& constraintType);

    // --- schema upgrade ----------------------------------------------------------------
    // Failures are left in ErrorCode and Error; an encrypted database, one that another user
    // holds, and one of a newer program (ENewerDatabase) are thrown as well. Other workstations
    // that work on the database stop the upgrade at once
    // (EWorkstationsConnected names them); only others that are starting up as well (and may be
    // upgrading it themselves) are waited for.
    void UpdateDB(bool checkAll, const TDBUpdateStatusMsg& status);
    // How long UpdateDB waits for other starting workstations (one of them upgrading the same
    // database) before it refuses to upgrade.
    int UpgradeWaitForOthersMs = 60000;
    // The other workstations working on the open database (not starting up), one line each:
    // host, address, program, database user and since when, as the server's attachments say.
    QStringList OtherWorkstations();
    bool UpdatingDB() const { return updatingDB_; }

    // Program version written to APPVERSIONLOG after the first connect; empty = no log.
    static void SetAppVersionInfo(const QString& versionText, core::DateTime exeDate);

private:
    // A reconnect reaches the database the start checked, or is refused as a start would refuse
    // it: another workstation may have upgraded it while this one had no connection.
    void checkReconnectedSchema();
    void applyDatabaseName();
    void afterConnect();
    void writeVersionLog();
    // Marks the open attachment as a workstation starting up (see UpdateDB), or clears it.
    void markStarting(bool starting);
    // Runs a one-row probe in the default transaction; true when a row came back.
    bool probe(const QString& sql, const QList<QPair<QString, QString>>& params, QStringList* firstRow = nullptr);

    settings::ConnectionParams params_;
    std::unique_ptr<TDBConnection> conn_;
    QString hostName_;
    QString database_;
    QString port_;
    QString errorMsg_;
    QString testError_;
    bool testCancelled_ = false;
    int errorCode_ = 0;
    std::vector<std::intptr_t> errorStatusCodes_;
    bool loginRefused_ = false;
    bool versionLogChecked_ = false;
    // The structure's step the start checked (0: none checked, nothing to compare on a reconnect).
    int checkedSchemaStep_ = 0;
    bool updatingDB_ = false;
};

// Marks an attachment as one of a workstation starting up, which checks (and perhaps upgrades)
// the database: others starting at the same moment wait for it instead of asking it to close.
void MarkWorkstationStarting(TDBConnection& aConnection, bool aStarting);

// The message that offers the on-disk-structure upgrade.
QString GetODSUpdateMessage(TDBAccess& access, TDBConnectionTypeEnum connectionType);

} // namespace qarn::db
