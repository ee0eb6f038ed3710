// Build-time tool: writes the seed client database (base schema plus every registered
// upgrade step) that the program copies into the program-data folder on first start, and
// optionally two databases for the tests, both with forced writes off (the tests make thousands
// of copies, and synchronous page writes made them wait on the disk for most of their time): a
// twin of the seed, and a database as it stood before the later steps (1100 on), which the later
// steps' own tests start from.
#include "db/client_database.h"
#include "db/db_access.h"
#include "db/db_upgrade_driver.h"
#include "db/steps/late_schema_steps.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

void switchForcedWritesOff(const QString& path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qarn::db::TDBAccess access;
    qarn::settings::ConnectionParams params;
    params.databasePath = path;
    access.ApplyConnectionParams(params);
    access.SetForcedWrites(false);
}

// Builds into a side file and puts it under its name only when it is complete.
bool writeDatabase(const QString& target, const char* what, const std::function<void(const QString&)>& build)
{
    const QString partial = target + QStringLiteral(".building");
    QFile::remove(partial);
    try {
        build(partial);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", what, e.what());
        QFile::remove(partial);
        return false;
    }
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        std::fprintf(stderr, "%s: cannot write %s\n", what, qPrintable(target));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s <output.FDB> [<copy for tests.FDB> <before the later steps.FDB>]\n", argv[0]);
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    qarn::db::registerDbSchemaSteps();
    if (argc == 4) {
        // Made while only the earlier steps are registered.
        const bool ok = writeDatabase(QString::fromLocal8Bit(argv[3]), "database before the later steps", [](const QString& path) {
            qarn::db::CreateClientDatabase(path);
            switchForcedWritesOff(path);
        });
        if (!ok)
            return 1;
    }
    qarn::db::registerLateSchemaSteps();
    if (!writeDatabase(target, "seed database", [](const QString& path) { qarn::db::CreateClientDatabase(path); }))
        return 1;
    if (argc == 4) {
        const bool ok = writeDatabase(QString::fromLocal8Bit(argv[2]), "seed database for tests", [&target](const QString& path) {
            if (!QFile::copy(target, path))
                throw std::runtime_error("cannot copy the seed");
            switchForcedWritesOff(path);
        });
        if (!ok)
            return 1;
    }
    return 0;
}
