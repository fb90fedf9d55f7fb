/*
 * Gives the try-hero actions their names, listed in enum order, with ResetMap checked as the last
 * value.
 */
#include "Game/Command/Type/TryHeroModeActionType.h"

static_assert(static_cast<int32_t>(TryHeroModeActionType::ResetMap) + 1 == kTryHeroModeActionTypeCount);
DEFINE_ENUM_NAMES(TryHeroModeActionType, kTryHeroModeActionTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "IncreaseHeroLevel", "ResetHeroes", "ToggleDayNight", "ResetMap")
