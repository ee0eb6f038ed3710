// Making client databases: an empty one with the base schema, a current one (base schema and
// every registered step, exactly as an old database is brought forward), and the first-start
// copy of the shipped seed database into the program-data folder.
#pragma once

#include "db/db_access.h"

#include <QString>

namespace qarn::db {

// The disk holding a new database has too little room for it.
QARN_DECLARE_ERROR(EDiskFull, core::EQARNError);

// Throws EDiskFull naming the file and the room it needs when the folder's file system has less
// than aNeededBytes free.
void CheckDiskSpaceFor(const QString& aTarget, qint64 aNeededBytes);
// What a new client database needs at least (the schema alone is some megabytes).
inline constexpr qint64 kNewClientDatabaseBytes = 16LL * 1024 * 1024;

const char* BaseSchemaSQL();

inline const QString& DefaultClientDBFileName()
{
    static const QString name = QStringLiteral("QARNClientData.FDB");
    return name;
}

// Creates a dialect-1 database at the path with the base schema only; leaves it closed.
void CreateBaseSchemaDatabase(const QString& path, const QString& user = QStringLiteral("SYSDBA"), const QString& password = {},
                              bool forcedWrites = true);
// Creates the database with the base schema and runs every registered step; throws
// EQARNError with the upgrade's error text when a step fails.
void CreateClientDatabase(const QString& path, const QString& user = QStringLiteral("SYSDBA"), const QString& password = {});

// First start: when the configured client database is the default place in the program-data
// folder (or none is configured) and nothing is there, copies the seed database there. Returns
// the path the program should use: a configured one elsewhere as it is (even when missing:
// connecting then reports code 101), else the default place; without a seed, a configured
// default place is returned uncopied for the caller to build. seedPath empty = the seed beside
// the executable, else the one of the build tree.
QString EnsureClientDatabase(const QString& configuredPath, const QString& programDataDir, const QString& seedPath = {});

// Where the seed database is found: beside the executable, else in the build tree.
QString SeedClientDatabasePath();

} // namespace qarn::db
