// The thread's stack bounds from the threads library; see script_stack.h.
#include "platform/script/script_stack.h"

#include <pthread.h>

namespace qarn::script::detail {

namespace {

std::uintptr_t computeFloor()
{
    char here;
    const auto sp = reinterpret_cast<std::uintptr_t>(&here);
    std::uintptr_t low = 0;
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        void* addr = nullptr;
        std::size_t size = 0;
        if (pthread_attr_getstack(&attr, &addr, &size) == 0)
            low = reinterpret_cast<std::uintptr_t>(addr);
        pthread_attr_destroy(&attr);
    }
    // Unknown or unlimited stacks: assume the common 8 MB below this frame.
    constexpr std::uintptr_t kAssumed = std::uintptr_t(8) << 20;
    if (low == 0 || low >= sp || sp - low > (std::uintptr_t(1) << 30))
        low = sp > kAssumed ? sp - kAssumed : 0;
    return low + kStackReserve;
}

} // namespace

std::uintptr_t StackFloor()
{
    thread_local const std::uintptr_t floor = computeFloor();
    return floor;
}

} // namespace qarn::script::detail
