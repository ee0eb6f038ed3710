// The program file's path and version text, the data files it ships, a rename that works across
// folders, unique file names from a pattern, and handing files and folders to the desktop.
#pragma once

#include "core/errors.h"

#include <QString>

#include <cstdint>

namespace qarn::core {

QARN_DECLARE_ERROR(EFileRenameError, EQARNError);

QString GetExeFileName();
// The edition suffix of every version text.
inline constexpr const char* AppEditionSuffix = "LKQ";
// "major.minor.release.build" + "LKQ".
QString FormatAppVersionText(std::uint16_t major, std::uint16_t minor, std::uint16_t release, std::uint16_t build);
// The build's version, or "LKQ" alone when the build carries none.
QString GetAppVersionText();
// A data file the installation ships: the one of that name in the program's data/ folder, else
// the one at builtPath (the build tree); empty when there is neither.
QString ShippedDataFile(const QString& fileName, const QString& builtPath);

// Moves a file, also into another folder (through an intermediate name there); false when the
// last move fails; throws EFileRenameError when the intermediate name cannot be freed or used.
bool RenameFileSafely(const QString& oldName, const QString& newName);
// The pattern (one integer placeholder) formatted with 1, 2, 3 ... until no such file exists.
QString UniqueFileName(const QString& pattern);
// The file's full path; empty when it does not resolve to an existing file or folder.
QString ResolveShellPath(const QString& fileName);
// Opens the desktop's file manager on the file's folder; false when the folder does not exist.
bool OpenFolderAndSelect(const QString& fileName);
// Asks the desktop to open the file, folder or address with its default application.
void ShellOpen(const QString& fileName);

} // namespace qarn::core
