// Target filters and constraints: the preset filters, ownerships, constraint kinds and how a
// comparison reads its operand.
#pragma once

#include "Core/Type/EnumNames.h"

enum class TargetFilterType : int32_t
{
    Invalid = -1,
    FriendlyHeroes = 0,
    FriendlyMinions,
    FriendlyStructures,
    FriendlyAbilityLocations,
    FriendlyHeroesMinions,
    FriendlyHeroesAllowDead,
    FriendlyMinionsAllowDead,
    FriendlyHeroesMinionsAllowDead,
    EnemyHeroes,
    EnemyMinions,
    EnemyStructures,
    EnemyHeroesMinions,
    EnemyHeroesMinionsStructures,
    EnemyHeroesSkillShotTargets,
    EnemyHeroesMinionsSkillShotTargets,
    EnemyDamagableHeroesMinionsStructuresWards,
    EnemyDamagableHeroesMinionsStructures,
    EnemyDamagableHeroesMinionsStructuresIgnoreCritters,
    EnemyHeroesAllowDead,
    EnemyMinionsAllowDead,
    EnemyHeroesMinionsAllowDead,
    EnemyHeroesMinionsStructuresAllowDead,
    EnemyHeroesMinionsStructuresWardsAllowDead,
    NeutralMinions,
    NeutralMinionsAllowDead,
    CustomTargetFilter0,
    CustomTargetFilter1,
    CustomTargetFilter2,
    CustomTargetFilter3,
};
constexpr int32_t kTargetFilterTypeCount = 29;
const EnumNames& GetEnumNames(TargetFilterType);

enum class TargetFilterOwnership : int32_t
{
    Invalid = -1,
    Player = 0,
    Allied,
    Friendly,
    Enemy,
};
constexpr int32_t kTargetFilterOwnershipCount = 4;
const EnumNames& GetEnumNames(TargetFilterOwnership);

enum class TargetConstraintType : int32_t
{
    Invalid = -1,
    HasUnitAbilityWithContext = 0,
    HasTraits,
    HasAtLeastOneTrait,
    DoesNotHaveTraits,
    HitPointsComparison,
    AbilityResourcePointsComparison,
    IsDead,
    NotDead,
    NotSelf,
    HasBuff,
    DoesNotHaveBuff,
    HasBuffWithTraits,
    HasEventPhysics,
    HasNoCreepCamp,
    HasEverSpawnedCreepCamp,
    HasNoOrders,
    HasNoTeam,
    IsUsingAbilitySetWithIndex,
    HasSkinWithGroupName,
    HasSkinWithIndex,
    IsDetected,
    IsNotDetected,
    IsInGrass,
    IsPet,
    IsPlayerOwned,
    NotPlayerOwned,
    IsWaveUnit,
    IsValidCaptureTarget,
    PlayerOwnerAvatarIsHero,
    TargeterIsFacingUnit,
    HasEntityDefId,
};
constexpr int32_t kTargetConstraintTypeCount = 31;
const EnumNames& GetEnumNames(TargetConstraintType);

enum class ComparisonOperandType : int32_t
{
    Invalid = -1,
    Amount = 0,
    Percent,
};
constexpr int32_t kComparisonOperandTypeCount = 2;
const EnumNames& GetEnumNames(ComparisonOperandType);
