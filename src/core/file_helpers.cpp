// File and folder helpers.
#include "core/file_helpers.h"

#include "core/format.h"
#include "core/private_files.h"
#include "core/program_files.h"
#include "core/string_list.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace qarn::core {

namespace {

struct FolderAndMask {
    QString folder;
    QString mask;
};

FolderAndMask splitMask(const QString& pathOrMask)
{
    const qsizetype slash = std::max(pathOrMask.lastIndexOf(QLatin1Char('/')), pathOrMask.lastIndexOf(QLatin1Char('\\')));
    return {pathOrMask.left(slash + 1), pathOrMask.mid(slash + 1)};
}

QDir::Filters hiddenFilter(bool includeHidden) { return includeHidden ? QDir::Hidden : QDir::Filters(); }

} // namespace

QString ExcludeTrailingBackslashText(const QString& path)
{
    if (path.endsWith(QLatin1Char('\\')) || (path.size() > 1 && path.endsWith(QLatin1Char('/'))))
        return path.left(path.size() - 1);
    return path;
}

std::int64_t GetFileSizeByName(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.exists() ? info.size() : -1;
}

DateTime FileTimeToLocalDateTime(const QDateTime& utc)
{
    if (!utc.isValid())
        return DateTime();
    return DateTime::fromQDateTime(utc.toLocalTime());
}

bool GetFileTimes(const QString& fileName, DateTime& creation, DateTime& lastWrite, DateTime& lastAccess)
{
    creation = lastWrite = lastAccess = DateTime();
    const QFileInfo info(fileName);
    if (!info.exists())
        return false;
    const QDateTime born = info.birthTime();
    creation = FileTimeToLocalDateTime(born.isValid() ? born : info.metadataChangeTime());
    lastWrite = FileTimeToLocalDateTime(info.lastModified());
    lastAccess = FileTimeToLocalDateTime(info.lastRead());
    return true;
}

DateTime GetFileWriteDate(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.exists() ? FileTimeToLocalDateTime(info.lastModified()) : DateTime();
}

DateTime GetExeFileDate() { return GetFileWriteDate(GetExeFileName()); }

DateTime GetNewestFile(const QString& mask, QString& fileName)
{
    fileName.clear();
    const FolderAndMask parts = splitMask(mask);
    const QDir dir(parts.folder.isEmpty() ? QStringLiteral(".") : parts.folder);
    DateTime newest;
    const QFileInfoList entries = dir.entryInfoList({parts.mask}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const DateTime stamp = FileTimeToLocalDateTime(entry.lastModified());
        if (fileName.isEmpty() || stamp > newest) {
            newest = stamp;
            fileName = entry.fileName();
        }
    }
    return fileName.isEmpty() ? DateTime() : newest;
}

void ListSubFolders(const QString& folder, bool includeHidden, StringList& list, int maximum)
{
    list.Clear();
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | hiddenFilter(includeHidden), QDir::Name);
    for (const QString& name : names) {
        if (list.Count() >= maximum)
            break;
        if (!name.startsWith(QLatin1Char('.')))
            list.Add(folder + name);
    }
}

void ListFolderFilesByMask(const QString& pathOrMask, const QString& defaultMask, StringList& list, bool noSubFolders, int maximum)
{
    list.Clear();
    QString path = pathOrMask;
    if (!path.contains(QLatin1Char('*')) && !path.contains(QLatin1Char('?')))
        path += path.contains(QLatin1Char('.')) ? QStringLiteral("*") : defaultMask;
    const FolderAndMask parts = splitMask(path);
    const QDir dir(parts.folder.isEmpty() ? QStringLiteral(".") : parts.folder);
    const QStringList files = dir.entryList({parts.mask}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        if (maximum >= 1 && list.Count() >= maximum)
            return;
        if (!name.startsWith(QLatin1Char('.')))
            list.Add(parts.folder + name);
    }
    if (noSubFolders || maximum < 1 || list.Count() >= maximum)
        return;
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : folders) {
        if (list.Count() >= maximum)
            return;
        if (!name.startsWith(QLatin1Char('.')))
            list.Add(parts.folder + name);
    }
}

void DeleteFilesMatching(const QString& folder, const QString& mask)
{
    QDir dir(folder);
    const QStringList files = dir.entryList({mask}, QDir::Files | QDir::Hidden);
    for (const QString& name : files)
        dir.remove(name);
}

QString GetTempDir() { return QDir::tempPath().trimmed() + QLatin1Char('/'); }

QString GetTempFileNameText(const QString& prefix)
{
    QTemporaryFile file(GetTempDir() + prefix + QStringLiteral("XXXXXX.tmp"));
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    return file.fileName();
}

bool IsDirectoryWritable(const QString& folder)
{
    QString probe = folder + QStringLiteral("chk.tmp");
    for (int i = 1; QFileInfo::exists(probe); ++i)
        probe = Format(QStringLiteral("%schk%d.tmp"), {folder, i});
    // Created as new and exclusive; removed at once, so nothing is left behind.
    const QByteArray name = QFile::encodeName(probe);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(name.constData());
    return true;
}

void ForceDirectoriesSafe(QString& path, const QString& fallback)
{
    if (QDir(path).exists())
        return;
    if (MakePrivatePath(path))
        return;
    if (path.compare(fallback, Qt::CaseInsensitive) == 0)
        return;
    path = fallback;
    if (!QDir(path).exists())
        MakePrivatePath(path);
}

bool MakePrivateFolder(const QString& folder)
{
    // The parents it makes are the user's alone too: a settings folder open to the group lets
    // another member plant a settings file that names their database.
    if (!MakePrivatePath(folder))
        return false;
    return ::chmod(QFile::encodeName(folder).constData(), S_IRWXU) == 0;
}

bool MakePrivateFile(const QString& fileName)
{
    const QByteArray name = QFile::encodeName(fileName);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    const bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    return ok;
}

QString CopyFileContents(const QString& source, const QString& destination)
{
    const auto why = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return why(errno);
    const int out = ::open(QFile::encodeName(destination).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return why(error);
    }
    std::int64_t size = 0;
    int error = 0;
    std::vector<char> block(1 << 20);
    for (;;) {
        const ssize_t n = ::read(in, block.data(), block.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : 0;
            break;
        }
        size += n;
        for (ssize_t done = 0; done < n && !error;) {
            const ssize_t w = ::write(out, block.data() + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno != EINTR)
                error = errno;
            else if (w > 0)
                done += w;
        }
        if (error)
            break;
    }
    // A full disk may show only when the data reach it.
    if (!error && ::fsync(out) != 0 && errno != EINVAL)
        error = errno;
    ::close(in);
    if (::close(out) != 0 && !error)
        error = errno;
    if (!error)
        return {};
    if (error == ENOSPC || error == EDQUOT) {
        struct stat info {};
        const std::int64_t needed = ::stat(QFile::encodeName(source).constData(), &info) == 0 ? info.st_size : size;
        const QStorageInfo disk(QFileInfo(destination).absolutePath());
        const std::int64_t available = disk.isValid() ? std::max<std::int64_t>(0, disk.bytesAvailable()) : 0;
        return QStringLiteral("the disk is full (the file needs %1 MB and the disk has %2 MB free)")
            .arg((needed + (1 << 20) - 1) >> 20)
            .arg(available >> 20);
    }
    return why(error);
}

} // namespace qarn::core
