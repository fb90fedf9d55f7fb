// The statistics every match world keeps per player seat, in their archived order.
#pragma once

#include "Core/Type/EnumNames.h"

// Applies the macro given as VALUE to each name, so one list serves wherever the names are needed.
// The place in the list is the number: HeroKills is 0, HeroKillAssists 1, QuestParticipations 49.
// That number picks the slot in a row, in the archive and in the world constants' table, and the
// archived floats share one label, so moving or inserting a name shifts the meaning of the slots
// after it. CountDamage feeds the entries split by damage type, such as DamageDoneFromPhysical,
// not DamageDone.
#define WORLD_STATISTIC_TYPE_VALUES(VALUE)     \
    VALUE(HeroKills)                           \
    VALUE(HeroKillAssists)                     \
    VALUE(HeroDeaths)                          \
    VALUE(NonHeroKills)                        \
    VALUE(SoldierCreations)                    \
    VALUE(SoldierKills)                        \
    VALUE(PetKills)                            \
    VALUE(PetDeaths)                           \
    VALUE(MinionKills)                         \
    VALUE(WaveMinionKills)                     \
    VALUE(CreepKills)                          \
    VALUE(HealingDone)                         \
    VALUE(OverHealDone)                        \
    VALUE(HealingReceived)                     \
    VALUE(DamageDone)                          \
    VALUE(DamageDoneFromPhysical)              \
    VALUE(DamageDoneFromMagic)                 \
    VALUE(DamageDoneFromPure)                  \
    VALUE(DamageDoneToHeroes)                  \
    VALUE(DamageDoneToHeroesFromPhysical)      \
    VALUE(DamageDoneToHeroesFromMagic)         \
    VALUE(DamageDoneToHeroesFromPure)          \
    VALUE(DamageTaken)                         \
    VALUE(DamageTakenFromPhysical)             \
    VALUE(DamageTakenFromMagic)                \
    VALUE(DamageTakenFromPure)                 \
    VALUE(DamageTakenFromHeroes)               \
    VALUE(DamageTakenFromHeroesFromPhysical)   \
    VALUE(DamageTakenFromHeroesFromMagic)      \
    VALUE(DamageTakenFromHeroesFromPure)       \
    VALUE(GoldEarned)                          \
    VALUE(GoldEarnedFromEnemyIncome)           \
    VALUE(GoldEarnedFromEnemyKillIncome)       \
    VALUE(GoldEarnedFromEnemyKillAssistIncome) \
    VALUE(GoldEarnedFromCreepIncome)           \
    VALUE(GoldEarnedFromCreepKillIncome)       \
    VALUE(GoldEarnedFromCreepKillAssistIncome) \
    VALUE(GoldEarnedFromAbilityIncome)         \
    VALUE(GoldEarnedFromPassiveIncome)         \
    VALUE(GoldEarnedFromObjectiveIncome)       \
    VALUE(AvatarLevel)                         \
    VALUE(LargestKillStreak)                   \
    VALUE(LargestDeathStreak)                  \
    VALUE(LargestHeroMultiKill)                \
    VALUE(WardsCreated)                        \
    VALUE(WardsCreatedSight)                   \
    VALUE(WardsCreatedDetection)               \
    VALUE(WardKills)                           \
    VALUE(QuestWins)                           \
    VALUE(QuestParticipations)
// kWorldStatisticTypeCount sizes each row and bounds its loops: a 51st name adds a float to every
// archived row. Adding it after QuestParticipations, which then needs a trailing backslash, leaves
// the older numbers as they are.
DEFINE_LISTED_ENUM(WorldStatisticType, kWorldStatisticTypeCount, WORLD_STATISTIC_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
