// The one rule for opening a file the program is given to read (settings, plan data, tax tables,
// templates, INI files, import files): only a regular file is read, and no more of it than the
// reader's own limit. The check is made on the opened descriptor, opened without waiting, so a
// pipe cannot hold the program in open() and a link to a device cannot be read for ever.
#pragma once

#include "core/errors.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;

namespace qarn::core {

// The file cannot be read; the message names the file, what is wrong and, for a file that is
// too large, the limit.
QARN_DECLARE_ERROR(EFileReadError, EQARNError);

// What kind of file a path is refused as.
enum class TFileRefusal { frNone, frMissing, frNotRegular, frTooLarge, frUnreadable };

// Opens aPath to read. aWhat names the file in messages ("plan data file", "import file").
// Throws EFileReadError when it does not exist, is not a regular file (a folder, a pipe, a
// device), is larger than aMaxBytes or cannot be opened. The file is opened in blocking mode
// once it is known to be regular.
std::unique_ptr<QFile> OpenRegularFile(const QString& aPath, qint64 aMaxBytes, const QString& aWhat);
// The whole file, by the same rule; a file that grew past aMaxBytes while it was read is refused.
QByteArray ReadRegularFile(const QString& aPath, qint64 aMaxBytes, const QString& aWhat);
// As ReadRegularFile without throwing: false with the message and why (an optional file that is
// missing may then be passed over without a word).
bool TryReadRegularFile(const QString& aPath, qint64 aMaxBytes, const QString& aWhat, QByteArray& aBytes, QString& aError,
                        TFileRefusal* aRefusal = nullptr);

} // namespace qarn::core
