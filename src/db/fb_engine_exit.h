// The embedded engine tears itself down from an exit handler of its own. A thread the engine
// started for work still in progress (a cancelled backup's, for one) can then run on into freed
// memory and crash the program after it has done everything right. Shutting the engine down
// first, from an exit handler registered once the engine is loaded (so it runs before the
// engine's), ends that work in order. Header-only so that every library that attaches — the
// database connection and the backup services alike — reaches the same single registration.
#pragma once

#include <ibase.h>

#include <cstdlib>
#include <mutex>

namespace qarn::db::fb {

// Call right after every attach or create, whether it succeeded or not (the engine is loaded
// either way); only the first call registers the handler.
inline void ShutDownEngineAtExit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        std::atexit([] {
            // Long enough for the engine's threads to notice; a stuck one must not hold up the exit.
            fb_shutdown(5000, fb_shutrsn_exit_called);
        });
    });
}

} // namespace qarn::db::fb
