/*
 * Turns quality settings into drawing decisions. Shadow levels are compared by their numeric
 * value, so the order of SHADOW_QUALITY_VALUES, weakest first, decides the answers; water levels
 * go through a switch to a shader.
 */
#include "Core/Render/RenderQuality.h"

#include "Core/Utility/Output.h"

namespace
{
bool IsShadowQualityAtLeast(ShadowQuality quality, ShadowQuality level)
{
    // The range is checked before comparing, since a number above Ultra would otherwise count as
    // at least any level.
    const int32_t value = static_cast<int32_t>(quality);
    if (!ASSERT_AS(value >= 0 && value < kShadowQualityCount, "false"))
        return false;
    // Medium asked against Low gives true, Off against Low gives false.
    return value >= static_cast<int32_t>(level);
}
}

bool AtLeastLow(ShadowQuality quality)
{
    return IsShadowQualityAtLeast(quality, ShadowQuality::Low);
}

bool AtLeastMedium(ShadowQuality quality)
{
    return IsShadowQualityAtLeast(quality, ShadowQuality::Medium);
}

bool AtLeastHigh(ShadowQuality quality)
{
    return IsShadowQualityAtLeast(quality, ShadowQuality::High);
}

ShaderId ShaderIdFor(WaterQuality quality)
{
    switch (quality)
    {
    case WaterQuality::Off:
        return ShaderId::Invalid;
    case WaterQuality::Low:
        return ShaderId::WaterLow;
    case WaterQuality::Medium:
        return ShaderId::WaterMedium;
    case WaterQuality::High:
        return ShaderId::WaterHigh;
    case WaterQuality::Ultra:
        return ShaderId::WaterUltra;
    default:
        ASSERT_AS(false, "false");
        return ShaderId::Invalid;
    }
}
