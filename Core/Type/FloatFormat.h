// The named text formats of a float, archived and parsed by name.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

enum class FloatFormat : int32_t
{
    Invalid = -1,
    Default = 0,
    Bits,
    PercentageZeroDecimal,
    PercentageOneDecimal,
    PercentageTwoDecimal,
    PercentageThreeDecimal,
    PercentageZeroDecimalWithSign,
    PercentageOneDecimalWithSign,
    PercentageTwoDecimalWithSign,
    PercentageThreeDecimalWithSign,
    Floor,
    FloorWithSign,
    Roof,
    RoofWithSign,
    RoundZeroDecimal,
    RoundZeroDecimalWithSign,
    RoundOneDecimal,
    RoundOneDecimalWithSign,
    RoundTwoDecimal,
    RoundTwoDecimalWithSign,
    RoundThreeDecimal,
    RoundThreeDecimalWithSign,
};

constexpr int32_t kFloatFormatCount = 22;

const EnumNames& GetEnumNames(FloatFormat);

// The name of a format; Invalid is the empty name. Any other value asserts "false" and
// gives the empty name too.
const char* FloatFormatToString(FloatFormat format);
// The format whose name equals text exactly, or Invalid.
FloatFormat FloatFormatFromString(const char* text);
