// A process-wide diagnostic timer of the scenario calculation: two tick counters changed under a
// lock, shown as times of day.
#pragma once

#include <QString>

#include <cstdint>
#include <mutex>

namespace qarn::socialsecurity {

class TSSCalcTimer {
public:
    void AddTimer1TickCounts(std::uint64_t aCount);
    void AddTimer2TickCounts(std::uint64_t aCount);
    void ResetTimer();
    std::uint64_t Calc1Count() const;
    std::uint64_t Calc2Count() const;
    // The count as a time of day, "hh:nn:ss.z".
    QString CalcTime1() const;
    QString CalcTime2() const;
    // Ticks of the high-resolution clock now; TimerFrequency of them make a second.
    static std::uint64_t Ticks();
    static constexpr std::uint64_t TimerFrequency = 1000000000ull;

private:
    mutable std::mutex mutex_;
    std::uint64_t calc1_ = 0, calc2_ = 0;
};

TSSCalcTimer& SSCalcTimer();

} // namespace qarn::socialsecurity
