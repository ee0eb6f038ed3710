// A support database made by a build step.
#include "db/support_database_file.h"

#include "core/errors.h"
#include "db/db_connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace qarn::db {

int BuildSupportDatabaseFile(const QString& output, const std::function<bool(TDBConnection&)>& fill)
{
    const QString partial = output + QStringLiteral(".part");
    QFile::remove(partial);
    bool filled = false;
    try {
        TDBConnection conn;
        conn.DatabaseName = partial;
        conn.Options.user = QStringLiteral("SYSDBA");
        conn.Options.charset = QStringLiteral("UTF8");
        conn.Options.defaultCharset = QStringLiteral("UTF8");
        conn.Options.sqlDialect = 3;
        conn.CreateDatabase(4096);
        filled = fill(conn);
        conn.Disconnect();
    } catch (const core::EQARNError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        filled = false;
    }
    if (!filled) {
        QFile::remove(partial);
        return 1;
    }
    QFile::remove(output);
    if (!QFile::rename(partial, output)) {
        std::fprintf(stderr, "cannot move %s into place\n", qPrintable(partial));
        return 1;
    }
    return 0;
}

QString InstallSupportDatabaseFile(const QString& programDataDir, const QString& fileName, const QString& builtPath,
                                   const QString& description)
{
    const QString target = QDir(programDataDir).filePath(fileName);
    if (QFile::exists(target))
        return target;
    QStringList candidates{QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/") + fileName)};
    if (!builtPath.isEmpty())
        candidates << builtPath;
    for (const QString& source : candidates) {
        if (!QFile::exists(source))
            continue;
        QDir().mkpath(programDataDir);
        // Copied under a temporary name first, so that an interrupted copy is never taken for the database.
        const QString partial = target + QStringLiteral(".part");
        QFile::remove(partial);
        if (QFile::copy(source, partial) && QFile::rename(partial, target)) {
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup);
            return target;
        }
        QFile::remove(partial);
        throw core::EQARNError(QStringLiteral("Unable to copy the %1 to \"%2\"").arg(description, target));
    }
    throw core::EQARNError(QStringLiteral("The %1 \"%2\" is missing from the installation").arg(description, fileName));
}

} // namespace qarn::db
