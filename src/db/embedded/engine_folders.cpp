#include "db/embedded/engine_folders.h"

#include "core/private_files.h"

#include <QDir>
#include <QStandardPaths>

#include <mutex>

namespace qarn::db {

namespace {

constexpr char kLockVariable[] = "FIREBIRD_LOCK";
constexpr char kTempVariable[] = "FIREBIRD_TMP";

// <parent>/qarn-firebird with its lock and tmp folders, each private; empty when any is not.
TEngineFolders ownFolders(const QString& parent)
{
    if (parent.isEmpty() || !QDir(parent).exists())
        return {};
    const QString base = parent + QStringLiteral("/qarn-firebird");
    TEngineFolders made{base + QStringLiteral("/lock"), base + QStringLiteral("/tmp"), false, false};
    if (core::MakeOwnPrivateFolder(base) && core::MakeOwnPrivateFolder(made.lock) && core::MakeOwnPrivateFolder(made.temp))
        return made;
    return {};
}

} // namespace

TEngineFolders ChooseEngineFolders(const QString& aRuntimeFolder, const QString& aLockSet, const QString& aTempSet)
{
    TEngineFolders chosen{aLockSet, aTempSet, !aLockSet.isEmpty(), !aTempSet.isEmpty()};
    if (!aLockSet.isEmpty() && !aTempSet.isEmpty())
        return chosen;
    TEngineFolders own = ownFolders(aRuntimeFolder);
    if (own.lock.isEmpty()) {
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        core::MakePrivatePath(cache);
        own = ownFolders(cache);
    }
    if (chosen.lock.isEmpty())
        chosen.lock = own.lock;
    if (chosen.temp.isEmpty())
        chosen.temp = own.temp;
    return chosen;
}

TEngineFolders UseOwnEngineFolders()
{
    static TEngineFolders folders;
    static std::once_flag once;
    std::call_once(once, [] {
        const QString lockSet = qEnvironmentVariable(kLockVariable);
        const QString tempSet = qEnvironmentVariable(kTempVariable);
        folders = (lockSet.isEmpty() || tempSet.isEmpty()) ? ChooseEngineFolders(core::UserRuntimeFolder(), lockSet, tempSet)
                                                           : TEngineFolders{lockSet, tempSet, true, true};
        // Folders that could not be made are left to the engine, whose refusal then names them.
        if (lockSet.isEmpty() && !folders.lock.isEmpty())
            qputenv(kLockVariable, QFile::encodeName(folders.lock));
        if (tempSet.isEmpty() && !folders.temp.isEmpty())
            qputenv(kTempVariable, QFile::encodeName(folders.temp));
    });
    return folders;
}

Firebird::IMaster* EngineMaster()
{
    static Firebird::IMaster* master = (UseOwnEngineFolders(), Firebird::fb_get_master_interface());
    return master;
}

} // namespace qarn::db
