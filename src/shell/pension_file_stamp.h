// The stamp by which a changed plan-data file is noticed: the whole seconds since midnight of
// its last-write time (the date is not part of it); -1 when the file is missing.
#pragma once

#include <QDateTime>
#include <QString>

namespace qarn::shell {

int PensionFileStampOf(const QDateTime& aLastWrite);
int PensionFileStampOfFile(const QString& aFileName);

} // namespace qarn::shell
