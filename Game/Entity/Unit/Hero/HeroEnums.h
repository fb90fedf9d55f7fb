// How heroes attack and what they are strong at.
#pragma once

#include "Core/Type/EnumNames.h"

// The list takes a macro as VALUE and applies it to each entry, so the enum is built from one
// place. A new entry also needs its name at the same position in HeroEnums.cpp, and a case in both
// switches of UnitHeroDef, whose default branches assert.
#define HERO_ATTACK_TYPE_VALUES(VALUE) \
    VALUE(PhysicalMelee)               \
    VALUE(PhysicalRanged)              \
    VALUE(MagicMelee)                  \
    VALUE(MagicRanged)                 \
    VALUE(HybridMelee)                 \
    VALUE(HybridRanged)
// Invalid is not in the list and does not count towards the total. The last listed value must be
// one below the count, as the assertions in HeroEnums.cpp require.
DEFINE_LISTED_ENUM(HeroAttackType, kHeroAttackTypeCount, HERO_ATTACK_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define HERO_ATTACK_RANGE_TYPE_VALUES(VALUE) \
    VALUE(Melee)                             \
    VALUE(Ranged)
DEFINE_LISTED_ENUM(HeroAttackRangeType, kHeroAttackRangeTypeCount, HERO_ATTACK_RANGE_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define HERO_ATTACK_DAMAGE_TYPE_VALUES(VALUE) \
    VALUE(Physical)                           \
    VALUE(Magic)                              \
    VALUE(Hybrid)
DEFINE_LISTED_ENUM(HeroAttackDamageType, kHeroAttackDamageTypeCount, HERO_ATTACK_DAMAGE_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define HERO_STRENGTH_TYPE_VALUES(VALUE) \
    VALUE(Durable)                       \
    VALUE(Healer)                        \
    VALUE(Enhancer)                      \
    VALUE(Disruptor)                     \
    VALUE(Disabler)                      \
    VALUE(Initiator)                     \
    VALUE(Burst)                         \
    VALUE(Mobile)
DEFINE_LISTED_ENUM(HeroStrengthType, kHeroStrengthTypeCount, HERO_STRENGTH_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
