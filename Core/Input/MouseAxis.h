// The mouse axes that game inputs bind to: the cursor's position (X, Y) and the
// wheel; -1 is named "Invalid".
#pragma once

#include "Core/Type/EnumNames.h"

#define MOUSE_AXIS_VALUES(VALUE) \
    VALUE(X)                     \
    VALUE(Y)                     \
    VALUE(ScrollWheel)
DEFINE_LISTED_ENUM(MouseAxis, kMouseAxisCount, MOUSE_AXIS_VALUES, kEnumInvalidNamed, kEnumUnnamedIsNull)
