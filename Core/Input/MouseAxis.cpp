#include "Core/Input/MouseAxis.h"

static_assert(static_cast<int32_t>(MouseAxis::ScrollWheel) + 1 == kMouseAxisCount);
DEFINE_ENUM_NAMES(MouseAxis, kMouseAxisCount, kEnumInvalidNamed, kEnumUnnamedIsNull, "X", "Y", "ScrollWheel")
