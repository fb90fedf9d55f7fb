// What a binding is bound to: a mouse button, a mouse axis or a keyboard key.
// Archived under the label "device"; -1 (unbound) is named "Invalid".
#pragma once

#include "Core/Type/EnumNames.h"

#define INPUT_DEVICE_TYPE_VALUES(VALUE) \
    VALUE(MouseButton)                  \
    VALUE(MouseAxis)                    \
    VALUE(Keyboard)
DEFINE_LISTED_ENUM(InputDeviceType, kInputDeviceTypeCount, INPUT_DEVICE_TYPE_VALUES, kEnumInvalidNamed,
                   kEnumUnnamedIsNull)
