// How an add-on follows its unit's animations and basis.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
#define ADDON_ANIMATION_BEHAVIOR_VALUES(VALUE) \
    VALUE(UseUnitAnimations)                   \
    VALUE(SyncToUnitAnimations)                \
    VALUE(SyncToUnitTraits)
// The order of the list above sets the order of the values, and the names in AddonEnums.cpp follow
// it by position. A value inserted here needs its name at the same place there, and a new last
// value must replace the one in that file's assertion.
DEFINE_LISTED_ENUM(AddonAnimationBehavior, kAddonAnimationBehaviorCount, ADDON_ANIMATION_BEHAVIOR_VALUES,
                   kEnumInvalidNamed, kEnumUnnamedIsEmpty)

#define ADDON_BASIS_BEHAVIOUR_VALUES(VALUE) \
    VALUE(SyncToUnit)                       \
    VALUE(UseUnitInitialBasis)              \
    VALUE(RotateUsingUnitInitialBasis)
DEFINE_LISTED_ENUM(AddonBasisBehaviour, kAddonBasisBehaviourCount, ADDON_BASIS_BEHAVIOUR_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
