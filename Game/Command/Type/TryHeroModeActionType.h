// The actions of the try-hero mode's command.
#pragma once

#include "Core/Type/EnumNames.h"

enum class TryHeroModeActionType : int32_t
{
    Invalid = -1,
    IncreaseHeroLevel = 0,
    ResetHeroes,
    ToggleDayNight,
    ResetMap,
};
constexpr int32_t kTryHeroModeActionTypeCount = 4;
const EnumNames& GetEnumNames(TryHeroModeActionType);
