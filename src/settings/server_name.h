// The parts of a server as the connection settings name it: "host", "host/port" (Firebird's own
// form) or "[v6 address]/port". Whether a server is this machine is a matter of its host alone.
#pragma once

#include <QString>

namespace qarn::settings {

// The server's default port when the name gives none.
inline constexpr int kDefaultServerPort = 3050;

// The host without its port and brackets ("127.0.0.1/3051" → "127.0.0.1", "[::1]/3051" → "::1").
QString ServerHost(const QString& server);
// The port the name gives, else aPort when above 0, else the default port.
int ServerPort(const QString& server, int aPort = 0);

} // namespace qarn::settings
