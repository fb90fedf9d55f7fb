// The difficulty of computer players, the kinds of entries of a player's change log, the reasons
// of gold changes and the eligibility for match rewards.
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

// Why a player's gold changes; every addition and removal carries one. The income reasons come
// first (0 .. 6), each with a gold statistic of its own.
#define ECONOMY_REASON_VALUES(VALUE) \
    VALUE(EnemyKillIncome)           \
    VALUE(EnemyKillAssistIncome)     \
    VALUE(CreepKillIncome)           \
    VALUE(CreepKillAssistIncome)     \
    VALUE(AbilityIncome)             \
    VALUE(PassiveIncome)             \
    VALUE(ObjectiveIncome)           \
    VALUE(DebugCheatIncome)          \
    VALUE(AbilityUseCost)            \
    VALUE(PurchaseItem)              \
    VALUE(PurchaseStructure)         \
    VALUE(RefundItem)                \
    VALUE(UndoTransaction)           \
    VALUE(CaptureIncome)             \
    VALUE(WorldScriptIncome)
DEFINE_LISTED_ENUM(EconomyReason, kEconomyReasonCount, ECONOMY_REASON_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// Whether a player earns reward points at the end of an online match, or the first reason why not.
// The end-of-match window indexes its texts by it.
#define PLAYER_GAME_REWARD_ELIGIBILITY_VALUES(VALUE) \
    VALUE(Yes)                                       \
    VALUE(NoIsAi)                                    \
    VALUE(NoIsAfk)                                   \
    VALUE(NoHasWarningLevel)                         \
    VALUE(NoQuitGame)                                \
    VALUE(NoGameHasNoRewardPoints)                   \
    VALUE(NoGameDurationTooShort)
DEFINE_LISTED_ENUM(PlayerGameRewardEligibility, kPlayerGameRewardEligibilityCount,
                   PLAYER_GAME_REWARD_ELIGIBILITY_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
