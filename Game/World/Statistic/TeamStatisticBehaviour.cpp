/*
 * Gives the enum's two values their names and stops the build when count and last value disagree.
 */
#include "Game/World/Statistic/TeamStatisticBehaviour.h"

static_assert(static_cast<int32_t>(TeamStatisticBehaviour::ShowMax) + 1 == kTeamStatisticBehaviourCount);
DEFINE_ENUM_NAMES(TeamStatisticBehaviour, kTeamStatisticBehaviourCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "CalculateTotals", "ShowMax")
