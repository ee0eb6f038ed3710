#include "db/backup/work_file_leftovers.h"

#include "core/file_helpers.h"
#include "db/backup/work_file_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

namespace qarn::db {

namespace {

// Entries of the folder whose whole name matches, and (unless anyOwner) that are this user's own.
// The name's group "work" is the working file or folder whose lock a running copy holds: what
// belongs to a held one stays.
QFileInfoList matchingEntries(const QString& folder, const QRegularExpression& name, bool anyOwner = false)
{
    QFileInfoList found;
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& e : entries) {
        const QRegularExpressionMatch m = name.match(e.fileName());
        if (m.hasMatch() && (anyOwner || e.ownerId() == ::getuid()) && !WorkFileInUse(dir.filePath(m.captured(u"work"))))
            found.append(e);
    }
    return found;
}

void removeEntries(const QFileInfoList& entries)
{
    for (const QFileInfo& e : entries) {
        if (e.isDir() && !e.isSymLink())
            QDir(e.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(e.absoluteFilePath());
    }
}

// QTemporaryFile's and QTemporaryDir's six letters and digits.
const QString kUnique = QStringLiteral("[A-Za-z0-9]{6}");

} // namespace

QString BackupWorkingName(const QString& aDestination) { return QFileInfo(aDestination).absoluteFilePath() + QStringLiteral(".partial"); }

void RemoveBackupLeftovers(const QString& aDestination)
{
    const QFileInfo working(BackupWorkingName(aDestination));
    // The backup file (a server writes it as its own user), the archive and the archive's own
    // temporary parts: the working name is this series' alone.
    removeEntries(matchingEntries(working.absolutePath(),
                                  QRegularExpression(QRegularExpression::anchoredPattern(
                                      QStringLiteral("(?<work>%1)(\\..*)?").arg(QRegularExpression::escape(working.fileName())))),
                                  true));
}

void RemoveRestoreLeftovers(const QString& aDatabaseFile)
{
    const QFileInfo database(aDatabaseFile);
    // The embedded engine's copy is in a hidden folder of its own, a server's beside the database.
    const QString base = QRegularExpression::escape(database.completeBaseName()) + QStringLiteral("_restore") + kUnique;
    removeEntries(matchingEntries(database.absolutePath(), QRegularExpression(QRegularExpression::anchoredPattern(
                                                               QStringLiteral("(?<work>\\.%1|%1\\.FDB)(\\.lock)?").arg(base)))));
}

void RemoveTemporaryLeftovers()
{
    // The upgrade's backup is named after its temporary name, its trailing digits replaced by 1.
    removeEntries(matchingEntries(
        core::GetTempDir(),
        QRegularExpression(QRegularExpression::anchoredPattern(
                               QStringLiteral("(?<work>QARN%1\\.ZIP|qarn-restore-%1|DB_[A-Za-z0-9]{1,7}\\.FBK)(\\..*)?").arg(kUnique)),
                           QRegularExpression::CaseInsensitiveOption)));
}

} // namespace qarn::db
