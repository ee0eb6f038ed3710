// A fixed "now" for tests: the clock stands still at the given moment for the scope.
#pragma once

#include "core/clock.h"
#include "core/date_time.h"

namespace qarn::testsupport {

// The usual today of the tests: 15 June 2026.
inline core::DateTime TestToday() { return core::EncodeDate(2026, 6, 15); }

// The clock at the day and time (noon unless told) until the result goes out of scope:
//   const auto clock = testsupport::ClockAt(2026, 3, 10);
inline core::FixedClock ClockAt(int year, int month, int day, int hour = 12, int minute = 0)
{
    return core::FixedClock(core::EncodeDate(year, month, day) + (hour * 60 + minute) / 1440.0);
}

// The system time stood in for, for the scope, by a clock standing at the moment (noon of
// TestToday() unless told) that counts how often a calculation reads it.
class CountedClock {
public:
    explicit CountedClock(core::DateTime moment = TestToday() + 0.5)
    {
        standsAt() = moment;
        reads() = 0;
        core::Clock::useSystemTime();
        core::Clock::setSource(&read);
    }
    ~CountedClock() { core::Clock::setSource(nullptr); }
    CountedClock(const CountedClock&) = delete;
    CountedClock& operator=(const CountedClock&) = delete;

    int count() const { return reads(); }
    void restart() { reads() = 0; }

private:
    static int& reads()
    {
        static int n = 0;
        return n;
    }
    static core::DateTime& standsAt()
    {
        static core::DateTime moment;
        return moment;
    }
    static core::DateTime read()
    {
        ++reads();
        return standsAt();
    }
};

} // namespace qarn::testsupport
