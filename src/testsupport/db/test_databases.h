// Databases for tests, in the test program's private folder: fresh copies of the current client
// database (the seed the build makes), empty databases, and one-statement helpers.
#pragma once

#include "db/db_access.h"

#include <QString>

#include <memory>

namespace qarn::testsupport {

// The connection to a test database: the embedded engine, or the private test server (through
// the "Remote DB" settings) for a database in its folder.
settings::ConnectionParams TestConnectionParams(const QString& path, int dialect = 1);
// Where a test database of that name goes for the active backend (see firebird_test_server.h).
QString BackendPath(const QString& name);
// A copy of a database file there, not connected.
QString PlaceCopy(const QString& source, const QString& name);

// A fresh copy of the current client database under the name, not connected (owner-only).
QString ClientDatabaseCopy(const QString& name);
// The same, connected.
std::unique_ptr<db::TDBAccess> OpenClientDatabase(const QString& name);
// A fresh copy of it on the private test server, whatever the active backend, not connected:
// OpenDatabase on it connects through the server (the test must have it: QARN_NEED_TEST_SERVER).
QString ServerClientDatabaseCopy(const QString& name);
// The README's office section: the statements that give a database user of the office's own the
// rights on the program's tables, generators and procedures.
QString OfficeGrantsSql(const QString& aUser);
// On the private test server: that user (QARN_OFFICE), made and granted those rights on the
// database, and a connection to it as that user.
std::unique_ptr<db::TDBAccess> OpenAsOfficeUser(const QString& path);
// A connected access object on an existing database file; throws when it cannot connect.
std::unique_ptr<db::TDBAccess> OpenDatabase(const QString& path, int dialect = 1);
// A new empty database of the dialect at the path (replacing a file there), connected; with the
// server backend it is made in the server's folder under the path's file name.
std::unique_ptr<db::TDBAccess> CreateEmptyDatabase(const QString& path, int dialect = 1);

// One statement in its own committed transaction.
void Exec(db::TDBAccess& access, const QString& sql);
// The first column of the first row (0 or empty without a row or for null).
int QueryInt(db::TDBAccess& access, const QString& sql);
QString QueryText(db::TDBAccess& access, const QString& sql);
// The width in bytes of a text column (0 when the table has no text column of that name), for
// tests that hold an editor's limit to its column.
int TextColumnBytes(db::TDBAccess& access, const QString& table, const QString& column);

// The same on a database file that is not open elsewhere.
void ExecOn(const QString& path, const QString& sql);
int QueryIntOn(const QString& path, const QString& sql);
QString QueryTextOn(const QString& path, const QString& sql);

} // namespace qarn::testsupport
