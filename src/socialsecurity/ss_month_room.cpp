// Slabs of month records: cut per thread, counted per slab, kept for reuse while an engine exists.
#include "socialsecurity/ss_month_room.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace qarn::socialsecurity {

namespace {

// One huge page where the system hands them out: a grid's months then fault in a few hundred
// times instead of a hundred thousand. Slabs are aligned to their size, so a list finds its slab.
constexpr std::size_t kMonthSlabBytes = std::size_t{2} << 20;
constexpr std::size_t kMonthSlabHeaderBytes = 64;
// Slabs mapped at once while a grid is being made (a grid takes about 160).
constexpr std::size_t kMonthSlabsPerMap = 16;
constexpr std::size_t kMonthRoomAlign = 16;
// Larger lists are rare (no scenario has that many months); they come from the heap.
constexpr std::size_t kMonthRoomLargest = kMonthSlabBytes / 8;

struct MonthSlab {
    // The lists cut from the slab, plus one while a thread still cuts from it.
    std::atomic<std::int64_t> users{0};
};

struct MonthSlabPool {
    std::mutex mutex;
    std::vector<MonthSlab*> free;
    std::size_t mapped = 0;
    int holders = 0;
};

// Never destroyed: threads give their slabs back as they end, possibly after static destructors.
MonthSlabPool& MonthSlabs()
{
    static auto* pool = new MonthSlabPool;
    return *pool;
}

// Maps aCount slabs in one go (each needs a few calls that take the process's address-space lock,
// which every other thread's page faults wait for) and adds all but the first to the free ones.
void* MapMonthSlabs(MonthSlabPool& aPool, std::size_t aCount)
{
    const std::size_t bytes = aCount * kMonthSlabBytes;
    const std::size_t span = bytes + kMonthSlabBytes;
    void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t first = (start + kMonthSlabBytes - 1) & ~(kMonthSlabBytes - 1);
    if (first > start)
        munmap(mapped, first - start);
    if (start + span > first + bytes)
        munmap(reinterpret_cast<void*>(first + bytes), start + span - (first + bytes));
    // Only advice: without huge pages the slabs are faulted in page by page as before.
    madvise(reinterpret_cast<void*>(first), bytes, MADV_HUGEPAGE);
    if (aCount > 1) {
        std::lock_guard lock(aPool.mutex);
        for (std::size_t i = aCount - 1; i >= 1; --i)
            aPool.free.push_back(reinterpret_cast<MonthSlab*>(first + i * kMonthSlabBytes));
    }
    return reinterpret_cast<void*>(first);
}

void UnmapMonthSlab(MonthSlab* aSlab) { munmap(aSlab, kMonthSlabBytes); }

// A slab nobody uses, not yet set up.
void* TakeMonthSlab()
{
    MonthSlabPool& pool = MonthSlabs();
    std::size_t count = 1;
    {
        std::lock_guard lock(pool.mutex);
        if (!pool.free.empty()) {
            MonthSlab* slab = pool.free.back();
            pool.free.pop_back();
            return slab;
        }
        // While an engine holds the room a grid is being made: slabs come many at a time. Counted
        // before mapping, so that a release meanwhile cannot miss them.
        if (pool.holders > 0)
            count = kMonthSlabsPerMap;
        pool.mapped += count;
    }
    try {
        return MapMonthSlabs(pool, count);
    } catch (...) {
        std::lock_guard lock(pool.mutex);
        pool.mapped -= count;
        throw;
    }
}

void GiveBackMonthSlab(MonthSlab* aSlab)
{
    MonthSlabPool& pool = MonthSlabs();
    {
        std::lock_guard lock(pool.mutex);
        if (pool.holders > 0) {
            pool.free.push_back(aSlab);
            return;
        }
        --pool.mapped;
    }
    UnmapMonthSlab(aSlab);
}

void LeaveMonthSlab(MonthSlab* aSlab) noexcept
{
    if (aSlab->users.fetch_sub(1, std::memory_order_acq_rel) == 1)
        GiveBackMonthSlab(aSlab);
}

// The slab a thread cuts from; left when full or when the thread ends.
struct MonthSlabCutter {
    MonthSlab* slab = nullptr;
    std::size_t used = 0;
    MonthSlabCutter() = default;
    MonthSlabCutter(const MonthSlabCutter&) = delete;
    MonthSlabCutter& operator=(const MonthSlabCutter&) = delete;
    ~MonthSlabCutter()
    {
        if (slab)
            LeaveMonthSlab(slab);
    }
};

thread_local MonthSlabCutter monthSlabCutter;

} // namespace

void* TakeMonthRoom(std::size_t aBytes)
{
    const std::size_t bytes = (std::max<std::size_t>(aBytes, 1) + kMonthRoomAlign - 1) & ~(kMonthRoomAlign - 1);
    if (bytes > kMonthRoomLargest)
        return ::operator new(aBytes);
    MonthSlabCutter& cutter = monthSlabCutter;
    if (!cutter.slab || cutter.used + bytes > kMonthSlabBytes) {
        auto* next = new (TakeMonthSlab()) MonthSlab();
        next->users.store(1, std::memory_order_relaxed);
        if (cutter.slab)
            LeaveMonthSlab(cutter.slab);
        cutter.slab = next;
        cutter.used = kMonthSlabHeaderBytes;
    }
    void* room = reinterpret_cast<char*>(cutter.slab) + cutter.used;
    cutter.used += bytes;
    // The cutter's own count keeps the slab alive, so no other thread can see it reach zero here.
    cutter.slab->users.fetch_add(1, std::memory_order_relaxed);
    return room;
}

void GiveBackMonthRoom(void* aRoom, std::size_t aBytes) noexcept
{
    if (!aRoom)
        return;
    const std::size_t bytes = (std::max<std::size_t>(aBytes, 1) + kMonthRoomAlign - 1) & ~(kMonthRoomAlign - 1);
    if (bytes > kMonthRoomLargest) {
        ::operator delete(aRoom);
        return;
    }
    LeaveMonthSlab(reinterpret_cast<MonthSlab*>(reinterpret_cast<std::uintptr_t>(aRoom) & ~(kMonthSlabBytes - 1)));
}

void HoldMonthRoom()
{
    MonthSlabPool& pool = MonthSlabs();
    std::lock_guard lock(pool.mutex);
    ++pool.holders;
}

void ReleaseMonthRoom()
{
    MonthSlabPool& pool = MonthSlabs();
    std::vector<MonthSlab*> unused;
    {
        std::lock_guard lock(pool.mutex);
        if (pool.holders > 0 && --pool.holders > 0)
            return;
        unused.swap(pool.free);
        pool.mapped -= unused.size();
    }
    for (MonthSlab* slab : unused)
        UnmapMonthSlab(slab);
}

std::size_t MonthRoomSlabs()
{
    MonthSlabPool& pool = MonthSlabs();
    std::lock_guard lock(pool.mutex);
    return pool.mapped;
}

} // namespace qarn::socialsecurity
