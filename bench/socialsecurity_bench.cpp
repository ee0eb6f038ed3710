// A couple's full monthly claiming grid (every pair of monthly claiming dates from 62 to 70 for
// both) generated and calculated month by month to the life-expectancy ages: on the background
// thread pool with all cores, with one core, and on the calling thread.
#include "core/clock.h"
#include "core/date_helpers.h"
#include "socialsecurity/ss_calcs_async.h"
#include "socialsecurity/tests/support/ss_fixture.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qarn::socialsecurity;
using namespace qarn::core;

namespace {

QCoreApplication& App()
{
    static int argc = 1;
    static char name[] = "socialsecurity_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

void RunAsync(benchmark::State& state, int threads)
{
    App();
    QThreadPool* pool = QThreadPool::globalInstance();
    const int saved = pool->maxThreadCount();
    pool->setMaxThreadCount(threads);
    auto data = qarn::socialsecurity::testing::MonthlyCoupleGrid();
    TSSCalcsAsync calcs(data.get());
    int scenarios = 0;
    for (auto _ : state) {
        calcs.Calculate();
        // Polled every few milliseconds, as the window does (it polls every 25).
        while (calcs.Calculating()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            QThread::msleep(2);
        }
        scenarios = calcs.GeneratedScenarios().Count();
    }
    pool->setMaxThreadCount(saved);
    state.counters["scenarios"] = scenarios;
    state.counters["threads"] = threads;
}

void BM_CoupleMonthlyGridAllCores(benchmark::State& state) { RunAsync(state, QThread::idealThreadCount()); }

void BM_CoupleMonthlyGridEightThreads(benchmark::State& state) { RunAsync(state, 8); }

void BM_CoupleMonthlyGridOneCore(benchmark::State& state) { RunAsync(state, 1); }

void BM_CoupleMonthlyGridCallingThread(benchmark::State& state)
{
    auto data = qarn::socialsecurity::testing::MonthlyCoupleGrid();
    TSocialSecurityCalcs calcs(data.get());
    for (auto _ : state)
        calcs.Calculate();
    state.counters["scenarios"] = calcs.GeneratedScenarios().Count();
}

} // namespace

BENCHMARK(BM_CoupleMonthlyGridAllCores)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CoupleMonthlyGridEightThreads)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CoupleMonthlyGridOneCore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_CoupleMonthlyGridCallingThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
