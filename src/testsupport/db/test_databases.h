// Databases for tests, in the test program's private folder: fresh copies of the current client
// database (the seed the build makes), empty databases, and one-statement helpers.
#pragma once

#include "db/db_access.h"

#include <QString>
#include <memory>

namespace qarn::testsupport {

// A fresh copy of the current client database under the name, not connected (owner-only).
QString ClientDatabaseCopy(const QString& name);
// The same, connected.
std::unique_ptr<db::TDBAccess> OpenClientDatabase(const QString& name);
// A connected access object on an existing database file; throws when it cannot connect.
std::unique_ptr<db::TDBAccess> OpenDatabase(const QString& path, int dialect = 1);
// A new empty database of the dialect at the path (replacing a file there), connected.
std::unique_ptr<db::TDBAccess> CreateEmptyDatabase(const QString& path, int dialect = 1);

// One statement in its own committed transaction.
void Exec(db::TDBAccess& access, const QString& sql);
// The first column of the first row (0 or empty without a row or for null).
int QueryInt(db::TDBAccess& access, const QString& sql);
QString QueryText(db::TDBAccess& access, const QString& sql);
// The same on a database file that is not open elsewhere.
void ExecOn(const QString& path, const QString& sql);
int QueryIntOn(const QString& path, const QString& sql);
QString QueryTextOn(const QString& path, const QString& sql);

} // namespace qarn::testsupport
