// What a match type of the online service means for a party: the players on one team.
#pragma once

#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace QorMatchTypeHelper
{
// 5 for the sieges, 1 for the one-player duels, 2 for the two-player duel, 0 for None; any other
// value asserts and gives 0.
int32_t GetTeamSize(Qor::MatchType matchType);
}
