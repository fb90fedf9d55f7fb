// The events to which a buff's action groups answer; they also number the buff definition's
// fixed array of action groups.
#pragma once

#include "Core/Type/EnumNames.h"

enum class BuffActionTriggerEvent : int32_t
{
    Invalid = -1,
    OnAbilityStarted = 0,
    OnAbilityUsed,
    OnBuffFloatValue0Changed,
    OnBuffFloatValue1Changed,
    OnBuffFloatValue2Changed,
    OnDayNightStateChanged,
    OnHeroKillAssist,
    OnCaptureFinished,
    OnPendingDamageByCurrentSpawnerForAddDamage,
    OnPendingDamageByCurrentSpawnerForDamageEffects,
    OnCurrentSpawnerFinalDamageResolving,
    OnCurrentSpawnerFinalDamageCalculated,
    OnCurrentSpawnerDamageTaken,
    OnCurrentSpawnerLevelUp,
    OnTargetCaptureFinishedByCurrentSpawner,
    OnTargetDamagedByCurrentSpawner,
    OnTargetHealedByCurrentSpawner,
    OnCurrentSpawnerDeath,
    OnCurrentSpawnerDeathWhenCannotDie,
    OnCurrentSpawnerDeathForLastPlayerOwnedUnit,
    OnCurrentSpawnerRespawn,
    OnTargetDeathByCurrentSpawner,
    OnTargetDeathByCurrentSpawnerFirstTime,
    OnBuffStarted,
    OnBuffDead,
    OnChildBuffDead,
    OnParentBuffDead,
    OnFailedStartSamePendingBuff,
    OnEventPhysicsStopped,
    OnEventPhysicsTravelDone,
    OnSecondaryActionTriggerReceived,
    OnSkillShotCollision,
    OnPendingBuffNegated,
    OnCurrentSpawnerTeamIndexChanged,
    OnCannotUseAbilityDueToTraits,
    OnUnitCreated,
    OnQuestWon,
    OnCreepCampRespawnedWithBait,
    OnExplicitTriggerEvent,
};
constexpr int32_t kBuffActionTriggerEventCount = 39;
const EnumNames& GetEnumNames(BuffActionTriggerEvent);
