// Build steps that make a support database (phrase books, report templates) from source files:
// a new dialect-3 UTF-8 database is filled under a temporary name and moved into place only
// when filling succeeded, so a failed step never leaves a half-made file behind.
#pragma once

#include <QString>
#include <functional>

namespace qarn::db {

class TDBConnection;

// Returns 0 when the file is in place; 1 after a message on standard error. The fill function
// reports failure by returning false (after its own message) or by throwing EQARNError.
int BuildSupportDatabaseFile(const QString& output, const std::function<bool(TDBConnection&)>& fill);

// Copies a shipped support database into the program-data folder when it is not there yet. The
// shipped copy is the one in the program's data/ folder, else the one at builtPath (the build
// tree). Returns the installed file's path; throws EQARNError, naming the database by its
// description ("phrase-book database"), when no shipped copy exists or copying fails.
QString InstallSupportDatabaseFile(const QString& programDataDir, const QString& fileName, const QString& builtPath,
                                   const QString& description);

} // namespace qarn::db
