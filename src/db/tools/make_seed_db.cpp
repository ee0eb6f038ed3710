// Build-time tool: writes the seed client database (base schema plus every registered
// upgrade step) that the program copies into the program-data folder on first start, and
// optionally a copy of it for the tests with forced writes off: the tests make thousands of
// copies, and synchronous page writes made them wait on the disk for most of their time.
#include "db/client_database.h"
#include "db/db_access.h"
#include "db/db_upgrade_driver.h"
#include "db/steps/late_schema_steps.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <output.FDB> [<copy for tests.FDB>]\n", argv[0]);
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    const QString partial = target + QStringLiteral(".building");
    QFile::remove(partial);
    try {
        qarn::db::registerDbSchemaSteps();
        qarn::db::registerLateSchemaSteps();
        qarn::db::CreateClientDatabase(partial);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "seed database: %s\n", e.what());
        QFile::remove(partial);
        return 1;
    }
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        std::fprintf(stderr, "seed database: cannot write %s\n", argv[1]);
        return 1;
    }
    if (argc == 3) {
        const QString testTarget = QString::fromLocal8Bit(argv[2]);
        const QString testPartial = testTarget + QStringLiteral(".building");
        QFile::remove(testPartial);
        try {
            if (!QFile::copy(target, testPartial))
                throw std::runtime_error("cannot copy the seed");
            QFile::setPermissions(testPartial, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            qarn::db::TDBAccess access;
            qarn::settings::ConnectionParams params;
            params.databasePath = testPartial;
            access.ApplyConnectionParams(params);
            access.SetForcedWrites(false);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "seed database for tests: %s\n", e.what());
            QFile::remove(testPartial);
            return 1;
        }
        QFile::remove(testTarget);
        if (!QFile::rename(testPartial, testTarget)) {
            std::fprintf(stderr, "seed database for tests: cannot write %s\n", argv[2]);
            return 1;
        }
    }
    return 0;
}
