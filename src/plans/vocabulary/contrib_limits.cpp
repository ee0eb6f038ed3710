#include "plans/vocabulary/contrib_limits.h"

#include "core/clock.h"
#include "core/date_time.h"
#include "plans/vocabulary/contrib_limit_table.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qarn::plans {

using core::Money;

namespace {
constexpr long double kGrowth = 1.025202611042L;

// Nearest multiple of 500, halves to even.
Money roundTo500(long double amount) { return Money::fromUnits(static_cast<std::int64_t>(std::nearbyint(amount / 500.0L)) * 500); }
} // namespace

int NextCalendarYear()
{
    static const int year = core::YearOf(core::Clock::today()) + 1;
    return year;
}

Money RoundDownTo500(Money amount)
{
    // Integer division truncates like Trunc(amount x 0.002) without the binary rounding of 0.002.
    constexpr std::int64_t step = 500 * Money::Scale;
    return Money::fromRaw(amount.raw() / step * step);
}

Money RoundDownToStep(Money amount, Money step)
{
    if (step.raw() <= 0)
        return amount;
    return Money::fromRaw(static_cast<std::int64_t>(std::trunc(static_cast<long double>(amount.raw()) / step.raw())) * step.raw());
}

Money TContribLimits::AnnualCompensationLimit(int aYear)
{
    if (aYear > kLastLimitYear)
        return roundTo500(std::pow(kGrowth, aYear - kLastLimitYear) * ContribLimitsOfYear(kLastLimitYear).compensation401a17);
    if (aYear < kFirstLimitYear)
        return roundTo500(std::pow(kGrowth, aYear - kFirstLimitYear) * ContribLimitsOfYear(kFirstLimitYear).compensation401a17);
    return Money::fromUnits(ContribLimitsOfYear(aYear).compensation401a17);
}

Money TContribLimits::AnnualIncomeLimitCatchupContrib(int aYear)
{
    if (aYear < 2025)
        return Money();
    // IRC 414(v)(7): 145,000 for 2025 (the statute) and 150,000 for 2026 (IRS Notice 2025-67). It
    // rises only in multiples of 5,000 (414(v)(7)(E)), so later years keep the last published
    // figure until a higher one is published.
    if (aYear == 2025)
        return Money::fromUnits(145000);
    return Money::fromUnits(150000);
}

int TContribLimits::IncomeLimitCatchupContribYear(int aYear) { return std::min(aYear, kLastCatchupIncomeLimitYear); }

bool TContribLimits::CatchupMayBePreTax(int aYear, Money aPriorYearWages)
{
    if (aYear < 2026)
        return true;
    const Money threshold = AnnualIncomeLimitCatchupContrib(aYear);
    return !(threshold > Money()) || !(aPriorYearWages > threshold);
}

Money TAnnualSalaryLimit::GetSalaryLimitForYear(int aYear, double aCOLA)
{
    if (aYear <= kLastLimitYear)
        return Money::fromUnits(ContribLimitsOfYear(aYear).compensation401a17);
    // A projection asks for the same few years for every account and pay date.
    struct Entry {
        int year = 0;
        double cola = 0;
        Money limit;
    };
    static thread_local std::array<Entry, 64> cache;
    Entry& e = cache[static_cast<std::size_t>(aYear) % cache.size()];
    if (e.year == aYear && e.cola == aCOLA)
        return e.limit;
    const long double grown = ContribLimitsOfYear(kLastLimitYear).compensation401a17 *
                              std::pow(1.0L + aCOLA / 100.0L, aYear - kLastLimitYear);
    e = {aYear, aCOLA, RoundDownTo500(Money::fromDouble(grown))};
    return e.limit;
}

} // namespace qarn::plans
