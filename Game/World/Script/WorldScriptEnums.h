// Game-mode scripts: their kinds, the bonus points of the last-hit challenge and how a kill
// limit filters its kills.
#pragma once

#include "Core/Type/EnumNames.h"

enum class WorldScriptType : int32_t
{
    Invalid = -1,
    None = 0,
    Skirmish,
    Duel,
    TryHero,
    LastHitChallenge,
};
constexpr int32_t kWorldScriptTypeCount = 5;
const EnumNames& GetEnumNames(WorldScriptType);

enum class LastHitChallengeBonusPointType : int32_t
{
    Invalid = -1,
    AttackChains = 0,
    KillsUnderTower,
    MultiKills,
};
constexpr int32_t kLastHitChallengeBonusPointTypeCount = 3;
const EnumNames& GetEnumNames(LastHitChallengeBonusPointType);

enum class WorldScriptKillLimitFilterType : int32_t
{
    Invalid = -1,
    UnitTraits = 0,
    ScriptLabel,
};
constexpr int32_t kWorldScriptKillLimitFilterTypeCount = 2;
const EnumNames& GetEnumNames(WorldScriptKillLimitFilterType);
