// Rewrites the client database in the engine's newest on-disk structure: back it up, set the old
// file aside under a numbered name, and restore the backup in its place. Also the checks that
// must pass first and the log the upgrade window writes.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace qarn::db {

class TUpdateFBDatabase {
public:
    QString DBName;
    QString DBUserName = QStringLiteral("SYSDBA");
    QString DBPassword;

    // Reads the schema version (highest applied step) of DBName; throws when it cannot connect.
    std::function<int(const TUpdateFBDatabase&)> ReadSchemaVersion;
    // Stores the newer client-library choice for the client database.
    std::function<void()> SwitchToNewerLibrary;

    // True when a precondition fails, with a title and message for a message box.
    bool HasErrors(QString& aTitle, QString& aMessage) const;
    void UpdateDB(const std::function<void(const QString&)>& aOnStatus, QString& aResult);

    // "<name>_<n>.FDB" with the first n from 1 that is free.
    static QString NextAsideName(const QString& databaseFile);
};

// "Database Update Log.txt" in folder, or the first free "Database Update Log<n>.txt".
QString UpdateLogFileName(const QString& folder);
// One log line: "<date time> -  <message>".
QString UpdateLogLine(const QString& message);
bool WriteUpdateLog(const QString& folder, const QStringList& lines);

} // namespace qarn::db
