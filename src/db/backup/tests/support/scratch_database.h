// Small Firebird files for the backup tests, made straight through the engine.
#pragma once

#include <QString>

#include <initializer_list>

namespace qarn::db::testing {

// Creates a dialect-3 database with table T (N integer) holding 1..rows; with schemaVersion
// above 0 also the VersionInfo table a client database has, holding that version, and its
// AgentInfo table with that many agents.
void CreateScratchDatabase(const QString& path, int rows, int schemaVersion = 0, int agents = 1);
// Breaks one row entry on a data page of T (it points past its page), as a failing disk would;
// the engine's validation finds it. The database needs a few pages of rows (thousands).
void DamageScratchRows(const QString& path);
// Number of rows in T; -1 when the database cannot be opened.
int CountScratchRows(const QString& path);
// The count a "select count(...)" query answers; -1 when the database cannot be opened.
int QueryScratchCount(const QString& path, const char* sql);
// Runs the statements one after another, each committed before the next.
void RunScratchStatements(const QString& path, std::initializer_list<const char*> statements);

} // namespace qarn::db::testing
