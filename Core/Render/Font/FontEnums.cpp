#include "Core/Render/Font/FontEnums.h"

static_assert(static_cast<int32_t>(FontMultiLineMode::EnabledWithWordWrap) + 1 == kFontMultiLineModeCount);
DEFINE_ENUM_NAMES(FontMultiLineMode, kFontMultiLineModeCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "Disabled",
                  "EnabledWithWordWrap")
DEFINE_ENUM_REFLECTION_ENTRY(FontMultiLineMode, "MultiLine", "FontStyle")

static_assert(static_cast<int32_t>(FontAlignment::BottomRight) + 1 == kFontAlignmentCount);
DEFINE_ENUM_NAMES(FontAlignment, kFontAlignmentCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "Left", "Center",
                  "Right", "TopLeft", "TopCenter", "TopRight", "BottomLeft", "BottomCenter", "BottomRight")
DEFINE_ENUM_REFLECTION_ENTRY(FontAlignment, "Align", "FontStyle")
