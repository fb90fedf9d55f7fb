/*
 * Holds the name tables of the four targeting enumerations declared in the header. Each table
 * repeats the header's value list as strings in the same order, and the assertion before it ties
 * the last enumerator to the count constant.
 */
#include "Game/Entity/Target/TargetEnums.h"

// Fails to compile when a value is appended after CustomTargetFilter3 without this line being
// revisited, a reminder to extend the table below. It looks at the last value only, so the order
// of the names in between has to be kept by hand.
static_assert(static_cast<int32_t>(TargetFilterType::CustomTargetFilter3) + 1 == kTargetFilterTypeCount);
DEFINE_ENUM_NAMES(TargetFilterType, kTargetFilterTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "FriendlyHeroes",
                  "FriendlyMinions", "FriendlyStructures", "FriendlyAbilityLocations", "FriendlyHeroesMinions",
                  "FriendlyHeroesAllowDead", "FriendlyMinionsAllowDead", "FriendlyHeroesMinionsAllowDead",
                  "EnemyHeroes", "EnemyMinions", "EnemyStructures", "EnemyHeroesMinions",
                  "EnemyHeroesMinionsStructures", "EnemyHeroesSkillShotTargets", "EnemyHeroesMinionsSkillShotTargets",
                  "EnemyDamagableHeroesMinionsStructuresWards", "EnemyDamagableHeroesMinionsStructures",
                  "EnemyDamagableHeroesMinionsStructuresIgnoreCritters", "EnemyHeroesAllowDead",
                  "EnemyMinionsAllowDead", "EnemyHeroesMinionsAllowDead", "EnemyHeroesMinionsStructuresAllowDead",
                  "EnemyHeroesMinionsStructuresWardsAllowDead", "NeutralMinions", "NeutralMinionsAllowDead",
                  "CustomTargetFilter0", "CustomTargetFilter1", "CustomTargetFilter2", "CustomTargetFilter3")

static_assert(static_cast<int32_t>(TargetFilterOwnership::Enemy) + 1 == kTargetFilterOwnershipCount);
// FindFailedOwnership uses Invalid for "no side failed"; it has no entry here, since the table
// names only the four real sides.
DEFINE_ENUM_NAMES(TargetFilterOwnership, kTargetFilterOwnershipCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Player", "Allied", "Friendly", "Enemy")

static_assert(static_cast<int32_t>(TargetConstraintType::HasEntityDefId) + 1 == kTargetConstraintTypeCount);
// A new constraint kind needs its name at the same position as in the header's list.
DEFINE_ENUM_NAMES(TargetConstraintType, kTargetConstraintTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "HasUnitAbilityWithContext", "HasTraits", "HasAtLeastOneTrait", "DoesNotHaveTraits",
                  "HitPointsComparison", "AbilityResourcePointsComparison", "IsDead", "NotDead", "NotSelf", "HasBuff",
                  "DoesNotHaveBuff", "HasBuffWithTraits", "HasEventPhysics", "HasNoCreepCamp",
                  "HasEverSpawnedCreepCamp", "HasNoOrders", "HasNoTeam", "IsUsingAbilitySetWithIndex",
                  "HasSkinWithGroupName", "HasSkinWithIndex", "IsDetected", "IsNotDetected", "IsInGrass", "IsPet",
                  "IsPlayerOwned", "NotPlayerOwned", "IsWaveUnit", "IsValidCaptureTarget", "PlayerOwnerAvatarIsHero",
                  "TargeterIsFacingUnit", "HasEntityDefId")

static_assert(static_cast<int32_t>(ComparisonOperandType::Percent) + 1 == kComparisonOperandTypeCount);
// The order matters here too: Amount comes first, Percent second.
DEFINE_ENUM_NAMES(ComparisonOperandType, kComparisonOperandTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Amount", "Percent")
