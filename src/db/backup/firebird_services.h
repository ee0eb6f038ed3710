// Runs the Firebird backup and restore services (embedded engine or a server) and hands their
// verbose output back line by line, so callers can show progress and cancel.
#pragma once

#include "core/errors.h"

#include <QString>

#include <functional>

namespace qarn::db {

QARN_DECLARE_ERROR(EServiceError, core::EQARNError);
// The service's connection went: the server stopped, or the database was shut down.
class EServiceConnectionLost : public EServiceError {
public:
    EServiceConnectionLost(const QString& message, bool shutDown) : EServiceError(message), shutDown_(shutDown) {}
    bool shutDown() const { return shutDown_; }

private:
    bool shutDown_;
};

struct ServiceLogin {
    QString server; // empty: the embedded engine on this machine
    QString userName = QStringLiteral("SYSDBA");
    QString password;
};

// Called with each output line; returning false stops reading (the service is detached).
using ServiceLineHandler = std::function<bool(const QString& line)>;

// Backs databaseFile up into backupFile. Returns false when the handler stopped it.
// Throws EServiceError with the engine's message on failure, with the program's own sentence
// when the server's connection went.
bool RunBackupService(const ServiceLogin& login, const QString& databaseFile, const QString& backupFile, const ServiceLineHandler& onLine);

// Creates databaseFile from backupFile (never replacing an existing file; page size 4096).
// Throws EServiceError when the service reports an error, and when its output ends before the
// restore's closing step: from a cut or damaged backup the engine keeps what it read and only
// stops talking.
void RunRestoreService(const ServiceLogin& login, const QString& backupFile, const QString& databaseFile, const ServiceLineHandler& onLine);

// The engine's online validation of databaseFile (its pages, records and indexes). Throws
// EServiceError naming what it found damaged.
void RunValidationService(const ServiceLogin& login, const QString& databaseFile);

} // namespace qarn::db
