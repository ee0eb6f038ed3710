// What the adviser reads when start-up finds a client database it must not open as it stands:
// one kept in an older on-disk structure, and one that another running copy of the program holds.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace qarn::shell {

// The file, why it does not open here, and how it comes over (a backup made by the older
// installation, restored here). aEngineMessage is the engine's refusal, which names the
// structure it found and the one it reads.
QString OlderStructureMessage(const QString& aDatabase, const QString& aEngineMessage);

// The file is open in another copy of the program (on this computer, or on another one that
// shares this home folder), and what to do.
QString DatabaseInUseMessage(const QString& aDatabase);

// The file cannot be written (its mode, or a read-only mount: aReason in the system's words), so
// the program does not work with it, and what to do (on a server, by whoever looks after it).
QString ReadOnlyDatabaseMessage(const QString& aDatabase, const QString& aReason, bool aOnServer = false);
// Whether an engine's refusal to attach says the database file cannot be written.
bool IsReadOnlyDatabaseRefusal(const std::vector<std::intptr_t>& aCodes, const QString& aEngineMessage);
// Why a local database file cannot be written, in the system's words; empty when it can (or when
// it is not there: the connection says so itself).
QString LocalDatabaseNotWritable(const QString& aDatabase);

} // namespace qarn::shell
