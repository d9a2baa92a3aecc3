// One full recalculation of a fully filled application: every node's
// activity and every rule without side effects, after a write has cleared
// the calculation cache, as a screen refresh after a typed value does. Its
// yardstick follows it: the same walk with every result still cached, the
// part of the pass that is not computing.
#include <benchmark/benchmark.h>

#include "core/node/calc_cache.h"
#include "full_application.h"
#include "full_document.h"

namespace {

void BM_FullRecalculation(benchmark::State& state) {
    if (!PrepareFullDocument(state)) return;
    int rules = 0;
    for (auto _ : state) {
        CCalcCache::InvalidateAll();
        rules = RecalculateEverything();
        benchmark::DoNotOptimize(rules);
    }
    state.counters["rules"] = rules;
    state.counters["slots"] = CCalcCache::UsedSlots();
}
BENCHMARK(BM_FullRecalculation)->Unit(benchmark::kMicrosecond);

void BM_FullRecalculationCached(benchmark::State& state) {
    if (!PrepareFullDocument(state)) return;
    CCalcCache::InvalidateAll();
    int rules = RecalculateEverything();
    for (auto _ : state) {
        rules = RecalculateEverything();
        benchmark::DoNotOptimize(rules);
    }
    state.counters["rules"] = rules;
}
BENCHMARK(BM_FullRecalculationCached)->Unit(benchmark::kMicrosecond);

}  // namespace
