// The services a library leaves for the program's start-up to hand in (a function set once, that
// the library calls when it needs what only a higher layer knows). Each such setter notes here
// whether its hook is now installed, so that a test of the start-up can list what it finds.
#pragma once

#include <QStringList>

namespace qarn::core {

void NoteStartupHook(const char* aName, bool aInstalled);
// The names of the hooks installed now, sorted.
QStringList InstalledStartupHooks();

} // namespace qarn::core
