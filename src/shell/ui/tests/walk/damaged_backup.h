// A backup archive of the program's own whose database backup was damaged on disk: a block of
// 4 KB in its middle zeroed and the archive packed again whole (its checksum right, its comment
// kept), as a restore meets it after a bad sector.
#pragma once

#include <QString>

namespace qarn::shell::walk {

// Backs the database up into folder with the program's backup window and damages the copy;
// the archive's path, or empty (with the reason in *why) when it could not be made.
QString MakeDamagedBackup(const QString& aDatabase, const QString& aFolder, QString* aWhy);

} // namespace qarn::shell::walk
