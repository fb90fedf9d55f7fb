/*
 * Pins the fixed facts of the packet kinds: name, direction, channel and compression, and how the
 * channels behave. A table feeds the parameterized test, one row for each run, while the plain
 * tests cover the count, numbers outside the kinds and the channel flags. The captures matter as
 * much as the answers, since a lookup outside its range still returns a value and is told apart by
 * its assert.
 */
#include "Game/Network/WorldPacketId.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// One row of expectations. In the rows below, the two kinds on channel 1 are also the only ones
// sent uncompressed.
struct WorldPacketIdCase
{
    WorldPacketId id;
    const char* name;
    bool isSentByClient;
    int32_t channel;
    bool isCompressed;
};

class WorldPacketIdTest : public testing::TestWithParam<WorldPacketIdCase>
{
};

// The kinds where the direction or the channel changes, and the first and the last.
// clang-format off
const WorldPacketIdCase kWorldPacketIdCases[] = {
    {WorldPacketId::JoinGameRequest, "JoinGameRequest", true, 0, true},
    {WorldPacketId::JoinGameReply, "JoinGameReply", false, 0, true},
    {WorldPacketId::PlayerEvent, "PlayerEvent", false, 0, true},
    {WorldPacketId::OccupyPlayerSlot, "OccupyPlayerSlot", true, 0, true},
    {WorldPacketId::ChangeHeroKit, "ChangeHeroKit", true, 0, true},
    {WorldPacketId::SetupWorldWithNewGame, "SetupWorldWithNewGame", false, 0, true},
    {WorldPacketId::ChangeLoadState, "ChangeLoadState", true, 0, true},
    {WorldPacketId::Kick, "Kick", false, 0, true},
    {WorldPacketId::ExecuteCommand, "ExecuteCommand", true, 0, true},
    {WorldPacketId::PausedChanged, "PausedChanged", false, 0, true},
    {WorldPacketId::SendChat, "SendChat", true, 0, true},
    {WorldPacketId::ReceiveChat, "ReceiveChat", false, 0, true},
    {WorldPacketId::AddCommands, "AddCommands", false, 1, false},
    {WorldPacketId::AddCommandsAck, "AddCommandsAck", true, 1, false},
    {WorldPacketId::ForceValidateChecksum, "ForceValidateChecksum", true, 0, true},
    {WorldPacketId::ChangePlayerGameRewardState, "ChangePlayerGameRewardState", false, 0, true},
    {WorldPacketId::QuitGameRequest, "QuitGameRequest", true, 0, true},
};
// clang-format on
}

TEST_P(WorldPacketIdTest, EachKindHasItsNameDirectionChannelAndCompression)
{
    const WorldPacketIdCase& c = GetParam();
    OutputCapture capture;
    EXPECT_STREQ(c.name, ToString(c.id));
    // The name has to lead back to the same id, so ToString and FromString are held to one
    // spelling.
    EXPECT_EQ(c.id, FromString<WorldPacketId>(c.name));
    EXPECT_EQ(c.isSentByClient, IsWorldPacketSentByClient(c.id));
    EXPECT_EQ(c.channel, GetWorldPacketChannel(c.id));
    EXPECT_EQ(c.isCompressed, IsWorldPacketCompressed(c.id));
    EXPECT_TRUE(capture.IsClean());
}

INSTANTIATE_TEST_SUITE_P(Kinds, WorldPacketIdTest, testing::ValuesIn(kWorldPacketIdCases));

TEST(WorldPacketIdRangeTest, ThereAreTwentySevenKindsAndMinusOneIsInvalid)
{
    OutputCapture capture;
    EXPECT_EQ(27, kWorldPacketIdCount);
    EXPECT_STREQ("Invalid", ToString(WorldPacketId::Invalid));
    EXPECT_TRUE(capture.IsClean());
}

TEST(WorldPacketIdRangeTest, ANumberThatIsNoKindIsReportedAndAnsweredSafely)
{
    OutputCapture capture;
    // 27 is the count itself and so names no kind. Each of the four lookups below must assert once
    // and still return a fallback: an empty name, uncompressed, the unsequenced channel and not
    // sent by a client.
    const auto beyond = static_cast<WorldPacketId>(27);
    EXPECT_STREQ("", ToString(beyond));
    EXPECT_FALSE(IsWorldPacketCompressed(beyond));
    EXPECT_EQ(kUnsequencedPacketChannel, GetWorldPacketChannel(beyond));
    EXPECT_FALSE(IsWorldPacketSentByClient(beyond));
    EXPECT_EQ(4u, capture.Asserts().size());
    EXPECT_EQ("false", capture.Asserts()[0]);
}

TEST(PacketChannelTest, ChannelZeroIsReliableAndOneUnsequenced)
{
    OutputCapture capture;
    EXPECT_TRUE(IsPacketChannelReliable(0));
    EXPECT_FALSE(IsPacketChannelReliable(1));
    EXPECT_EQ(1u, GetPacketChannelENetFlags(0));
    // In ENet's flag bits 1 is reliable, and 10 is 2 + 8, unsequenced together with unreliable
    // fragments.
    EXPECT_EQ(10u, GetPacketChannelENetFlags(1));
    // Checked before the next call, because asking for channel 2 asserts on purpose.
    EXPECT_TRUE(capture.IsClean());
    EXPECT_FALSE(IsPacketChannelReliable(2));
    EXPECT_EQ(std::vector<std::string>{"IsIndexValid(i)"}, capture.Asserts());
}
