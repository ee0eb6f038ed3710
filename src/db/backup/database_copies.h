// The restored database takes the place of the client database, which is kept as numbered older
// copies beside it: all of it happens, or nothing does.
#pragma once

#include <QString>

namespace qarn::db {

// The numbered copies of a client database: folder + name + "%1" + extension (Clients.FDB gives
// Clients1.FDB, Clients2.FDB, ...). A name that ends in a number keeps it and adds "_" before the
// copy's number (Office2.FDB gives Office2_1.FDB), so that no copy can ever take the name of the
// database itself, nor of a sibling that ends in another number.
QString DatabaseCopyPattern(const QString& aDatabase);

// Moves aReplacement to aTarget. With aKeepCopies an existing aTarget first becomes copy 1 of
// DatabaseCopyPattern, the older copies moving up one and the one beyond aCount going. No file is
// ever overwritten; when any step fails, every file is put back where it was and the error text
// is returned (empty on success). aReplacement is left in place on failure.
QString ReplaceKeepingCopies(const QString& aReplacement, const QString& aTarget, bool aKeepCopies, int aCount);

} // namespace qarn::db
