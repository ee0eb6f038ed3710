// How much native stack the running thread has left, so deep recursion in a script (and deep
// expressions inside it) ends in the script's stack error instead of overflowing the stack.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qarn::script::detail {

// The lowest address of this thread's stack that the engine lets itself reach: the stack's end
// plus a reserve for host code and exception unwinding. Computed once per thread.
std::uintptr_t StackFloor();

// Native stack one level of expression or statement nesting may take while a script runs, and
// the reserve kept below the deepest check.
// GCC names AddressSanitizer builds by a macro, clang by a feature test; clang's instrumented
// frames (the fuzz builds) are the larger.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QARN_SCRIPT_STACK_CLANG_ASAN 1
#endif
#endif
#if defined(QARN_SCRIPT_STACK_CLANG_ASAN)
constexpr std::size_t kStackPerLevel = 4096;
constexpr std::size_t kStackReserve = std::size_t(1) << 20;
#elif defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kStackPerLevel = 1024;
constexpr std::size_t kStackReserve = std::size_t(1) << 20;
#else
constexpr std::size_t kStackPerLevel = 256;
constexpr std::size_t kStackReserve = std::size_t(256) << 10;
#endif

// Whether at least `need` bytes are left above the floor at the caller's frame.
[[gnu::always_inline]] inline bool StackHasRoom(std::uintptr_t floor, std::size_t need)
{
    char probe;
    return reinterpret_cast<std::uintptr_t>(&probe) >= floor + need;
}

} // namespace qarn::script::detail
