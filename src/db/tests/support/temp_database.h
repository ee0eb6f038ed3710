// Test databases in a temporary folder: empty ones of either dialect, base-schema ones, the
// small old fixture (base schema plus a few rows), and the current client database; each
// kind is built once per test program and copied per test.
#pragma once

#include "db/db_access.h"

#include <QString>

#include <functional>
#include <memory>

namespace qarn::db::test {

QString TempPath(const QString& name);
// The embedded engine for a file, the test server for a database in its folder.
settings::ConnectionParams ParamsFor(const QString& path, int dialect = 1);

// A new empty database of the dialect, connected.
std::unique_ptr<TDBAccess> CreateEmptyDatabase(const QString& name, int dialect = 1);
// Fresh copies (not connected) of the base-schema, old-fixture and current databases.
QString BaseSchemaCopy(const QString& name);
QString OldFixtureCopy(const QString& name);
QString CurrentCopy(const QString& name);
// A database file built once per test-program build by build(path) and reused by later runs.
QString CachedMaster(const QString& name, const std::function<void(const QString&)>& build);
// The same, connected.
std::unique_ptr<TDBAccess> OpenCopy(const QString& path);

} // namespace qarn::db::test
