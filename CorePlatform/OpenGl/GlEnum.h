// Lists, once at start-up, every display with its usable display modes, device
// types and format combinations, and later picks from that list the device
// settings that best match a request (stands in for D3D9Enum). An adapter is
// one of SDL's displays; the formats a combination allows are those a
// framebuffer object of the probing OpenGL context accepts. Main thread only.
#pragma once

#include "Core/Math/Size.h"
#include "CorePlatform/OpenGl/GlAdapterInfo.h"
#include "CorePlatform/OpenGl/GlDeviceSettings.h"
#include "CorePlatform/OpenGl/GlEnumConstraints.h"
#include "CorePlatform/OpenGl/GlUserSettings.h"

#include <cstdint>
#include <vector>

class GlEnum
{
public:
    static constexpr int32_t kBehaviorFlagsTextCapacity = 256;

    // Fills adapters (which must be empty) from SDL's displays. The formats and intervals are
    // asked of the OpenGL context current on this thread; without one no display gets a device.
    static void Enumerate(std::vector<GlAdapterInfo>& adapters, const GlEnumConstraints& constraints);
    // True when at least one combination was ranked; settings then hold the best one's.
    static bool FindBestDeviceSettings(const GlUserSettings& request, const std::vector<GlAdapterInfo>& adapters,
                                       GlDeviceSettings& settings);
    // The score of offering one format for another, times weight: weight when equal, else
    // 0.9 less the relative distance of their channel depths, never below 0.
    static float FormatMatch(RenderFormat requested, RenderFormat offered, float weight);
    // The name of each set flag followed by one space, in the flags' order.
    static void BehaviorFlagsText(uint32_t flags, char* text, int32_t capacity);
    // "HAL", "REF", "SW", "NULLREF", or "???".
    static const char* DeviceTypeName(GlDeviceType deviceType);
    // The sizes of the first adapter's modes that are at least minimumSize, each once.
    static void GetDisplayModeSizes(const std::vector<GlAdapterInfo>& adapters, const Size& minimumSize,
                                    std::vector<Size>& list);
};
