// The actions of the try-hero mode's command.
#pragma once

#include "Core/Type/EnumNames.h"

// The .cpp repeats these names in the same order and expects ResetMap last, so a value added here
// needs changes there too.
#define TRY_HERO_MODE_ACTION_TYPE_VALUES(VALUE) \
    VALUE(IncreaseHeroLevel)                    \
    VALUE(ResetHeroes)                          \
    VALUE(ToggleDayNight)                       \
    VALUE(ResetMap)
DEFINE_LISTED_ENUM(TryHeroModeActionType, kTryHeroModeActionTypeCount, TRY_HERO_MODE_ACTION_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
