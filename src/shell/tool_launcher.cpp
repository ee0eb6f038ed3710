#include "shell/tool_launcher.h"

#include "settings/tools_setup.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace qarn::shell {

using settings::TToolFolder;
using settings::TToolItem;
using settings::TToolProgram;
using settings::TToolsItemType;
using settings::TToolSysDir;

namespace {

std::function<bool(const TToolLaunch&)>& starter()
{
    static std::function<bool(const TToolLaunch&)> s;
    return s;
}

bool startDetached(const TToolLaunch& launch) { return QProcess::startDetached(launch.Program, launch.Arguments, launch.WorkingDir); }

bool programMissing(const TToolItem& item)
{
    return item.ItemType() == TToolsItemType::titProgram && !QFileInfo(static_cast<const TToolProgram&>(item).ProgramName).isFile();
}

} // namespace

TToolLaunch ToolLaunchFor(const TToolItem& aItem)
{
    TToolLaunch launch;
    if (aItem.ItemType() == TToolsItemType::titSysDir) {
        const QString dir = static_cast<const TToolSysDir&>(aItem).SysDir;
        if (!dir.isEmpty() && QFileInfo(dir).isDir())
            launch = {QStringLiteral("xdg-open"), {QFileInfo(dir).absoluteFilePath()}, {}};
    } else if (aItem.ItemType() == TToolsItemType::titProgram) {
        const auto& program = static_cast<const TToolProgram&>(aItem);
        const QFileInfo file(program.ProgramName);
        if (file.isFile()) {
            const QString working = !program.WorkingDir.isEmpty() && QFileInfo(program.WorkingDir).isDir() ? program.WorkingDir
                                                                                                           : file.absolutePath();
            // An executable runs itself; any other file opens in the desktop's application for it.
            launch = file.isExecutable() ? TToolLaunch{file.absoluteFilePath(), {}, working}
                                         : TToolLaunch{QStringLiteral("xdg-open"), {file.absoluteFilePath()}, working};
        }
    }
    return launch;
}

bool LaunchTool(const TToolItem& aItem)
{
    const TToolLaunch launch = ToolLaunchFor(aItem);
    if (launch.Program.isEmpty())
        return false;
    return starter() ? starter()(launch) : startDetached(launch);
}

void SetToolStarter(std::function<bool(const TToolLaunch&)> aStarter) { starter() = std::move(aStarter); }

int CountUnusedTools(const TToolFolder& aFolder)
{
    int count = 0;
    for (int i = 0; i < aFolder.Count(); ++i) {
        const TToolItem* item = aFolder.Items(i);
        if (item->ItemType() == TToolsItemType::titToolsDir)
            count += CountUnusedTools(static_cast<const TToolFolder&>(*item));
        else if (programMissing(*item))
            ++count;
    }
    return count;
}

int RemoveUnusedTools(TToolFolder& aFolder)
{
    int removed = 0;
    for (int i = aFolder.Count() - 1; i >= 0; --i) {
        TToolItem* item = aFolder.Items(i);
        if (item->ItemType() == TToolsItemType::titToolsDir) {
            removed += RemoveUnusedTools(static_cast<TToolFolder&>(*item));
        } else if (programMissing(*item)) {
            aFolder.Delete(i);
            ++removed;
        }
    }
    return removed;
}

} // namespace qarn::shell
