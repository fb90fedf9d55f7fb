/*
 * Defines the name tables of two player enums. Names follow the order of the values, and the
 * assertions tie each count to its enum's last value.
 */
#include "Game/Entity/Player/PlayerEnums.h"

static_assert(static_cast<int32_t>(PlayerAiDifficulty::Hard) + 1 == kPlayerAiDifficultyCount);
DEFINE_ENUM_NAMES(PlayerAiDifficulty, kPlayerAiDifficultyCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty, "Easy", "Hard")

static_assert(static_cast<int32_t>(PlayerChangeType::Debuff) + 1 == kPlayerChangeTypeCount);
DEFINE_ENUM_NAMES(PlayerChangeType, kPlayerChangeTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Damage", "Heal",
                  "Buff", "Debuff")
