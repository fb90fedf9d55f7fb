// A benchmark's check of its set-up: a case the world cannot hold, or a piece that was not
// created, marks the benchmark with why (google benchmark's SkipWithError), and the benchmark
// returns before its loop, so the run goes on with the next benchmark and its results file stays whole.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

// Whether the set-up succeeded (refusal empty); when not, the benchmark is marked with the refusal.
inline bool IsSetUp(benchmark::State& state, const std::string& refusal)
{
    if (refusal.empty())
        return true;
    state.SkipWithError(("cannot set up: " + refusal).c_str());
    return false;
}
