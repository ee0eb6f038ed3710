// Starting the adviser's tools: a program runs straight from its file with its working folder and
// no arguments, a document opens in the desktop's application for it, a folder in the file
// manager. Nothing goes through a shell, so a title or path can never run a command.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace qarn::settings {
class TToolItem;
class TToolFolder;
} // namespace qarn::settings

namespace qarn::shell {

// How a tool is started: the program and its arguments, in this working folder.
struct TToolLaunch {
    QString Program;
    QStringList Arguments;
    QString WorkingDir;
};

// What starting the item runs; an empty Program when the file or folder does not exist.
TToolLaunch ToolLaunchFor(const settings::TToolItem& aItem);
// Starts the item detached; false when there is nothing to start or it could not be started.
bool LaunchTool(const settings::TToolItem& aItem);
// The starter the launches go through (the tests install their own); null restores the real one.
void SetToolStarter(std::function<bool(const TToolLaunch&)> aStarter);

// The program items anywhere in the tree whose program file no longer exists.
int CountUnusedTools(const settings::TToolFolder& aFolder);
// Removes those program items; answers how many were removed.
int RemoveUnusedTools(settings::TToolFolder& aFolder);

} // namespace qarn::shell
