// The difficulty of computer players and the kinds of entries of a player's change log.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
#define PLAYER_AI_DIFFICULTY_VALUES(VALUE) \
    VALUE(Easy)                            \
    VALUE(Hard)
DEFINE_LISTED_ENUM(PlayerAiDifficulty, kPlayerAiDifficultyCount, PLAYER_AI_DIFFICULTY_VALUES, kEnumInvalidNamed,
                   kEnumUnnamedIsEmpty)

#define PLAYER_CHANGE_TYPE_VALUES(VALUE) \
    VALUE(Damage)                        \
    VALUE(Heal)                          \
    VALUE(Buff)                          \
    VALUE(Debuff)
DEFINE_LISTED_ENUM(PlayerChangeType, kPlayerChangeTypeCount, PLAYER_CHANGE_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
