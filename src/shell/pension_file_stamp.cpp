#include "shell/pension_file_stamp.h"

#include <QFileInfo>

namespace qarn::shell {

int PensionFileStampOf(const QDateTime& aLastWrite)
{
    if (!aLastWrite.isValid())
        return -1;
    return aLastWrite.time().msecsSinceStartOfDay() / 1000;
}

int PensionFileStampOfFile(const QString& aFileName)
{
    const QFileInfo info(aFileName);
    return info.exists() ? PensionFileStampOf(info.lastModified()) : -1;
}

} // namespace qarn::shell
