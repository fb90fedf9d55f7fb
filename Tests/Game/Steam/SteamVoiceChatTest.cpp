/*
 * Follows voice data through recording, decompression, sending and receiving, first on a fake
 * platform that records each request and then on the local platform, which has no voice. Bytes
 * travel as runs of pointer and size, and decompression and reception each have a buffer that
 * grows on demand up to a limit. Audio is cut to whole two-byte samples. When the platform lacks
 * an interface or refuses a call, the result is an empty run or no packet, usually with a log
 * line. The fixture sets up the user first, because speaking flags and the check on the
 * destination depend on the user's own id.
 */
#include "Game/Steam/SteamVoiceChat.h"

#include "CorePlatform/Posix/LocalOnlinePlatform.h"
#include "Game/Steam/Steam.h"
#include "Support/FakeSteamScope.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/ScopedSteam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr uint64_t kSelf = 76561198000000042u;
constexpr uint64_t kMate = 76561198000000043u;

// Makes a counting pattern that wraps after 255: Bytes(300, 5) starts at 5, and its byte 251 is 0
// again. A different first value lets a test tell apart runs that would otherwise look the same.
std::vector<uint8_t> Bytes(size_t count, uint8_t first = 0)
{
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(first + i);
    return bytes;
}

// Copies the run so that it can be compared by value. Emptiness is asked first, so the pointer of
// an empty run is never used.
std::vector<uint8_t> ToVector(const SteamVoiceBytes& run)
{
    return run.IsEmpty() ? std::vector<uint8_t>() : std::vector<uint8_t>(run.data, run.data + run.size);
}

class SteamVoiceChatTest : public ::testing::Test
{
protected:
    SteamVoiceChatTest()
    {
        // The id must be in place before SetupUser reads it, or Steam would not know kSelf as its
        // own user. The lines of the setup are then cleared, so that tests count just their own.
        scope.platform.userId = kSelf;
        scope.platform.hasNetworking = true;
        scope.GetSteam().SetupUser("", "");
        scope.output.Clear();
    }
    SteamVoiceChat& Voice() { return *scope.GetSteam().GetVoiceChat(); }
    FakeOnlinePlatform& Platform() { return scope.platform; }

    FakeSteamScope scope;
};
} // namespace

TEST_F(SteamVoiceChatTest, GetVoiceFollowsTheWishToRecordAndHandsOutWhatIsReady)
{
    ASSERT_NE(scope.GetSteam().GetVoiceChat(), nullptr);
    Platform().compressedVoice = Bytes(300, 5);
    EXPECT_EQ(ToVector(Voice().GetVoice(true, true)), Bytes(300, 5));
    EXPECT_TRUE(Voice().GetVoice(true, false).IsEmpty());
    // After the stop, what was recorded before it still comes out.
    Platform().compressedVoice = Bytes(10);
    EXPECT_EQ(ToVector(Voice().GetVoice(false, true)), Bytes(10));
    // The wish to record is passed on at each call, while the speaking flag is sent just when it
    // changes: three calls, but two flags.
    EXPECT_EQ(Platform().recordingCalls, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Platform().speakingFlags, (std::vector<std::pair<uint64_t, bool>>{{kSelf, true}, {kSelf, false}}));

    Platform().compressedVoice = Bytes(40);
    Platform().getVoiceResult = 5;
    EXPECT_TRUE(Voice().GetVoice(true, false).IsEmpty());
    EXPECT_EQ(scope.LineCount("WARNING *** SteamUser()->GetVoice failed. { result:5 , bufferSize:1024 , "
                              "bytesAvailable:40 }"),
              1);

    Platform().hasUser = false;
    EXPECT_TRUE(Voice().GetVoice(true, true).IsEmpty());
    // Four calls came before, and the one without a user added none, so recording is not touched
    // when there is no user interface.
    EXPECT_EQ(Platform().recordingCalls.size(), 4u);
    EXPECT_TRUE(scope.output.IsClean());
}

