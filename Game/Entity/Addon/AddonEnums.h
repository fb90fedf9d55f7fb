// How an add-on follows its unit's animations and basis.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
enum class AddonAnimationBehavior : int32_t
{
    Invalid = -1,
    UseUnitAnimations = 0,
    SyncToUnitAnimations,
    SyncToUnitTraits,
};
constexpr int32_t kAddonAnimationBehaviorCount = 3;
const EnumNames& GetEnumNames(AddonAnimationBehavior);

enum class AddonBasisBehaviour : int32_t
{
    Invalid = -1,
    SyncToUnit = 0,
    UseUnitInitialBasis,
    RotateUsingUnitInitialBasis,
};
constexpr int32_t kAddonBasisBehaviourCount = 3;
const EnumNames& GetEnumNames(AddonBasisBehaviour);
