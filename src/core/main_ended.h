// Set once the program's (or a test program's) main work has returned: what static objects still
// hold goes with the process, and the database client's objects belong to its own shutdown then.
#pragma once

#include <atomic>

namespace qarn::core {

inline std::atomic<bool>& MainHasEnded()
{
    static std::atomic<bool> ended{false};
    return ended;
}

} // namespace qarn::core
