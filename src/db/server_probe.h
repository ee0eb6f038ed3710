// Whether anything answers at a server's address and port, and how it fails to: told apart so
// that a failed connection can say "refused", "no answer" or "unreachable".
#pragma once

#include <QString>

namespace qarn::db {

enum class TServerReach { Reached, Refused, NoAnswer, Unreachable };

// Opens and closes one TCP connection to the host's port, waiting at most timeoutMs.
TServerReach ProbeServer(const QString& host, int port, int timeoutMs);
// What a failed connect's error number says (ECONNREFUSED: refused, ETIMEDOUT: no answer, ...).
TServerReach ReachOfConnectError(int error);

} // namespace qarn::db
