// The named text formats of a float, archived and parsed by name.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

#define FLOAT_FORMAT_VALUES(VALUE)        \
    VALUE(Default)                        \
    VALUE(Bits)                           \
    VALUE(PercentageZeroDecimal)          \
    VALUE(PercentageOneDecimal)           \
    VALUE(PercentageTwoDecimal)           \
    VALUE(PercentageThreeDecimal)         \
    VALUE(PercentageZeroDecimalWithSign)  \
    VALUE(PercentageOneDecimalWithSign)   \
    VALUE(PercentageTwoDecimalWithSign)   \
    VALUE(PercentageThreeDecimalWithSign) \
    VALUE(Floor)                          \
    VALUE(FloorWithSign)                  \
    VALUE(Roof)                           \
    VALUE(RoofWithSign)                   \
    VALUE(RoundZeroDecimal)               \
    VALUE(RoundZeroDecimalWithSign)       \
    VALUE(RoundOneDecimal)                \
    VALUE(RoundOneDecimalWithSign)        \
    VALUE(RoundTwoDecimal)                \
    VALUE(RoundTwoDecimalWithSign)        \
    VALUE(RoundThreeDecimal)              \
    VALUE(RoundThreeDecimalWithSign)
DEFINE_LISTED_ENUM(FloatFormat, kFloatFormatCount, FLOAT_FORMAT_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// The name of a format; Invalid is the empty name. Any other value asserts "false" and
// gives the empty name too.
const char* FloatFormatToString(FloatFormat format);
// The format whose name equals text exactly, or Invalid.
FloatFormat FloatFormatFromString(const char* text);
