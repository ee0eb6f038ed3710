// The name of the account the program runs under, as the About box and the crash report show it.
#pragma once

#include <QString>

namespace qarn::shell {

// USER, else LOGNAME, else the system's own name for the account (a session started without
// those variables, as from a service or a bare terminal, left the name empty).
QString LoginAccountName();

} // namespace qarn::shell
