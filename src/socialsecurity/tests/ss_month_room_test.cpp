// Room for month records: lists cut on several threads never overlap, outlive their threads, can
// be given back on another thread, are reused while an engine holds the room, and the slabs go
// back to the system when the last holder lets go.
#include "socialsecurity/ss_month_room.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

using namespace qarn::socialsecurity;

namespace {

struct MonthRoomList {
    std::uint64_t* room = nullptr;
    std::size_t words = 0;
};

constexpr int kRoomThreads = 4;
constexpr int kRoomListsPerThread = 400;

// Each thread cuts lists of a grid's usual size (and now and then one too large for a slab),
// each filled with its own number.
std::vector<MonthRoomList> CutListsOnThreads()
{
    std::vector<MonthRoomList> lists(kRoomThreads * kRoomListsPerThread);
    std::vector<std::thread> threads;
    for (int t = 0; t < kRoomThreads; ++t)
        threads.emplace_back([&lists, t] {
            for (int i = 0; i < kRoomListsPerThread; ++i) {
                const std::size_t n = static_cast<std::size_t>(t * kRoomListsPerThread + i);
                MonthRoomList& list = lists[n];
                list.words = i % 97 == 0 ? 70000 : 3000 + n % 1500;
                list.room = static_cast<std::uint64_t*>(TakeMonthRoom(list.words * sizeof(std::uint64_t)));
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(list.room) % 16, 0u);
                for (std::size_t w = 0; w < list.words; ++w)
                    list.room[w] = n;
            }
        });
    for (std::thread& t : threads)
        t.join();
    return lists;
}

void CheckAndGiveBack(std::vector<MonthRoomList>& lists)
{
    for (std::size_t n = 0; n < lists.size(); ++n) {
        MonthRoomList& list = lists[n];
        std::size_t wrong = 0;
        for (std::size_t w = 0; w < list.words; ++w)
            wrong += list.room[w] != n;
        EXPECT_EQ(wrong, 0u) << "list " << n;
        GiveBackMonthRoom(list.room, list.words * sizeof(std::uint64_t));
    }
}

} // namespace

TEST(SSMonthRoom, ListsAreKeptApartReusedAndReleased)
{
    const std::size_t before = MonthRoomSlabs();
    HoldMonthRoom();
    auto lists = CutListsOnThreads();
    const std::size_t peak = MonthRoomSlabs();
    EXPECT_GT(peak, before + 10);
    CheckAndGiveBack(lists);
    EXPECT_EQ(MonthRoomSlabs(), peak); // kept for the next run

    lists = CutListsOnThreads();
    EXPECT_EQ(MonthRoomSlabs(), peak); // the same room again
    CheckAndGiveBack(lists);

    ReleaseMonthRoom();
    EXPECT_EQ(MonthRoomSlabs(), before);
}
