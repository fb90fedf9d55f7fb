// The kinds of missions of computer players.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
#define MISSION_TYPE_VALUES(VALUE) \
    VALUE(TrollBridgeTreasure)     \
    VALUE(KillLaneTowers)          \
    VALUE(VericPlague)             \
    VALUE(KillDragon)              \
    VALUE(KingOfTheHillDragonDen)  \
    VALUE(VIPEscort)               \
    VALUE(Necromancer)             \
    VALUE(HeavenEscort)            \
    VALUE(RaiseGryphon)            \
    VALUE(HauntedMinions)          \
    VALUE(CaptureFaeWell)          \
    VALUE(Lane)                    \
    VALUE(KillHero)                \
    VALUE(DefendBase)
// The name list in MissionType.cpp follows this order, so a new kind goes in at the same place in
// both. One added after DefendBase also fails the static_assert there until that names the new
// last kind.
DEFINE_LISTED_ENUM(MissionType, kMissionTypeCount, MISSION_TYPE_VALUES, kEnumInvalidNamed, kEnumUnnamedIsEmpty)
