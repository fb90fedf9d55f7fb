#include "Core/Render/Font/FontEnums.h"

static_assert(static_cast<int32_t>(FontMultiLineMode::EnabledWithWordWrap) + 1 == kFontMultiLineModeCount);
DEFINE_ENUM_NAMES(FontMultiLineMode, kFontMultiLineModeCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "Disabled",
                  "EnabledWithWordWrap")

static_assert(static_cast<int32_t>(FontAlignment::BottomRight) + 1 == kFontAlignmentCount);
DEFINE_ENUM_NAMES(FontAlignment, kFontAlignmentCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "Left", "Center",
                  "Right", "TopLeft", "TopCenter", "TopRight", "BottomLeft", "BottomCenter", "BottomRight")
