#include "db/backup/database_copies.h"

#include "core/format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdio.h>
#include <utility>
#include <vector>

namespace qarn::db {

namespace {

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// A rename that never replaces a file; errno on failure.
int moveWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the no-replace rename: a hard link cannot replace either.
    if (::link(f.constData(), t.constData()) != 0)
        return errno;
    ::unlink(f.constData());
    return 0;
}

} // namespace

QString DatabaseCopyPattern(const QString& aDatabase)
{
    const QFileInfo info(aDatabase);
    QString base = info.completeBaseName();
    if (!base.isEmpty() && base.back().isDigit())
        base += QLatin1Char('_');
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return QDir(info.path()).filePath(base + QStringLiteral("%1") + suffix);
}

QString ReplaceKeepingCopies(const QString& aReplacement, const QString& aTarget, bool aKeepCopies, int aCount)
{
    std::vector<std::pair<QString, QString>> done; // moves made, to be undone on failure
    QString error;
    const auto move = [&](const QString& from, const QString& to) {
        if (QFileInfo::exists(to) || QFileInfo(to).isSymLink()) {
            error = core::Format(QStringLiteral("Unable to rename file \"%s\": Target file already exists."), {to});
            return false;
        }
        if (const int code = moveWithoutReplacing(from, to); code != 0) {
            error = core::Format(QStringLiteral("Unable to rename backup file \"%s\" to \"%s\": %s"), {from, to, systemError(code)});
            return false;
        }
        done.emplace_back(from, to);
        return true;
    };
    QString dropped; // the oldest copy, set aside until the rest has moved
    bool ok = true;
    if (aKeepCopies && QFileInfo::exists(aTarget)) {
        const QString pattern = DatabaseCopyPattern(aTarget);
        const auto copy = [&](int i) { return pattern.arg(i); };
        const int count = std::max(aCount, 1);
        if (QFileInfo::exists(copy(count))) {
            dropped = copy(count) + QStringLiteral(".dropped");
            for (int n = 2; QFileInfo::exists(dropped) || QFileInfo(dropped).isSymLink(); ++n)
                dropped = copy(count) + QStringLiteral(".dropped") + QString::number(n);
            ok = move(copy(count), dropped);
        }
        for (int i = count - 1; ok && i >= 1; --i)
            if (QFileInfo::exists(copy(i)))
                ok = move(copy(i), copy(i + 1));
        ok = ok && move(aTarget, copy(1));
    }
    ok = ok && move(aReplacement, aTarget);
    if (!ok) {
        for (auto it = done.rbegin(); it != done.rend(); ++it)
            moveWithoutReplacing(it->second, it->first);
        return error;
    }
    if (!dropped.isEmpty())
        QFile::remove(dropped);
    return QString();
}

} // namespace qarn::db
