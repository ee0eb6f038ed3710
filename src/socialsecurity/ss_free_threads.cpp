// Work spread over free pool threads.
#include "socialsecurity/ss_free_threads.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>

namespace qarn::socialsecurity {

void RunOnFreeThreads(int aCount, const std::function<void(int)>& aWork)
{
    std::atomic<int> next{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    auto drain = [&] {
        try {
            for (int i = next.fetch_add(1); i < aCount; i = next.fetch_add(1))
                aWork(i);
        } catch (...) {
            next = aCount;
            std::lock_guard lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
        }
    };
    QSemaphore finished;
    int helpers = 0;
    QThreadPool* pool = QThreadPool::globalInstance();
    for (int wanted = std::min(aCount, pool->maxThreadCount()) - 1; helpers < wanted; ++helpers)
        if (!pool->tryStart([&] {
                drain();
                finished.release();
            }))
            break;
    drain();
    finished.acquire(helpers);
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace qarn::socialsecurity
