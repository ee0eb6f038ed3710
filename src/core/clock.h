// The program's one source of "now" and "today"; tests fix it so date-dependent results repeat.
#pragma once

#include "core/date_time.h"

#include <optional>

namespace qarn::core {

class Clock {
public:
    static DateTime now();
    static DateTime today();
    static void setFixed(DateTime moment);
    static void useSystemTime();
    // The moment the clock stands at, or nothing while it follows the system time.
    static std::optional<DateTime> fixedMoment();
    // Where a clock that is not fixed reads the moment; nullptr = the system time. Tests hand in
    // their own to see how often a calculation reads it.
    using Source = DateTime (*)();
    static void setSource(Source source);
};

// One "today" for a whole calculation: the outermost scope on a thread reads the clock once, and
// Clock::today() on that thread returns that day until it closes. A projection asks for today at
// every deposit date and a paycheck at every run; reading the system clock each time cost a
// good part of a projection (the C library checks the time zone file at every read), and a
// calculation running over midnight could mix two days. Nested scopes keep the outer day.
class CalculationDay {
public:
    CalculationDay();
    ~CalculationDay();
    CalculationDay(const CalculationDay&) = delete;
    CalculationDay& operator=(const CalculationDay&) = delete;
};

// Fixes the clock for a scope (tests).
class FixedClock {
public:
    explicit FixedClock(DateTime moment) { Clock::setFixed(moment); }
    ~FixedClock() { Clock::useSystemTime(); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};

} // namespace qarn::core
