// Game-mode scripts: their kinds, the bonus points of the last-hit challenge and how a kill
// limit filters its kills.
#pragma once

#include "Core/Type/EnumNames.h"

// The values are written once as a macro list, and VALUE is applied to each name in turn, so the
// position here sets the enumerator order. Inserting a name in the middle moves the ones behind
// it, and the names in WorldScriptEnums.cpp must move with them.
#define WORLD_SCRIPT_TYPE_VALUES(VALUE) \
    VALUE(None)                         \
    VALUE(Skirmish)                     \
    VALUE(Duel)                         \
    VALUE(TryHero)                      \
    VALUE(LastHitChallenge)
// The count belongs to the five listed names; WorldScriptEnums.cpp checks it against
// LastHitChallenge.
DEFINE_LISTED_ENUM(WorldScriptType, kWorldScriptTypeCount, WORLD_SCRIPT_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define LAST_HIT_CHALLENGE_BONUS_POINT_TYPE_VALUES(VALUE) \
    VALUE(AttackChains)                                   \
    VALUE(KillsUnderTower)                                \
    VALUE(MultiKills)
DEFINE_LISTED_ENUM(LastHitChallengeBonusPointType, kLastHitChallengeBonusPointTypeCount,
                   LAST_HIT_CHALLENGE_BONUS_POINT_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define WORLD_SCRIPT_KILL_LIMIT_FILTER_TYPE_VALUES(VALUE) \
    VALUE(UnitTraits)                                     \
    VALUE(ScriptLabel)
DEFINE_LISTED_ENUM(WorldScriptKillLimitFilterType, kWorldScriptKillLimitFilterTypeCount,
                   WORLD_SCRIPT_KILL_LIMIT_FILTER_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
