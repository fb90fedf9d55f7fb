// The window modes of the render device.
#pragma once

#include "Core/Type/EnumNames.h"

// The order gives the values kept as integers in the settings, and the name list in the .cpp must
// follow it.
#define RENDER_DEVICE_WINDOW_TYPE_VALUES(VALUE) \
    VALUE(Normal)                               \
    VALUE(VirtualFullScreen)                    \
    VALUE(ExclusiveFullScreen)                  \
    VALUE(Child)
DEFINE_LISTED_ENUM(RenderDeviceWindowType, kRenderDeviceWindowTypeCount, RENDER_DEVICE_WINDOW_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
