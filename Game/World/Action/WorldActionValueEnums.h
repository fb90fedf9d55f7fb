// Position and direction choices, world-action vectors and how value tables transform and scale
// their values.
#pragma once

#include "Core/Type/EnumNames.h"

enum class WorldActionVector3ValueType : int32_t
{
    Invalid = -1,
    ParamsTargetPosition = 0,
    ActorPositionFirstSpawner,
    ActorPositionCurrentSpawner,
    ActorPositionTarget,
    ActorForwardFirstSpawner,
    ActorForwardCurrentSpawner,
    ActorForwardTarget,
    BuffVector3ValuePosition,
    DefaultUnitForward,
    DirectionFromActorPositionFirstSpawnerToParamsTargetPosition,
    DirectionFromActorPositionCurrentSpawnerToParamsTargetPosition,
    DirectionFromActorPositionFirstSpawnerToActorPositionTarget,
    DirectionFromActorPositionFirstSpawnerToActorPositionCurrentSpawner,
    DirectionFromActorPositionCurrentSpawnerToUnitSpawnPosition,
    DirectionFromActorPositionPreviousSpawnerToActorPositionPrimary,
    CustomPosition0,
    CustomPosition1,
    CustomDirection0,
    CustomDirection1,
    CustomDirection2,
};
constexpr int32_t kWorldActionVector3ValueTypeCount = 20;
const EnumNames& GetEnumNames(WorldActionVector3ValueType);

enum class WorldActionVector3SourceType : int32_t
{
    Invalid = -1,
    ActorPosition = 0,
    ActorOwnerSpawnPosition,
    ActorForward,
    ActorCross,
    ActorEventPhysicsParamsStartDirection,
    BuffVector3ValuePosition,
    BuffVector3ValueDirection,
    RandomDirection,
    UnitSpawnPosition,
    WorldActionParamsTargetPosition,
    WorldSpaceDirection,
    NegativeDirection,
    DirectionFromPrimaryToSecondaryPosition,
    WorldSpaceOffsetFromWorldActionVector3,
    ProjectedPrimaryDirectionOntoSecondaryDirection,
    MirrorPrimaryDirectionAlongSecondaryDirection,
};
constexpr int32_t kWorldActionVector3SourceTypeCount = 16;
const EnumNames& GetEnumNames(WorldActionVector3SourceType);

enum class WorldActionValueTransformType : int32_t
{
    Invalid = -1,
    Fixed = 0,
    WorldTime,
    ActionLevel,
    BestSourceAbilityAmplifiedUseIndex,
    SourceAbilityPassiveCooldownPercentage,
    BuffActiveChildBuffCount,
    BuffPendingChildBuffCount,
    BuffFloatValue0,
    BuffFloatValue1,
    BuffFloatValue2,
    ExplicitTriggerEventValue,
    PerExperienceLevel,
    PerPointOfCurrentHitPoints,
    PerPointOfMaxHitPoints,
    PerPointOfBonusMaxHitPoints,
    PerPointOfMissingHitPoints,
    PerPercentOfHitPoints,
    PerPercentOfMissingHitPoints,
    PerPointOfCurrentAbilityResourcePoints,
    PerPointOfMaxAbilityResourcePoints,
    PerPointOfMissingAbilityResourcePoints,
    PerPercentOfAbilityResourcePoints,
    PerAttackPower,
    PerSpecialPower,
    PerPointOfDamageDealt,
    PerPointOfCappedDamageDealt,
    IsFacingPreviousSpawner,
    DistanceBetweenWorldActionVector3s,
    PerSourceAbilityCharge,
};
constexpr int32_t kWorldActionValueTransformTypeCount = 29;
const EnumNames& GetEnumNames(WorldActionValueTransformType);

enum class WorldActionValueRatioType : int32_t
{
    Invalid = -1,
    UnitExperienceLevel = 0,
    TotalAttackPower,
    BonusAttackPower,
    TotalSpecialPower,
    BonusSpecialPower,
    TotalMaxMana,
    BonusMaxMana,
    TotalMaxHealth,
    BonusMaxHealth,
    TotalPhysicalArmor,
    BonusPhysicalArmor,
    TotalMagicArmor,
    BonusMagicArmor,
};
constexpr int32_t kWorldActionValueRatioTypeCount = 13;
const EnumNames& GetEnumNames(WorldActionValueRatioType);
