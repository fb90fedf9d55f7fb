// The events to which a buff's action groups answer; they also number the buff definition's
// fixed array of action groups.
#pragma once

#include "Core/Type/EnumNames.h"

// The macro takes another macro, VALUE, and applies it to each event, so one list can serve
// several expansions. Order matters: an event put in the middle moves the numbers of all that
// follow, and with them their places in whatever the events index. Each line but the last needs
// its trailing backslash, and a line comment inside the list would swallow the entries after it,
// because lines are joined before comments are removed.
#define BUFF_ACTION_TRIGGER_EVENT_VALUES(VALUE)            \
    VALUE(OnAbilityStarted)                                \
    VALUE(OnAbilityUsed)                                   \
    VALUE(OnBuffFloatValue0Changed)                        \
    VALUE(OnBuffFloatValue1Changed)                        \
    VALUE(OnBuffFloatValue2Changed)                        \
    VALUE(OnDayNightStateChanged)                          \
    VALUE(OnHeroKillAssist)                                \
    VALUE(OnCaptureFinished)                               \
    VALUE(OnPendingDamageByCurrentSpawnerForAddDamage)     \
    VALUE(OnPendingDamageByCurrentSpawnerForDamageEffects) \
    VALUE(OnCurrentSpawnerFinalDamageResolving)            \
    VALUE(OnCurrentSpawnerFinalDamageCalculated)           \
    VALUE(OnCurrentSpawnerDamageTaken)                     \
    VALUE(OnCurrentSpawnerLevelUp)                         \
    VALUE(OnTargetCaptureFinishedByCurrentSpawner)         \
    VALUE(OnTargetDamagedByCurrentSpawner)                 \
    VALUE(OnTargetHealedByCurrentSpawner)                  \
    VALUE(OnCurrentSpawnerDeath)                           \
    VALUE(OnCurrentSpawnerDeathWhenCannotDie)              \
    VALUE(OnCurrentSpawnerDeathForLastPlayerOwnedUnit)     \
    VALUE(OnCurrentSpawnerRespawn)                         \
    VALUE(OnTargetDeathByCurrentSpawner)                   \
    VALUE(OnTargetDeathByCurrentSpawnerFirstTime)          \
    VALUE(OnBuffStarted)                                   \
    VALUE(OnBuffDead)                                      \
    VALUE(OnChildBuffDead)                                 \
    VALUE(OnParentBuffDead)                                \
    VALUE(OnFailedStartSamePendingBuff)                    \
    VALUE(OnEventPhysicsStopped)                           \
    VALUE(OnEventPhysicsTravelDone)                        \
    VALUE(OnSecondaryActionTriggerReceived)                \
    VALUE(OnSkillShotCollision)                            \
    VALUE(OnPendingBuffNegated)                            \
    VALUE(OnCurrentSpawnerTeamIndexChanged)                \
    VALUE(OnCannotUseAbilityDueToTraits)                   \
    VALUE(OnUnitCreated)                                   \
    VALUE(OnQuestWon)                                      \
    VALUE(OnCreepCampRespawnedWithBait)                    \
    VALUE(OnExplicitTriggerEvent)
// Expands the list into the enum class and its count constant. The two trailing options are the
// same ones the names definition in the .cpp passes; keep both places alike. Because the count
// comes with the list, arrays sized by it grow with a new event, while the names in the .cpp have
// to be extended by hand.
DEFINE_LISTED_ENUM(BuffActionTriggerEvent, kBuffActionTriggerEventCount, BUFF_ACTION_TRIGGER_EVENT_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
