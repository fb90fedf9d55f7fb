// How a statistic is shown for a team.
#pragma once

#include "Core/Type/EnumNames.h"

#define TEAM_STATISTIC_BEHAVIOUR_VALUES(VALUE) \
    VALUE(CalculateTotals)                     \
    VALUE(ShowMax)
DEFINE_LISTED_ENUM(TeamStatisticBehaviour, kTeamStatisticBehaviourCount, TEAM_STATISTIC_BEHAVIOUR_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
