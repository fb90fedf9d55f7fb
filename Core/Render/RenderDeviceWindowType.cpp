/*
 * Defines the window types' names and checks at compile time that the count ends at Child.
 */
#include "Core/Render/RenderDeviceWindowType.h"

static_assert(static_cast<int32_t>(RenderDeviceWindowType::Child) + 1 == kRenderDeviceWindowTypeCount);
DEFINE_ENUM_NAMES(RenderDeviceWindowType, kRenderDeviceWindowTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Normal", "VirtualFullScreen", "ExclusiveFullScreen", "Child")
