// Shorthands of the engine tests: money from a decimal and the tests' fixed today.
#pragma once

#include "core/clock.h"
#include "core/money.h"

namespace qarn::engine::test {

inline core::Money M(double v)
{
    return core::Money::fromDouble(v);
}

// Today is 15 June 2026 for the life of the object.
struct Today {
    core::FixedClock clock{core::EncodeDate(2026, 6, 15)};
};

} // namespace qarn::engine::test
