/*
 * Measures the checksum's throughput over blocks of three sizes and its cost for a single integer.
 */
#include "Core/Type/Checksum.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

static void Fletcher32(benchmark::State& state)
{
    // count is in 32-bit units, as world and archive checksums pass it.
    const int32_t count = static_cast<int32_t>(state.range(0) / 4);
    std::vector<uint32_t> data(static_cast<size_t>(count));
    // Fills the block with differing words; the cast keeps the low 32 bits of each product.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint32_t>(i * 2654435761u);
    for (auto _ : state)
    {
        uint32_t checksum = ComputeFletcher32(data.data(), count);
        benchmark::DoNotOptimize(checksum);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
// Sizes are in bytes: 64 becomes a count of 16.
BENCHMARK(Fletcher32)->Arg(64)->Arg(4096)->Arg(1 << 20);

static void Fletcher32OfValue(benchmark::State& state)
{
    int32_t value = 12345;
    for (auto _ : state)
    {
        uint32_t checksum = ComputeFletcher32(value);
        benchmark::DoNotOptimize(checksum);
        // A new input each time, so the result cannot be computed once and reused.
        ++value;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Fletcher32OfValue);
