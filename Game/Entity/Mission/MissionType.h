// The kinds of missions of computer players.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
enum class MissionType : int32_t
{
    Invalid = -1,
    TrollBridgeTreasure = 0,
    KillLaneTowers,
    VericPlague,
    KillDragon,
    KingOfTheHillDragonDen,
    VIPEscort,
    Necromancer,
    HeavenEscort,
    RaiseGryphon,
    HauntedMinions,
    CaptureFaeWell,
    Lane,
    KillHero,
    DefendBase,
};
constexpr int32_t kMissionTypeCount = 14;
const EnumNames& GetEnumNames(MissionType);
