// The one series of numbered backup archives: the name manual and automatic backups share, and
// the folding of copies whose extension is spelled in another case into that series.
#pragma once

#include <QString>

namespace qarn::db {

// The extension of every backup archive the program writes.
QString BackupArchiveExtension();

// folder (with its trailing separator) + "QARN Backup" + number + ".zip"; number 0 gives the
// unnumbered name.
QString BackupArchiveName(const QString& aFolder, int aNumber);

// Whether a copy 1 to aCount of aPattern (a NumberedPattern) exists with its extension spelled in
// another case, as ".ZIP" beside ".zip".
bool HasCopiesSpelledOtherwise(const QString& aPattern, int aCount);

// Renumbers every copy 1 to aCount of aPattern, whatever the case of its extension, newest first
// as copies 1, 2, ... in the pattern's own spelling; copies beyond aCount are deleted. Returns an
// error text, empty on success.
QString FoldCopiesIntoOneSpelling(const QString& aPattern, int aCount);

} // namespace qarn::db
