/*
 * Gives every mission kind its text name, listed in the order of the enum's values.
 */
#include "Game/Entity/Mission/MissionType.h"

// Stops the build when DefendBase is no longer the last kind.
static_assert(static_cast<int32_t>(MissionType::DefendBase) + 1 == kMissionTypeCount);
DEFINE_ENUM_NAMES(MissionType, kMissionTypeCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty, "TrollBridgeTreasure",
                  "KillLaneTowers", "VericPlague", "KillDragon", "KingOfTheHillDragonDen", "VIPEscort", "Necromancer",
                  "HeavenEscort", "RaiseGryphon", "HauntedMinions", "CaptureFaeWell", "Lane", "KillHero", "DefendBase")
