// The kinds of quests (map events) and of their objectives.
#pragma once

#include "Core/Type/EnumNames.h"

// An X-macro list: VALUE is applied to each name in turn, so the order here is the order of the
// enum. CaptureFaeWell has to stay last, because QuestEnums.cpp asserts that its value plus one
// equals the count and repeats the names in this order.
#define QUEST_TYPE_VALUES(VALUE) \
    VALUE(KillLaneTowers)        \
    VALUE(VericPlague)           \
    VALUE(TrollBridgeTreasure)   \
    VALUE(KillDragon)            \
    VALUE(KingOfTheHillDragon)   \
    VALUE(VIPEscort)             \
    VALUE(Necromancer)           \
    VALUE(HeavenEscort)          \
    VALUE(RaiseGryphon)          \
    VALUE(HauntedMinions)        \
    VALUE(CaptureFaeWell)
DEFINE_LISTED_ENUM(QuestType, kQuestTypeCount, QUEST_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QUEST_OBJECTIVE_TYPE_VALUES(VALUE) \
    VALUE(Friendly)                        \
    VALUE(Enemy)                           \
    VALUE(Neutral)
DEFINE_LISTED_ENUM(QuestObjectiveType, kQuestObjectiveTypeCount, QUEST_OBJECTIVE_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
