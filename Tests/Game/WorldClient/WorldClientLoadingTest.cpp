// The client's loading: its progress reports, and a host's state read on joining a game in
// progress, with the commands that state already holds dropped.
#include "Game/WorldClient/WorldClientLoading.h"

#include "Game/Command/Type/HeroStopCommand.h"
#include "Game/Network/Packets/AddCommandsPacket.h"
#include "Game/Network/Packets/SetupWorldWithNewGamePacket.h"
#include "Game/Network/Packets/SetupWorldWithServerStatePacket.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Support/HighmoorMatch.h"
#include "Support/MatchPacketSystems.h"
#include "Support/OutputCapture.h"
#include "Support/TestENetHost.h"
#include "Support/TestWorldClient.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The tick the host has reached when a client joins, and so the tick the client must stand at
// after loading.
constexpr int32_t kHostTicks = 250;

// rfind with position 0 can only match at the start of a line, so text further in does not count.
int32_t CountLines(const std::vector<std::string>& lines, const std::string& start)
{
    return static_cast<int32_t>(std::count_if(lines.begin(), lines.end(),
                                              [&start](const std::string& line) { return line.rfind(start, 0) == 0; }));
}

// A host's state packet holding whatever bytes a test gives, written as the host writes its own.
class CraftedStatePacket final : public Packet
{
public:
    // Keeps the pointers without copying, so the mode id and the bytes have to live until the
    // packet has been written.
    CraftedStatePacket(const char* gameModeId, const uint8_t* bytes, int32_t byteCount)
        : Packet(WorldPacketId::SetupWorldWithServerState)
        , gameModeId(gameModeId)
        , bytes(bytes)
        , byteCount(byteCount)
    {
    }

    // The order of the fields is part of the format. The count goes before the bytes, so that a
    // reader knows how many follow.
    void Write(Archive& archive) override
    {
        archive.WriteString("worldGameModeId", gameModeId, World::kGameModeIdCapacity);
        archive.WriteInt("worldByteCount", byteCount);
        archive.WriteBytes("worldBytes", bytes, byteCount);
        archive.WriteBool("shouldSkipLoading", true);
        archive.WriteBool("isServerPaused", false);
    }

private:
    const char* gameModeId;
    const uint8_t* bytes;
    int32_t byteCount;
};

class WorldClientLoadingTest : public testing::Test
{
protected:
    // Plays the host up to kHostTicks, so that the state handed over comes from a running match.
    // The capture keeps the output of the start out of the tests' own captures.
    WorldClientLoadingTest()
    {
        OutputCapture capture;
        HighmoorMatch::StartMatch(host);
        // The tick is set before it is executed, from the one after the start up to and including
        // kHostTicks.
        for (int32_t tick = host.GetTick() + 1; tick <= kHostTicks; ++tick)
        {
            host.SetTick(tick);
            host.ExecuteTick();
        }
    }

    ~WorldClientLoadingTest() override
    {
        OutputCapture capture;
        // The client goes before the host, and the host's state before the host itself. The client
        // may already have ended on its own here, as after the broken states.
        client.Teardown("test");
        host.TeardownState();
        host.Teardown();
    }

    // The packet as a client receives it: the host's own state, or worldBytes in its place.
    PooledPacket ReceivedStatePacket(const std::vector<uint8_t>* worldBytes = nullptr)
    {
        // Both ways pass through Frame and Receive, so a client gets a packet read back from its
        // bytes and not the object that was written.
        if (worldBytes != nullptr)
        {
            CraftedStatePacket crafted(host.GetLoadedWorldGameModeId(), worldBytes->data(),
                                       static_cast<int32_t>(worldBytes->size()));
            return packets.Receive(packets.Frame(crafted));
        }
        SetupWorldWithServerStatePacket written;
        written.SetWritableWorld(&host);
        written.worldGameModeId = host.GetLoadedWorldGameModeId();
        written.shouldSkipLoading = true;
        return packets.Receive(packets.Frame(written));
    }

    // Frames with no step until the loading is over; false when the budget ran out.
    bool LoadWithoutTicking()
    {
        // The loop also stops when the client has torn itself down, so false can mean a failed
        // load as well as a spent budget. Callers tell the two apart with IsSetup.
        for (int32_t frame = 0; frame < 40 && client.IsSetup() && !client.IsGameStarted(); ++frame)
            client.Update(0);
        return client.IsGameStarted();
    }

    // Sets up a client without a connection; the tests give it packets through HandlePacket.
    void SetupAsTool()
    {
        WorldClientSetupParams params;
        params.SetupType = WorldClientSetupType::Tool;
        params.ShouldSendGameSignals = false;
        client.Setup(params);
    }

    // Declared first and so destroyed last, after the packets, the host and the client.
    ClientMatchSystems systems;
    MatchPacketEnd packets;
    World host{"Server"};
    TestWorldClient client;
};
} // namespace

