// The kinds of world-action parts: each kind selects the record class read after the kind field.
#pragma once

#include "Core/Type/EnumNames.h"

enum class WorldActionType : int32_t
{
    Invalid = -1,
    AddBonusDamage = 0,
    ApplyEntityTargetedBuffToSelf,
    ApplyPointTargetedBuffToSelf,
    ChangeAbilityIsAmplified,
    ChangeAbilityAmplifiedLevel,
    ChangeAbilityRemainingCooldown,
    ChangeBuffCompareUnit,
    ChangeBuffCompareUnitOfParentBuff,
    ChangeBuffFloatValue,
    ChangeBuffFloatValuesOfChildBuffs,
    ChangeBuffFloatValueOfParentBuff,
    ChangeBuffVector3Value,
    ChangeAbilityCharges,
    CreateBuffAgentOffsetFromActor,
    CreateEntitiesOffsetFromActor,
    CreateSkillshotProjectile,
    CreateSkillshotProjectilesInTargetedArc,
    MakeBuffDead,
    MakeChildBuffDead,
    PlayBuffEffect,
    StopAllBuffEffects,
    PreventDamage,
    ResetBuffDuration,
    SendTriggerToSecondaryActionBuff,
    SendTriggerToWorldScript,
    StartActorOrder,
    StopOwnerOrder,
    SwapSourceAbility,
    UpgradeSourceAbilityItem,
    UseEntityOperatorsOnSingleEntity,
    UseEntityOperatorsOnActorPetsEntities,
    UseEntityOperatorsOnEntitiesInCreepCamp,
    UseEntityOperatorsOnEntitiesInRadius,
    UseEntityOperatorsOnEntitiesInTargetedArc,
    UseEntityOperatorsOnEntitiesOnLineToEntity,
    UseEntityOperatorsOnEntitiesOnPerpendicularLine,
    UseEntityOperatorsOnEntitiesOnTeam,
    UseEntityOperatorsOnChainedEntities,
    UsePointOperatorsAtEntityOffsetPoint,
    UsePointOperatorsAtWorldActionVector3,
    UsePointOperatorsAtPointsInRadiusOfEntity,
};
constexpr int32_t kWorldActionTypeCount = 41;
const EnumNames& GetEnumNames(WorldActionType);

enum class WorldActionConstraintType : int32_t
{
    Invalid = -1,
    None = 0,
    AbilityHasContext,
    AbilityIsBeingUsed,
    AbilityIsPrimaryAbility,
    AbilityComparison,
    AbilityLevelComparison,
    ActorComparison,
    ActorHasOrder,
    ActorHasPetsThatPassTargetFilter,
    ActorIsInSecondActorLane,
    ActorPassesTargetConstraint,
    ActorPassesTargetFilter,
    AllFiniteTimeActionsDone,
    DamageHasDamageType,
    DamageHasSourceType,
    DamageTriggersOnHitEffects,
    DamageInfoHasProperty,
    DeathTypeComparison,
    DistanceBetweenActorsComparison,
    EventPhysicsHasEventType,
    EventPhysicsHasStopType,
    ExplicitTriggerEventLabelComparison,
    FirstSpawnerTeamIndexComparison,
    HasValidTargetsInRadius,
    InDayState,
    IsQuestActive,
    IsSourceAmplifiedAbilityUse,
    IsSourceCriticalAttack,
    IsTriggerEventAmplifiedAbilityUse,
    IsTriggerEventCriticalAttack,
    RandomChance,
    TimeElapsed,
    WorldActionValueComparison,
    Not,
    And,
    Or,
};
constexpr int32_t kWorldActionConstraintTypeCount = 36;
const EnumNames& GetEnumNames(WorldActionConstraintType);

enum class WorldActionEntityOperatorType : int32_t
{
    Invalid = -1,
    ApplyBuff = 0,
    ApplyDamage,
    AttemptDetectActor,
    ChangeBuffCompareUnit,
    ChangeBuffFloatValue,
    ChangeAbilityCharges,
    ChangeCaptureSourceToSecondaryEntity,
    ChangeOverrideRewardEarnerToSecondaryEntity,
    ChangeAbilitySetIndex,
    ChangeSkinIndex,
    ForceRespawnCreepCampSpawner,
    GiveAssets,
    GiveExperience,
    MakeDead,
    ResetMakeDeadWhenCannotDie,
    PlayProjectileEffectFromSecondaryEntity,
    PlayWorldEffect,
    PlayUnitDialog,
    RemoveActiveBuffsWithTraits,
    RemoveAbilityResourcePoints,
    RestoreHitPoints,
    RestoreAbilityResourcePoints,
    SendExplicitTriggerToSecondaryEntity,
    SendTriggerToActiveQuest,
    SendTriggerToSecondaryActionBuff,
    SetCreepHomeBasis,
    SetLifetime,
    SetPickUpItem,
    StartEventPhysics,
    StopEventPhysics,
    TeleportToFirstSpawnerSpawnPoint,
    TeleportToSecondaryEntity,
    SetPriorityAutoAttackTarget,
};
constexpr int32_t kWorldActionEntityOperatorTypeCount = 33;
const EnumNames& GetEnumNames(WorldActionEntityOperatorType);

enum class WorldActionPointOperatorType : int32_t
{
    Invalid = -1,
    ChangeBuffFloatValue = 0,
    CreateBuffAgent,
    CreateSkillshotProjectile,
    CreateUnits,
    CreateDelayedUnitInCreepCamp,
    PlayPointEffect,
    PlayProjectileEffectFromEntity,
    SendExplicitTriggerToSecondaryEntity,
    SendTriggerToSecondaryActionBuff,
    TeleportEntity,
};
constexpr int32_t kWorldActionPointOperatorTypeCount = 10;
const EnumNames& GetEnumNames(WorldActionPointOperatorType);

enum class WorldActionMathOperatorType : int32_t
{
    Invalid = -1,
    Add = 0,
    Subtract,
    Multiply,
    Divide,
    Mod,
    Assign,
    Max,
    Min,
    Negate,
    Roof,
    Floor,
    ConstrainedLerp,
    WorldTimeOffsetPercentage,
    RandomInRange,
};
constexpr int32_t kWorldActionMathOperatorTypeCount = 14;
const EnumNames& GetEnumNames(WorldActionMathOperatorType);

enum class WorldActionInfoCardMathOperatorType : int32_t
{
    Invalid = -1,
    Add = 0,
    Subtract,
    Multiply,
    Divide,
};
constexpr int32_t kWorldActionInfoCardMathOperatorTypeCount = 4;
const EnumNames& GetEnumNames(WorldActionInfoCardMathOperatorType);
