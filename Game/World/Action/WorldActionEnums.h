// Actors, targeting, travel, created entities, ability selections, effect visibility, target
// sorting and the damage properties that world actions test.
#pragma once

#include "Core/Type/EnumNames.h"

enum class WorldActionActor : int32_t
{
    Invalid = -1,
    Null = 0,
    CurrentSpawner,
    Target,
    FirstSpawner,
    FirstSpawnerCachedState,
    PreviousSpawner,
    BuffCompareUnit,
    DamageDealer,
    Primary,
    Secondary,
};
constexpr int32_t kWorldActionActorCount = 10;
const EnumNames& GetEnumNames(WorldActionActor);

// -1 is named "Invalid" too.
enum class WorldActionTargetingType : int32_t
{
    Invalid = -1,
    Untargeted = 0,
    EntityTarget,
    PointTarget,
    DirectionTarget,
};
constexpr int32_t kWorldActionTargetingTypeCount = 4;
const EnumNames& GetEnumNames(WorldActionTargetingType);

enum class WorldActionTravelTimeSource : int32_t
{
    Invalid = -1,
    Instant = 0,
    ActionParamsTimeToDamage,
    ExplicitTime,
    SpeedAndDistance,
};
constexpr int32_t kWorldActionTravelTimeSourceCount = 4;
const EnumNames& GetEnumNames(WorldActionTravelTimeSource);

enum class WorldActionChildBuffType : int32_t
{
    Invalid = -1,
    First = 0,
    LeastDurationRemainingPercentage,
    All,
};
constexpr int32_t kWorldActionChildBuffTypeCount = 3;
const EnumNames& GetEnumNames(WorldActionChildBuffType);

enum class WorldActionCreatedEntityLinkType : int32_t
{
    Invalid = -1,
    OwnerPets = 0,
    OwnerFamiliars,
    ClosestWaveSpawner,
    OwnerCreepCamp,
};
constexpr int32_t kWorldActionCreatedEntityLinkTypeCount = 4;
const EnumNames& GetEnumNames(WorldActionCreatedEntityLinkType);

enum class WorldActionCreatedEntityBoundsType : int32_t
{
    Invalid = -1,
    EntityDefined = 0,
    BoundingRadius,
    BoundingBox,
};
constexpr int32_t kWorldActionCreatedEntityBoundsTypeCount = 3;
const EnumNames& GetEnumNames(WorldActionCreatedEntityBoundsType);

enum class StartActorOrderType : int32_t
{
    Invalid = -1,
    AttackActor = 0,
    MoveAwayFromActor,
    MoveTowardsActor,
    MoveTowardsWorldActionVector3,
    MoveInRandomDirections,
    AttemptUseAbility,
};
constexpr int32_t kStartActorOrderTypeCount = 6;
const EnumNames& GetEnumNames(StartActorOrderType);

enum class EntityOffsetPointType : int32_t
{
    Invalid = -1,
    MinMax = 0,
    Radius,
    RadiusWithRadialAndAngleOffset,
};
constexpr int32_t kEntityOffsetPointTypeCount = 3;
const EnumNames& GetEnumNames(EntityOffsetPointType);

enum class WorldActionAbilitiesType : int32_t
{
    Invalid = -1,
    SourceAbility = 0,
    SourceAbilitySecondaryAbility,
    AllSpecialAbilities,
    SpecialAbilityAtIndex,
    AllSpecialAbilitiesButSourceAbility,
    AttackAbility,
    RootTriggerEventAbility,
    ProxyRootTriggerEventAbility,
    CurrentTriggerEventAbility,
    ProxyCurrentTriggerEventAbility,
    RecallAbility,
};
constexpr int32_t kWorldActionAbilitiesTypeCount = 11;
const EnumNames& GetEnumNames(WorldActionAbilitiesType);

enum class WorldActionEffectVisibility : int32_t
{
    Invalid = -1,
    ForFirstSpawnerPlayer = 0,
    ForFirstSpawnerTeam,
    ForFirstSpawnerEnemyTeam,
    ForOwnerPlayer,
    ForOwnerTeam,
    ForOwnerEnemyTeam,
    ForAllTeams,
};
constexpr int32_t kWorldActionEffectVisibilityCount = 7;
const EnumNames& GetEnumNames(WorldActionEffectVisibility);

enum class WorldActionTargetSortType : int32_t
{
    Invalid = -1,
    Random = 0,
    ClosestToActor,
    ClosestToExplicitUnit,
    LowestHitPointPercentage,
    LeastLifeTimePercentage,
    WorstOfLowestHitPointOrLeastLifeTimePercentage,
};
constexpr int32_t kWorldActionTargetSortTypeCount = 6;
const EnumNames& GetEnumNames(WorldActionTargetSortType);

enum class DamageInfoContext : int32_t
{
    Invalid = -1,
    TriggerEvent = 0,
    ActorAttackAbility,
};
constexpr int32_t kDamageInfoContextCount = 2;
const EnumNames& GetEnumNames(DamageInfoContext);

enum class DamageInfoProperty : int32_t
{
    Invalid = -1,
    AttackType = 0,
    DamageType,
    DamageTimeType,
    DamageSourceType,
    IsAreaOfEffect,
    TriggersOnHitEffects,
    TriggersSpellEffects,
};
constexpr int32_t kDamageInfoPropertyCount = 7;
const EnumNames& GetEnumNames(DamageInfoProperty);
