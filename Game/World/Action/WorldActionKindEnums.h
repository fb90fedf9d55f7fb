// The kinds of world-action parts: each kind selects the record class read after the kind field.
#pragma once

#include "Core/Type/EnumNames.h"

// Each list here is a macro that takes another macro, VALUE, and applies it once to each entry, so
// the names are written in one place and the enum definition below the list is fed from it. An
// entry line needs its trailing backslash, except the last, and a line comment inside the list
// would swallow the entries after it, because the lines are joined before comments are removed.
// Entries are bare names: the same one may stand in several lists, as ChangeBuffFloatValue and Add
// do, since code reaches them through the enum type, for example WorldActionMathOperatorType::Add.
#define WORLD_ACTION_TYPE_VALUES(VALUE)                    \
    VALUE(AddBonusDamage)                                  \
    VALUE(ApplyEntityTargetedBuffToSelf)                   \
    VALUE(ApplyPointTargetedBuffToSelf)                    \
    VALUE(ChangeAbilityIsAmplified)                        \
    VALUE(ChangeAbilityAmplifiedLevel)                     \
    VALUE(ChangeAbilityRemainingCooldown)                  \
    VALUE(ChangeBuffCompareUnit)                           \
    VALUE(ChangeBuffCompareUnitOfParentBuff)               \
    VALUE(ChangeBuffFloatValue)                            \
    VALUE(ChangeBuffFloatValuesOfChildBuffs)               \
    VALUE(ChangeBuffFloatValueOfParentBuff)                \
    VALUE(ChangeBuffVector3Value)                          \
    VALUE(ChangeAbilityCharges)                            \
    VALUE(CreateBuffAgentOffsetFromActor)                  \
    VALUE(CreateEntitiesOffsetFromActor)                   \
    VALUE(CreateSkillshotProjectile)                       \
    VALUE(CreateSkillshotProjectilesInTargetedArc)         \
    VALUE(MakeBuffDead)                                    \
    VALUE(MakeChildBuffDead)                               \
    VALUE(PlayBuffEffect)                                  \
    VALUE(StopAllBuffEffects)                              \
    VALUE(PreventDamage)                                   \
    VALUE(ResetBuffDuration)                               \
    VALUE(SendTriggerToSecondaryActionBuff)                \
    VALUE(SendTriggerToWorldScript)                        \
    VALUE(StartActorOrder)                                 \
    VALUE(StopOwnerOrder)                                  \
    VALUE(SwapSourceAbility)                               \
    VALUE(UpgradeSourceAbilityItem)                        \
    VALUE(UseEntityOperatorsOnSingleEntity)                \
    VALUE(UseEntityOperatorsOnActorPetsEntities)           \
    VALUE(UseEntityOperatorsOnEntitiesInCreepCamp)         \
    VALUE(UseEntityOperatorsOnEntitiesInRadius)            \
    VALUE(UseEntityOperatorsOnEntitiesInTargetedArc)       \
    VALUE(UseEntityOperatorsOnEntitiesOnLineToEntity)      \
    VALUE(UseEntityOperatorsOnEntitiesOnPerpendicularLine) \
    VALUE(UseEntityOperatorsOnEntitiesOnTeam)              \
    VALUE(UseEntityOperatorsOnChainedEntities)             \
    VALUE(UsePointOperatorsAtEntityOffsetPoint)            \
    VALUE(UsePointOperatorsAtWorldActionVector3)           \
    VALUE(UsePointOperatorsAtPointsInRadiusOfEntity)
