// Opening files to read by one rule: regular files only, checked on the descriptor, within a limit.
#include "core/regular_file.h"

#include "core/number_text.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qarn::core {

namespace {

constexpr qint64 kKB = 1024;
constexpr qint64 kMB = 1024 * 1024;

QString limitText(qint64 bytes)
{
    if (bytes >= kMB && bytes % kMB == 0)
        return QStringLiteral("%1 MB").arg(bytes / kMB);
    if (bytes >= kKB && bytes % kKB == 0)
        return QStringLiteral("%1 KB").arg(bytes / kKB);
    return QStringLiteral("%1 bytes").arg(bytes);
}

// What a file of this mode is, for a message; empty for a regular file.
QString kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

struct Refused {
    TFileRefusal why = TFileRefusal::frNone;
    QString message;
};

Refused refuse(TFileRefusal why, const QString& path, const QString& what, const QString& reason)
{
    return {why, QStringLiteral("The %1 \"%2\" %3").arg(what, path, reason)};
}

Refused notRegular(const QString& path, const QString& what, const QString& kind)
{
    return refuse(TFileRefusal::frNotRegular, path, what, QStringLiteral("is %1, not a file.").arg(kind));
}

Refused tooLarge(const QString& path, const QString& what, qint64 size, qint64 maxBytes)
{
    return refuse(
        TFileRefusal::frTooLarge, path, what,
        QStringLiteral("is larger than %1, the most such a file may have (it has %2).").arg(limitText(maxBytes), FormatByteSize(size)));
}

Refused unreadable(const QString& path, const QString& what, const QString& why)
{
    return refuse(TFileRefusal::frUnreadable, path, what, QStringLiteral("cannot be read: %1.").arg(why));
}

// The open descriptor of a regular file no larger than maxBytes, in blocking mode; -1 with the
// reason otherwise. O_NONBLOCK keeps open() of a pipe without a writer from waiting for one.
int openChecked(const QString& path, qint64 maxBytes, const QString& what, qint64& size, Refused& refused)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) {
        refused = {TFileRefusal::frMissing, QStringLiteral("No %1 was named.").arg(what)};
        return -1;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat st {};
        if (error == ENOENT || error == ENOTDIR)
            refused = refuse(TFileRefusal::frMissing, path, what, QStringLiteral("does not exist."));
        else if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode))
            refused = notRegular(path, what, kindOf(st.st_mode)); // a socket cannot be opened at all
        else
            refused = unreadable(path, what, QString::fromLocal8Bit(std::strerror(error)));
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        refused = unreadable(path, what, QString::fromLocal8Bit(std::strerror(errno)));
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        refused = notRegular(path, what, kindOf(st.st_mode));
        ::close(fd);
        return -1;
    }
    if (st.st_size > maxBytes) {
        refused = tooLarge(path, what, st.st_size, maxBytes);
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    size = st.st_size;
    return fd;
}

// Reads on until the end: the size measured is where reading starts, not a promise (a file
// may grow while it is read, and some report no size at all).
bool readAll(int fd, const QString& path, const QString& what, qint64 size, qint64 maxBytes, QByteArray& bytes, Refused& refused)
{
    bytes = QByteArray(static_cast<qsizetype>(size), Qt::Uninitialized);
    qint64 done = 0;
    char more[16384];
    for (;;) {
        char* into = done < size ? bytes.data() + done : more;
        const qint64 room = done < size ? size - done : static_cast<qint64>(sizeof more);
        const ssize_t n = ::read(fd, into, static_cast<size_t>(room));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            refused = unreadable(path, what, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        if (into == more) {
            if (done + n > maxBytes) {
                refused = tooLarge(path, what, done + n, maxBytes);
                return false;
            }
            bytes.truncate(static_cast<qsizetype>(done));
            bytes.append(more, static_cast<qsizetype>(n));
            size = bytes.size();
        }
        done += n;
    }
    bytes.truncate(static_cast<qsizetype>(done));
    return true;
}

} // namespace

std::unique_ptr<QFile> OpenRegularFile(const QString& aPath, qint64 aMaxBytes, const QString& aWhat)
{
    qint64 size = 0;
    Refused refused;
    const int fd = openChecked(aPath, aMaxBytes, aWhat, size, refused);
    if (fd < 0)
        throw EFileReadError(refused.message);
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw EFileReadError(unreadable(aPath, aWhat, file->errorString()).message);
    }
    return file;
}

bool TryReadRegularFile(const QString& aPath, qint64 aMaxBytes, const QString& aWhat, QByteArray& aBytes, QString& aError,
                        TFileRefusal* aRefusal)
{
    aBytes.clear();
    aError.clear();
    qint64 size = 0;
    Refused refused;
    const int fd = openChecked(aPath, aMaxBytes, aWhat, size, refused);
    bool ok = fd >= 0 && readAll(fd, aPath, aWhat, size, aMaxBytes, aBytes, refused);
    if (fd >= 0)
        ::close(fd);
    if (!ok) {
        aBytes.clear();
        aError = refused.message;
    }
    if (aRefusal)
        *aRefusal = ok ? TFileRefusal::frNone : refused.why;
    return ok;
}

QByteArray ReadRegularFile(const QString& aPath, qint64 aMaxBytes, const QString& aWhat)
{
    QByteArray bytes;
    QString error;
    if (!TryReadRegularFile(aPath, aMaxBytes, aWhat, bytes, error))
        throw EFileReadError(error);
    return bytes;
}

} // namespace qarn::core
