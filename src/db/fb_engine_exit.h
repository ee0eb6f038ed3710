// The embedded engine tears itself down from an exit handler of its own. A thread the engine
// started for work still in progress (a cancelled backup's, for one) can then run on into freed
// memory and crash the program after it has done everything right. Shutting the engine down
// first, from an exit handler registered once the engine is loaded (so it runs before the
// engine's), ends that work in order. Header-only so that every library that attaches — the
// database connection and the backup services alike — reaches the same single registration.
#pragma once

#include <ibase.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace qarn::db::fb {

// True once the engine has been shut down at exit. A connection that outlives it (one kept in a
// static made before the engine was first loaded, whose destructor runs after the handler) must
// then leave the engine's objects alone: the engine has freed them, and touching them crashes.
inline std::atomic<bool>& EngineShutDown()
{
    static std::atomic<bool> down{false};
    return down;
}

inline void ShutDownEngine()
{
    EngineShutDown() = true;
    // Long enough for the engine's threads to notice; a stuck one must not hold up the exit.
    fb_shutdown(5000, fb_shutrsn_exit_called);
}

// Call right after every attach or create, whether it succeeded or not (the engine is loaded
// either way); only the first call registers the handler.
inline void ShutDownEngineAtExit()
{
    static std::once_flag once;
    std::call_once(once, [] { std::atexit(ShutDownEngine); });
}

} // namespace qarn::db::fb
