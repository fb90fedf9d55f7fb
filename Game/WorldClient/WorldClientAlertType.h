// The kinds of alerts the client world raises.
#pragma once

#include "Core/Type/EnumNames.h"

enum class WorldClientAlertType : int32_t
{
    Invalid = -1,
    TeamStructureUnderAttack = 0,
    TeamPointBeingCaptured,
    QuestObjectiveUnit,
    QuestObjectivePosition,
};
constexpr int32_t kWorldClientAlertTypeCount = 4;
const EnumNames& GetEnumNames(WorldClientAlertType);
