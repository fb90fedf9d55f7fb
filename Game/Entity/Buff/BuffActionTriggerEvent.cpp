/*
 * Supplies the text names of the trigger events declared through the header's value list. The
 * names stand in the list's order, so position links a name to its enumerator. An entry added to
 * one list must go to the same place in the other.
 */
#include "Game/Entity/Buff/BuffActionTriggerEvent.h"

// Holds the count to one past the last enumerator, so an event appended after
// OnExplicitTriggerEvent stops the build until this line names it. Only the end is checked: two
// entries swapped in the middle still pass.
static_assert(static_cast<int32_t>(BuffActionTriggerEvent::OnExplicitTriggerEvent) + 1 == kBuffActionTriggerEventCount);
// There are 39 names, one for each VALUE entry of the header.
DEFINE_ENUM_NAMES(BuffActionTriggerEvent, kBuffActionTriggerEventCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "OnAbilityStarted", "OnAbilityUsed", "OnBuffFloatValue0Changed", "OnBuffFloatValue1Changed",
                  "OnBuffFloatValue2Changed", "OnDayNightStateChanged", "OnHeroKillAssist", "OnCaptureFinished",
                  "OnPendingDamageByCurrentSpawnerForAddDamage", "OnPendingDamageByCurrentSpawnerForDamageEffects",
                  "OnCurrentSpawnerFinalDamageResolving", "OnCurrentSpawnerFinalDamageCalculated",
                  "OnCurrentSpawnerDamageTaken", "OnCurrentSpawnerLevelUp", "OnTargetCaptureFinishedByCurrentSpawner",
                  "OnTargetDamagedByCurrentSpawner", "OnTargetHealedByCurrentSpawner", "OnCurrentSpawnerDeath",
                  "OnCurrentSpawnerDeathWhenCannotDie", "OnCurrentSpawnerDeathForLastPlayerOwnedUnit",
                  "OnCurrentSpawnerRespawn", "OnTargetDeathByCurrentSpawner", "OnTargetDeathByCurrentSpawnerFirstTime",
                  "OnBuffStarted", "OnBuffDead", "OnChildBuffDead", "OnParentBuffDead", "OnFailedStartSamePendingBuff",
                  "OnEventPhysicsStopped", "OnEventPhysicsTravelDone", "OnSecondaryActionTriggerReceived",
                  "OnSkillShotCollision", "OnPendingBuffNegated", "OnCurrentSpawnerTeamIndexChanged",
                  "OnCannotUseAbilityDueToTraits", "OnUnitCreated", "OnQuestWon", "OnCreepCampRespawnedWithBait",
                  "OnExplicitTriggerEvent")
