// Option values at various ages: a defined-benefit account with five payout options valued at
// every monthly retirement date from 55 to 70 (181 dates) on the sample Ohio plan.
#include "engine/pension/tests/support/pension_household.h"

#include <benchmark/benchmark.h>

using namespace qarn::engine;
using namespace qarn::engine::test;

static void BM_DBOptionValuesAtEveryMonthlyRetirementDate55To70(benchmark::State& state)
{
    Household h(183);
    h.client.SetSpousesDOB(EncodeDate(1968, 1, 15));
    h.client.SetDOB(EncodeDate(1975, 1, 15)); // 55 in 2030: every date lies ahead
    h.client.SetDOE(EncodeDate(2000, 1, 1));
    // A fifth option: joint and 75% survivor by the 50% option's table.
    auto& options = h.plan().Options();
    auto* js75 = options.AddWithValues(4, 3, QStringLiteral("Joint and 75% Survivor"), nullptr, -1, 75,
                                       qarn::plans::TDBSpousePercentMethod::dbspmReducedOption, 0, false);
    js75->Table().Assign(options.ByID(2)->Table());
    h.act->Initialize();
    const DateTime first = qarn::core::LastDayOfMonth(qarn::core::CalculateDate(h.client.DOB(), 55));
    Money total;
    for (auto _ : state) {
        DateTime d = first;
        for (int m = 0; m <= 180; ++m, d = qarn::core::NextMonthLastDay(d)) {
            h.client.SetRetireDate(d);
            for (int i = 0; i < h.act->Options().Count(); ++i)
                total = total + h.act->Options().Items(i)->MonthlyValue();
        }
    }
    if (h.act->Options().Count() != 5 || total <= Money())
        state.SkipWithError("expected five valued options");
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_DBOptionValuesAtEveryMonthlyRetirementDate55To70)->Unit(benchmark::kMillisecond);
