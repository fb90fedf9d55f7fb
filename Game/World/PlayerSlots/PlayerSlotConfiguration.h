// How the seats of a match are arranged into teams.
#pragma once

#include "Core/Type/EnumNames.h"

enum class PlayerSlotConfiguration : int32_t
{
    Invalid = -1,
    TwoTeams_FivePlayers = 0,
    TwoTeams_FivePlayers_VsAi,
    TwoTeams_TwoPlayers,
    TwoTeams_OnePlayer,
    TwoTeams_OnePlayer_VsAi,
    TryHero_NoAlly,
    TryHero_WithAlly,
    LastHitChallenge,
};
constexpr int32_t kPlayerSlotConfigurationCount = 8;
const EnumNames& GetEnumNames(PlayerSlotConfiguration);

// The seats of each team: 5, 2 or 1 by the configuration; an invalid configuration asserts and gives 0.
int32_t GetPlayersPerTeam(PlayerSlotConfiguration configuration);
