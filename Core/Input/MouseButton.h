// The mouse buttons that game inputs bind to; -1 is named "Invalid".
#pragma once

#include "Core/Type/EnumNames.h"

enum class MouseButton : int32_t
{
    Invalid = -1,
    Left = 0,
    Right,
    Middle,
    Extra0,
    Extra1,
};
constexpr int32_t kMouseButtonCount = 5;
const EnumNames& GetEnumNames(MouseButton);
