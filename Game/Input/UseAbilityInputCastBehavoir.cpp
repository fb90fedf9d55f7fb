/*
 * Defines the names of the four cast behaviours and stops the build if Smart is not last.
 */
#include "Game/Input/UseAbilityInputCastBehavoir.h"

static_assert(static_cast<int32_t>(UseAbilityInputCastBehavoir::Smart) + 1 == kUseAbilityInputCastBehavoirCount);
DEFINE_ENUM_NAMES(UseAbilityInputCastBehavoir, kUseAbilityInputCastBehavoirCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Preference", "Normal", "Quick", "Smart")
