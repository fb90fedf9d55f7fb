#include "Game/World/PlayerSlots/PlayerSlotConfiguration.h"

#include "Core/Utility/Output.h"

static_assert(static_cast<int32_t>(PlayerSlotConfiguration::LastHitChallenge) + 1 == kPlayerSlotConfigurationCount);
DEFINE_ENUM_NAMES(PlayerSlotConfiguration, kPlayerSlotConfigurationCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "TwoTeams_FivePlayers", "TwoTeams_FivePlayers_VsAi", "TwoTeams_TwoPlayers", "TwoTeams_OnePlayer",
                  "TwoTeams_OnePlayer_VsAi", "TryHero_NoAlly", "TryHero_WithAlly", "LastHitChallenge")

int32_t GetPlayersPerTeam(PlayerSlotConfiguration configuration)
{
    switch (configuration)
    {
    case PlayerSlotConfiguration::TwoTeams_FivePlayers:
    case PlayerSlotConfiguration::TwoTeams_FivePlayers_VsAi:
        return 5;
    case PlayerSlotConfiguration::TwoTeams_TwoPlayers:
    case PlayerSlotConfiguration::TryHero_WithAlly:
        return 2;
    case PlayerSlotConfiguration::TwoTeams_OnePlayer:
    case PlayerSlotConfiguration::TwoTeams_OnePlayer_VsAi:
    case PlayerSlotConfiguration::TryHero_NoAlly:
    case PlayerSlotConfiguration::LastHitChallenge:
        return 1;
    case PlayerSlotConfiguration::Invalid:
        break;
    }
    ASSERT(false);
    return 0;
}
