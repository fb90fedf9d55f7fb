/*
 * Supplies the printable names of the enums that select a kind of action, constraint, entity
 * operator, point operator or arithmetic. Other code branches on these values and prints them, as
 * the travel time check in WorldActionEntityOperatorList does with ToString. Each list must follow
 * the order of its enum, and each static_assert stops the build when the enumerator it names is no
 * longer the last one. Some names occur in several enums at different positions, so a number means
 * nothing without its type.
 */
#include "Game/World/Action/WorldActionKindEnums.h"

// Compares only the last enumerator with the count: 41 names put it at 40. A name added after it
// must replace it in this assert.
static_assert(static_cast<int32_t>(WorldActionType::UsePointOperatorsAtPointsInRadiusOfEntity) + 1 ==
              kWorldActionTypeCount);
// Positions count from 0, so PlayBuffEffect, the type WorldActionGroup::Validate looks for, is at
// 19. The UseEntityOperators kinds run from 29 to 37 and the UsePointOperators kinds from 38 to
// 40.
DEFINE_ENUM_NAMES(WorldActionType, kWorldActionTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "AddBonusDamage",
                  "ApplyEntityTargetedBuffToSelf", "ApplyPointTargetedBuffToSelf", "ChangeAbilityIsAmplified",
                  "ChangeAbilityAmplifiedLevel", "ChangeAbilityRemainingCooldown", "ChangeBuffCompareUnit",
                  "ChangeBuffCompareUnitOfParentBuff", "ChangeBuffFloatValue", "ChangeBuffFloatValuesOfChildBuffs",
                  "ChangeBuffFloatValueOfParentBuff", "ChangeBuffVector3Value", "ChangeAbilityCharges",
                  "CreateBuffAgentOffsetFromActor", "CreateEntitiesOffsetFromActor", "CreateSkillshotProjectile",
                  "CreateSkillshotProjectilesInTargetedArc", "MakeBuffDead", "MakeChildBuffDead", "PlayBuffEffect",
                  "StopAllBuffEffects", "PreventDamage", "ResetBuffDuration", "SendTriggerToSecondaryActionBuff",
                  "SendTriggerToWorldScript", "StartActorOrder", "StopOwnerOrder", "SwapSourceAbility",
                  "UpgradeSourceAbilityItem", "UseEntityOperatorsOnSingleEntity",
                  "UseEntityOperatorsOnActorPetsEntities", "UseEntityOperatorsOnEntitiesInCreepCamp",
                  "UseEntityOperatorsOnEntitiesInRadius", "UseEntityOperatorsOnEntitiesInTargetedArc",
                  "UseEntityOperatorsOnEntitiesOnLineToEntity", "UseEntityOperatorsOnEntitiesOnPerpendicularLine",
                  "UseEntityOperatorsOnEntitiesOnTeam", "UseEntityOperatorsOnChainedEntities",
                  "UsePointOperatorsAtEntityOffsetPoint", "UsePointOperatorsAtWorldActionVector3",
                  "UsePointOperatorsAtPointsInRadiusOfEntity")

static_assert(static_cast<int32_t>(WorldActionConstraintType::Or) + 1 == kWorldActionConstraintTypeCount);
// None, at 0, is a real constraint type that WorldActionGroup::Validate reads as unconditional,
// while Invalid is outside this list and makes WorldActionGroup::Execute do nothing. The logical
// types Not, And and Or close the list at 33 to 35.
DEFINE_ENUM_NAMES(WorldActionConstraintType, kWorldActionConstraintTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "None", "AbilityHasContext", "AbilityIsBeingUsed", "AbilityIsPrimaryAbility", "AbilityComparison",
                  "AbilityLevelComparison", "ActorComparison", "ActorHasOrder", "ActorHasPetsThatPassTargetFilter",
                  "ActorIsInSecondActorLane", "ActorPassesTargetConstraint", "ActorPassesTargetFilter",
                  "AllFiniteTimeActionsDone", "DamageHasDamageType", "DamageHasSourceType",
                  "DamageTriggersOnHitEffects", "DamageInfoHasProperty", "DeathTypeComparison",
                  "DistanceBetweenActorsComparison", "EventPhysicsHasEventType", "EventPhysicsHasStopType",
                  "ExplicitTriggerEventLabelComparison", "FirstSpawnerTeamIndexComparison", "HasValidTargetsInRadius",
                  "InDayState", "IsQuestActive", "IsSourceAmplifiedAbilityUse", "IsSourceCriticalAttack",
                  "IsTriggerEventAmplifiedAbilityUse", "IsTriggerEventCriticalAttack", "RandomChance", "TimeElapsed",
                  "WorldActionValueComparison", "Not", "And", "Or")

