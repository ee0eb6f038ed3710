#include "testsupport/db/test_databases.h"

#include "core/errors.h"
#include "db/client_database.h"
#include "settings/connection_settings.h"
#include "testsupport/db/firebird_test_server.h"
#include "testsupport/test_environment.h"

#include <QFile>
#include <QFileInfo>

namespace qarn::testsupport {

settings::ConnectionParams TestConnectionParams(const QString& path, int dialect)
{
    FirebirdTestServer* server = FirebirdTestServer::IfStarted();
    if (!server || !server->Holds(path)) {
        settings::ConnectionParams p;
        p.databasePath = path;
        p.sqlDialect = dialect;
        return p;
    }
    // As a workstation of an office reaches it: through the "Remote DB" settings.
    settings::TDBRemoteSettings remote({});
    remote.SetServer(server->Server());
    remote.SetClientDB(path);
    remote.SetClientDBUserName(QStringLiteral("SYSDBA"));
    remote.SetClientDBPassword(settings::DefaultAdminPassword());
    settings::ConnectionParams p = settings::RemoteClientDBConn(remote);
    p.sqlDialect = dialect;
    return p;
}

QString BackendPath(const QString& name)
{
    if (ActiveBackend() == DbBackend::Server && FirebirdTestServer::Shared().Available())
        return FirebirdTestServer::Shared().DatabasePath(QFileInfo(name).fileName());
    return TempPath(name);
}

QString PlaceCopy(const QString& source, const QString& name)
{
    if (ActiveBackend() == DbBackend::Server && FirebirdTestServer::Shared().Available()) {
        const QString path = FirebirdTestServer::Shared().PlaceDatabase(source, QFileInfo(name).fileName());
        if (path.isEmpty())
            throw core::EQARNError(QStringLiteral("cannot copy \"%1\" to the test server").arg(source));
        return path;
    }
    const QString path = TempPath(name);
    QFile::remove(path);
    if (!QFile::copy(source, path))
        throw core::EQARNError(QStringLiteral("cannot copy \"%1\" to \"%2\"").arg(source, path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

QString ClientDatabaseCopy(const QString& name)
{
    if (ActiveBackend() == DbBackend::Server)
        return PlaceCopy(QStringLiteral(QARN_TEST_SEED_DB), name);
    const QString path = TempPath(name);
    QFile::remove(path);
    // The seed's twin without forced writes: the same schema and rows, without a disk wait per page.
    const QString seed = QStringLiteral(QARN_TEST_SEED_DB);
    if (!QFile::copy(seed, path))
        throw core::EQARNError(QStringLiteral("cannot copy the seed client database \"%1\" to \"%2\"").arg(seed, path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

std::unique_ptr<db::TDBAccess> OpenClientDatabase(const QString& name) { return OpenDatabase(ClientDatabaseCopy(name)); }

QString ServerClientDatabaseCopy(const QString& name)
{
    const QString path = FirebirdTestServer::Shared().PlaceDatabase(QStringLiteral(QARN_TEST_SEED_DB), QFileInfo(name).fileName());
    if (path.isEmpty())
        throw core::EQARNError(QStringLiteral("cannot copy the seed client database to the test server"));
    return path;
}

std::unique_ptr<db::TDBAccess> OpenDatabase(const QString& path, int dialect)
{
    auto access = std::make_unique<db::TDBAccess>();
    access->ApplyConnectionParams(TestConnectionParams(path, dialect));
    access->Connect();
    if (!access->Connected())
        throw core::EQARNError(access->Error());
    return access;
}

QString OfficeGrantsSql(const QString& aUser)
{
    return QStringLiteral("set term ^ ;\n"
                          "execute block as\n"
                          "  declare n varchar(63);\n"
                          "begin\n"
                          "  for select trim(rdb$relation_name) from rdb$relations where coalesce(rdb$system_flag, 0) = 0 into :n do\n"
                          "    execute statement 'grant all on ' || n || ' to %1';\n"
                          "  for select trim(rdb$generator_name) from rdb$generators where coalesce(rdb$system_flag, 0) = 0 into :n do\n"
                          "    execute statement 'grant usage on generator ' || n || ' to %1';\n"
                          "  for select trim(rdb$procedure_name) from rdb$procedures where coalesce(rdb$system_flag, 0) = 0 into :n do\n"
                          "    execute statement 'grant execute on procedure ' || n || ' to %1';\n"
                          "end^\n"
                          "set term ; ^\n"
                          "commit")
        .arg(aUser);
}

std::unique_ptr<db::TDBAccess> OpenAsOfficeUser(const QString& path)
{
    const QString user = QStringLiteral("QARN_OFFICE");
    const QString password = QStringLiteral("office-pw");
    FirebirdTestServer& server = FirebirdTestServer::Shared();
    if (!server.RunSqlElsewhere(path, QStringLiteral("create or alter user %1 password '%2'").arg(user, password)) ||
        !server.RunSqlElsewhere(path, OfficeGrantsSql(user)))
        throw core::EQARNError(QStringLiteral("cannot make the office's database user on \"%1\"").arg(path));
    settings::ConnectionParams params = TestConnectionParams(path);
    params.user = user;
    params.password = password;
    auto access = std::make_unique<db::TDBAccess>();
    access->ApplyConnectionParams(params);
    access->Connect();
    if (!access->Connected())
        throw core::EQARNError(access->Error());
    return access;
}

std::unique_ptr<db::TDBAccess> CreateEmptyDatabase(const QString& requested, int dialect)
{
    // On the server the database is made by the server, in its own folder.
    const QString path = ActiveBackend() == DbBackend::Server ? BackendPath(requested) : requested;
    QFile::remove(path);
    auto access = std::make_unique<db::TDBAccess>();
    access->ApplyConnectionParams(TestConnectionParams(path, dialect));
    access->CreateDatabase(8192, false);
    return access;
}

void Exec(db::TDBAccess& access, const QString& sql)
{
    auto tx = access.CreateTransaction(false);
    access.CreateDSQL(tx.get(), sql)->Execute();
    tx->Commit();
}

int QueryInt(db::TDBAccess& access, const QString& sql)
{
    auto tx = access.CreateTransaction(true);
    auto cur = access.CreateCursor(tx.get(), sql);
    cur->First();
    const int v = cur->Eof() || cur->Field(0).IsNull() ? 0 : cur->Field(0).AsInteger();
    cur->Close();
    tx->Commit();
    return v;
}

QString QueryText(db::TDBAccess& access, const QString& sql)
{
    auto tx = access.CreateTransaction(true);
    auto cur = access.CreateCursor(tx.get(), sql);
    cur->First();
    const QString v = cur->Eof() || cur->Field(0).IsNull() ? QString() : cur->Field(0).AsString();
    cur->Close();
    tx->Commit();
    return v;
}

void ExecOn(const QString& path, const QString& sql)
{
    auto access = OpenDatabase(path);
    Exec(*access, sql);
    access->Disconnect();
}

int TextColumnBytes(db::TDBAccess& access, const QString& table, const QString& column)
{
    auto tx = access.CreateTransaction(true);
    auto cur = access.CreateCursor(tx.get(), QStringLiteral("select f.rdb$field_length from rdb$relation_fields rf "
                                                            "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                                                            "where rf.rdb$relation_name = :t and rf.rdb$field_name = :c "
                                                            "and f.rdb$field_type in (14, 37)"));
    cur->ParamByName(QStringLiteral("t")).SetAsString(table.toUpper());
    cur->ParamByName(QStringLiteral("c")).SetAsString(column.toUpper());
    cur->First();
    const int bytes = cur->Eof() ? 0 : cur->Field(0).AsInteger();
    cur->Close();
    tx->Commit();
    return bytes;
}

int QueryIntOn(const QString& path, const QString& sql)
{
    auto access = OpenDatabase(path);
    const int v = QueryInt(*access, sql);
    access->Disconnect();
    return v;
}

QString QueryTextOn(const QString& path, const QString& sql)
{
    auto access = OpenDatabase(path);
    const QString v = QueryText(*access, sql);
    access->Disconnect();
    return v;
}

} // namespace qarn::testsupport
