// Decimal rounding of the projection: to a number of decimals on the decimal value (ties to even,
// or truncating), and floating amounts as money to the cent.
#pragma once

#include "core/money.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qarn::engine {

// A floating amount as money rounded to the cent, ties to the even cent. The projection rounds
// after nearly every step, so this uses the default round-to-nearest-even mode directly rather
// than setting the mode around each call (the same result, many times faster).
inline core::Money Cents(long double aValue)
{
    if (aValue == 0 || std::isnan(aValue))
        return core::Money();
    // Beyond what money holds (a solver's far probe) the amount stays at the largest one.
    constexpr long double kMostCents = static_cast<long double>(INT64_MAX / (core::Money::Scale / 100));
    const long double cents = std::clamp(aValue * 100.0L, -kMostCents, kMostCents);
    long long r;
#if defined(__x86_64__) || defined(__i386__)
    // llrintl without the call: the x87 store rounds by the control word (nearest, ties to even).
    __asm__("fistpll %0" : "=m"(r) : "t"(cents) : "st");
#else
    r = std::llrintl(cents);
#endif
    return core::Money::fromRaw(static_cast<std::int64_t>(r) * (core::Money::Scale / 100));
}

// Rounds to a number of decimals, ties to even, on the decimal value (16.48 stays 16.48).
double RoundTo(double aValue, int aDecimals);
// Truncates to a number of decimals on the decimal value.
double TruncTo(double aValue, int aDecimals);

} // namespace qarn::engine
