#include "Core/Type/FloatFormat.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

namespace
{
const char* const kFloatFormatNames[kFloatFormatCount] = {
    "Default",
    "Bits",
    "PercentageZeroDecimal",
    "PercentageOneDecimal",
    "PercentageTwoDecimal",
    "PercentageThreeDecimal",
    "PercentageZeroDecimalWithSign",
    "PercentageOneDecimalWithSign",
    "PercentageTwoDecimalWithSign",
    "PercentageThreeDecimalWithSign",
    "Floor",
    "FloorWithSign",
    "Roof",
    "RoofWithSign",
    "RoundZeroDecimal",
    "RoundZeroDecimalWithSign",
    "RoundOneDecimal",
    "RoundOneDecimalWithSign",
    "RoundTwoDecimal",
    "RoundTwoDecimalWithSign",
    "RoundThreeDecimal",
    "RoundThreeDecimalWithSign",
};
}

const char* FloatFormatToString(FloatFormat format)
{
    const auto value = static_cast<int32_t>(format);
    if (value >= 0 && value < kFloatFormatCount)
        return kFloatFormatNames[value];
    if (format != FloatFormat::Invalid)
        ASSERT(false);
    // Never null: every caller prints or copies the name.
    return "";
}

FloatFormat FloatFormatFromString(const char* text)
{
    for (int32_t value = 0; value < kFloatFormatCount; ++value)
    {
        if (AreStringsEqual(kFloatFormatNames[value], text))
            return static_cast<FloatFormat>(value);
    }
    return FloatFormat::Invalid;
}
