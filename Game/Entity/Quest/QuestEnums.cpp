/*
 * Lists the text names of both quest enums, each guarded by a check on its last value.
 */
#include "Game/Entity/Quest/QuestEnums.h"

// Stops the build when CaptureFaeWell is no longer the last value, a reminder to extend the names
// below too.
static_assert(static_cast<int32_t>(QuestType::CaptureFaeWell) + 1 == kQuestTypeCount);
DEFINE_ENUM_NAMES(QuestType, kQuestTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "KillLaneTowers", "VericPlague",
                  "TrollBridgeTreasure", "KillDragon", "KingOfTheHillDragon", "VIPEscort", "Necromancer",
                  "HeavenEscort", "RaiseGryphon", "HauntedMinions", "CaptureFaeWell")

static_assert(static_cast<int32_t>(QuestObjectiveType::Neutral) + 1 == kQuestObjectiveTypeCount);
DEFINE_ENUM_NAMES(QuestObjectiveType, kQuestObjectiveTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Friendly",
                  "Enemy", "Neutral")
