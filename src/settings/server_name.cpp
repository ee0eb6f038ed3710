#include "settings/server_name.h"

namespace qarn::settings {

namespace {

// Where the port part begins ("/" after the host), or -1.
qsizetype portSeparator(const QString& server)
{
    const qsizetype closing = server.startsWith(QLatin1Char('[')) ? server.indexOf(QLatin1Char(']')) : 0;
    return closing < 0 ? -1 : server.indexOf(QLatin1Char('/'), closing);
}

} // namespace

QString ServerHost(const QString& server)
{
    const QString text = server.trimmed();
    const qsizetype slash = portSeparator(text);
    QString host = slash < 0 ? text : text.left(slash);
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    return host.trimmed();
}

int ServerPort(const QString& server, int aPort)
{
    const QString text = server.trimmed();
    const qsizetype slash = portSeparator(text);
    bool ok = false;
    const int named = slash < 0 ? 0 : text.mid(slash + 1).trimmed().toInt(&ok);
    if (ok && named > 0 && named < 65536)
        return named;
    return aPort > 0 ? aPort : kDefaultServerPort;
}

} // namespace qarn::settings
