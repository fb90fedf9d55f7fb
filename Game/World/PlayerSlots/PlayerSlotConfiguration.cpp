/*
 * Answers how many seats a configuration has, per team and in the whole match. The two switches
 * are kept separately, because the match total is not always twice the team size.
 */
#include "Game/World/PlayerSlots/PlayerSlotConfiguration.h"

#include "Core/Utility/Output.h"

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
    // Named instead of a default, so that compilers which warn about unhandled enum values can
    // point out a new configuration. Values outside the enum also leave the switch and reach the
    // assert.
    case PlayerSlotConfiguration::Invalid:
        break;
    }
    ASSERT(false);
    return 0;
}

int32_t GetMaxSlotCount(PlayerSlotConfiguration configuration)
{
    switch (configuration)
    {
    case PlayerSlotConfiguration::TwoTeams_FivePlayers:
    case PlayerSlotConfiguration::TwoTeams_FivePlayers_VsAi:
        return 10;
    case PlayerSlotConfiguration::TwoTeams_TwoPlayers:
        return 4;
    // The teams are uneven here: GetPlayersPerTeam gives 2, yet the match has 3 seats, not 4.
    case PlayerSlotConfiguration::TryHero_WithAlly:
        return 3;
    case PlayerSlotConfiguration::TwoTeams_OnePlayer:
    case PlayerSlotConfiguration::TwoTeams_OnePlayer_VsAi:
    case PlayerSlotConfiguration::TryHero_NoAlly:
        return 2;
    case PlayerSlotConfiguration::LastHitChallenge:
        return 1;
    case PlayerSlotConfiguration::Invalid:
        break;
    }
    ASSERT(false);
    return 0;
}
