// The five looks of a brush, one image each; brush files name them ("state:%s" and the other
// per-state labels).
#pragma once

#include "Core/Type/EnumNames.h"

#define BRUSH_STATE_VALUES(VALUE) \
    VALUE(Disabled)               \
    VALUE(Normal)                 \
    VALUE(Focused)                \
    VALUE(Pressed)                \
    VALUE(CursorOver)
DEFINE_LISTED_ENUM(BrushState, kBrushStateCount, BRUSH_STATE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)
