// The text formats of composite status bars and of the cooldown overlay.
#pragma once

#include "Core/Type/EnumNames.h"

// The list takes another macro and applies it to each value in turn. Order matters: the names in
// the .cpp file follow the same order, and its compile-time check expects ValueAndMax to be last.
#define COMPOSITE_BAR_TEXT_FORMAT_TYPE_VALUES(VALUE) \
    VALUE(Value)                                     \
    VALUE(ValueAndMax)
DEFINE_LISTED_ENUM(CompositeBarTextFormatType, kCompositeBarTextFormatTypeCount, COMPOSITE_BAR_TEXT_FORMAT_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define COOLDOWN_OVERLAY_TEXT_FORMAT_TYPE_VALUES(VALUE) \
    VALUE(Value)                                        \
    VALUE(Percentage)
DEFINE_LISTED_ENUM(CooldownOverlayTextFormatType, kCooldownOverlayTextFormatTypeCount,
                   COOLDOWN_OVERLAY_TEXT_FORMAT_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
