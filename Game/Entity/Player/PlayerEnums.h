// The difficulty of computer players and the kinds of entries of a player's change log.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
enum class PlayerAiDifficulty : int32_t
{
    Invalid = -1,
    Easy = 0,
    Hard,
};
constexpr int32_t kPlayerAiDifficultyCount = 2;
const EnumNames& GetEnumNames(PlayerAiDifficulty);

enum class PlayerChangeType : int32_t
{
    Invalid = -1,
    Damage = 0,
    Heal,
    Buff,
    Debuff,
};
constexpr int32_t kPlayerChangeTypeCount = 4;
const EnumNames& GetEnumNames(PlayerChangeType);
