/*
 * Gives each device type its name by position, so the strings must keep the enumerators' order.
 */
#include "Core/Input/InputDeviceType.h"

static_assert(static_cast<int32_t>(InputDeviceType::Keyboard) + 1 == kInputDeviceTypeCount);
DEFINE_ENUM_NAMES(InputDeviceType, kInputDeviceTypeCount, kEnumInvalidNamed, kEnumUnnamedIsNull, "MouseButton",
                  "MouseAxis", "Keyboard")