// The list macro is handed over by name, without arguments, so that DEFINE_LISTED_ENUM can supply
// its own VALUE; the other enums of this header are defined in the same way. Code also uses an
// Invalid value, such as WorldActionMathOperatorType::Invalid, that is no entry of the list.
// Adding an entry does not give it behaviour: a new math operator also needs a case in
// WorldActionMathOperator::GetEvaluateType, which otherwise asserts and returns
// EvaluateType::Invalid, and, if its evaluate type is Normal, one in
// WorldActionMathOperator::Evaluate, which otherwise returns 0.
DEFINE_LISTED_ENUM(WorldActionType, kWorldActionTypeCount, WORLD_ACTION_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define WORLD_ACTION_CONSTRAINT_TYPE_VALUES(VALUE) \
    VALUE(None)                                    \
    VALUE(AbilityHasContext)                       \
    VALUE(AbilityIsBeingUsed)                      \
    VALUE(AbilityIsPrimaryAbility)                 \
    VALUE(AbilityComparison)                       \
    VALUE(AbilityLevelComparison)                  \
    VALUE(ActorComparison)                         \
    VALUE(ActorHasOrder)                           \
    VALUE(ActorHasPetsThatPassTargetFilter)        \
    VALUE(ActorIsInSecondActorLane)                \
    VALUE(ActorPassesTargetConstraint)             \
    VALUE(ActorPassesTargetFilter)                 \
    VALUE(AllFiniteTimeActionsDone)                \
    VALUE(DamageHasDamageType)                     \
    VALUE(DamageHasSourceType)                     \
    VALUE(DamageTriggersOnHitEffects)              \
    VALUE(DamageInfoHasProperty)                   \
    VALUE(DeathTypeComparison)                     \
    VALUE(DistanceBetweenActorsComparison)         \
    VALUE(EventPhysicsHasEventType)                \
    VALUE(EventPhysicsHasStopType)                 \
    VALUE(ExplicitTriggerEventLabelComparison)     \
    VALUE(FirstSpawnerTeamIndexComparison)         \
    VALUE(HasValidTargetsInRadius)                 \
    VALUE(InDayState)                              \
    VALUE(IsQuestActive)                           \
    VALUE(IsSourceAmplifiedAbilityUse)             \
    VALUE(IsSourceCriticalAttack)                  \
    VALUE(IsTriggerEventAmplifiedAbilityUse)       \
    VALUE(IsTriggerEventCriticalAttack)            \
    VALUE(RandomChance)                            \
    VALUE(TimeElapsed)                             \
    VALUE(WorldActionValueComparison)              \
    VALUE(Not)                                     \
    VALUE(And)                                     \
    VALUE(Or)
DEFINE_LISTED_ENUM(WorldActionConstraintType, kWorldActionConstraintTypeCount, WORLD_ACTION_CONSTRAINT_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define WORLD_ACTION_ENTITY_OPERATOR_TYPE_VALUES(VALUE) \
    VALUE(ApplyBuff)                                    \
    VALUE(ApplyDamage)                                  \
    VALUE(AttemptDetectActor)                           \
    VALUE(ChangeBuffCompareUnit)                        \
    VALUE(ChangeBuffFloatValue)                         \
    VALUE(ChangeAbilityCharges)                         \
    VALUE(ChangeCaptureSourceToSecondaryEntity)         \
    VALUE(ChangeOverrideRewardEarnerToSecondaryEntity)  \
    VALUE(ChangeAbilitySetIndex)                        \
    VALUE(ChangeSkinIndex)                              \
    VALUE(ForceRespawnCreepCampSpawner)                 \
    VALUE(GiveAssets)                                   \
    VALUE(GiveExperience)                               \
    VALUE(MakeDead)                                     \
    VALUE(ResetMakeDeadWhenCannotDie)                   \
    VALUE(PlayProjectileEffectFromSecondaryEntity)      \
    VALUE(PlayWorldEffect)                              \
    VALUE(PlayUnitDialog)                               \
    VALUE(RemoveActiveBuffsWithTraits)                  \
    VALUE(RemoveAbilityResourcePoints)                  \
    VALUE(RestoreHitPoints)                             \
    VALUE(RestoreAbilityResourcePoints)                 \
    VALUE(SendExplicitTriggerToSecondaryEntity)         \
    VALUE(SendTriggerToActiveQuest)                     \
    VALUE(SendTriggerToSecondaryActionBuff)             \
    VALUE(SetCreepHomeBasis)                            \
    VALUE(SetLifetime)                                  \
    VALUE(SetPickUpItem)                                \
    VALUE(StartEventPhysics)                            \
    VALUE(StopEventPhysics)                             \
    VALUE(TeleportToFirstSpawnerSpawnPoint)             \
    VALUE(TeleportToSecondaryEntity)                    \
    VALUE(SetPriorityAutoAttackTarget)
DEFINE_LISTED_ENUM(WorldActionEntityOperatorType, kWorldActionEntityOperatorTypeCount,
                   WORLD_ACTION_ENTITY_OPERATOR_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define WORLD_ACTION_POINT_OPERATOR_TYPE_VALUES(VALUE) \
    VALUE(ChangeBuffFloatValue)                        \
    VALUE(CreateBuffAgent)                             \
    VALUE(CreateSkillshotProjectile)                   \
    VALUE(CreateUnits)                                 \
    VALUE(CreateDelayedUnitInCreepCamp)                \
    VALUE(PlayPointEffect)                             \
    VALUE(PlayProjectileEffectFromEntity)              \
    VALUE(SendExplicitTriggerToSecondaryEntity)        \
    VALUE(SendTriggerToSecondaryActionBuff)            \
    VALUE(TeleportEntity)
DEFINE_LISTED_ENUM(WorldActionPointOperatorType, kWorldActionPointOperatorTypeCount,
                   WORLD_ACTION_POINT_OPERATOR_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define WORLD_ACTION_MATH_OPERATOR_TYPE_VALUES(VALUE) \
    VALUE(Add)                                        \
    VALUE(Subtract)                                   \
    VALUE(Multiply)                                   \
    VALUE(Divide)                                     \
    VALUE(Mod)                                        \
    VALUE(Assign)                                     \
    VALUE(Max)                                        \
    VALUE(Min)                                        \
    VALUE(Negate)                                     \
    VALUE(Roof)                                       \
    VALUE(Floor)                                      \
    VALUE(ConstrainedLerp)                            \
    VALUE(WorldTimeOffsetPercentage)                  \
    VALUE(RandomInRange)
DEFINE_LISTED_ENUM(WorldActionMathOperatorType, kWorldActionMathOperatorTypeCount,
                   WORLD_ACTION_MATH_OPERATOR_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define WORLD_ACTION_INFO_CARD_MATH_OPERATOR_TYPE_VALUES(VALUE) \
    VALUE(Add)                                                  \
    VALUE(Subtract)                                             \
    VALUE(Multiply)                                             \
    VALUE(Divide)
DEFINE_LISTED_ENUM(WorldActionInfoCardMathOperatorType, kWorldActionInfoCardMathOperatorTypeCount,
                   WORLD_ACTION_INFO_CARD_MATH_OPERATOR_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
