// The program's own words for the engine's failures with this machine's files and folders, which
// the engine tells in its words alone ("operating system directive access failed").
#pragma once

#include "db/embedded/engine_folders.h"

#include <QString>

#include <cstdint>

namespace qarn::db {

// For an engine status vector: what is wrong and what to do when the engine could not use its
// lock or temporary folder (as aFolders names them), could not make a database in a folder it
// may not write to, or found the disk full; empty for any other failure.
QString EngineFileProblemText(const std::intptr_t* aStatusVector, const TEngineFolders& aFolders);
// The same with this process's folders.
QString EngineFileProblemText(const std::intptr_t* aStatusVector);
// The text an engine error is told with: the program's words, then the engine's for whoever
// looks into it; the engine's alone when the program has none.
QString WithEngineWords(const QString& aOwnText, const QString& aEngineText);

} // namespace qarn::db
