#include "shell/database_refusal_texts.h"

#include "db/db_errors.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qarn::shell {

QString OlderStructureMessage(const QString& aDatabase, const QString& aEngineMessage)
{
    // The engine says "... found 11.2, support 12.0".
    static const QRegularExpression versions(QStringLiteral("found (\\d+\\.\\d+), support (\\d+\\.\\d+)"));
    const QRegularExpressionMatch m = versions.match(aEngineMessage);
    const QString which = m.hasMatch() ? QStringLiteral(" (its structure is %1; this program reads %2)").arg(m.captured(1), m.captured(2))
                                       : QString();
    return QStringLiteral("The database file \"%1\" comes from an older installation of the program: it is kept in the form of an "
                          "older version of the database software%2, so this program cannot open it as it stands. Nothing was "
                          "changed in it.\r\n\r\n"
                          "To move it over: on the older installation, make a backup with that program's own backup command; "
                          "copy the backup archive to this computer; then choose File > Other > Restore from File... here and "
                          "restore the archive. The restored database is brought up to date when it is first opened.\r\n\r\n"
                          "To work with another database, choose Setup > DB Connection.")
        .arg(aDatabase, which);
}

QString DatabaseInUseMessage(const QString& aDatabase)
{
    return QStringLiteral("The database file \"%1\" is in use by another running copy of the program, on this computer or on "
                          "another one that shares this home folder. One copy at a time can work with it.\r\n\r\n"
                          "Close the program there and log in again, or choose another database with \"Edit Connection "
                          "Settings\".")
        .arg(aDatabase);
}

QString ReadOnlyDatabaseMessage(const QString& aDatabase, const QString& aReason, bool aOnServer)
{
    const QString why = aReason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(aReason);
    const QString mend = aOnServer ? QStringLiteral("Have the file made writable for the database server's user on the server")
                                   : QStringLiteral("Make the file writable for your user (or, on a read-only disk, copy it to a "
                                                    "folder of your own)");
    return QStringLiteral("The database file \"%1\" is read-only%2: the program cannot save anything in it, so it does not work "
                          "with it. Nothing was changed in it.\r\n\r\n"
                          "%3, then choose Setup > DB Connection to connect again, or to choose another database.")
        .arg(aDatabase, why, mend);
}

bool IsReadOnlyDatabaseRefusal(const std::vector<std::intptr_t>& aCodes, const QString& aEngineMessage)
{
    const auto has = [&aCodes](std::intptr_t code) { return std::find(aCodes.begin(), aCodes.end(), code) != aCodes.end(); };
    return has(db::fbcode::ReadOnlyDatabase) ||
           (has(db::fbcode::NoPermission) && aEngineMessage.contains(QLatin1String("read-write access to database")));
}

QString LocalDatabaseNotWritable(const QString& aDatabase)
{
    const QByteArray name = QFile::encodeName(aDatabase);
    if (!QFileInfo::exists(aDatabase) || ::access(name.constData(), W_OK) == 0)
        return {};
    if (errno == EROFS)
        return QStringLiteral("the disk that holds it is mounted read-only");
    return QString::fromLocal8Bit(std::strerror(errno)).toLower();
}

} // namespace qarn::shell
