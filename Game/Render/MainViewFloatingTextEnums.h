// The kinds of floating texts of the main view and the paths they take.
#pragma once

#include "Core/Type/EnumNames.h"

#define MAIN_VIEW_FLOATING_TEXT_TYPE_VALUES(VALUE) \
    VALUE(PhysicalCriticalDamage)                  \
    VALUE(MagicCriticalDamage)                     \
    VALUE(PureCriticalDamage)                      \
    VALUE(PhysicalDamage)                          \
    VALUE(MagicDamage)                             \
    VALUE(PureDamage)                              \
    VALUE(Dodge)                                   \
    VALUE(Miss)                                    \
    VALUE(Immune)                                  \
    VALUE(Heal)                                    \
    VALUE(ManaGain)                                \
    VALUE(RageGain)                                \
    VALUE(EnergyGain)                              \
    VALUE(AssetsRewardGold)                        \
    VALUE(AssetsRewardObjectiveGold)               \
    VALUE(ExperienceEarned)                        \
    VALUE(ChallengePointsEarned)                   \
    VALUE(ChallengeMultiKillEarned)                \
    VALUE(ChallengeAttackChainEarned)              \
    VALUE(ChallengeFirstBloodEarned)               \
    VALUE(ChallengeKillUnderTowerEarned)
// The count covers the listed kinds only: 21 values, numbered 0 to 20. Invalid, which a new
// instance starts with, is not among them. An instance archives its kind by name but adds the
// number to its checksum, so a renamed kind no longer matches data written earlier, while a
// reordered one keeps its name and changes its checksum and table index.
DEFINE_LISTED_ENUM(MainViewFloatingTextType, kMainViewFloatingTextTypeCount, MAIN_VIEW_FLOATING_TEXT_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define MAIN_VIEW_FLOATING_TEXT_PATH_TYPE_VALUES(VALUE) \
    VALUE(Straight)                                     \
    VALUE(Arc)
DEFINE_LISTED_ENUM(MainViewFloatingTextPathType, kMainViewFloatingTextPathTypeCount,
                   MAIN_VIEW_FLOATING_TEXT_PATH_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// Whose floating texts of a group the "...FloatingTextDisplayBehaviour" settings show.
#define FLOATING_TEXT_DISPLAY_BEHAVIOUR_VALUES(VALUE) \
    VALUE(Always)                                     \
    VALUE(OnlySelf)                                   \
    VALUE(SelfAndAllied)                              \
    VALUE(OnlyOther)                                  \
    VALUE(OnlyAllied)                                 \
    VALUE(OnlyEnemy)                                  \
    VALUE(Never)
DEFINE_LISTED_ENUM(FloatingTextDisplayBehaviour, kFloatingTextDisplayBehaviourCount,
                   FLOATING_TEXT_DISPLAY_BEHAVIOUR_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// Which of the player's own gains "playerIncreasesFloatingTextDisplayBehaviour" shows.
#define PLAYER_GAIN_TEXT_DISPLAY_BEHAVIOUR_VALUES(VALUE) \
    VALUE(Always)                                        \
    VALUE(OnlyGold)                                      \
    VALUE(OnlyExperience)                                \
    VALUE(Never)
DEFINE_LISTED_ENUM(PlayerGainTextDisplayBehaviour, kPlayerGainTextDisplayBehaviourCount,
                   PLAYER_GAIN_TEXT_DISPLAY_BEHAVIOUR_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
