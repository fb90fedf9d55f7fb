// The window modes of the render device.
#pragma once

#include "Core/Type/EnumNames.h"

enum class RenderDeviceWindowType : int32_t
{
    Invalid = -1,
    Normal = 0,
    VirtualFullScreen,
    ExclusiveFullScreen,
    Child,
};
constexpr int32_t kRenderDeviceWindowTypeCount = 4;
const EnumNames& GetEnumNames(RenderDeviceWindowType);
