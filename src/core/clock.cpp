#include "core/clock.h"

#include <QDateTime>

#include <atomic>
#include <cmath>

namespace qarn::core {

namespace {
std::atomic<bool> g_fixed{false};
std::atomic<double> g_moment{0.0};
std::atomic<Clock::Source> g_source{nullptr};
// The day of the calculation running on this thread, while its scope lasts.
thread_local int t_calculationDepth = 0;
thread_local double t_calculationDay = 0.0;
} // namespace

DateTime Clock::now()
{
    if (g_fixed.load())
        return DateTime(g_moment.load());
    if (const Source source = g_source.load())
        return source();
    return DateTime::fromQDateTime(QDateTime::currentDateTime());
}

DateTime Clock::today()
{
    if (t_calculationDepth > 0)
        return DateTime(t_calculationDay);
    return now().datePart();
}

void Clock::setFixed(DateTime moment)
{
    g_moment.store(moment.serial());
    g_fixed.store(true);
}

void Clock::useSystemTime() { g_fixed.store(false); }

std::optional<DateTime> Clock::fixedMoment()
{
    if (!g_fixed.load())
        return std::nullopt;
    return DateTime(g_moment.load());
}

void Clock::setSource(Source source) { g_source.store(source); }

CalculationDay::CalculationDay()
{
    if (t_calculationDepth == 0)
        t_calculationDay = Clock::today().serial();
    ++t_calculationDepth;
}

CalculationDay::~CalculationDay() { --t_calculationDepth; }

} // namespace qarn::core
