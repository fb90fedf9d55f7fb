// What a binding is bound to: a mouse button, a mouse axis or a keyboard key.
// Archived under the label "device"; -1 (unbound) is named "Invalid".
#pragma once

#include "Core/Type/EnumNames.h"

enum class InputDeviceType : int32_t
{
    Invalid = -1,
    MouseButton = 0,
    MouseAxis,
    Keyboard,
};
constexpr int32_t kInputDeviceTypeCount = 3;
const EnumNames& GetEnumNames(InputDeviceType);
