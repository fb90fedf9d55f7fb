// What a hero must have to use a hero gear good.
#pragma once

#include "Core/Type/EnumNames.h"

#define HERO_GEAR_CONSTRAINT_VALUES(VALUE) VALUE(MustHaveMana)
DEFINE_LISTED_ENUM(HeroGearConstraint, kHeroGearConstraintCount, HERO_GEAR_CONSTRAINT_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsNull)