TEST_F(WorldClientLoadingTest, ProgressMovesFivePointsAtATimeAndReportsEverySixToTheHost)
{
    // A real network end on this machine, so the client has a live connection to send its load
    // state over.
    TestENetHost far;
    ASSERT_NE(0, far.Port());
    OutputCapture capture;
    WorldClientSetupParams params;
    params.SetupType = WorldClientSetupType::JoinGame;
    params.HasConnection = true;
    params.ShouldSendGameSignals = false;
    params.ConnectionEndPoint = IpAddressAndPort(IpAddress::FromOctets(127, 0, 0, 1), far.Port());
    client.Setup(params);
    // Each try runs a frame without a step, since the connection only advances when the client is
    // updated.
    ASSERT_TRUE(WaitUntil([&] {
        client.Update(0);
        return client.GetNetwork().IsConnected();
    }));
    SetupWorldWithNewGamePacket newGame;
    newGame.worldGameModeId = "Highmoor_Open";
    newGame.randomSeed = 3;
    client.HandlePacket(newGame);

    std::vector<int32_t> progress;
    // Remembers how much the setup has printed, so that only lines from the progress calls are
    // counted.
    const size_t linesBefore = capture.PrintedLines().size();
    // Each call moves at most five points towards its target: 3 is reached at once, 10 stops at 8
    // and 20 stops at 13. Only 8 is reported, as 13 is just five points past that report.
    for (const int32_t target : {3, 10, 20})
    {
        client.GetLoading().SetProgress(target);
        progress.push_back(client.GetLoading().GetProgress());
    }
    const std::vector<std::string> all = capture.PrintedLines();
    const std::vector<std::string> lines(all.begin() + static_cast<std::ptrdiff_t>(linesBefore), all.end());
    EXPECT_EQ(progress, (std::vector<int32_t>{3, 8, 13}));
    // The two counts together say that there is a single progress line and that it is the one for
    // 8%.
    EXPECT_EQ(CountLines(lines, "WorldClient Loading Progress = "), 1);
    EXPECT_EQ(CountLines(lines, "WorldClient Loading Progress = 8%"), 1);
    EXPECT_EQ(CountLines(lines, "Sending Packet : ChangeLoadState"), 1);
}

TEST_F(WorldClientLoadingTest, AHostsStateLoadsToItsChecksumAndOlderCommandsAreDropped)
{
    OutputCapture capture;
    SetupAsTool();
    // The host does not tick after this, so its checksum can still be compared with the loaded
    // world's.
    const PooledPacket state = ReceivedStatePacket();
    ASSERT_NE(state, nullptr);
    client.HandlePacket(*state);

    // A batch the host sent while the client was still loading: commands its state already holds.
    HeroStopCommand stop;
    // The command is stamped with tick 230, twenty before the state's 250, so the state already
    // includes its time.
    AddCommandsPacket batch;
    batch.nextTick = kHostTicks;
    batch.ReadCommands().AddCommand(stop, 0, kHostTicks - 20);
    client.HandlePacket(batch);
    // Emptying the packet right after it is handled shows that the client keeps the command in a
    // queue of its own: the line about dropping it comes later.
    batch.ReadCommands().Clear();

    const bool isLoaded = LoadWithoutTicking();
    ASSERT_TRUE(isLoaded);
    // Loading runs no ticks, so both numbers have to be those of the state itself.
    EXPECT_EQ(client.GetWorld()->GetTick(), kHostTicks);
    EXPECT_EQ(client.GetLastCompleteTick(), kHostTicks);
    EXPECT_TRUE(WorldChecksum::IsEqual(client.GetWorld()->CalculateChecksum(WorldChecksumParams::Whole()),
                                       host.CalculateChecksum(WorldChecksumParams::Whole())));
    // The first real step goes through the queue and drops the old command with a single line.
    client.Update(1);
    EXPECT_EQ(CountLines(capture.PrintedLines(),
                         "WorldClient is ignoring old queued command. Most likely rejoined a game in progress."),
              1);
    EXPECT_EQ(client.GetQueuedCommands().Count(), 0);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

TEST_F(WorldClientLoadingTest, StateBytesThatDoNotReadEndTheLoadingAndTheClient)
{
    // The good packet is made in a scope of its own, so that its capture ends before the cases
    // open theirs.
    PooledPacket good;
    {
        OutputCapture capture;
        good = ReceivedStatePacket();
    }
    ASSERT_NE(good, nullptr);
    const auto& goodState = static_cast<const SetupWorldWithServerStatePacket&>(*good);
    // Makes sure there are enough bytes for the halving and for the index counted from the end
    // below.
    ASSERT_GT(goodState.WorldByteCount(), 16);
    std::vector<uint8_t> bytes(goodState.ReadWorldBytes(), goodState.ReadWorldBytes() + goodState.WorldByteCount());
    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // Keeps the full length and differs in a single byte. An xor with a nonzero value is bound to
    // change that byte, so the stored checksum cannot match by chance.
    std::vector<uint8_t> changed = bytes;
    // The last bytes are the checksum stored with the state: its entities part.
    changed[changed.size() - 7] ^= 0x5Au;
    const Case cases[] = {
        {"cut short",
         std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2))},
        {"a checksum of its own", changed},
        {"empty", {}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        OutputCapture capture;
        // The same client is used for each case. It has ended by the close of the previous one and
        // is set up anew.
        SetupAsTool();
        const PooledPacket state = ReceivedStatePacket(&each.bytes);
        ASSERT_NE(state, nullptr);
        client.HandlePacket(*state);
        EXPECT_FALSE(LoadWithoutTicking());
        // Shows that the loading ended by the client's own teardown and did not merely run out of
        // frames.
        EXPECT_FALSE(client.IsSetup());
        EXPECT_EQ(CountLines(capture.PrintedLines(), "WorldClient could not read the host's world state"), 1);
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
    }
}
