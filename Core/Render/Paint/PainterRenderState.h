// Which 2D batch the painter has open, and for the brush states with which shader: the painter
// switches only when the kind of the next item needs another one.
#pragma once

#include "Core/Type/EnumNames.h"

#define PAINTER_RENDER_STATE_VALUES(VALUE) \
    VALUE(None)                            \
    VALUE(Text)                            \
    VALUE(Triangles2D)                     \
    VALUE(Lines2D)                         \
    VALUE(BrushNormal)                     \
    VALUE(BrushDisabled)                   \
    VALUE(BrushPressed)                    \
    VALUE(BrushCursorOver)                 \
    VALUE(BrushFocused)
DEFINE_LISTED_ENUM(PainterRenderState, kPainterRenderStateCount, PAINTER_RENDER_STATE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsNull)
