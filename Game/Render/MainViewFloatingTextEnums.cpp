/*
 * Ties each kind of floating text and each path to the string it goes by, with a compile-time
 * check beside either table.
 */
#include "Game/Render/MainViewFloatingTextEnums.h"

static_assert(static_cast<int32_t>(MainViewFloatingTextType::ChallengeKillUnderTowerEarned) + 1 ==
              kMainViewFloatingTextTypeCount);
// These strings stand in the order of the enum's list; the assert above looks only at the last
// value, so two swapped names would pass it.
DEFINE_ENUM_NAMES(MainViewFloatingTextType, kMainViewFloatingTextTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "PhysicalCriticalDamage", "MagicCriticalDamage", "PureCriticalDamage", "PhysicalDamage",
                  "MagicDamage", "PureDamage", "Dodge", "Miss", "Immune", "Heal", "ManaGain", "RageGain", "EnergyGain",
                  "AssetsRewardGold", "AssetsRewardObjectiveGold", "ExperienceEarned", "ChallengePointsEarned",
                  "ChallengeMultiKillEarned", "ChallengeAttackChainEarned", "ChallengeFirstBloodEarned",
                  "ChallengeKillUnderTowerEarned")

static_assert(static_cast<int32_t>(MainViewFloatingTextPathType::Arc) + 1 == kMainViewFloatingTextPathTypeCount);
DEFINE_ENUM_NAMES(MainViewFloatingTextPathType, kMainViewFloatingTextPathTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Straight", "Arc")