TEST_F(SteamVoiceChatTest, DecompressionGrowsItsBufferOnceWhenSteamAsksAndNeverPastTheCap)
{
    const std::vector<uint8_t> compressed = Bytes(100);
    const SteamVoiceBytes run{compressed.data(), static_cast<int32_t>(compressed.size())};
    Platform().decompressedVoice = Bytes(4000);
    EXPECT_EQ(ToVector(Voice().DecompressVoice(run)), Bytes(4000));
    EXPECT_EQ(Platform().decompressSampleRate, 11025u);
    EXPECT_EQ(Platform().decompressCapacities, std::vector<uint32_t>{22000});

    Platform().decompressedVoice = Bytes(30000);
    EXPECT_EQ(ToVector(Voice().DecompressVoice(run)), Bytes(30000));
    EXPECT_EQ(scope.LineCount("*** WARNING : SteamUser()->DecompressVoice buffer is too small. CurrentSize:22000 , "
                              "NeededSize:30000"),
              1);
    // The first 22000 belongs to the earlier call. The second is the attempt that proved too
    // small, and 30000 is the one retry, made with exactly the size that Steam asked for.
    EXPECT_EQ(Platform().decompressCapacities, (std::vector<uint32_t>{22000, 22000, 30000}));

    // The buffer only grows; a run of an odd byte count loses its last byte.
    Platform().decompressedVoice = Bytes(501);
    EXPECT_EQ(ToVector(Voice().DecompressVoice(run)), Bytes(500));
    EXPECT_EQ(Voice().DecompressBufferSize(), 30000);

    // A size past the cap is not allocated and gives nothing, without a second try.
    Platform().decompressedVoice = Bytes(70000);
    // Cleared so that the next check shows the attempts of this call alone. A retry would appear
    // as a second entry.
    Platform().decompressCapacities.clear();
    EXPECT_TRUE(Voice().DecompressVoice(run).IsEmpty());
    EXPECT_EQ(Platform().decompressCapacities, std::vector<uint32_t>{30000});
    EXPECT_EQ(Voice().DecompressBufferSize(), 30000);

    Platform().decompressResult = 5;
    EXPECT_TRUE(Voice().DecompressVoice(run).IsEmpty());
    EXPECT_EQ(scope.LineCount("SteamUser()->DecompressVoiceData failed. { result:5 , compressedDataSize:100 }"), 1);
    EXPECT_TRUE(Voice().DecompressVoice(SteamVoiceBytes{}).IsEmpty());
    EXPECT_TRUE(scope.output.IsClean());
}

TEST_F(SteamVoiceChatTest, SamplesGoOutInPacketsOfAtMost1200BytesAndARefusedOneIsLogged)
{
    const std::vector<uint8_t> samples = Bytes(3000);
    const SteamVoiceBytes run{samples.data(), static_cast<int32_t>(samples.size())};
    // The index counts from 0, so the second of the three packets is refused. The third still goes
    // out, because a lost piece of voice is no reason to hold back the rest.
    Platform().refusedSendIndex = 1;
    Voice().SendP2PPacket(kMate, run);
    ASSERT_EQ(Platform().sentPackets.size(), 3u);
    size_t offset = 0;
    for (const FakeOnlinePlatform::SentPacket& packet : Platform().sentPackets)
    {
        EXPECT_EQ(packet.id, kMate);
        EXPECT_EQ(packet.sendType, OnlinePlatformNetworking::kSendUnreliableNoDelay);
        EXPECT_EQ(packet.channel, 0);
        // Each packet must continue where the one before it ended. 3000 bytes become 1200 + 1200 +
        // 600, with no byte left out or sent twice.
        EXPECT_TRUE(std::equal(packet.bytes.begin(), packet.bytes.end(), samples.begin() + offset));
        offset += packet.bytes.size();
    }
    EXPECT_EQ(Platform().sentPackets[0].bytes.size(), 1200u);
    EXPECT_EQ(Platform().sentPackets[2].bytes.size(), 600u);
    EXPECT_EQ(offset, 3000u);
    // The log gives the size of the whole run, 3000, and not that of the refused packet.
    EXPECT_EQ(scope.LineCount("SteamVoiceChat::SendP2PPacket failed { userId:76561198000000043 , dataSize:3000 }"), 1);
    EXPECT_TRUE(scope.output.IsClean());

    Voice().SendP2PPacket(kSelf, run);
    EXPECT_EQ(scope.output.Asserts(), std::vector<std::string>{"destinationId != g_steam->GetUserId().ToInt64()"});
    Platform().hasNetworking = false;
    Voice().SendP2PPacket(kMate, run);
    // Still the three packets from the first call: sending to oneself is stopped by the assertion,
    // and without networking nothing is sent either.
    EXPECT_EQ(Platform().sentPackets.size(), 3u);
}

