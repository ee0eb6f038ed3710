// Looks into a database file that came from outside (an archive entry, a restored backup) before
// it may replace the client database: it must open in this engine, record its schema steps and
// hold its agents.
#pragma once

#include "db/backup/database_content.h"
#include "db/backup/firebird_services.h"

#include <QString>

#include <memory>

namespace qarn::db {

struct DatabaseFileFacts {
    int structureMajor = 0; // on-disk structure version
    int structureMinor = 0;
    int schemaVersion = 0; // highest VersionInfo entry
    int agentCount = 0;    // AgentInfo rows (every database the program used has one)
};

// Attaches without running the file's own triggers and reads in a read-only transaction.
// Throws EServiceError with the engine's message, or when the file is no client database.
DatabaseFileFacts InspectDatabaseFile(const ServiceLogin& login, const QString& databaseFile);

class DatabaseInspection;

// The database as it is when this is made: its snapshot is taken at once, and content() reads
// what the database held then, also on another thread while the database goes on changing.
// Throws EServiceError with the engine's message.
class DatabaseSnapshot {
public:
    DatabaseSnapshot(const ServiceLogin& login, const QString& databaseFile);
    ~DatabaseSnapshot();
    DatabaseSnapshot(const DatabaseSnapshot&) = delete;
    DatabaseSnapshot& operator=(const DatabaseSnapshot&) = delete;

    DatabaseContent content();
    // From another thread: a content() that runs gives up with EServiceError.
    void stop();

private:
    std::unique_ptr<DatabaseInspection> inspection_;
};

// Every table's rows and their digest, read in one snapshot (see database_content.h). Throws
// EServiceError with the engine's message.
DatabaseContent ReadDatabaseContent(const ServiceLogin& login, const QString& databaseFile);

} // namespace qarn::db
