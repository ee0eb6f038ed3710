// Work spread over the calling thread and the pool threads that are free at the moment.
#pragma once

#include <functional>

namespace qarn::socialsecurity {

// Runs aWork(i) for every i below aCount on the calling thread and on the pool threads that are
// free now, and returns when all have finished (rethrowing the first exception). It never waits
// for a thread to become free: the caller may itself be the pool's only thread.
void RunOnFreeThreads(int aCount, const std::function<void(int)>& aWork);

} // namespace qarn::socialsecurity
