// The mouse axes that game inputs bind to: the cursor's position (X, Y) and the
// wheel; -1 is named "Invalid".
#pragma once

#include "Core/Type/EnumNames.h"

enum class MouseAxis : int32_t
{
    Invalid = -1,
    X = 0,
    Y,
    ScrollWheel,
};
constexpr int32_t kMouseAxisCount = 3;
const EnumNames& GetEnumNames(MouseAxis);
