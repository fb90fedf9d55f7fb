// How a font style lays out its text: on one line or wrapped, and where in its box.
#pragma once

#include "Core/Type/EnumNames.h"

enum class FontMultiLineMode : int32_t
{
    Invalid = -1,
    Disabled = 0,
    EnabledWithWordWrap,
};
constexpr int32_t kFontMultiLineModeCount = 2;
const EnumNames& GetEnumNames(FontMultiLineMode);
EnumReflectionEntry GetEnumReflectionEntry(FontMultiLineMode);

enum class FontAlignment : int32_t
{
    Invalid = -1,
    Left = 0,
    Center,
    Right,
    TopLeft,
    TopCenter,
    TopRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};
constexpr int32_t kFontAlignmentCount = 9;
const EnumNames& GetEnumNames(FontAlignment);
EnumReflectionEntry GetEnumReflectionEntry(FontAlignment);
