#include "Core/Type/FloatFormat.h"

#include "Core/Type/EnumNames.h"

DEFINE_ENUM_NAMES(FloatFormat, kFloatFormatCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Default", "Bits",
                  "PercentageZeroDecimal", "PercentageOneDecimal", "PercentageTwoDecimal", "PercentageThreeDecimal",
                  "PercentageZeroDecimalWithSign", "PercentageOneDecimalWithSign", "PercentageTwoDecimalWithSign",
                  "PercentageThreeDecimalWithSign", "Floor", "FloorWithSign", "Roof", "RoofWithSign",
                  "RoundZeroDecimal", "RoundZeroDecimalWithSign", "RoundOneDecimal", "RoundOneDecimalWithSign",
                  "RoundTwoDecimal", "RoundTwoDecimalWithSign", "RoundThreeDecimal", "RoundThreeDecimalWithSign")

const char* FloatFormatToString(FloatFormat format)
{
    // Never null: every caller prints or copies the name.
    if (format == FloatFormat::Invalid)
        return "";
    const char* name = ToString(format);
    return name != nullptr ? name : "";
}

FloatFormat FloatFormatFromString(const char* text)
{
    return FromString<FloatFormat>(text);
}
