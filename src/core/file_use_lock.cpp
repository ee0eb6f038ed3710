#include "core/file_use_lock.h"

#include "core/program_folders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>

namespace qarn::core {

namespace {

// Both outlive every static: connections that static objects own let their use go at exit.
std::mutex& registryMutex()
{
    static auto* m = new std::mutex;
    return *m;
}

// The uses of this process, by lock file.
std::map<QString, std::weak_ptr<FileUse>>& registry()
{
    static auto* uses = new std::map<QString, std::weak_ptr<FileUse>>;
    return *uses;
}

// The lock file in the user's own settings folder, for a file whose folder takes no lock file:
// the copies of this user's still see each other.
QString ownLockFile(const QString& path)
{
    const QByteArray name = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return GetLocalAppDataDir() + QStringLiteral("File Locks/") + QString::fromLatin1(name) + QStringLiteral(".lock");
}

// -1 when the lock file cannot be made (a folder that cannot be written: nothing to guard by).
// Opened for reading, which is all a lock needs: another account's copy opens the same file.
int openLockFile(const QString& lockFile)
{
    if (lockFile.startsWith(GetLocalAppDataDir()))
        QDir().mkpath(QFileInfo(lockFile).path());
    const int fd = ::open(QFile::encodeName(lockFile).constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // Whatever this user's umask: the file says nothing but that the database is in use.
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 0777) != 0644)
        ::fchmod(fd, 0644);
    return fd;
}

} // namespace

QString FileUseLockFile(const QString& aPath)
{
    const QFileInfo info(aPath);
    const QString path = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    // Beside the file, so that the copies of every account that works in it see each other (one
    // that may not write the folder opens the lock file another made there).
    const QFileInfo file(path);
    const QString beside = QDir(file.absolutePath()).filePath(QLatin1Char('.') + file.fileName() + QStringLiteral(".in-use"));
    if (QFileInfo::exists(beside) || QFileInfo(file.absolutePath()).isWritable())
        return beside;
    return ownLockFile(path);
}

std::shared_ptr<FileUse> FileUse::Acquire(const QString& aPath)
{
    const QString key = FileUseLockFile(aPath);
    const std::lock_guard<std::mutex> guard(registryMutex());
    if (std::shared_ptr<FileUse> use = registry()[key].lock())
        return use;
    const int fd = openLockFile(key);
    if (fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        throw EFileBeingReplaced(QStringLiteral("\"%1\" is being restored by another copy of the program at this moment. Start "
                                                "again once the restore there has finished.")
                                     .arg(QDir::toNativeSeparators(aPath)));
    }
    std::shared_ptr<FileUse> use(new FileUse(key, fd));
    registry()[key] = use;
    return use;
}

FileUse::~FileUse()
{
    const std::lock_guard<std::mutex> guard(registryMutex());
    const auto at = registry().find(key_);
    if (at != registry().end() && at->second.expired())
        registry().erase(at);
    if (fd_ >= 0)
        ::close(fd_);
}

FileReplacementLock::FileReplacementLock(const QString& aPath)
{
    const QString key = FileUseLockFile(aPath);
    {
        const std::lock_guard<std::mutex> guard(registryMutex());
        const auto at = registry().find(key);
        if (at != registry().end())
            use_ = at->second.lock();
    }
    if (use_) {
        if (use_->fd_ < 0) {
            held_ = true;
            return;
        }
        held_ = ::flock(use_->fd_, LOCK_EX | LOCK_NB) == 0;
        if (!held_)
            ::flock(use_->fd_, LOCK_SH | LOCK_NB); // a refused change may have let the shared lock go
        return;
    }
    fd_ = openLockFile(key);
    held_ = fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

FileReplacementLock::~FileReplacementLock()
{
    if (use_ && held_ && use_->fd_ >= 0)
        ::flock(use_->fd_, LOCK_SH | LOCK_NB);
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace qarn::core