static_assert(static_cast<int32_t>(WorldActionEntityOperatorType::SetPriorityAutoAttackTarget) + 1 ==
              kWorldActionEntityOperatorTypeCount);
// These strings appear in the error about operators that lack a travel speed, so renaming one
// changes that message. ChangeBuffFloatValue is at 4 here but at 8 among the action types, so
// values must not be cast from one enum to the other.
DEFINE_ENUM_NAMES(WorldActionEntityOperatorType, kWorldActionEntityOperatorTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "ApplyBuff", "ApplyDamage", "AttemptDetectActor", "ChangeBuffCompareUnit",
                  "ChangeBuffFloatValue", "ChangeAbilityCharges", "ChangeCaptureSourceToSecondaryEntity",
                  "ChangeOverrideRewardEarnerToSecondaryEntity", "ChangeAbilitySetIndex", "ChangeSkinIndex",
                  "ForceRespawnCreepCampSpawner", "GiveAssets", "GiveExperience", "MakeDead",
                  "ResetMakeDeadWhenCannotDie", "PlayProjectileEffectFromSecondaryEntity", "PlayWorldEffect",
                  "PlayUnitDialog", "RemoveActiveBuffsWithTraits", "RemoveAbilityResourcePoints", "RestoreHitPoints",
                  "RestoreAbilityResourcePoints", "SendExplicitTriggerToSecondaryEntity", "SendTriggerToActiveQuest",
                  "SendTriggerToSecondaryActionBuff", "SetCreepHomeBasis", "SetLifetime", "SetPickUpItem",
                  "StartEventPhysics", "StopEventPhysics", "TeleportToFirstSpawnerSpawnPoint",
                  "TeleportToSecondaryEntity", "SetPriorityAutoAttackTarget")

static_assert(static_cast<int32_t>(WorldActionPointOperatorType::TeleportEntity) + 1 ==
              kWorldActionPointOperatorTypeCount);
// Ten names of operators that work at a point. Several repeat entity operator names, such as
// ChangeBuffFloatValue, which is at 0 here, so the tables cannot share entries.
DEFINE_ENUM_NAMES(WorldActionPointOperatorType, kWorldActionPointOperatorTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "ChangeBuffFloatValue", "CreateBuffAgent", "CreateSkillshotProjectile",
                  "CreateUnits", "CreateDelayedUnitInCreepCamp", "PlayPointEffect", "PlayProjectileEffectFromEntity",
                  "SendExplicitTriggerToSecondaryEntity", "SendTriggerToSecondaryActionBuff", "TeleportEntity")

static_assert(static_cast<int32_t>(WorldActionMathOperatorType::RandomInRange) + 1 ==
              kWorldActionMathOperatorTypeCount);
// Fourteen names, of which the first four match the tooltip operators below in name and position.
// The rest, from Mod at 4 to RandomInRange at 13, have no tooltip counterpart.
DEFINE_ENUM_NAMES(WorldActionMathOperatorType, kWorldActionMathOperatorTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Add", "Subtract", "Multiply", "Divide", "Mod", "Assign", "Max", "Min", "Negate",
                  "Roof", "Floor", "ConstrainedLerp", "WorldTimeOffsetPercentage", "RandomInRange")

static_assert(static_cast<int32_t>(WorldActionInfoCardMathOperatorType::Divide) + 1 ==
              kWorldActionInfoCardMathOperatorTypeCount);
// A fifth operator would also need a case in WorldActionInfoCardMathOperator::Evaluate, where a
// value without one asserts and gives 0.
DEFINE_ENUM_NAMES(WorldActionInfoCardMathOperatorType, kWorldActionInfoCardMathOperatorTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Add", "Subtract", "Multiply", "Divide")
