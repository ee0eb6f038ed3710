// Test databases made once per test program and copied per test.
#include "support/temp_database.h"

#include "db/client_database.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/test_environment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace qarn::db::test {

QString TempPath(const QString& name) { return testsupport::TempPath(name); }

settings::ConnectionParams ParamsFor(const QString& path, int dialect) { return testsupport::TestConnectionParams(path, dialect); }

std::unique_ptr<TDBAccess> CreateEmptyDatabase(const QString& name, int dialect)
{
    return testsupport::CreateEmptyDatabase(TempPath(name), dialect);
}

namespace {

// Masters are kept beside the test program, keyed by its build time, so that the test
// processes CTest starts one per test build them once.
QString masterDir()
{
    static const QString dir = [] {
        const QFileInfo exe(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
        const QString d = exe.absolutePath() + QStringLiteral("/db_test_masters/") + QString::number(exe.lastModified().toSecsSinceEpoch());
        QDir().mkpath(d);
        return d;
    }();
    return dir;
}

} // namespace

QString CachedMaster(const QString& name, const std::function<void(const QString&)>& build)
{
    const QString path = masterDir() + QLatin1Char('/') + name;
    if (QFile::exists(path))
        return path;
    const QString partial = TempPath(name + QStringLiteral(".building"));
    QFile::remove(partial);
    build(partial);
    QFile::remove(path + QStringLiteral(".tmp"));
    QFile::copy(partial, path + QStringLiteral(".tmp"));
    QFile::rename(path + QStringLiteral(".tmp"), path); // another process may have won: either copy is good
    return QFile::exists(path) ? path : partial;
}

namespace {

QString copyOf(const QString& master, const QString& name) { return testsupport::PlaceCopy(master, name); }

const QString& baseMaster()
{
    static const QString path = CachedMaster(QStringLiteral("master_base.fdb"),
                                             [](const QString& p) { CreateBaseSchemaDatabase(p, QStringLiteral("SYSDBA"), {}, false); });
    return path;
}

const QString& oldMaster()
{
    static const QString path = CachedMaster(QStringLiteral("master_old.fdb"), [](const QString& p) {
        QFile::copy(baseMaster(), p);
        QFile(p).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile rows(QStringLiteral(QARN_TEST_DATA_DIR "/old_client_rows.sql"));
        if (!rows.open(QIODevice::ReadOnly))
            throw core::EQARNError(QStringLiteral("old_client_rows.sql missing"));
        TDBAccess access;
        access.ApplyConnectionParams(ParamsFor(p));
        access.Connect();
        access.ExecuteScript(QString::fromUtf8(rows.readAll()));
        access.Disconnect();
    });
    return path;
}

const QString& currentMaster()
{
    static const QString path = CachedMaster(QStringLiteral("master_current.fdb"), [](const QString& p) {
        QFile::copy(baseMaster(), p);
        QFile(p).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        TDBAccess access;
        access.ApplyConnectionParams(ParamsFor(p));
        access.UpdateDB(false, {});
        if (access.ErrorCode() != 0)
            throw core::EQARNError(access.Error());
    });
    return path;
}

} // namespace

std::unique_ptr<TDBAccess> OpenCopy(const QString& path) { return testsupport::OpenDatabase(path); }

QString BaseSchemaCopy(const QString& name) { return copyOf(baseMaster(), name); }
QString OldFixtureCopy(const QString& name) { return copyOf(oldMaster(), name); }
QString CurrentCopy(const QString& name) { return copyOf(currentMaster(), name); }

} // namespace qarn::db::test
