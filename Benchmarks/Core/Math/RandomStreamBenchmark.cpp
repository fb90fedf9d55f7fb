/*
 * Times single draws from a RandomStream: a float, an integer between -1000 and 1000, and a unit
 * vector. Each benchmark builds its stream once outside the timed loop, so its state carries over
 * between draws and construction costs nothing in the result.
 */
#include "Core/Math/RandomStream.h"

#include <benchmark/benchmark.h>

static void RandomStreamNextFloat(benchmark::State& state)
{
    RandomStream stream;
    for (auto _ : state)
    {
        float value = stream.NextFloat();
        // Without this the unused value could let the compiler drop the draw.
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RandomStreamNextFloat);

static void RandomStreamIntInRange(benchmark::State& state)
{
    RandomStream stream;
    for (auto _ : state)
    {
        int32_t value = stream.IntInRange(-1000, 1000);
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RandomStreamIntInRange);

// Two draws and the trigonometry of a direction on the sphere.
static void RandomStreamUnitVector(benchmark::State& state)
{
    RandomStream stream;
    for (auto _ : state)
    {
        Vector3 value = stream.UnitVector();
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RandomStreamUnitVector);
