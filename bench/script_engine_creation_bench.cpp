// Creating a script engine as its owners do: every library of the program registered, the
// default libraries of the kind attached. Reports the time per engine and the heap each live
// engine holds ("bytes_per_engine"); the OwnTables case is an engine that registers a name of
// its own first, so its tables are made for it alone.
#include "platform/script/script_engine.h"
#include "scripting/tms_scripted_units.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>
#include <vector>

using namespace qarn;

namespace {

void create(script::TatPascalScripter& engine, int kind, bool ownTables)
{
    if (ownTables)
        engine.AddConstant(QStringLiteral("OwnName"), script::Value(1));
    scripting::AddScriptLibraries(engine, kind);
    benchmark::DoNotOptimize(engine.FindClass(QStringLiteral("TStringList")));
}

void createEngines(benchmark::State& state, int kind, bool ownTables = false)
{
    scripting::RegisterScriptLibraries();
    for (auto _ : state) {
        script::TatPascalScripter engine;
        create(engine, kind, ownTables);
    }
    // The heap 100 live engines hold, per engine.
    const std::size_t before = mallinfo2().uordblks;
    {
        std::vector<std::unique_ptr<script::TatPascalScripter>> engines;
        for (int i = 0; i < 100; ++i) {
            engines.push_back(std::make_unique<script::TatPascalScripter>());
            create(*engines.back(), kind, ownTables);
        }
        state.counters["bytes_per_engine"] = static_cast<double>(mallinfo2().uordblks - before) / 100.0;
    }
}

} // namespace

static void BM_CreateEngine_PensionPlan(benchmark::State& s) { createEngines(s, scripting::skPensionPlan); }
static void BM_CreateEngine_TaxTable(benchmark::State& s) { createEngines(s, scripting::skTaxTable); }
static void BM_CreateEngine_PromptForm(benchmark::State& s) { createEngines(s, scripting::skPromptForm); }
static void BM_CreateEngine_PensionPlan_OwnTables(benchmark::State& s) { createEngines(s, scripting::skPensionPlan, true); }

BENCHMARK(BM_CreateEngine_PensionPlan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateEngine_TaxTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateEngine_PromptForm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateEngine_PensionPlan_OwnTables)->Unit(benchmark::kMicrosecond);
