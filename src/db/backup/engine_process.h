// The engine's reads of backup files and of databases that came from outside run in a process of
// their own (the backup engine worker): a backup damaged on disk can make the engine fail badly
// enough to end the process it runs in, and that must not be the program. A worker that ends
// without its answer, or falls silent, is a backup the engine could not read.
#pragma once

#include "db/backup/database_content.h"
#include "db/backup/firebird_services.h"

#include <QString>
#include <QStringList>

#include <chrono>

namespace qarn::db {

// RunRestoreService in the worker; throws EServiceError with the service's words, or when the
// worker ended or hung.
void RestoreInEngineProcess(const ServiceLogin& login, const QString& backupFile, const QString& databaseFile,
                            const ServiceLineHandler& onLine);
// InspectDatabaseFile and RunValidationService in the worker; throws EServiceError likewise.
void CheckDatabaseInEngineProcess(const ServiceLogin& login, const QString& databaseFile);
// ReadDatabaseContent in the worker; throws EServiceError likewise.
DatabaseContent ReadContentInEngineProcess(const ServiceLogin& login, const QString& databaseFile);

// How long the worker may go without a word before it counts as hung (two minutes unless set).
void SetEngineProcessSilenceLimit(std::chrono::milliseconds limit);

// The worker's side: runs the request of its command line with the login read from standard
// input and writes its answer to standard output; the process's exit code.
int RunEngineWorker(const QStringList& arguments);

} // namespace qarn::db
