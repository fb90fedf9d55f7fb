// The nine slices that stretch margins cut a brush image into, in the fixed order of every
// per-slice table.
#pragma once

#include "Core/Type/EnumNames.h"

#define BRUSH_SLICE_VALUES(VALUE) \
    VALUE(TopLeft)                \
    VALUE(Top)                    \
    VALUE(TopRight)               \
    VALUE(BottomLeft)             \
    VALUE(Bottom)                 \
    VALUE(BottomRight)            \
    VALUE(Left)                   \
    VALUE(Center)                 \
    VALUE(Right)
DEFINE_LISTED_ENUM(BrushSlice, kBrushSliceCount, BRUSH_SLICE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)
