// The world benchmarks' loop: one world tick per iteration, with the heap allocations the ticks
// made (every malloc-family call) reported per tick as "HeapAllocationsPerTick" (a running world's
// goal is none).
#pragma once

#include "Game/World/World.h"
#include "Support/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <cstdint>

inline void RunTicksCountingAllocations(benchmark::State& state, World& world)
{
    const uint64_t before = CountingAllocator::AllocationCount();
    for (auto _ : state)
    {
        world.ExecuteTick();
        world.SetTick(world.GetTick() + 1);
    }
    const uint64_t allocations = CountingAllocator::AllocationCount() - before;
    state.counters["HeapAllocationsPerTick"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
