// The recorded match replayed from its start in each iteration, only the playing timed.
#pragma once

#include "Support/HeadlessMatch.h"

#include <benchmark/benchmark.h>

// False, with the benchmark marked as failed, when the recording does not play to its end.
inline bool ReplayEachIteration(benchmark::State& state, HeadlessMatch& match)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        const bool isStarted = match.StartReplay();
        state.ResumeTiming();
        if (!isStarted || !match.RunReplayToEnd())
        {
            state.SkipWithError("the recording did not play to its end");
            return false;
        }
    }
    return true;
}
