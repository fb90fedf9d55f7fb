/*
 * Supplies the name texts of both add-on enums, listed in the order of their values.
 */
#include "Game/Entity/Addon/AddonEnums.h"

// Breaks the build when the count and the last value drift apart: with three values the last is 2,
// and 2 + 1 gives 3.
static_assert(static_cast<int32_t>(AddonAnimationBehavior::SyncToUnitTraits) + 1 == kAddonAnimationBehaviorCount);
DEFINE_ENUM_NAMES(AddonAnimationBehavior, kAddonAnimationBehaviorCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty,
                  "UseUnitAnimations", "SyncToUnitAnimations", "SyncToUnitTraits")

static_assert(static_cast<int32_t>(AddonBasisBehaviour::RotateUsingUnitInitialBasis) + 1 == kAddonBasisBehaviourCount);
DEFINE_ENUM_NAMES(AddonBasisBehaviour, kAddonBasisBehaviourCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "SyncToUnit", "UseUnitInitialBasis", "RotateUsingUnitInitialBasis")
