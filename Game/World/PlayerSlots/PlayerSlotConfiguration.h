// How the seats of a match are arranged into teams.
#pragma once

#include "Core/Type/EnumNames.h"

#define PLAYER_SLOT_CONFIGURATION_VALUES(VALUE) \
    VALUE(TwoTeams_FivePlayers)                 \
    VALUE(TwoTeams_FivePlayers_VsAi)            \
    VALUE(TwoTeams_TwoPlayers)                  \
    VALUE(TwoTeams_OnePlayer)                   \
    VALUE(TwoTeams_OnePlayer_VsAi)              \
    VALUE(TryHero_NoAlly)                       \
    VALUE(TryHero_WithAlly)                     \
    VALUE(LastHitChallenge)
DEFINE_LISTED_ENUM(PlayerSlotConfiguration, kPlayerSlotConfigurationCount, PLAYER_SLOT_CONFIGURATION_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// The seats of each team: 5, 2 or 1 by the configuration; an invalid configuration asserts and gives 0.
int32_t GetPlayersPerTeam(PlayerSlotConfiguration configuration);
// The seats of the whole match (the custom-game browser shows it): 10, 4, 3, 2 or 1 by the
// configuration; an invalid configuration asserts and gives 0.
int32_t GetMaxSlotCount(PlayerSlotConfiguration configuration);
