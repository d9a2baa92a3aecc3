// The document the form benchmarks work on: the product environment with
// the tests' full application (two working persons, ten children each in
// care at a centre and at a childminder, bank account, intermediary), and
// the year's amounts file that the build put in its output folder, so that
// every allowance rule computes its figure.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

// Prepares the document once per process. Answers why it could not (a
// field that was not written, a child row that takes no part or has no
// allowance, no amounts file); empty when it is ready.
const std::string& PrepareFullDocument();
// The same for a benchmark: false, with the benchmark skipped for the
// reason, when the document is not ready.
bool PrepareFullDocument(benchmark::State& state);

// A fresh document filled again, for a benchmark that changed it.
bool RefillFullDocument();
