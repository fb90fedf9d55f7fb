#include "Core/Input/MouseButton.h"

static_assert(static_cast<int32_t>(MouseButton::Extra1) + 1 == kMouseButtonCount);
DEFINE_ENUM_NAMES(MouseButton, kMouseButtonCount, kEnumInvalidNamed, kEnumUnnamedIsNull, "Left", "Right", "Middle",
                  "Extra0", "Extra1")
