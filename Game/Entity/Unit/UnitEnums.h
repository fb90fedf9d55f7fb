// Choices of unit definitions: team relations, health bars, footsteps, ratings and attributes,
// shaders, factions, search traits, death and its rewards, waves, creep camps and icons.
#pragma once

#include "Core/Type/EnumNames.h"

// The values are kept as a list macro that applies whatever macro is passed as VALUE to each entry
// in turn, so other macros can build on the list without repeating it. The order of entries is the
// order of the values, and the name table in the source file follows it. Each line but the last
// needs its closing backslash. A line comment inside the list would swallow the entries after it,
// because the lines are joined before comments are removed; notes on an entry therefore belong
// above the macro.
#define UNIT_TEAM_TYPE_VALUES(VALUE) \
    VALUE(Owned)                     \
    VALUE(FriendlyPlayer)            \
    VALUE(FriendlyNonPlayer)         \
    VALUE(EnemyPlayer)               \
    VALUE(EnemyNonPlayer)            \
    VALUE(Neutral)
// The list macro is passed by name, without arguments, so that the defining macro can expand it
// itself. The enum's name, its count constant and the two naming flags go with it, and the same
// count and flags are given again with the strings in the source file. To add a value, extend the
// list, add the string at the same position there and, if the new value is the last, name it in
// the assertion above that table.
DEFINE_LISTED_ENUM(UnitTeamType, kUnitTeamTypeCount, UNIT_TEAM_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define UNIT_HEALTH_BAR_TYPE_VALUES(VALUE) \
    VALUE(Structure)                       \
    VALUE(MinionSmall)                     \
    VALUE(MinionMedium)                    \
    VALUE(MinionLarge)                     \
    VALUE(HeroPet)
DEFINE_LISTED_ENUM(UnitHealthBarType, kUnitHealthBarTypeCount, UNIT_HEALTH_BAR_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define UNIT_FOOT_STEP_TYPE_VALUES(VALUE) \
    VALUE(Walk)                           \
    VALUE(Jog)                            \
    VALUE(Run)                            \
    VALUE(Scuff)
DEFINE_LISTED_ENUM(UnitFootStepType, kUnitFootStepTypeCount, UNIT_FOOT_STEP_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define UNIT_ATTRIBUTE_RATING_TYPE_VALUES(VALUE) \
    VALUE(AttackPower)                           \
    VALUE(SpecialPower)                          \
    VALUE(Defense)                               \
    VALUE(Difficulty)
DEFINE_LISTED_ENUM(UnitAttributeRatingType, kUnitAttributeRatingTypeCount, UNIT_ATTRIBUTE_RATING_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define UNIT_MESH_SHADER_TYPE_VALUES(VALUE) \
    VALUE(SI)                               \
    VALUE(SSS)                              \
    VALUE(MatCap)                           \
    VALUE(Additive)                         \
    VALUE(RimLight)                         \
    VALUE(SurfaceBlend)
DEFINE_LISTED_ENUM(UnitMeshShaderType, kUnitMeshShaderTypeCount, UNIT_MESH_SHADER_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define UNIT_FACTION_TYPE_VALUES(VALUE) \
    VALUE(Imperial)                     \
    VALUE(Dominion)                     \
    VALUE(Horen)                        \
    VALUE(Forest)                       \
    VALUE(Desert)                       \
    VALUE(Centaur)                      \
    VALUE(Underworld)                   \
    VALUE(Abomination)                  \
    VALUE(Shadow)                       \
    VALUE(GoldSquall)                   \
    VALUE(Fireboar)
DEFINE_LISTED_ENUM(UnitFactionType, kUnitFactionTypeCount, UNIT_FACTION_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define UNIT_SEARCH_TRAIT_VALUES(VALUE) \
    VALUE(Melee)                        \
    VALUE(Ranged)                       \
    VALUE(Assassin)                     \
    VALUE(Bruiser)                      \
    VALUE(Carry)                        \
    VALUE(Jungler)                      \
    VALUE(Mage)                         \
    VALUE(Support)                      \
    VALUE(Tank)                         \
    VALUE(Burst)                        \
    VALUE(Sustained)                    \
    VALUE(Hybrid)                       \
    VALUE(Physical)                     \
    VALUE(Magic)
DEFINE_LISTED_ENUM(UnitSearchTrait, kUnitSearchTraitCount, UNIT_SEARCH_TRAIT_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define UNIT_POST_DEATH_BEHAVIOR_VALUES(VALUE) \
    VALUE(ReleaseAfterTime)                    \
    VALUE(RespawnExternally)                   \
    VALUE(NeverRelease)
DEFINE_LISTED_ENUM(UnitPostDeathBehavior, kUnitPostDeathBehaviorCount, UNIT_POST_DEATH_BEHAVIOR_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define UNIT_DEATH_REWARD_RANGE_VALUES(VALUE) \
    VALUE(Local)                              \
    VALUE(Global)                             \
    VALUE(Assist)
DEFINE_LISTED_ENUM(UnitDeathRewardRange, kUnitDeathRewardRangeCount, UNIT_DEATH_REWARD_RANGE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define UNIT_DEATH_REWARD_DISTRIBUTION_VALUES(VALUE) \
    VALUE(SplitPerCandidate)                         \
    VALUE(FullPerCandidate)
DEFINE_LISTED_ENUM(UnitDeathRewardDistribution, kUnitDeathRewardDistributionCount,
                   UNIT_DEATH_REWARD_DISTRIBUTION_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// -1 is named "Invalid" too.
#define UNIT_WAVE_MEMBER_BEHAVIOR_VALUES(VALUE) \
    VALUE(RetreatWithoutMinions)                \
    VALUE(StayWithWaveMinionsInCombat)
DEFINE_LISTED_ENUM(UnitWaveMemberBehavior, kUnitWaveMemberBehaviorCount, UNIT_WAVE_MEMBER_BEHAVIOR_VALUES,
                   kEnumInvalidNamed, kEnumUnnamedIsEmpty)

#define UNIT_CREEP_CAMP_AGGRO_CONDITION_VALUES(VALUE) \
    VALUE(OnDamageTaken)                              \
    VALUE(OnNearbyOrDamagingTarget)
DEFINE_LISTED_ENUM(UnitCreepCampAggroCondition, kUnitCreepCampAggroConditionCount,
                   UNIT_CREEP_CAMP_AGGRO_CONDITION_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define UNIT_ICON_TYPE_VALUES(VALUE) \
    VALUE(PixelBox)                  \
    VALUE(Portrait)                  \
    VALUE(DynamicPortrait)
DEFINE_LISTED_ENUM(UnitIconType, kUnitIconTypeCount, UNIT_ICON_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define UNIT_ATTRIBUTE_TYPE_VALUES(VALUE)   \
    VALUE(MaxHitPoints)                     \
    VALUE(HitPointRestoreRate)              \
    VALUE(PhysicalArmor)                    \
    VALUE(AttackPower)                      \
    VALUE(AttackCooldownRate)               \
    VALUE(AttackAdditiveDamageVamp)         \
    VALUE(AttackScalarDamageVamp)           \
    VALUE(PhysicalAdditiveArmorPenetration) \
    VALUE(PhysicalScalarArmorPenetration)   \
    VALUE(CriticalStrikeChance)             \
    VALUE(CriticalStrikeDamage)             \
    VALUE(CriticalDamageBlockedScalar)      \
    VALUE(Tenacity)                         \
    VALUE(MaxManaPoints)                    \
    VALUE(ManaPointRestoreRate)             \
    VALUE(MagicArmor)                       \
    VALUE(SpecialPower)                     \
    VALUE(AbilityCooldownRate)              \
    VALUE(MagicDamageVamp)                  \
    VALUE(MagicAdditiveArmorPenetration)    \
    VALUE(MagicScalarArmorPenetration)      \
    VALUE(MaxLinearSpeed)                   \
    VALUE(PassiveGoldIncome)                \
    VALUE(GoldEarnedFromBountyScalar)       \
    VALUE(DerivedAttackRange)               \
    VALUE(DerivedAttacksPerSecond)
DEFINE_LISTED_ENUM(UnitAttributeType, kUnitAttributeTypeCount, UNIT_ATTRIBUTE_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
