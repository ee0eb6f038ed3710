#include "core/private_files.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace qarn::core {

namespace {
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
} // namespace

bool PrivateSaveFile::open(OpenMode mode)
{
    // The temporary file takes the mode of a file it replaces; set it before any byte is written.
    if (!QSaveFile::open(mode))
        return false;
    if (!setPermissions(kOwnerOnly)) {
        cancelWriting();
        QSaveFile::commit();
        return false;
    }
    return true;
}

bool OpenPrivateFile(QFile& file, QIODevice::OpenMode mode)
{
    if (!file.open(mode, kOwnerOnly))
        return false;
    if (!file.setPermissions(kOwnerOnly)) {
        file.close();
        return false;
    }
    return true;
}

QString WritePrivateFile(const QString& fileName, const QByteArray& bytes)
{
    PrivateSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

bool MakePrivatePath(const QString& folder)
{
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QStringList missing;
    for (QString p = path; !p.isEmpty() && !QFileInfo::exists(p); p = QFileInfo(p).path()) {
        missing.prepend(p);
        if (QFileInfo(p).path() == p)
            break;
    }
    for (const QString& p : missing) {
        // Made 0700 at once (the umask only takes away), not opened to the group until a chmod.
        if (::mkdir(QFile::encodeName(p).constData(), S_IRWXU) != 0 && !QFileInfo(p).isDir())
            return false;
        QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return QFileInfo(path).isDir();
}

} // namespace qarn::core
