/*
 * Gives the two text format enums their names and ties each count to its enum's last value at
 * compile time.
 */
#include "Game/UserInterface/StatusTextFormatEnums.h"

// Stops the build when the count no longer matches ValueAndMax as the last value, a reminder to
// extend the names below.
static_assert(static_cast<int32_t>(CompositeBarTextFormatType::ValueAndMax) + 1 == kCompositeBarTextFormatTypeCount);
DEFINE_ENUM_NAMES(CompositeBarTextFormatType, kCompositeBarTextFormatTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Value", "ValueAndMax")

static_assert(static_cast<int32_t>(CooldownOverlayTextFormatType::Percentage) + 1 ==
              kCooldownOverlayTextFormatTypeCount);
DEFINE_ENUM_NAMES(CooldownOverlayTextFormatType, kCooldownOverlayTextFormatTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Value", "Percentage")
