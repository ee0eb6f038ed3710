#include "shell/earlier_use.h"

#include "core/program_folders.h"
#include "platform/registry/registry_hive.h"

#include <QDir>
#include <QFileInfo>

namespace qarn::shell {

namespace {

QString& noted()
{
    static QString folder;
    return folder;
}

} // namespace

void NoteSettingsMissingAfterEarlierUse()
{
    noted().clear();
    if (QFileInfo::exists(platform::RegistryFile(platform::RegRoot::CurrentUser)))
        return;
    // Every start installs the support databases into the program's data folder.
    const QString data = core::GetProgramDataDir();
    if (!QDir(data).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
        noted() = data;
}

QString SettingsMissingAfterEarlierUse() { return noted(); }

} // namespace qarn::shell
