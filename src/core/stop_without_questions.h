// Set while the system has asked the program to stop (a logout, a shut-down): a window closes
// without asking about what it has not saved of its own, so that no question holds the stop
// back; the program saves the client's changes itself.
#pragma once

#include <atomic>

namespace qarn::core {

inline std::atomic<bool>& StopWithoutQuestions()
{
    static std::atomic<bool> stopping{false};
    return stopping;
}

} // namespace qarn::core
