#include "db/db_errors.h"

#include <algorithm>

namespace qarn::db {

QString DescribeServerConnectFailure(const QString& server, const QString& database, const EDBServerError& error)
{
    const QString host = server.trimmed();
    if (host.isEmpty())
        return {};
    if (const auto* missed = dynamic_cast<const EDBServerNotReached*>(&error)) {
        switch (missed->why()) {
        case EDBServerNotReached::TWhy::Refused:
            return QStringLiteral("The server \"%1\" refused the connection: the machine answers, but no database server "
                                  "listens on that port.")
                .arg(host);
        case EDBServerNotReached::TWhy::NoAnswer:
            return QStringLiteral("The server \"%1\" did not answer within %2 seconds: it may be switched off, or a "
                                  "firewall drops the connection.")
                .arg(host)
                .arg(missed->seconds());
        case EDBServerNotReached::TWhy::Unreachable:
            return QStringLiteral("The server \"%1\" cannot be reached from this machine: its name is not known here, or no "
                                  "network route leads to it.")
                .arg(host);
        case EDBServerNotReached::TWhy::Cancelled: return QStringLiteral("Connecting to the server \"%1\" was cancelled.").arg(host);
        }
    }
    if (error.hasCode(fbcode::NetLookupError))
        return QStringLiteral("The server \"%1\" cannot be reached from this machine: its name is not known here, or no "
                              "network route leads to it.")
            .arg(host);
    switch (error.errorCode()) {
    case fbcode::NetworkError:
        return QStringLiteral("The server \"%1\" refused the connection: the machine answers, but no database server "
                              "listens on that port.")
            .arg(host);
    case fbcode::ConnectRejected:
        return QStringLiteral("The server \"%1\" rejected the connection: what answers on that port is not a database "
                              "server this program can work with.")
            .arg(host);
    case fbcode::IOError: return QStringLiteral("The server \"%1\" does not know the database \"%2\".").arg(host, database);
    case fbcode::AccessDenied: return QStringLiteral("The server \"%1\" does not allow the database \"%2\".").arg(host, database);
    case fbcode::Login: return QStringLiteral("The server \"%1\" refused the database user name or password.").arg(host);
    case fbcode::Shutdown:
        return QStringLiteral("The server \"%1\" has the database \"%2\" shut down (for a restore or maintenance).").arg(host, database);
    default: return {};
    }
}

QString ServerConnectFailureText(const QString& server, const QString& database, const EDBServerError& error)
{
    const QString why = DescribeServerConnectFailure(server, database, error);
    if (why.isEmpty())
        return error.message();
    if (dynamic_cast<const EDBServerNotReached*>(&error))
        return why;
    return why + QLatin1Char(' ') + error.message();
}

bool IsConnectionLost(const EDBServerError& error)
{
    static constexpr std::intptr_t lost[] = {fbcode::NetworkError,   fbcode::NetReadError, fbcode::NetWriteError,
                                             fbcode::LostConnection, fbcode::Shutdown,     fbcode::AttachmentShutdown,
                                             fbcode::BadDbHandle};
    return std::any_of(std::begin(lost), std::end(lost), [&](std::intptr_t code) { return error.hasCode(code); });
}

bool IsDiskFull(const EDBServerError& error)
{
    // The engine names the system's reason only in its words (after its I/O error).
    const QString& text = error.message();
    return error.hasCode(fbcode::IOError) &&
           (text.contains(QLatin1String("No space left on device")) || text.contains(QLatin1String("Disk quota exceeded")));
}

QString DiskFullText(const QString& what)
{
    return QStringLiteral("%1 was not saved: the disk that holds the client database is full. Free some space on it (or ask "
                          "whoever keeps the database server to), then save again; nothing typed is lost.")
        .arg(what);
}

namespace {

QString namedServer(const QString& server)
{
    const QString host = server.trimmed();
    return host.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(host);
}

} // namespace

QString ConnectionLostText(const QString& server)
{
    return QStringLiteral("The database server%1 cannot be reached; your changes are kept. Save again once the server is "
                          "back (whoever looks after it can tell when).")
        .arg(namedServer(server));
}

QString ReconnectedText(bool aRestored, bool aShutDown)
{
    if (aRestored)
        return QStringLiteral("The database was restored on the server, and the connection to it was made again. A client "
                              "that was open here was loaded before the restore: load it again before changing it.");
    if (aShutDown)
        return QStringLiteral("The database was shut down on the server and is back online; the connection to it was made "
                              "again.");
    return {};
}

QString ConnectionLostSettingsText(const QString& server)
{
    return QStringLiteral("The database server%1 cannot be reached, so the settings changed in this session could not be "
                          "written to the database.")
        .arg(namedServer(server));
}

QString DatabaseShutDownText(const QString& server, const QString& aWhat)
{
    return QStringLiteral("The client database is shut down on the database server%1 (for a restore or maintenance), so %2. "
                          "Try again once whoever looks after the server has brought it back online.")
        .arg(namedServer(server), aWhat);
}

QString ConnectionLostDuringText(const QString& server, const QString& aWhat)
{
    return QStringLiteral("The connection to the database server%1 was lost, so %2. Try again once the server can be "
                          "reached (whoever looks after it can tell when).")
        .arg(namedServer(server), aWhat);
}

bool IsDatabaseShutDown(const std::vector<std::intptr_t>& aCodes)
{
    return std::find(aCodes.begin(), aCodes.end(), fbcode::Shutdown) != aCodes.end();
}

} // namespace qarn::db
