// The text formats of composite status bars and of the cooldown overlay.
#pragma once

#include "Core/Type/EnumNames.h"

enum class CompositeBarTextFormatType : int32_t
{
    Invalid = -1,
    Value = 0,
    ValueAndMax,
};
constexpr int32_t kCompositeBarTextFormatTypeCount = 2;
const EnumNames& GetEnumNames(CompositeBarTextFormatType);

enum class CooldownOverlayTextFormatType : int32_t
{
    Invalid = -1,
    Value = 0,
    Percentage,
};
constexpr int32_t kCooldownOverlayTextFormatTypeCount = 2;
const EnumNames& GetEnumNames(CooldownOverlayTextFormatType);
