#include "Core/Type/StringHash.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace
{
// Names the program hashes: short keys ("Ability_Heal_Radius") and, at the
// far end, long texts of settings and archive lines.
std::string MakeText(int64_t length)
{
    std::string text;
    text.reserve(static_cast<size_t>(length));
    for (int64_t i = 0; i < length; ++i)
        text.push_back(static_cast<char>('a' + (i * 7) % 26));
    return text;
}
}

static void StringHash(benchmark::State& state)
{
    const std::string text = MakeText(state.range(0));
    for (auto _ : state)
    {
        uint32_t hash = ComputeStringHash(text.c_str());
        benchmark::DoNotOptimize(hash);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(StringHash)->Arg(16)->Arg(64)->Arg(4096);
