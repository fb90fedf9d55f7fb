// The voice-line kinds of units; -1 is named "Invalid" too.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
#define UNIT_DIALOG_TYPE_VALUES(VALUE)        \
    VALUE(Selected)                           \
    VALUE(MoveCommand)                        \
    VALUE(AttackCommand)                      \
    VALUE(Attack)                             \
    VALUE(AttackAlternate)                    \
    VALUE(AttackCritical)                     \
    VALUE(UseAbility0_0)                      \
    VALUE(UseAbility1_0)                      \
    VALUE(UseAbility2_0)                      \
    VALUE(UseAbility3_0)                      \
    VALUE(UseAbility0_1)                      \
    VALUE(UseAbility1_1)                      \
    VALUE(UseAbility2_1)                      \
    VALUE(UseAbility3_1)                      \
    VALUE(UseAbility0_2)                      \
    VALUE(UseAbility1_2)                      \
    VALUE(UseAbility2_2)                      \
    VALUE(UseAbility3_2)                      \
    VALUE(Passive0)                           \
    VALUE(Passive1)                           \
    VALUE(Falldown)                           \
    VALUE(GetUp)                              \
    VALUE(Fidget0)                            \
    VALUE(Fidget1)                            \
    VALUE(Fidget2)                            \
    VALUE(Spawn)                              \
    VALUE(Death)                              \
    VALUE(Ambient)                            \
    VALUE(Laugh)                              \
    VALUE(Stunned)                            \
    VALUE(Kill)                               \
    VALUE(Recall)                             \
    VALUE(Emote)                              \
    VALUE(Potion_Health)                      \
    VALUE(Potion_Mana)                        \
    VALUE(Potion_Generic)                     \
    VALUE(QuestStarted)                       \
    VALUE(QuestUnderway_Generic)              \
    VALUE(QuestUnderway_AttackDragon)         \
    VALUE(QuestUnderway_AttackVeric)          \
    VALUE(QuestUnderway_AttackTroll)          \
    VALUE(QuestUnderway_AttackGryphonCritter) \
    VALUE(QuestUnderway_AttackTower)          \
    VALUE(QuestUnderway_AttackShadowCreature) \
    VALUE(QuestUnderway_CaptureValkrynWatch)  \
    VALUE(QuestUnderway_CaptureCheckpoint)    \
    VALUE(QuestUnderway_CaptureCoffin)        \
    VALUE(QuestUnderway_PickUpBeacon)         \
    VALUE(QuestExpired)                       \
    VALUE(QuestFailed)                        \
    VALUE(QuestSucceeded)                     \
    VALUE(DayToNight)                         \
    VALUE(NightToDay)                         \
    VALUE(Ping_Missing_Generic)               \
    VALUE(Ping_Danger)                        \
    VALUE(Ping_Assist)                        \
    VALUE(Ping_OnMyWay)                       \
    VALUE(UseAbilityFailedNotEnoughMana)      \
    VALUE(UseAbilityFailedCooldownNotExpired)
// The list is a macro taking VALUE as its parameter, so whoever expands it decides what an entry
// becomes; here it is handed over by name to declare the enum. Order matters, because the names in
// the .cpp file follow it line for line: an entry added, moved or renamed here needs the same
// change there. In the ability entries the first number runs fastest, 0 to 3, and the second from
// 0 to 2. Counting entries from 0, UseAbility0_0 is entry 6, so UseAbility2_1 is entry 6 + 2 + 4 *
// 1 = 12.
DEFINE_LISTED_ENUM(UnitDialogType, kUnitDialogTypeCount, UNIT_DIALOG_TYPE_VALUES, kEnumInvalidNamed,
                   kEnumUnnamedIsEmpty)
