#include "testsupport/db/test_databases.h"

#include "core/errors.h"
#include "db/client_database.h"
#include "testsupport/test_environment.h"

#include <QFile>

namespace qarn::testsupport {

QString ClientDatabaseCopy(const QString& name)
{
    const QString path = TempPath(name);
    QFile::remove(path);
    // The seed's twin without forced writes: the same schema and rows, without a disk wait per page.
    const QString seed = QStringLiteral(QARN_TEST_SEED_DB);
    if (!QFile::copy(seed, path))
        throw core::EQARNError(QStringLiteral("cannot copy the seed client database \"%1\" to \"%2\"").arg(seed, path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

std::unique_ptr<db::TDBAccess> OpenClientDatabase(const QString& name)
{
    return OpenDatabase(ClientDatabaseCopy(name));
}

std::unique_ptr<db::TDBAccess> OpenDatabase(const QString& path, int dialect)
{
    auto access = std::make_unique<db::TDBAccess>();
    settings::ConnectionParams p;
    p.databasePath = path;
    p.sqlDialect = dialect;
    access->ApplyConnectionParams(p);
    access->Connect();
    if (!access->Connected())
        throw core::EQARNError(access->Error());
    return access;
}

std::unique_ptr<db::TDBAccess> CreateEmptyDatabase(const QString& path, int dialect)
{
    QFile::remove(path);
    auto access = std::make_unique<db::TDBAccess>();
    settings::ConnectionParams p;
    p.databasePath = path;
    p.sqlDialect = dialect;
    access->ApplyConnectionParams(p);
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
