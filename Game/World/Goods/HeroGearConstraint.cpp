/*
 * Names the gear constraints, with an assertion that ties the name list to the enum's count.
 */
#include "Game/World/Goods/HeroGearConstraint.h"

static_assert(static_cast<int32_t>(HeroGearConstraint::MustHaveMana) + 1 == kHeroGearConstraintCount);
DEFINE_ENUM_NAMES(HeroGearConstraint, kHeroGearConstraintCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "MustHaveMana")
