// Actors, targeting, travel, created entities, ability selections, effect visibility, target
// sorting and the damage properties that world actions test.
#pragma once

#include "Core/Type/EnumNames.h"

// Each list in this header is a macro that takes another macro, VALUE, and applies it to every
// name, so the enumerators are written once and can be expanded in more than one way. The order of
// the lines sets the numbers: Null is 0, Target is 2 and Secondary is 9. Inserting a name in the
// middle shifts every later value by one, and the string list in the .cpp must shift with it. A
// name added at the end also becomes the one its static_assert has to mention. Every line but the
// last needs its trailing backslash, or the macro ends early.
#define WORLD_ACTION_ACTOR_VALUES(VALUE) \
    VALUE(Null)                          \
    VALUE(CurrentSpawner)                \
    VALUE(Target)                        \
    VALUE(FirstSpawner)                  \
    VALUE(FirstSpawnerCachedState)       \
    VALUE(PreviousSpawner)               \
    VALUE(BuffCompareUnit)               \
    VALUE(DamageDealer)                  \
    VALUE(Primary)                       \
    VALUE(Secondary)
DEFINE_LISTED_ENUM(WorldActionActor, kWorldActionActorCount, WORLD_ACTION_ACTOR_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

// -1 is named "Invalid" too.
#define WORLD_ACTION_TARGETING_TYPE_VALUES(VALUE) \
    VALUE(Untargeted)                             \
    VALUE(EntityTarget)                           \
    VALUE(PointTarget)                            \
    VALUE(DirectionTarget)
DEFINE_LISTED_ENUM(WorldActionTargetingType, kWorldActionTargetingTypeCount, WORLD_ACTION_TARGETING_TYPE_VALUES,
                   kEnumInvalidNamed, kEnumUnnamedIsEmpty)

#define WORLD_ACTION_TRAVEL_TIME_SOURCE_VALUES(VALUE) \
    VALUE(Instant)                                    \
    VALUE(ActionParamsTimeToDamage)                   \
    VALUE(ExplicitTime)                               \
    VALUE(SpeedAndDistance)
DEFINE_LISTED_ENUM(WorldActionTravelTimeSource, kWorldActionTravelTimeSourceCount,
                   WORLD_ACTION_TRAVEL_TIME_SOURCE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define WORLD_ACTION_CHILD_BUFF_TYPE_VALUES(VALUE) \
    VALUE(First)                                   \
    VALUE(LeastDurationRemainingPercentage)        \
    VALUE(All)
DEFINE_LISTED_ENUM(WorldActionChildBuffType, kWorldActionChildBuffTypeCount, WORLD_ACTION_CHILD_BUFF_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define WORLD_ACTION_CREATED_ENTITY_LINK_TYPE_VALUES(VALUE) \
    VALUE(OwnerPets)                                        \
    VALUE(OwnerFamiliars)                                   \
    VALUE(ClosestWaveSpawner)                               \
    VALUE(OwnerCreepCamp)
DEFINE_LISTED_ENUM(WorldActionCreatedEntityLinkType, kWorldActionCreatedEntityLinkTypeCount,
                   WORLD_ACTION_CREATED_ENTITY_LINK_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define WORLD_ACTION_CREATED_ENTITY_BOUNDS_TYPE_VALUES(VALUE) \
    VALUE(EntityDefined)                                      \
    VALUE(BoundingRadius)                                     \
    VALUE(BoundingBox)
DEFINE_LISTED_ENUM(WorldActionCreatedEntityBoundsType, kWorldActionCreatedEntityBoundsTypeCount,
                   WORLD_ACTION_CREATED_ENTITY_BOUNDS_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define START_ACTOR_ORDER_TYPE_VALUES(VALUE) \
    VALUE(AttackActor)                       \
    VALUE(MoveAwayFromActor)                 \
    VALUE(MoveTowardsActor)                  \
    VALUE(MoveTowardsWorldActionVector3)     \
    VALUE(MoveInRandomDirections)            \
    VALUE(AttemptUseAbility)
DEFINE_LISTED_ENUM(StartActorOrderType, kStartActorOrderTypeCount, START_ACTOR_ORDER_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define ENTITY_OFFSET_POINT_TYPE_VALUES(VALUE) \
    VALUE(MinMax)                              \
    VALUE(Radius)                              \
    VALUE(RadiusWithRadialAndAngleOffset)
DEFINE_LISTED_ENUM(EntityOffsetPointType, kEntityOffsetPointTypeCount, ENTITY_OFFSET_POINT_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define WORLD_ACTION_ABILITIES_TYPE_VALUES(VALUE) \
    VALUE(SourceAbility)                          \
    VALUE(SourceAbilitySecondaryAbility)          \
    VALUE(AllSpecialAbilities)                    \
    VALUE(SpecialAbilityAtIndex)                  \
    VALUE(AllSpecialAbilitiesButSourceAbility)    \
    VALUE(AttackAbility)                          \
    VALUE(RootTriggerEventAbility)                \
    VALUE(ProxyRootTriggerEventAbility)           \
    VALUE(CurrentTriggerEventAbility)             \
    VALUE(ProxyCurrentTriggerEventAbility)        \
    VALUE(RecallAbility)
DEFINE_LISTED_ENUM(WorldActionAbilitiesType, kWorldActionAbilitiesTypeCount, WORLD_ACTION_ABILITIES_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define WORLD_ACTION_EFFECT_VISIBILITY_VALUES(VALUE) \
    VALUE(ForFirstSpawnerPlayer)                     \
    VALUE(ForFirstSpawnerTeam)                       \
    VALUE(ForFirstSpawnerEnemyTeam)                  \
    VALUE(ForOwnerPlayer)                            \
    VALUE(ForOwnerTeam)                              \
    VALUE(ForOwnerEnemyTeam)                         \
    VALUE(ForAllTeams)
DEFINE_LISTED_ENUM(WorldActionEffectVisibility, kWorldActionEffectVisibilityCount,
                   WORLD_ACTION_EFFECT_VISIBILITY_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define WORLD_ACTION_TARGET_SORT_TYPE_VALUES(VALUE) \
    VALUE(Random)                                   \
    VALUE(ClosestToActor)                           \
    VALUE(ClosestToExplicitUnit)                    \
    VALUE(LowestHitPointPercentage)                 \
    VALUE(LeastLifeTimePercentage)                  \
    VALUE(WorstOfLowestHitPointOrLeastLifeTimePercentage)
DEFINE_LISTED_ENUM(WorldActionTargetSortType, kWorldActionTargetSortTypeCount, WORLD_ACTION_TARGET_SORT_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define DAMAGE_INFO_CONTEXT_VALUES(VALUE) \
    VALUE(TriggerEvent)                   \
    VALUE(ActorAttackAbility)
DEFINE_LISTED_ENUM(DamageInfoContext, kDamageInfoContextCount, DAMAGE_INFO_CONTEXT_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define DAMAGE_INFO_PROPERTY_VALUES(VALUE) \
    VALUE(AttackType)                      \
    VALUE(DamageType)                      \
    VALUE(DamageTimeType)                  \
    VALUE(DamageSourceType)                \
    VALUE(IsAreaOfEffect)                  \
    VALUE(TriggersOnHitEffects)            \
    VALUE(TriggersSpellEffects)
DEFINE_LISTED_ENUM(DamageInfoProperty, kDamageInfoPropertyCount, DAMAGE_INFO_PROPERTY_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
