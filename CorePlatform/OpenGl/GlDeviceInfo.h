// One device type of a display with what it can do and its usable
// combinations (stands in for D3D9DeviceInfo and the device capabilities it holds).
#pragma once

#include "CorePlatform/OpenGl/GlDeviceCombo.h"
#include "CorePlatform/OpenGl/GlDeviceType.h"

#include <cstdint>
#include <vector>

struct GlDeviceInfo
{
    GlDeviceType deviceType = GlDeviceType::HAL;
    // The capability of transforming and lighting on the graphics hardware: a driver that
    // draws on the processor has none.
    bool hasHardwareTransformAndLight = false;
    // GlPresentIntervalBit of every interval the device supports.
    uint32_t presentationIntervals = 0;
    std::vector<GlDeviceCombo> deviceCombos;
};
