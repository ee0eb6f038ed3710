// The folders where the program keeps its data, backups, script errors and sample files. The
// platform's shell folders map to the XDG folders; every folder ends with "/".
#pragma once

#include <QString>

namespace qarn::core {

enum class TSpecialFolder { sfCommonAppData, sfPersonal, sfLocalAppData, sfCommonDocuments };

// The platform folder with a trailing "/"; the home folder stands in when it cannot be resolved.
QString GetSpecialFolderPath(TSpecialFolder folder);

QString GetCommonAppDataDir(); // shared data + "Kestrel Forge/"
QString GetProgramDataDir();   // GetCommonAppDataDir + "Data/": the program's databases
QString GetMyDocumentsDir();   // documents + "Kestrel Forge/"
QString GetBackupDir();        // GetMyDocumentsDir + "Backup/"
// GetMyDocumentsDir + "Script Errors/", created when missing; throws EQARNError when it cannot be.
QString GetScriptErrorsDir();
QString GetLocalAppDataDir();     // per-user settings data + "Kestrel Forge/"
QString GetCommonDocumentsDir();  // documents + "Ambleforth Solutions/Documents/"
QString GetSampleImportDataDir(); // documents + "Ambleforth Solutions/Sample Import Data/"

QString IncludeTrailingPathDelimiter(const QString& path);

} // namespace qarn::core
