// The kinds of floating texts of the main view and the paths they take.
#pragma once

#include "Core/Type/EnumNames.h"

enum class MainViewFloatingTextType : int32_t
{
    Invalid = -1,
    PhysicalCriticalDamage = 0,
    MagicCriticalDamage,
    PureCriticalDamage,
    PhysicalDamage,
    MagicDamage,
    PureDamage,
    Dodge,
    Miss,
    Immune,
    Heal,
    ManaGain,
    RageGain,
    EnergyGain,
    AssetsRewardGold,
    AssetsRewardObjectiveGold,
    ExperienceEarned,
    ChallengePointsEarned,
    ChallengeMultiKillEarned,
    ChallengeAttackChainEarned,
    ChallengeFirstBloodEarned,
    ChallengeKillUnderTowerEarned,
};
constexpr int32_t kMainViewFloatingTextTypeCount = 21;
const EnumNames& GetEnumNames(MainViewFloatingTextType);

enum class MainViewFloatingTextPathType : int32_t
{
    Invalid = -1,
    Straight = 0,
    Arc,
};
constexpr int32_t kMainViewFloatingTextPathTypeCount = 2;
const EnumNames& GetEnumNames(MainViewFloatingTextPathType);
