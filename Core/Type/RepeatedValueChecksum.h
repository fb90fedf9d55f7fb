// The Fletcher-32 of a float that many records of a world hold alike, remembered for the last value
// asked in this thread. The clocks of a world's records (when each ability's timers and each unit's
// orders were last advanced) read the time of the last tick, which moves at every tick, so a kept
// sum beside each clock never holds; but one checksum asks for that same value hundreds of times.
// The sum remembered is that of the bits remembered, so a value that differs only costs its own
// sum, and the answer never depends on what was asked before.
//
// Each stream remembers a value of its own: a record that sums several such floats in turn (one for
// each side, say) asks each from its own stream, so that the values of one side follow each other
// from record to record instead of pushing out each other's.
#pragma once

#include "Core/Type/Checksum.h"

#include <cstdint>
#include <cstring>

template <int32_t kStream = 0>
inline uint32_t Fletcher32OfRepeatedValue(float value)
{
    // The bits of 0.0f and their sum, so that the memory needs no flag of its own; checked by the
    // tests of this header.
    static thread_local uint32_t t_lastBits = 0;
    static thread_local uint32_t t_lastSum = 0xFFFFFFFFu;
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    if (bits != t_lastBits) [[unlikely]]
    {
        t_lastSum = ComputeFletcher32(value);
        t_lastBits = bits;
    }
    return t_lastSum;
}
