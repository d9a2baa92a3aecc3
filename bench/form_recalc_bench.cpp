// One full recalculation of a fully filled application: every node's
// activity and every rule without side effects, after a write has cleared
// the calculation cache, as a screen refresh after a typed value does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "core/env/environment.h"
#include "core/node/calc_cache.h"
#include "form/form_environment.h"
#include "full_application.h"

namespace {

// The product environment and its document, filled once for the process.
bool PrepareFullApplication() {
    static const bool ready = [] {
        CProgramEnvironment* environment = CreateFormEnvironment();
        if (!environment->CreateDocument() || !environment->InitialiseDocument()) return false;
        const std::vector<std::string> failed = FillFullApplication();
        if (!failed.empty()) std::fprintf(stderr, "full application: %zu fields not written\n", failed.size());
        return true;
    }();
    return ready;
}

void BM_FullRecalculation(benchmark::State& state) {
    if (!PrepareFullApplication()) {
        state.SkipWithError("no document");
        return;
    }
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

}  // namespace
