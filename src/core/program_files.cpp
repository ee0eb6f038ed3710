// Program file, renames, unique names and desktop hand-off.
#include "core/program_files.h"

#include "core/format.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qarn::core {

namespace {

QString lastErrorText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Across file systems a move is a copy; the copy is created with the source's mode from the
// start (a backup is the whole client database and must never be readable by others, not even
// for a moment).
bool copyAcrossFileSystems(const QByteArray& from, const QByteArray& to)
{
    struct stat st {};
    if (::stat(from.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    const mode_t mode = st.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = ::write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            ok = w > 0;
            done += w > 0 ? w : 0;
        }
        if (!ok)
            break;
    }
    ok = ok && ::fchmod(out, mode) == 0 && ::fsync(out) == 0;
    const int savedErrno = errno;
    ok = ::close(out) == 0 && ok;
    ::close(in);
    if (!ok) {
        ::unlink(to.constData());
        errno = savedErrno;
        return false;
    }
    return ::unlink(from.constData()) == 0;
}

bool moveFile(const QString& from, const QString& to)
{
    // Like QFile::rename: an existing target is refused.
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink()) {
        errno = EEXIST;
        return false;
    }
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
    if (::rename(f.constData(), t.constData()) == 0)
        return true;
    return errno == EXDEV && copyAcrossFileSystems(f, t);
}

bool isReadOnlyFile(const QFileInfo& info) { return info.isFile() && !(info.permissions() & QFileDevice::WriteOwner); }

} // namespace

QString GetExeFileName()
{
    QString path;
    if (QCoreApplication::instance())
        path = QCoreApplication::applicationFilePath();
    else
        path = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (path.startsWith(QStringLiteral("\\\\?\\")))
        path.remove(0, 4);
    return path;
}

QString FormatAppVersionText(std::uint16_t major, std::uint16_t minor, std::uint16_t release, std::uint16_t build)
{
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build) + QLatin1String(AppEditionSuffix);
}

QString GetAppVersionText()
{
#ifdef QARN_APP_VERSION
    const QStringList parts = QString::fromLatin1(QARN_APP_VERSION).split(QLatin1Char('.'));
    std::uint16_t v[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        v[i] = static_cast<std::uint16_t>(parts[i].toUInt());
    return FormatAppVersionText(v[0], v[1], v[2], v[3]);
#else
    return QLatin1String(AppEditionSuffix);
#endif
}

QString ShippedDataFile(const QString& fileName, const QString& builtPath)
{
    QStringList candidates{QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/") + fileName)};
    if (!builtPath.isEmpty())
        candidates << builtPath;
    for (const QString& c : candidates)
        if (QFileInfo(c).isFile())
            return c;
    return {};
}

bool RenameFileSafely(const QString& oldName, const QString& newName)
{
    const QFileInfo oldInfo(oldName);
    const QFileInfo newInfo(newName);
    if (oldInfo.absolutePath().compare(newInfo.absolutePath(), Qt::CaseInsensitive) == 0)
        return moveFile(oldName, newName);

    const QString intermediate = QDir(newInfo.absolutePath()).filePath(oldInfo.fileName());
    const QFileInfo intermediateInfo(intermediate);
    if (intermediateInfo.exists()) {
        // A read-only file is protected, as the platform's delete refuses it.
        errno = EACCES;
        if (isReadOnlyFile(intermediateInfo) || !QFile::remove(intermediate))
            throw EFileRenameError(QStringLiteral("unable to delete ") + intermediate + QStringLiteral(", Last error:") + lastErrorText());
    }
    if (!moveFile(oldName, intermediate))
        throw EFileRenameError(QStringLiteral("unable to rename ") + oldName + QStringLiteral(" to ") + intermediate +
                               QStringLiteral(", Last error:") + lastErrorText());
    if (intermediate == newInfo.absoluteFilePath())
        return true;
    if (moveFile(intermediate, newName))
        return true;
    // The last move failed (the target exists or cannot be written): put the file back rather
    // than drop the only copy.
    moveFile(intermediate, oldName);
    return false;
}

QString UniqueFileName(const QString& pattern)
{
    for (int i = 1;; ++i) {
        const QString name = Format(pattern, {i});
        if (!QFileInfo::exists(name))
            return name;
    }
}

QString ResolveShellPath(const QString& fileName)
{
    if (fileName.isEmpty())
        return QString();
    const QFileInfo info(fileName);
    return info.exists() ? info.absoluteFilePath() : QString();
}

bool OpenFolderAndSelect(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    if (fileName.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {folder});
}

void ShellOpen(const QString& fileName)
{
    // An argument list, never a shell command line: the name cannot run anything.
    QProcess::startDetached(QStringLiteral("xdg-open"), {fileName});
}

} // namespace qarn::core
