// Decimal rounding of the projection.
#include "engine/rounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qarn::engine {

namespace {

// The value as the decimal it stands for (15 significant digits): 16.4 rather than 16.3999...
long double decimalValue(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return std::strtold(buf, nullptr);
}

// 10 to the power of a small whole number, exact for the decimals money and rates use.
long double tenTo(int aDecimals)
{
    static constexpr long double powers[] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L, 1e9L, 1e10L};
    return aDecimals >= 0 && aDecimals <= 10 ? powers[aDecimals] : std::pow(10.0L, aDecimals);
}

} // namespace

// The 15-digit decimal of a value lies within 5e-15 of it, relatively. When the scaled value is
// farther than twice that from the nearest point where rounding (a half) or truncation (a whole
// number) changes its result, the decimal gives the same whole number; only values that close
// need the text round trip.
double RoundTo(double aValue, int aDecimals)
{
    const long double scale = tenTo(aDecimals);
    const long double scaled = aValue * scale;
    if (std::fabs(scaled - std::floor(scaled) - 0.5L) > std::fabs(scaled) * 1e-14L)
        return static_cast<double>(std::rintl(scaled) / scale);
    return static_cast<double>(std::rintl(decimalValue(aValue) * scale) / scale);
}

double TruncTo(double aValue, int aDecimals)
{
    const long double scale = tenTo(aDecimals);
    const long double scaled = aValue * scale;
    const long double fraction = scaled - std::floor(scaled);
    if (std::fmin(fraction, 1.0L - fraction) > std::fabs(scaled) * 1e-14L)
        return static_cast<double>(std::truncl(scaled) / scale);
    return static_cast<double>(std::truncl(decimalValue(aValue) * scale) / scale);
}

} // namespace qarn::engine
