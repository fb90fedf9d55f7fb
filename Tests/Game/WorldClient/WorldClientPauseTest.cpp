// The match client's pause: the host's flag as the client keeps it, the start-game countdown on the
// program clock and the player's pause key online and offline.
#include "Game/WorldClient/WorldClientPause.h"

#include "Core/File/FileSystem.h"
#include "Game/Network/Packets/ChangePausedPacket.h"
#include "Game/Network/Packets/PausedChangedPacket.h"
#include "Game/World/Record/WorldRecorder.h"
#include "Support/FakeMatchClient.h"
#include "Support/FenMatch.h"
#include "Support/HostedFakeWorldClient.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedTempFolder.h"
#include "Support/ScopedTestClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The capture starts after the client is built, so the expected list holds nothing from
// construction.
TEST(WorldClientPauseTest, OnlyAChangeOfTheHostsFlagIsLogged)
{
    FakeMatchClient client;
    WorldClientPause& pause = client.GetPause();
    OutputCapture capture;
    // The flag starts unpaused, so of the six calls the second, fourth and sixth change it and
    // log; the first, third and fifth repeat the current value and stay silent.
    for (const bool isPaused : {false, true, true, false, false, true})
        pause.SetServerPaused(isPaused);
    EXPECT_EQ(capture.PrintedLines(),
              (std::vector<std::string>{"IsServerPaused changed : Paused.", "IsServerPaused changed : Unpaused.",
                                        "IsServerPaused changed : Paused."}));
    EXPECT_TRUE(pause.IsServerPaused());
}

TEST(WorldClientPauseTest, TheStartGameCountdownRunsOnTheProgramClockDownToNothing)
{
    ScopedTestClock clock;
    FakeMatchClient client;
    WorldClientPause& pause = client.GetPause();
    OutputCapture capture;
    // Moves the clock off its starting point first, so a countdown measured from there and not
    // from its own beginning would show 4.3 instead of 5.
    clock.Advance(700);
    pause.BeginStartGameCountdownPaused(5.0f);
    EXPECT_EQ(capture.PrintedLines(), std::vector<std::string>{"BeginStartGameCountdownPaused { duration:5.000000 }"});
    EXPECT_TRUE(pause.IsStartGameCountdownPaused());
    EXPECT_FLOAT_EQ(pause.RemainingCountdown(), 5.0f);
    clock.Advance(2000);
    EXPECT_FLOAT_EQ(pause.RemainingCountdown(), 3.0f);
    // Six seconds have now passed on a five-second countdown: the remainder stops at 0 and does
    // not become -1.
    clock.Advance(4000);
    EXPECT_FLOAT_EQ(pause.RemainingCountdown(), 0.0f);
}

// Where allowed, two presses turn the flag on and off again and log two lines. Where not allowed,
// both presses leave it unpaused and log nothing.
TEST(WorldClientPauseTest, ThePauseKeyOfflineFlipsTheFlagOnlyWhereTheSetupAllowsIt)
{
    for (const bool isAllowed : {true, false})
    {
        SCOPED_TRACE(isAllowed ? "allowed" : "not allowed");
        FakeMatchClient client;
        client.isSetup = true;
        client.setupParams.SetupType = WorldClientSetupType::TryHero;
        client.setupParams.IsPauseEnabledWithNoServer = isAllowed;
        OutputCapture capture;
        client.GetPause().TogglePause();
        EXPECT_EQ(client.GetPause().IsServerPaused(), isAllowed);
        client.GetPause().TogglePause();
        EXPECT_FALSE(client.GetPause().IsServerPaused());
        EXPECT_EQ(capture.PrintedLines().size(), isAllowed ? 2u : 0u);
    }
}

TEST(WorldClientPauseTest, ThePauseKeyOnlineAsksTheHostAndTheFlagWaitsForItsAnswer)
{
    HostedFakeWorldClient hosted;
    ASSERT_TRUE(hosted.Connect());
    FakeMatchClient& client = hosted.client;
    WorldClientPause& pause = client.GetPause();
    // The second round builds on the first: it can ask for an unpause because the first answer
    // left the flag paused.
    for (const bool expectedRequest : {true, false})
    {
        SCOPED_TRACE(expectedRequest ? "pausing" : "going on");
        pause.TogglePause();
        // Before the answer the flag still holds the opposite of the request: false while asking
        // for true, then true while asking for false.
        EXPECT_NE(pause.IsServerPaused(), expectedRequest) << "unchanged until the host answers";
        const PooledPacket sent = hosted.TakeNext();
        ASSERT_NE(sent, nullptr);
        ASSERT_EQ(sent->id, WorldPacketId::ChangePaused);
        EXPECT_EQ(static_cast<const ChangePausedPacket&>(*sent).newIsPaused, expectedRequest);

        PausedChangedPacket answer;
        answer.newIsPaused = expectedRequest;
        answer.playerName = "Ada";
        // The qualified name calls WorldClient's own handler directly, whatever FakeMatchClient
        // declares under that name. The answer is handed over here without crossing the
        // connection.
        client.WorldClient::HandlePacket(answer);
        EXPECT_EQ(pause.IsServerPaused(), expectedRequest);
    }
}

// A short recording of the Fen match, played back on the client's world.
class WorldClientPausePlaybackTest : public FenMatch
{
protected:
    ScopedTempFolder userFolder{true};
};

TEST_F(WorldClientPausePlaybackTest, ThePauseKeyDuringAPlaybackPausesThePlaybackAlone)
{
    StartServerMatch();
    OutputCapture capture;
    ASSERT_TRUE(server.StartRecording("pause.record", "1.0"));
    // Each pass moves the server on by one tick and executes it, giving the recording three ticks
    // to play back.
    for (int32_t tick = 0; tick < 3; ++tick)
    {
        server.SetTick(server.GetTick() + 1);
        server.ExecuteTick();
    }
    // The recording is ended before the playbacker opens the file by its path below.
    server.GetRecorder().StopRecording();
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, WorldRecorder::kRecordFolderName);

    FakeMatchClient watcher;
    // The watcher borrows the fixture's world, and SetWorldClient gives that world a pointer back
    // to the watcher. Both links are needed for the playback, and the second must be cleared
    // before the watcher goes out of scope.
    watcher.world = &client;
    watcher.shouldSendGameSignals = false;
    client.SetWorldClient(&watcher, nullptr);
    watcher.isSetup = true;
    watcher.setupParams.SetupType = WorldClientSetupType::WatchRecordedGame;
    // Pausing without a server is allowed on purpose: the host's flag then stays false because the
    // key went to the playback, not because the setup forbade it.
    watcher.setupParams.IsPauseEnabledWithNoServer = true;
    WorldRecordPlaybacker& playbacker = watcher.GetRecordPlaybacker();
    ASSERT_TRUE(playbacker.StartPlayback((std::string(folder.GetBuffer()) + "/pause.record").c_str()));
    for (const bool isPaused : {true, false})
    {
        watcher.GetPause().TogglePause();
        EXPECT_EQ(playbacker.IsPaused(), isPaused);
        EXPECT_FALSE(watcher.GetPause().IsServerPaused());
    }
    // Ends the playback while the watcher and the world are still linked.
    playbacker.Reset();
    // The world outlives the watcher.
    client.SetWorldClient(nullptr, nullptr);
}
