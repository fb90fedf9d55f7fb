/*
 * Supplies the text names for the four enums that the header declares as lists. Each enum gets a
 * compile-time check that its last member plus one equals its count constant, followed by a table
 * of strings in the order of the header's list. The names are spelled out a second time here, so
 * adding, renaming or moving a member means editing the header's list and the strings together.
 */
#include "Game/World/Action/WorldActionValueEnums.h"

// Ties the count to the member that must stay last. A member appended after CustomDirection2 makes
// this line stop the build until it names the new last member, which is the reminder to extend the
// strings below as well. The check compares numbers only and does not look at the strings.
static_assert(static_cast<int32_t>(WorldActionVector3ValueType::CustomDirection2) + 1 ==
              kWorldActionVector3ValueTypeCount);
// Twenty names, from ParamsTargetPosition to CustomDirection2, in the header's order.
DEFINE_ENUM_NAMES(WorldActionVector3ValueType, kWorldActionVector3ValueTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "ParamsTargetPosition", "ActorPositionFirstSpawner",
                  "ActorPositionCurrentSpawner", "ActorPositionTarget", "ActorForwardFirstSpawner",
                  "ActorForwardCurrentSpawner", "ActorForwardTarget", "BuffVector3ValuePosition", "DefaultUnitForward",
                  "DirectionFromActorPositionFirstSpawnerToParamsTargetPosition",
                  "DirectionFromActorPositionCurrentSpawnerToParamsTargetPosition",
                  "DirectionFromActorPositionFirstSpawnerToActorPositionTarget",
                  "DirectionFromActorPositionFirstSpawnerToActorPositionCurrentSpawner",
                  "DirectionFromActorPositionCurrentSpawnerToUnitSpawnPosition",
                  "DirectionFromActorPositionPreviousSpawnerToActorPositionPrimary", "CustomPosition0",
                  "CustomPosition1", "CustomDirection0", "CustomDirection1", "CustomDirection2")

static_assert(static_cast<int32_t>(WorldActionVector3SourceType::MirrorPrimaryDirectionAlongSecondaryDirection) + 1 ==
              kWorldActionVector3SourceTypeCount);
// Sixteen names. BuffVector3ValuePosition also occurs in the enum above, but the two are separate
// types, and the position in one list says nothing about the position in the other.
DEFINE_ENUM_NAMES(WorldActionVector3SourceType, kWorldActionVector3SourceTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "ActorPosition", "ActorOwnerSpawnPosition", "ActorForward", "ActorCross",
                  "ActorEventPhysicsParamsStartDirection", "BuffVector3ValuePosition", "BuffVector3ValueDirection",
                  "RandomDirection", "UnitSpawnPosition", "WorldActionParamsTargetPosition", "WorldSpaceDirection",
                  "NegativeDirection", "DirectionFromPrimaryToSecondaryPosition",
                  "WorldSpaceOffsetFromWorldActionVector3", "ProjectedPrimaryDirectionOntoSecondaryDirection",
                  "MirrorPrimaryDirectionAlongSecondaryDirection")

static_assert(static_cast<int32_t>(WorldActionValueTransformType::PerSourceAbilityCharge) + 1 ==
              kWorldActionValueTransformTypeCount);
// Twenty-nine names. The order matters beyond the strings, because the value table tests this enum
// by ranges of neighbouring members; a member moved here must move in the header too, and the
// ranges must be checked again.
DEFINE_ENUM_NAMES(WorldActionValueTransformType, kWorldActionValueTransformTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Fixed", "WorldTime", "ActionLevel", "BestSourceAbilityAmplifiedUseIndex",
                  "SourceAbilityPassiveCooldownPercentage", "BuffActiveChildBuffCount", "BuffPendingChildBuffCount",
                  "BuffFloatValue0", "BuffFloatValue1", "BuffFloatValue2", "ExplicitTriggerEventValue",
                  "PerExperienceLevel", "PerPointOfCurrentHitPoints", "PerPointOfMaxHitPoints",
                  "PerPointOfBonusMaxHitPoints", "PerPointOfMissingHitPoints", "PerPercentOfHitPoints",
                  "PerPercentOfMissingHitPoints", "PerPointOfCurrentAbilityResourcePoints",
                  "PerPointOfMaxAbilityResourcePoints", "PerPointOfMissingAbilityResourcePoints",
                  "PerPercentOfAbilityResourcePoints", "PerAttackPower", "PerSpecialPower", "PerPointOfDamageDealt",
                  "PerPointOfCappedDamageDealt", "IsFacingPreviousSpawner", "DistanceBetweenWorldActionVector3s",
                  "PerSourceAbilityCharge")

static_assert(static_cast<int32_t>(WorldActionValueRatioType::BonusMagicArmor) + 1 == kWorldActionValueRatioTypeCount);
// Thirteen names: the experience level first, then a Total and Bonus pair for each of six
// quantities.
DEFINE_ENUM_NAMES(WorldActionValueRatioType, kWorldActionValueRatioTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "UnitExperienceLevel", "TotalAttackPower", "BonusAttackPower", "TotalSpecialPower",
                  "BonusSpecialPower", "TotalMaxMana", "BonusMaxMana", "TotalMaxHealth", "BonusMaxHealth",
                  "TotalPhysicalArmor", "BonusPhysicalArmor", "TotalMagicArmor", "BonusMagicArmor")
