// Parsing a screen as large as the children's screen on the full document,
// so that every field name resolves as it does in the program.
#include <benchmark/benchmark.h>

#include "child_screen.h"
#include "full_document.h"
#include "screens/elements/field_reference.h"
#include "screens/script/parser.h"

namespace {

void BM_ParseChildScreen(benchmark::State& state) {
    if (!PrepareFullDocument(state)) return;
    int references = 0;
    for (auto _ : state) {
        BenchPage page;
        if (!ParseScript(kChildScreen, &page, true)) {
            state.SkipWithError(GetLastScriptError().text.c_str());
            return;
        }
        references = page.GetRegistry().CountReferences(ReferenceKindValue);
        if (CountUnresolved(&page) != 0) {
            state.SkipWithError("a field name of the screen does not resolve");
            return;
        }
    }
    state.counters["value_refs"] = references;
}
BENCHMARK(BM_ParseChildScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