TEST_F(SteamVoiceChatTest, WaitingPacketsAreReadOneACallAndNoPeerMakesTheBufferGrowWithoutEnd)
{
    // The first call takes the 5000 bytes. The second passes over 102400 bytes, a single byte and
    // 204800 bytes, and returns the last packet with 301 cut to 300 bytes.
    Platform().incoming = {
        {kMate, Bytes(5000, 1)},    {kMate, Bytes(100 * 1024)}, {kMate, Bytes(1)},
        {kMate, Bytes(200 * 1024)}, {kMate + 1, Bytes(301, 9)},
    };
    uint64_t sender = 0;
    SteamVoiceBytes run;
    ASSERT_TRUE(Voice().ReceiveP2PPacket(sender, run));
    EXPECT_EQ(sender, kMate);
    EXPECT_EQ(ToVector(run), Bytes(5000, 1));
    EXPECT_EQ(Platform().readCapacities, std::vector<uint32_t>{5000});

    // The oversized packets and the one without a whole sample are taken off the queue unseen.
    ASSERT_TRUE(Voice().ReceiveP2PPacket(sender, run));
    // The sender belongs to the packet that is returned, not to the peer whose packets were
    // dropped on the way.
    EXPECT_EQ(sender, kMate + 1);
    EXPECT_EQ(ToVector(run), Bytes(300, 9));
    // The buffer stays at the 5000 bytes of the first packet. A packet over the limit of 65536 is
    // discarded without making room for it, so its sender cannot drive up the memory used.
    EXPECT_EQ(Voice().ReceiveBufferSize(), 5000);
    EXPECT_EQ(scope.LineCount("SteamVoiceChat : dropped a voice packet of 102400 bytes (at most 65536 are read)"), 1);
    EXPECT_FALSE(Voice().ReceiveP2PPacket(sender, run));
    EXPECT_TRUE(Platform().incoming.empty());
    EXPECT_TRUE(std::all_of(Platform().packetChannels.begin(), Platform().packetChannels.end(),
                            [](int32_t channel) { return channel == 0; }));

    Platform().incoming = {{kMate, Bytes(8)}};
    Platform().hasNetworking = false;
    EXPECT_FALSE(Voice().ReceiveP2PPacket(sender, run));
    // Without networking the queue is left alone, so the packet is still waiting and has not been
    // lost.
    EXPECT_EQ(Platform().incoming.size(), 1u);
    EXPECT_TRUE(scope.output.IsClean());
}

TEST_F(SteamVoiceChatTest, AFailedPeerToPeerConnectionIsLogged)
{
    Platform().QueueP2PSessionConnectFail(kMate, 3);
    // The failure is queued by the platform and logged when the frame runs the callbacks.
    scope.RunFrame();
    EXPECT_EQ(scope.LineCount("SteamVoiceChat::OnP2PSessionConnectFail { userId:76561198000000043 , error:3 }"), 1);
}

TEST(SteamVoiceChatStandInTest, OnTheLocalStandInEveryStepYieldsNothingAndItsLineIsSaidOnce)
{
    ScopedPlatformSystems systems;
    OutputCapture output;
    LocalOnlinePlatform platform;
    ScopedSteam steam(platform);
    SteamVoiceChat* voice = steam.steam.GetVoiceChat();
    ASSERT_NE(voice, nullptr);
    const std::vector<uint8_t> samples = Bytes(2400);
    // Fifty frames of all four steps would flood the log if each call reported the missing voice.
    // The line has to appear once for all of them together, not once for each kind of call.
    for (int32_t frame = 0; frame < 50; ++frame)
    {
        EXPECT_TRUE(voice->GetVoice(true, true).IsEmpty());
        EXPECT_TRUE(voice->DecompressVoice(SteamVoiceBytes{samples.data(), 100}).IsEmpty());
        voice->SendP2PPacket(kMate, SteamVoiceBytes{samples.data(), static_cast<int32_t>(samples.size())});
        uint64_t sender = 0;
        SteamVoiceBytes run;
        EXPECT_FALSE(voice->ReceiveP2PPacket(sender, run));
        steam.steam.RunCallbacks();
    }
    const std::vector<std::string> lines = output.PrintedLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Steam : Voice and peer-to-peer not available (local stand-in)"),
              1);
    EXPECT_TRUE(output.IsClean());
}
