/*
 * Gives the text names of the unit enums whose values the header lists. Each table is a row of
 * strings in the order of the enumerators, so a string belongs to a value by its position alone.
 * An assertion before each table ties the last enumerator to the count. A new value therefore
 * needs its entry in the header's list and its string at the same place here.
 */
#include "Game/Entity/Unit/UnitEnums.h"

// Fails to compile once Neutral is no longer the last counted value, for example when a value is
// appended after it. It does not notice two values swapped in the middle, so their strings have to
// be moved by hand.
static_assert(static_cast<int32_t>(UnitTeamType::Neutral) + 1 == kUnitTeamTypeCount);
// Six strings for six values: the third string, "FriendlyNonPlayer", belongs to the third entry of
// the header's list.
DEFINE_ENUM_NAMES(UnitTeamType, kUnitTeamTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Owned", "FriendlyPlayer",
                  "FriendlyNonPlayer", "EnemyPlayer", "EnemyNonPlayer", "Neutral")

static_assert(static_cast<int32_t>(UnitHealthBarType::HeroPet) + 1 == kUnitHealthBarTypeCount);
DEFINE_ENUM_NAMES(UnitHealthBarType, kUnitHealthBarTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Structure",
                  "MinionSmall", "MinionMedium", "MinionLarge", "HeroPet")

static_assert(static_cast<int32_t>(UnitFootStepType::Scuff) + 1 == kUnitFootStepTypeCount);
DEFINE_ENUM_NAMES(UnitFootStepType, kUnitFootStepTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Walk", "Jog",
                  "Run", "Scuff")

static_assert(static_cast<int32_t>(UnitAttributeRatingType::Difficulty) + 1 == kUnitAttributeRatingTypeCount);
// "AttackPower" and "SpecialPower" are attribute names as well, at other positions: AttackPower is
// the first rating but the fourth attribute. A name or number means something only together with
// its enum.
DEFINE_ENUM_NAMES(UnitAttributeRatingType, kUnitAttributeRatingTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "AttackPower", "SpecialPower", "Defense", "Difficulty")

static_assert(static_cast<int32_t>(UnitMeshShaderType::SurfaceBlend) + 1 == kUnitMeshShaderTypeCount);
DEFINE_ENUM_NAMES(UnitMeshShaderType, kUnitMeshShaderTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "SI", "SSS",
                  "MatCap", "Additive", "RimLight", "SurfaceBlend")

static_assert(static_cast<int32_t>(UnitFactionType::Fireboar) + 1 == kUnitFactionTypeCount);
DEFINE_ENUM_NAMES(UnitFactionType, kUnitFactionTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Imperial",
                  "Dominion", "Horen", "Forest", "Desert", "Centaur", "Underworld", "Abomination", "Shadow",
                  "GoldSquall", "Fireboar")

static_assert(static_cast<int32_t>(UnitSearchTrait::Magic) + 1 == kUnitSearchTraitCount);
// The strings follow the list, not the alphabet; sorting them would give the values wrong names.
DEFINE_ENUM_NAMES(UnitSearchTrait, kUnitSearchTraitCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Melee", "Ranged",
                  "Assassin", "Bruiser", "Carry", "Jungler", "Mage", "Support", "Tank", "Burst", "Sustained", "Hybrid",
                  "Physical", "Magic")

static_assert(static_cast<int32_t>(UnitPostDeathBehavior::NeverRelease) + 1 == kUnitPostDeathBehaviorCount);
DEFINE_ENUM_NAMES(UnitPostDeathBehavior, kUnitPostDeathBehaviorCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "ReleaseAfterTime", "RespawnExternally", "NeverRelease")

static_assert(static_cast<int32_t>(UnitDeathRewardRange::Assist) + 1 == kUnitDeathRewardRangeCount);
DEFINE_ENUM_NAMES(UnitDeathRewardRange, kUnitDeathRewardRangeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Local",
                  "Global", "Assist")

static_assert(static_cast<int32_t>(UnitDeathRewardDistribution::FullPerCandidate) + 1 ==
              kUnitDeathRewardDistributionCount);
DEFINE_ENUM_NAMES(UnitDeathRewardDistribution, kUnitDeathRewardDistributionCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "SplitPerCandidate", "FullPerCandidate")

static_assert(static_cast<int32_t>(UnitWaveMemberBehavior::StayWithWaveMinionsInCombat) + 1 ==
              kUnitWaveMemberBehaviorCount);
// The one table here that passes kEnumInvalidNamed, as its header entry does, because -1 has a
// name of its own in this enum. Changing the flag in one place only would leave the two at odds.
DEFINE_ENUM_NAMES(UnitWaveMemberBehavior, kUnitWaveMemberBehaviorCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty,
                  "RetreatWithoutMinions", "StayWithWaveMinionsInCombat")

static_assert(static_cast<int32_t>(UnitCreepCampAggroCondition::OnNearbyOrDamagingTarget) + 1 ==
              kUnitCreepCampAggroConditionCount);
DEFINE_ENUM_NAMES(UnitCreepCampAggroCondition, kUnitCreepCampAggroConditionCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "OnDamageTaken", "OnNearbyOrDamagingTarget")

static_assert(static_cast<int32_t>(UnitIconType::DynamicPortrait) + 1 == kUnitIconTypeCount);
DEFINE_ENUM_NAMES(UnitIconType, kUnitIconTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "PixelBox", "Portrait",
                  "DynamicPortrait")

static_assert(static_cast<int32_t>(UnitAttributeType::DerivedAttacksPerSecond) + 1 == kUnitAttributeTypeCount);
// The longest table, with 26 strings, is the easiest to shift by one: a string left out after
// "Tenacity" would move each later name onto the value before it.
DEFINE_ENUM_NAMES(UnitAttributeType, kUnitAttributeTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "MaxHitPoints",
                  "HitPointRestoreRate", "PhysicalArmor", "AttackPower", "AttackCooldownRate",
                  "AttackAdditiveDamageVamp", "AttackScalarDamageVamp", "PhysicalAdditiveArmorPenetration",
                  "PhysicalScalarArmorPenetration", "CriticalStrikeChance", "CriticalStrikeDamage",
                  "CriticalDamageBlockedScalar", "Tenacity", "MaxManaPoints", "ManaPointRestoreRate", "MagicArmor",
                  "SpecialPower", "AbilityCooldownRate", "MagicDamageVamp", "MagicAdditiveArmorPenetration",
                  "MagicScalarArmorPenetration", "MaxLinearSpeed", "PassiveGoldIncome", "GoldEarnedFromBountyScalar",
                  "DerivedAttackRange", "DerivedAttacksPerSecond")
