// The reference household (client 50 and spouse 48; a DB pension on the sample Ohio plan, a 401(k)
// with match, a traditional and a Roth IRA, savings, one known income, Social Security for both;
// retirement at 62 and 65, distribution to age 100 for both): one full projection, accumulation
// included, and the funding solve that reruns the projection for every probe.
#include "engine/projection/tests/support/reference_household.h"

#include <benchmark/benchmark.h>

using namespace qarn::engine;
using namespace qarn::engine::test;

namespace {
void countHousehold(benchmark::State& state, ReferenceHousehold& h)
{
    TRetireAccounts acts;
    h.values().GetAccounts(acts, false);
    state.counters["months"] = h.values().MonthlyValues().Count();
    state.counters["accounts"] = acts.Count();
}
} // namespace

// Projects after every input change and reads the months, or with aReadYears the years too.
static void projectRepeatedly(benchmark::State& state, ReferenceHousehold& h, bool aReadYears = false)
{
    TRetireSavingValues& v = h.values();
    qarn::core::Money total;
    for (auto _ : state) {
        h.calcs->Invalidate();
        total += aReadYears ? v.AnnualValues()[0].GrossIncome() : v.MonthlyValues()[1].GrossIncome();
    }
    if (v.Dirty() || !(total > qarn::core::Money()))
        state.SkipWithError("the projection did not finish");
    countHousehold(state, h);
}

static void BM_ReferenceHouseholdFullProjection(benchmark::State& state)
{
    ReferenceHousehold h;
    projectRepeatedly(state, h);
}
BENCHMARK(BM_ReferenceHouseholdFullProjection)->Unit(benchmark::kMillisecond);

// The projection and its yearly sums, as a window showing the years reads them (the solves below
// read only the months).
static void BM_ReferenceHouseholdFullProjectionWithYearlyValues(benchmark::State& state)
{
    ReferenceHousehold h;
    projectRepeatedly(state, h, true);
}
BENCHMARK(BM_ReferenceHouseholdFullProjectionWithYearlyValues)->Unit(benchmark::kMillisecond);

// The same on the system clock, as the program runs it (the fixed clock of the others reads no
// time zone).
static void BM_ReferenceHouseholdFullProjectionOnTheSystemClock(benchmark::State& state)
{
    ReferenceHousehold h;
    qarn::core::Clock::useSystemTime();
    projectRepeatedly(state, h);
}
BENCHMARK(BM_ReferenceHouseholdFullProjectionOnTheSystemClock)->Unit(benchmark::kMillisecond);

// The percentage of the need the household can fund, to two decimals: a bisection on the need
// level with one full projection per probe.
static void BM_ReferenceHouseholdPercentOfIncomeFunded(benchmark::State& state)
{
    ReferenceHousehold h;
    TRetireSavingValues& v = h.values();
    double funded = 0;
    for (auto _ : state) {
        h.calcs->Invalidate();
        funded = v.GetPercentOfIncomeFunded(2);
    }
    if (funded <= 0)
        state.SkipWithError("no funding level");
    state.counters["percent"] = funded;
    countHousehold(state, h);
}
BENCHMARK(BM_ReferenceHouseholdPercentOfIncomeFunded)->Unit(benchmark::kMillisecond);

// The earliest fully funded retirement dates: a bisection on whole months of both retirements.
static void BM_ReferenceHouseholdFullyFundedRetireDate(benchmark::State& state)
{
    ReferenceHousehold h;
    TRetireSavingValues& v = h.values();
    qarn::core::DateTime client, spouse;
    for (auto _ : state) {
        h.calcs->Invalidate();
        v.FullyFundedRetireDate(client, spouse);
    }
    state.counters["clientYear"] = qarn::core::YearOf(client);
    countHousehold(state, h);
}
BENCHMARK(BM_ReferenceHouseholdFullyFundedRetireDate)->Unit(benchmark::kMillisecond);
