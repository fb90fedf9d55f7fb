// The mouse buttons that game inputs bind to; -1 is named "Invalid".
#pragma once

#include "Core/Type/EnumNames.h"

#define MOUSE_BUTTON_VALUES(VALUE) \
    VALUE(Left)                    \
    VALUE(Right)                   \
    VALUE(Middle)                  \
    VALUE(Extra0)                  \
    VALUE(Extra1)
DEFINE_LISTED_ENUM(MouseButton, kMouseButtonCount, MOUSE_BUTTON_VALUES, kEnumInvalidNamed, kEnumUnnamedIsNull)
