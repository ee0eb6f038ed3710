// Test databases for the stored helpers: a fresh current client database per test, opened as
// the shared access object.
#pragma once

#include "db/db_access.h"

#include <QString>

#include <memory>

namespace qarn::db::stored::test {

// A fresh connected copy, also handed in as the shared access object until it is destroyed.
class TestDatabase {
public:
    explicit TestDatabase(const QString& aName);
    ~TestDatabase();
    TDBAccess& Access() { return *FAccess; }
    // Runs one statement in its own committed transaction.
    void Exec(const QString& aSQL);
    // The first column of the first row of a query, as text (empty without a row).
    QString Scalar(const QString& aSQL);

private:
    std::unique_ptr<TDBAccess> FAccess;
};

} // namespace qarn::db::stored::test
