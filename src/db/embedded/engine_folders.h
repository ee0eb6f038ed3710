// The embedded engine's lock and temporary folders. Left to itself the engine keeps them in one
// folder for the whole machine, which the database server's package leaves to the server's group
// alone; an adviser's own databases are then opened with folders of the adviser's own.
#pragma once

#include <QString>

#include <firebird/Interface.h>

namespace qarn::db {

// The client library's master interface, after UseOwnEngineFolders. Every use of the library
// starts here.
Firebird::IMaster* EngineMaster();

struct TEngineFolders {
    QString lock;
    QString temp;
    // The environment named them (FIREBIRD_LOCK, FIREBIRD_TMP), rather than the program.
    bool lockNamed = false;
    bool tempNamed = false;
};

// Names the engine's folders in the environment (FIREBIRD_LOCK, FIREBIRD_TMP), which the
// processes the program starts inherit; a folder the environment already names is kept. Once
// per process, before the library is first used. A connection to a server is not concerned:
// the server keeps its own folders.
TEngineFolders UseOwnEngineFolders();

// The folders under aRuntimeFolder (the user's run-time folder), made 0700 when missing, for
// the variables not set (aLockSet, aTempSet hold what the environment names). Every copy of
// the program a user runs comes to the same folders, so they see each other's locks. A name
// there that is no private folder of this user's own gives way to one in the user's cache;
// empty when neither can be made.
TEngineFolders ChooseEngineFolders(const QString& aRuntimeFolder, const QString& aLockSet, const QString& aTempSet);

} // namespace qarn::db
