// Small Firebird files for the backup tests, made straight through the engine.
#pragma once

#include <QString>

namespace qarn::db::testing {

// Creates a dialect-3 database with table T (N integer) holding 1..rows; with schemaVersion
// above 0 also the VersionInfo table a client database has, holding that version.
void CreateScratchDatabase(const QString& path, int rows, int schemaVersion = 0);
// Number of rows in T; -1 when the database cannot be opened.
int CountScratchRows(const QString& path);

} // namespace qarn::db::testing
