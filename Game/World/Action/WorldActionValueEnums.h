// Position and direction choices, world-action vectors and how value tables transform and scale
// their values.
#pragma once

#include "Core/Type/EnumNames.h"

// Each list macro takes another macro as its VALUE parameter and applies it once per member, so
// the members of an enum are written in a single place in this header. The order of the entries is
// the order of the members, and the source file's strings must follow it. A new entry needs a
// trailing backslash on every line except the last, or the list ends early. Keep CustomDirection2
// last here, or change the compile-time check in the source file that names it.
#define WORLD_ACTION_VECTOR3_VALUE_TYPE_VALUES(VALUE)                          \
    VALUE(ParamsTargetPosition)                                                \
    VALUE(ActorPositionFirstSpawner)                                           \
    VALUE(ActorPositionCurrentSpawner)                                         \
    VALUE(ActorPositionTarget)                                                 \
    VALUE(ActorForwardFirstSpawner)                                            \
    VALUE(ActorForwardCurrentSpawner)                                          \
    VALUE(ActorForwardTarget)                                                  \
    VALUE(BuffVector3ValuePosition)                                            \
    VALUE(DefaultUnitForward)                                                  \
    VALUE(DirectionFromActorPositionFirstSpawnerToParamsTargetPosition)        \
    VALUE(DirectionFromActorPositionCurrentSpawnerToParamsTargetPosition)      \
    VALUE(DirectionFromActorPositionFirstSpawnerToActorPositionTarget)         \
    VALUE(DirectionFromActorPositionFirstSpawnerToActorPositionCurrentSpawner) \
    VALUE(DirectionFromActorPositionCurrentSpawnerToUnitSpawnPosition)         \
    VALUE(DirectionFromActorPositionPreviousSpawnerToActorPositionPrimary)     \
    VALUE(CustomPosition0)                                                     \
    VALUE(CustomPosition1)                                                     \
    VALUE(CustomDirection0)                                                    \
    VALUE(CustomDirection1)                                                    \
    VALUE(CustomDirection2)
// Declares the enum and its count constant from the list above; the three lists that follow are
// used in the same way. In WorldActionValueTransformType the order carries meaning, because the
// value table tests ranges of it. BuffActiveChildBuffCount to BuffFloatValue2 need a buff,
// PerExperienceLevel to PerSpecialPower read an actor, and the ability resource members inside
// that second range also read a resource type. A member inserted within one of these ranges takes
// on its requirements, and one moved out loses them.
DEFINE_LISTED_ENUM(WorldActionVector3ValueType, kWorldActionVector3ValueTypeCount,
                   WORLD_ACTION_VECTOR3_VALUE_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define WORLD_ACTION_VECTOR3_SOURCE_TYPE_VALUES(VALUE)     \
    VALUE(ActorPosition)                                   \
    VALUE(ActorOwnerSpawnPosition)                         \
    VALUE(ActorForward)                                    \
    VALUE(ActorCross)                                      \
    VALUE(ActorEventPhysicsParamsStartDirection)           \
    VALUE(BuffVector3ValuePosition)                        \
    VALUE(BuffVector3ValueDirection)                       \
    VALUE(RandomDirection)                                 \
    VALUE(UnitSpawnPosition)                               \
    VALUE(WorldActionParamsTargetPosition)                 \
    VALUE(WorldSpaceDirection)                             \
    VALUE(NegativeDirection)                               \
    VALUE(DirectionFromPrimaryToSecondaryPosition)         \
    VALUE(WorldSpaceOffsetFromWorldActionVector3)          \
    VALUE(ProjectedPrimaryDirectionOntoSecondaryDirection) \
    VALUE(MirrorPrimaryDirectionAlongSecondaryDirection)
DEFINE_LISTED_ENUM(WorldActionVector3SourceType, kWorldActionVector3SourceTypeCount,
                   WORLD_ACTION_VECTOR3_SOURCE_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define WORLD_ACTION_VALUE_TRANSFORM_TYPE_VALUES(VALUE) \
    VALUE(Fixed)                                        \
    VALUE(WorldTime)                                    \
    VALUE(ActionLevel)                                  \
    VALUE(BestSourceAbilityAmplifiedUseIndex)           \
    VALUE(SourceAbilityPassiveCooldownPercentage)       \
    VALUE(BuffActiveChildBuffCount)                     \
    VALUE(BuffPendingChildBuffCount)                    \
    VALUE(BuffFloatValue0)                              \
    VALUE(BuffFloatValue1)                              \
    VALUE(BuffFloatValue2)                              \
    VALUE(ExplicitTriggerEventValue)                    \
    VALUE(PerExperienceLevel)                           \
    VALUE(PerPointOfCurrentHitPoints)                   \
    VALUE(PerPointOfMaxHitPoints)                       \
    VALUE(PerPointOfBonusMaxHitPoints)                  \
    VALUE(PerPointOfMissingHitPoints)                   \
    VALUE(PerPercentOfHitPoints)                        \
    VALUE(PerPercentOfMissingHitPoints)                 \
    VALUE(PerPointOfCurrentAbilityResourcePoints)       \
    VALUE(PerPointOfMaxAbilityResourcePoints)           \
    VALUE(PerPointOfMissingAbilityResourcePoints)       \
    VALUE(PerPercentOfAbilityResourcePoints)            \
    VALUE(PerAttackPower)                               \
    VALUE(PerSpecialPower)                              \
    VALUE(PerPointOfDamageDealt)                        \
    VALUE(PerPointOfCappedDamageDealt)                  \
    VALUE(IsFacingPreviousSpawner)                      \
    VALUE(DistanceBetweenWorldActionVector3s)           \
    VALUE(PerSourceAbilityCharge)
DEFINE_LISTED_ENUM(WorldActionValueTransformType, kWorldActionValueTransformTypeCount,
                   WORLD_ACTION_VALUE_TRANSFORM_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define WORLD_ACTION_VALUE_RATIO_TYPE_VALUES(VALUE) \
    VALUE(UnitExperienceLevel)                      \
    VALUE(TotalAttackPower)                         \
    VALUE(BonusAttackPower)                         \
    VALUE(TotalSpecialPower)                        \
    VALUE(BonusSpecialPower)                        \
    VALUE(TotalMaxMana)                             \
    VALUE(BonusMaxMana)                             \
    VALUE(TotalMaxHealth)                           \
    VALUE(BonusMaxHealth)                           \
    VALUE(TotalPhysicalArmor)                       \
    VALUE(BonusPhysicalArmor)                       \
    VALUE(TotalMagicArmor)                          \
    VALUE(BonusMagicArmor)
DEFINE_LISTED_ENUM(WorldActionValueRatioType, kWorldActionValueRatioTypeCount, WORLD_ACTION_VALUE_RATIO_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
