/*
 * Checks the number of players per team for each listed configuration, and the result of 0 with
 * one assert for values outside the list.
 */
#include "Game/World/PlayerSlots/PlayerSlotConfiguration.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PlayerSlotConfigurationTest, PlayersPerTeamFollowTheConfiguration)
{
    struct Case
    {
        PlayerSlotConfiguration configuration;
        int32_t playersPerTeam;
    };
    const Case cases[] = {
        {PlayerSlotConfiguration::TwoTeams_FivePlayers, 5}, {PlayerSlotConfiguration::TwoTeams_FivePlayers_VsAi, 5},
        {PlayerSlotConfiguration::TwoTeams_TwoPlayers, 2},  {PlayerSlotConfiguration::TryHero_WithAlly, 2},
        {PlayerSlotConfiguration::TwoTeams_OnePlayer, 1},   {PlayerSlotConfiguration::TwoTeams_OnePlayer_VsAi, 1},
        {PlayerSlotConfiguration::TryHero_NoAlly, 1},       {PlayerSlotConfiguration::LastHitChallenge, 1},
    };
    // One capture spans the whole table, so a single assert from any of the eight configurations
    // fails the test.
    OutputCapture capture;
    for (const Case& item : cases)
        EXPECT_EQ(item.playersPerTeam, GetPlayersPerTeam(item.configuration)) << ToString(item.configuration);
    EXPECT_TRUE(capture.IsClean());
}

TEST(PlayerSlotConfigurationTest, AValueOutsideTheListAssertsAndGivesNoPlayers)
{
    // The values lie on both sides of the list: -1 is below zero, and 8 equals the number of rows
    // in the table above.
    for (const int32_t value : {-1, 8})
    {
        // A new capture for each value keeps the asserts apart, so each call must give exactly
        // one.
        OutputCapture capture;
        EXPECT_EQ(0, GetPlayersPerTeam(static_cast<PlayerSlotConfiguration>(value)));
        EXPECT_EQ(std::vector<std::string>{"false"}, capture.Asserts());
    }
}
