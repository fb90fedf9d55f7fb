// The kinds of quests (map events) and of their objectives.
#pragma once

#include "Core/Type/EnumNames.h"

enum class QuestType : int32_t
{
    Invalid = -1,
    KillLaneTowers = 0,
    VericPlague,
    TrollBridgeTreasure,
    KillDragon,
    KingOfTheHillDragon,
    VIPEscort,
    Necromancer,
    HeavenEscort,
    RaiseGryphon,
    HauntedMinions,
    CaptureFaeWell,
};
constexpr int32_t kQuestTypeCount = 11;
const EnumNames& GetEnumNames(QuestType);

enum class QuestObjectiveType : int32_t
{
    Invalid = -1,
    Friendly = 0,
    Enemy,
    Neutral,
};
constexpr int32_t kQuestObjectiveTypeCount = 3;
const EnumNames& GetEnumNames(QuestObjectiveType);
