#include "db/backup/work_file_lock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace qarn::db {

QString WorkFileLock::LockFileFor(const QString& aWorkPath) { return aWorkPath + QStringLiteral(".lock"); }

WorkFileLock::WorkFileLock(const QString& aWorkPath) : lockFile_(LockFileFor(aWorkPath))
{
    const int fd = ::open(QFile::encodeName(lockFile_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

WorkFileLock::~WorkFileLock()
{
    if (fd_ < 0)
        return;
    ::unlink(QFile::encodeName(lockFile_).constData());
    ::close(fd_);
}

bool WorkFileInUse(const QString& aWorkPath)
{
    const int fd = ::open(QFile::encodeName(WorkFileLock::LockFileFor(aWorkPath)).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false; // no lock file: nobody holds it
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

} // namespace qarn::db
