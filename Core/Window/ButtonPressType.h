// What pressed a button: Enter while it had the focus, or a mouse button released on it. Each is
// also the index of the button's switch for it.
#pragma once

#include "Core/Type/EnumNames.h"

#define BUTTON_PRESS_TYPE_VALUES(VALUE) \
    VALUE(Enter)                        \
    VALUE(Left)                         \
    VALUE(Right)                        \
    VALUE(Middle)                       \
    VALUE(Other)
// Other is never produced by the core button; derived buttons may press with it.
DEFINE_LISTED_ENUM(ButtonPressType, kButtonPressTypeCount, BUTTON_PRESS_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
