// Sizes of the bit-packed fields of the match packets.
#pragma once

#include <cstdint>

class BitStreamCalculator
{
public:
    // Bits needed to carry any value of the inclusive range minValue .. maxValue
    // as value - minValue: 0 for a single value, 32 for the full 32-bit range.
    static uint32_t BitsRequired(int32_t minValue, int32_t maxValue);
};
