/*
 * Supplies the text names of the UnitDialogType values, in the same order as the value list in the
 * header.
 */
#include "Game/Render/Unit/UnitDialogType.h"

// Ties the count to the last enumerator, so appending a value means changing the enumerator named
// here too. Only the end is checked: two names swapped in the middle would still pass.
static_assert(static_cast<int32_t>(UnitDialogType::UseAbilityFailedCooldownNotExpired) + 1 == kUnitDialogTypeCount);
// The names are spelled exactly as the enumerators, underscores and case included: "Falldown"
// here, but "FallDown" in UnitAnimationType, so text from one enum does not match the other.
DEFINE_ENUM_NAMES(UnitDialogType, kUnitDialogTypeCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty, "Selected",
                  "MoveCommand", "AttackCommand", "Attack", "AttackAlternate", "AttackCritical", "UseAbility0_0",
                  "UseAbility1_0", "UseAbility2_0", "UseAbility3_0", "UseAbility0_1", "UseAbility1_1", "UseAbility2_1",
                  "UseAbility3_1", "UseAbility0_2", "UseAbility1_2", "UseAbility2_2", "UseAbility3_2", "Passive0",
                  "Passive1", "Falldown", "GetUp", "Fidget0", "Fidget1", "Fidget2", "Spawn", "Death", "Ambient",
                  "Laugh", "Stunned", "Kill", "Recall", "Emote", "Potion_Health", "Potion_Mana", "Potion_Generic",
                  "QuestStarted", "QuestUnderway_Generic", "QuestUnderway_AttackDragon", "QuestUnderway_AttackVeric",
                  "QuestUnderway_AttackTroll", "QuestUnderway_AttackGryphonCritter", "QuestUnderway_AttackTower",
                  "QuestUnderway_AttackShadowCreature", "QuestUnderway_CaptureValkrynWatch",
                  "QuestUnderway_CaptureCheckpoint", "QuestUnderway_CaptureCoffin", "QuestUnderway_PickUpBeacon",
                  "QuestExpired", "QuestFailed", "QuestSucceeded", "DayToNight", "NightToDay", "Ping_Missing_Generic",
                  "Ping_Danger", "Ping_Assist", "Ping_OnMyWay", "UseAbilityFailedNotEnoughMana",
                  "UseAbilityFailedCooldownNotExpired")
