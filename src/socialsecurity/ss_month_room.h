// Room for scenarios' month records. A couple's monthly grid keeps hundreds of megabytes of months
// and every calculation frees them all and makes them again, on every pool thread at once. From
// the C library's heap that costs a page fault per 4 KiB on every run (a pool thread's heap is
// handed back to the system as soon as it is empty), heap growth that stops every other thread's
// page faults, and a search of long free lists for each list. Here each thread cuts its lists
// from a slab of its own; a slab is free again once all lists cut from it are gone, and free
// slabs are kept, already in memory, for the next run while a claiming engine exists. The
// scenarios and their actions, made and let go of by the thousand with their months, come from
// here as well.
#pragma once

#include <cstddef>

namespace qarn::socialsecurity {

// aBytes of room aligned for any month record; throws std::bad_alloc when there is none.
void* TakeMonthRoom(std::size_t aBytes);
// Gives back room taken with the same aBytes, on any thread.
void GiveBackMonthRoom(void* aRoom, std::size_t aBytes) noexcept;

// Counts the claiming engines; when the last one goes, the free slabs go back to the system.
void HoldMonthRoom();
void ReleaseMonthRoom();

// Slabs mapped now (in use or kept free), for tests.
std::size_t MonthRoomSlabs();

} // namespace qarn::socialsecurity
