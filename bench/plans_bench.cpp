// The built-in plan data: opening the container and listing the catalogue, and making plan
// objects from the cache (copies of cached plans and plans built afresh from their text).
#include "core/mem_ini.h"
#include "plans/pension_manager.h"
#include "plans/pension_plan_data.h"

#include <benchmark/benchmark.h>

using namespace qarn::plans;

static void BM_OpenContainerAndListCatalogue(benchmark::State& state)
{
    for (auto _ : state) {
        TPensionManager manager;
        TPensionPlanAbstracts plans;
        manager.GetPensionPlans(plans, {}, true, false, {}, {});
        benchmark::DoNotOptimize(plans.Count());
    }
}
BENCHMARK(BM_OpenContainerAndListCatalogue)->Unit(benchmark::kMillisecond);

static const int kPlans[] = {183, 156, 300, 440, 427, 428, 429, 430, 426, 439};

static void BM_PlanCopyFromCache(benchmark::State& state)
{
    for (int id : kPlans)
        PensionPlanData().GetPensionPlan(id);
    int i = 0;
    for (auto _ : state) {
        auto plan = PensionPlanData().GetPensionPlan(kPlans[i++ % 10])->CreateClone();
        benchmark::DoNotOptimize(plan.get());
    }
}
BENCHMARK(BM_PlanCopyFromCache)->Iterations(1000)->Unit(benchmark::kMicrosecond);

static void BM_PlanBuiltFromText(benchmark::State& state)
{
    std::vector<qarn::core::MemIni> texts(10);
    for (int k = 0; k < 10; ++k)
        PensionManager().GetPlanData(kPlans[k], texts[k]);
    int i = 0;
    for (auto _ : state) {
        const int k = i++ % 10;
        auto plan = PensionPlanData().CreatePlanWithData(kPlans[k], texts[k]);
        benchmark::DoNotOptimize(plan.get());
    }
}
BENCHMARK(BM_PlanBuiltFromText)->Iterations(1000)->Unit(benchmark::kMicrosecond);
