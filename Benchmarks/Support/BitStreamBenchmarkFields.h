// The field mix the bit-stream benchmarks write and read: what a match packet
// carries for one unit (flags, ranged ints, whole ints, floats), repeated.
#pragma once

#include <cstdint>

struct BitStreamBenchmarkFields
{
    static constexpr int32_t kRecordCount = 4096;
    static constexpr int32_t kMinRange = 0;
    static constexpr int32_t kMaxRange = 1000;

    static bool Flag(int32_t i) { return (i & 3) == 1; }
    static int32_t Ranged(int32_t i) { return (i * 37) % (kMaxRange + 1); }
    static int32_t Whole(int32_t i) { return i * 2654435761u > 0x80000000u ? -i : i * 1000; }
    static float Real(int32_t i) { return static_cast<float>(i) * 0.25f; }
};
