#include "core/private_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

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

bool MakeOwnPrivateFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), S_IRWXU);
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

QString UserRuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime;
    // Without a runtime folder, the shared temporary folder: anyone may have made the name there
    // first, so a folder that is not this user's own alone is refused for one in the user's cache.
    const QString shared = QDir::tempPath() + QStringLiteral("/qarn-%1").arg(::getuid());
    if (MakeOwnPrivateFolder(shared))
        return shared;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QDir().mkpath(cache);
    const QString own = cache + QStringLiteral("/qarn-runtime");
    MakeOwnPrivateFolder(own);
    return own;
}

} // namespace qarn::core
