// What a hero must have to use a hero gear good.
#pragma once

#include "Core/Type/EnumNames.h"

enum class HeroGearConstraint : int32_t
{
    Invalid = -1,
    MustHaveMana = 0,
};
constexpr int32_t kHeroGearConstraintCount = 1;
const EnumNames& GetEnumNames(HeroGearConstraint);
