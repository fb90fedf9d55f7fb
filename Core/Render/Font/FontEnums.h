// How a font style lays out its text: on one line or wrapped, and where in its box.
#pragma once

#include "Core/Type/EnumNames.h"

#define FONT_MULTI_LINE_MODE_VALUES(VALUE) \
    VALUE(Disabled)                        \
    VALUE(EnabledWithWordWrap)
DEFINE_LISTED_ENUM(FontMultiLineMode, kFontMultiLineModeCount, FONT_MULTI_LINE_MODE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(FontMultiLineMode);

#define FONT_ALIGNMENT_VALUES(VALUE) \
    VALUE(Left)                      \
    VALUE(Center)                    \
    VALUE(Right)                     \
    VALUE(TopLeft)                   \
    VALUE(TopCenter)                 \
    VALUE(TopRight)                  \
    VALUE(BottomLeft)                \
    VALUE(BottomCenter)              \
    VALUE(BottomRight)
DEFINE_LISTED_ENUM(FontAlignment, kFontAlignmentCount, FONT_ALIGNMENT_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(FontAlignment);
