/*
 * Runs ping and checksum commands on a world and looks at what reaches a recording client.
 * WatchWorld attaches that client; a test that leaves it out stands for the host, where the same
 * commands must run without an assert and record nothing. The client's lists are the evidence in
 * both cases, so WatchWorld has to come before the commands a client is meant to see.
 */
#include "Game/Command/Type/PingCommand.h"
#include "Game/Command/Type/ValidateChecksumCommand.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Support/FakeWorldClient.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Commands only a client shows: the shipped map with seats 3 and 4, and a client that may watch
// the world.
class ClientShownCommandsTest : public HighmoorHeroesMatch
{
protected:
    // The client is a member of this class and is destroyed before the inherited world, so the
    // world must let go of its pointer first.
    ~ClientShownCommandsTest() override { world.SetWorldClient(nullptr, nullptr); }

    void WatchWorld()
    {
        client.world = &world;
        world.SetWorldClient(&client, nullptr);
    }

    static PingCommand Ping(WorldPingType type, int32_t anchorUnitId)
    {
        PingCommand ping;
        ping.pingType = type;
        ping.position = Vector3(12.0f, 1.0f, 30.0f);
        ping.anchorUnitId.id = anchorUnitId;
        return ping;
    }

    FakeWorldClient client;
};
} // namespace

TEST_F(ClientShownCommandsTest, AClientShowsPingsOnTheGroundOrOnAUnitThatStillExists)
{
    WatchWorld();
    OutputCapture capture;
    PingCommand ground = Ping(WorldPingType::Danger, -1);
    world.ExecuteCommand(ground, 3);
    PingCommand onUnit = Ping(WorldPingType::AssistMe, enemyHero->GetId());
    world.ExecuteCommand(onUnit, 4);
    // No unit has this id, so the ping is dropped without an assert: three commands, two recorded
    // pings.
    PingCommand onNothing = Ping(WorldPingType::Alert, 987654);
    world.ExecuteCommand(onNothing, 3);

    ASSERT_EQ(client.pings.size(), 2u);
    EXPECT_EQ(client.pings[0].player, player);
    EXPECT_EQ(client.pings[0].type, WorldPingType::Danger);
    EXPECT_EQ(client.pings[0].unit, nullptr);
    EXPECT_FLOAT_EQ(client.pings[0].point.z, 30.0f);
    EXPECT_EQ(client.pings[1].player, enemyPlayer);
    EXPECT_EQ(client.pings[1].unit, enemyHero);
    // A ping on a unit reaches the client with a zero point; the command's own position (12, 1,
    // 30) is not passed on.
    EXPECT_FLOAT_EQ(client.pings[1].point.x, 0.0f);
    EXPECT_FLOAT_EQ(client.pings[1].point.z, 0.0f);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];

    // A seat without a player pings nothing.
    world.ExecuteCommand(ground, 9);
    EXPECT_EQ(client.pings.size(), 2u);
    EXPECT_EQ(capture.Asserts(), Strings{"player != NULL"});
}

TEST_F(ClientShownCommandsTest, TheHostsWorldShowsNoPingAndComparesNoChecksum)
{
    OutputCapture capture;
    PingCommand ground = Ping(WorldPingType::Danger, -1);
    // The client was never attached here, so its lists can fill only if the world reaches it some
    // other way.
    world.ExecuteCommand(ground, 3);
    ValidateChecksumCommand check;
    check.checksum = world.CalculateChecksum(WorldChecksumParams());
    world.ExecuteCommand(check, -1);
    EXPECT_TRUE(client.pings.empty());
    EXPECT_TRUE(client.validatedChecksums.empty());
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
}

TEST_F(ClientShownCommandsTest, AClientComparesTheHostsChecksum)
{
    WatchWorld();
    ValidateChecksumCommand check;
    check.checksum = world.CalculateChecksum(WorldChecksumParams());
    // Issued with -1 in place of a seat, and unlike a ping it needs no player behind it.
    world.ExecuteCommand(check, -1);
    ASSERT_EQ(client.validatedChecksums.size(), 1u);
    EXPECT_TRUE(WorldChecksum::IsEqual(client.validatedChecksums[0], check.checksum));
}
