// Float values as display and data text by a named FloatFormat, and back. Text
// is always written and read in the C locale, whatever the process locale is, so
// data files read the same everywhere.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Type/FloatFormat.h"

#include <cstdint>

constexpr int kFloatTextCapacity = 51;
using FloatText = FixedString<kFloatTextCapacity>;

class Float
{
public:
    // A format outside the table asserts "false" and gives the empty text.
    static FloatText ToString(float value, FloatFormat format);
    // "%.*f" with the precision; asserts "precision >= 0".
    static FloatText ToStringWithPrecision(float value, int32_t precision);
    // Only Default and Bits can be read; any other format asserts "false", leaves value
    // unchanged and answers false.
    static bool FromString(FloatFormat format, const char* text, float& value);
};
