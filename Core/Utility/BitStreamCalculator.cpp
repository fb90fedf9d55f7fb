#include "Core/Utility/BitStreamCalculator.h"

#include "Core/Utility/Output.h"

#include <bit>

uint32_t BitStreamCalculator::BitsRequired(int32_t minValue, int32_t maxValue)
{
    // The width is taken as unsigned so that the full signed range needs 32 bits, not an overflow.
    const uint32_t width = static_cast<uint32_t>(maxValue) - static_cast<uint32_t>(minValue);
    const uint32_t bitsRequired = 32u - static_cast<uint32_t>(std::countl_zero(width));
    ASSERT(bitsRequired <= 32);
    return bitsRequired;
}
