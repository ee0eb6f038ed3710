#include "db/embedded/engine_file_problems.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <firebird/Interface.h>
#include <ibase.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace qarn::db {

namespace {

struct TStatusParts {
    std::vector<std::intptr_t> codes;
    QStringList strings;
    int systemError = 0;
};

TStatusParts readStatus(const std::intptr_t* v)
{
    TStatusParts parts;
    while (v && *v != isc_arg_end) {
        switch (v[0]) {
        case isc_arg_gds: parts.codes.push_back(v[1]); break;
        case isc_arg_string:
        case isc_arg_interpreted:
        case isc_arg_sql_state: parts.strings << QString::fromLocal8Bit(reinterpret_cast<const char*>(v[1])); break;
        case isc_arg_cstring: parts.strings << QString::fromLocal8Bit(reinterpret_cast<const char*>(v[2]), static_cast<int>(v[1])); break;
        case isc_arg_unix:
            if (parts.systemError == 0)
                parts.systemError = static_cast<int>(v[1]);
            break;
        default: break;
        }
        v += v[0] == isc_arg_cstring ? 3 : 2;
    }
    return parts;
}

bool has(const TStatusParts& parts, std::intptr_t code)
{
    for (const std::intptr_t c : parts.codes)
        if (c == code)
            return true;
    return false;
}

// The file or folder the engine names: the first text that is an absolute path.
QString namedPath(const TStatusParts& parts)
{
    for (const QString& s : parts.strings)
        if (s.startsWith(QLatin1Char('/')))
            return s;
    return {};
}

bool within(const QString& path, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString p = QDir::cleanPath(path);
    const QString f = QDir::cleanPath(folder);
    return p == f || p.startsWith(f + QLatin1Char('/'));
}

QString reason(int systemError)
{
    return systemError ? QString::fromLocal8Bit(std::strerror(systemError)).toLower() : QStringLiteral("it cannot be used");
}

bool isDiskFull(int systemError) { return systemError == ENOSPC || systemError == EDQUOT; }
bool isRefused(int systemError) { return systemError == EACCES || systemError == EPERM || systemError == EROFS; }

// Whose folder the engine could not use: one the environment names, one the program made, or
// the engine's own for the machine (the program could make none of the user's own).
enum class TWhose { Named, Own, Machine };

QString folderText(const QString& folder, const QString& what, const char* variable, TWhose whose, int systemError)
{
    QString text = QStringLiteral("The database software cannot use the folder \"%1\" for its %2 (%3), so no database on this "
                                  "computer can be opened.\r\n\r\n")
                       .arg(QDir::cleanPath(folder), what, reason(systemError));
    if (isDiskFull(systemError))
        return text + QStringLiteral("Free some space on the disk that holds it, then start the program again.");
    switch (whose) {
    case TWhose::Named:
        return text + QStringLiteral("The environment variable %1 names that folder: name a folder your user may write in, or "
                                     "start the program without %1, and it uses a folder of your own.")
                          .arg(QLatin1String(variable));
    case TWhose::Own:
        return text + QStringLiteral("Make it a folder your user may write in, or remove it, and the program makes it again as a "
                                     "folder of your own; then start the program again.");
    case TWhose::Machine: break;
    }
    return text + QStringLiteral("The program keeps these files in a folder of your own, in your runtime folder (XDG_RUNTIME_DIR) "
                                 "or else in your cache folder (~/.cache), and could make it in neither: make sure your user may "
                                 "write in one of them and its disk is not full, then start the program again.");
}

TWhose whose(const QString& path, const QString& folder, bool named)
{
    if (!within(path, folder))
        return TWhose::Machine;
    return named ? TWhose::Named : TWhose::Own;
}

} // namespace

QString EngineFileProblemText(const std::intptr_t* aStatusVector, const TEngineFolders& aFolders)
{
    const TStatusParts parts = readStatus(aStatusVector);
    const QString path = namedPath(parts);
    if (path.isEmpty())
        return {};
    const int error = parts.systemError;
    // The lock folder is checked first of all (the engine's "access" directive on it); a
    // folder of the machine's that only the server's group may enter is refused so as well.
    if (has(parts, isc_sys_request) && path.endsWith(QLatin1Char('/'))) {
        if (within(path, aFolders.temp))
            return folderText(path, QStringLiteral("temporary files"), "FIREBIRD_TMP", whose(path, aFolders.temp, aFolders.tempNamed),
                              error);
        return folderText(path, QStringLiteral("lock files"), "FIREBIRD_LOCK", whose(path, aFolders.lock, aFolders.lockNamed), error);
    }
    if (!has(parts, isc_io_error))
        return {};
    if (within(path, aFolders.temp))
        return folderText(QFileInfo(path).path(), QStringLiteral("temporary files"), "FIREBIRD_TMP",
                          whose(path, aFolders.temp, aFolders.tempNamed), error);
    if (within(path, aFolders.lock))
        return folderText(QFileInfo(path).path(), QStringLiteral("lock files"), "FIREBIRD_LOCK",
                          whose(path, aFolders.lock, aFolders.lockNamed), error);
    if (isDiskFull(error))
        return QStringLiteral("The disk that holds \"%1\" is full (%2): the database software could not write there.\r\n\r\n"
                              "Free some space on that disk, then try again.")
            .arg(path, reason(error));
    if (isRefused(error) && has(parts, isc_io_create_err))
        return QStringLiteral("The database \"%1\" cannot be made in the folder \"%2\": the database software may not write "
                              "there (%3). It works there as your user, or on a server as the server's user.\r\n\r\n"
                              "Choose a folder that user may write in (Setup > DB Connection), or have this folder made "
                              "writable for it.")
            .arg(path, QFileInfo(path).path(), reason(error));
    return {};
}

QString EngineFileProblemText(const std::intptr_t* aStatusVector) { return EngineFileProblemText(aStatusVector, UseOwnEngineFolders()); }

QString WithEngineWords(const QString& aOwnText, const QString& aEngineText)
{
    if (aOwnText.isEmpty())
        return aEngineText;
    return aOwnText + QStringLiteral("\r\n\r\n(The database software said: %1)")
                          .arg(QString(aEngineText).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

} // namespace qarn::db
