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

} // namespace qarn::db
