/*
 * Defines the name tables of the hero enums and ties each enum's last value to its count at
 * compile time.
 */
#include "Game/Entity/Unit/Hero/HeroEnums.h"

// A value listed after HybridRanged would raise the count and stop the build here, a reminder to
// extend the names too.
static_assert(static_cast<int32_t>(HeroAttackType::HybridRanged) + 1 == kHeroAttackTypeCount);
// Names match values by position, so two swapped names would still pass the assertion.
DEFINE_ENUM_NAMES(HeroAttackType, kHeroAttackTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "PhysicalMelee",
                  "PhysicalRanged", "MagicMelee", "MagicRanged", "HybridMelee", "HybridRanged")

static_assert(static_cast<int32_t>(HeroAttackRangeType::Ranged) + 1 == kHeroAttackRangeTypeCount);
DEFINE_ENUM_NAMES(HeroAttackRangeType, kHeroAttackRangeTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Melee",
                  "Ranged")

static_assert(static_cast<int32_t>(HeroAttackDamageType::Hybrid) + 1 == kHeroAttackDamageTypeCount);
DEFINE_ENUM_NAMES(HeroAttackDamageType, kHeroAttackDamageTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Physical", "Magic", "Hybrid")

static_assert(static_cast<int32_t>(HeroStrengthType::Mobile) + 1 == kHeroStrengthTypeCount);
DEFINE_ENUM_NAMES(HeroStrengthType, kHeroStrengthTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Durable",
                  "Healer", "Enhancer", "Disruptor", "Disabler", "Initiator", "Burst", "Mobile")
