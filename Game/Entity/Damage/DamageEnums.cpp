/*
 * Gives the damage and healing enums their names, listed in the order of the enumerators. The
 * assertion before each list ties the enum's last enumerator to its count, so inserting a value
 * earlier without raising the count stops the build. A value appended at the end needs the
 * assertion moved to it as well.
 */
#include "Game/Entity/Damage/DamageEnums.h"

// With four names, SelfInflicted has to be 3 and the count 4.
static_assert(static_cast<int32_t>(DamageType::SelfInflicted) + 1 == kDamageTypeCount);
DEFINE_ENUM_NAMES(DamageType, kDamageTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Physical", "Magic", "Pure",
                  "SelfInflicted")

static_assert(static_cast<int32_t>(AttackType::Ranged) + 1 == kAttackTypeCount);
DEFINE_ENUM_NAMES(AttackType, kAttackTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Melee", "Ranged")

static_assert(static_cast<int32_t>(DamageTimeType::OverTime) + 1 == kDamageTimeTypeCount);
DEFINE_ENUM_NAMES(DamageTimeType, kDamageTimeTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Instant", "OverTime")

static_assert(static_cast<int32_t>(DamageSourceType::NeutralBuff) + 1 == kDamageSourceTypeCount);
DEFINE_ENUM_NAMES(DamageSourceType, kDamageSourceTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "AttackAbility",
                  "SpecialAbility", "AttackProc", "Item", "NeutralBuff")

static_assert(static_cast<int32_t>(DamageTrait::WaveMinionVsHero) + 1 == kDamageTraitCount);
DEFINE_ENUM_NAMES(DamageTrait, kDamageTraitCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "SummonVsStructure",
                  "TowerVsHero", "WaveMinionVsHero")

static_assert(static_cast<int32_t>(DamageResponderType::Catapult) + 1 == kDamageResponderTypeCount);
// None is an ordinary named value here, separate from the enum's invalid one.
DEFINE_ENUM_NAMES(DamageResponderType, kDamageResponderTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "None",
                  "Humanoid", "PlantCreature", "Structure", "Catapult")

static_assert(static_cast<int32_t>(AbilityDamageVampLevel::Low) + 1 == kAbilityDamageVampLevelCount);
// Low comes after Normal, so the numeric order is not the order of strength.
DEFINE_ENUM_NAMES(AbilityDamageVampLevel, kAbilityDamageVampLevelCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "None", "Normal", "Low")

static_assert(static_cast<int32_t>(HealContext::LevelUp) + 1 == kHealContextCount);
// The only enum here whose invalid value is declared as named.
DEFINE_ENUM_NAMES(HealContext, kHealContextCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty, "DamageVamp", "WorldAction",
                  "PassiveRegeneration", "LevelUp")
