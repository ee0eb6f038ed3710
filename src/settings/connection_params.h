// How to open one database: what the connection settings hand to the database-access layer.
// An empty server means the embedded engine on a local file.
#pragma once

#include <QString>

namespace qarn::settings {

struct ConnectionParams {
    QString server;       // host name or address; empty for the embedded engine
    int port = 0;         // 0 for the engine's default (3050)
    QString databasePath; // file path (local) or path/alias on the server
    QString user = QStringLiteral("SYSDBA");
    QString password; // in memory only; never logged
    QString role;
    QString charset = QStringLiteral("NONE");
    int sqlDialect = 1;      // the client database is dialect 1, support databases dialect 3
    int connectTimeout = 10; // seconds a server may take to answer before the connection gives up

    friend bool operator==(const ConnectionParams&, const ConnectionParams&) = default;

    bool isEmbedded() const { return server.trimmed().isEmpty(); }
    // "host/port:path" for a server, the plain path for the embedded engine.
    QString connectionString() const
    {
        if (isEmbedded())
            return databasePath;
        QString host = server.trimmed();
        if (port > 0)
            host += QLatin1Char('/') + QString::number(port);
        return host + QLatin1Char(':') + databasePath;
    }
};

} // namespace qarn::settings
