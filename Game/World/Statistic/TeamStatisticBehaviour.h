// How a statistic is shown for a team.
#pragma once

#include "Core/Type/EnumNames.h"

enum class TeamStatisticBehaviour : int32_t
{
    Invalid = -1,
    CalculateTotals = 0,
    ShowMax,
};
constexpr int32_t kTeamStatisticBehaviourCount = 2;
const EnumNames& GetEnumNames(TeamStatisticBehaviour);
