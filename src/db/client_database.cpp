// New client databases and the first-start seed copy.
#include "db/client_database.h"

#include "core/file_helpers.h"
#include "core/private_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qarn::db {

namespace {

settings::ConnectionParams localParams(const QString& path, const QString& user, const QString& password)
{
    settings::ConnectionParams p;
    p.databasePath = path;
    p.user = user;
    p.password = password;
    p.sqlDialect = 1;
    return p;
}

// Compared by name: neither file need exist yet.
bool SamePlace(const QString& a, const QString& b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// Why this user may not make files in the folder (empty when it may).
QString folderNotWritable(const QString& folder)
{
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0)
        return {};
    return QString::fromLocal8Bit(std::strerror(errno)).toLower();
}

} // namespace

void CheckDiskSpaceFor(const QString& aTarget, qint64 aNeededBytes)
{
    const QStorageInfo storage(QFileInfo(aTarget).absolutePath());
    if (!storage.isValid() || storage.bytesAvailable() < 0 || storage.bytesAvailable() >= aNeededBytes)
        return;
    const auto mb = [](qint64 bytes) { return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024)); };
    throw EDiskFull(QStringLiteral("The disk is full: the client database \"%1\" needs %2 MB and the disk has %3 MB free. "
                                   "Free some space on the disk and start the program again.")
                        .arg(aTarget, mb(aNeededBytes), mb(storage.bytesAvailable())));
}

void CreateBaseSchemaDatabase(const QString& path, const QString& user, const QString& password, bool forcedWrites)
{
    TDBAccess access;
    access.ApplyConnectionParams(localParams(path, user, password));
    access.CreateDatabase(8192, forcedWrites);
    access.ExecuteScript(QString::fromUtf8(BaseSchemaSQL()));
    access.Disconnect();
}

void CreateClientDatabase(const QString& path, const QString& user, const QString& password)
{
    // Built without forced writes (each step commits many times), switched on at the end.
    CreateBaseSchemaDatabase(path, user, password, false);
    TDBAccess access;
    access.ApplyConnectionParams(localParams(path, user, password));
    access.UpdateDB(false, {});
    if (access.ErrorCode() != 0)
        throw core::EQARNError(access.Error());
    access.SetForcedWrites(true);
}

QString SeedClientDatabasePath()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(DefaultClientDBFileName());
    if (QFileInfo::exists(beside))
        return beside;
#ifdef QARN_SEED_DB_BUILD_PATH
    return QStringLiteral(QARN_SEED_DB_BUILD_PATH);
#else
    return beside;
#endif
}

QString EnsureClientDatabase(const QString& configuredPath, const QString& programDataDir, const QString& seedPath)
{
    const QString target = QDir(programDataDir).filePath(DefaultClientDBFileName());
    const bool configured = !configuredPath.trimmed().isEmpty();
    // The settings name the default place unless the adviser chose another; that place is
    // seeded all the same, so a first start copies instead of building the schema step by step.
    if (configured && !SamePlace(configuredPath, target))
        return configuredPath;
    const QString placed = configured ? configuredPath : target;
    if (QFileInfo::exists(placed))
        return placed;
    const QString seed = seedPath.isEmpty() ? SeedClientDatabasePath() : seedPath;
    if (!QFileInfo::exists(seed)) {
        // Without a shipped seed the caller builds the configured database itself.
        if (configured)
            return placed;
        throw core::EQARNError(QStringLiteral("The new client database \"%1\" is missing.").arg(seed));
    }
    core::MakePrivatePath(programDataDir);
    if (const QString why = folderNotWritable(programDataDir); !why.isEmpty())
        throw EReadOnlyDatabase(QStringLiteral("The client database \"%1\" cannot be made: your user may not write in the folder "
                                               "\"%2\" (%3). Nothing was made.\r\n\r\n"
                                               "Make that folder writable for your user, or choose another client database "
                                               "under Setup > DB Connection.")
                                    .arg(target, QDir::cleanPath(programDataDir), why));
    const qint64 needed = QFileInfo(seed).size();
    CheckDiskSpaceFor(target, needed);
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    // Client personal data: for the user alone, before it is under its name.
    if (!core::CopyFileContents(seed, partial).isEmpty() || !QFile::rename(partial, target)) {
        QFile::remove(partial);
        CheckDiskSpaceFor(target, needed); // the disk filled up meanwhile
        throw core::EQARNError(QStringLiteral("Unable to create the client database \"%1\".").arg(target));
    }
    return placed;
}

} // namespace qarn::db
