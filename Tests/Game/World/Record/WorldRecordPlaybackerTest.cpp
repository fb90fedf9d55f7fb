/*
 * Records matches in a host world, plays the resulting bytes back in a second, client world and
 * checks playback speed, seeking, snapshots and the refusal of damaged recordings. The fixture
 * runs the host with periodic moves and checksum commands, keeps the file's bytes together with
 * the host's checksums by tick, and ties the client's playbacker to the other world. A test writes
 * those bytes to a file, sometimes altered, starts playback, steps it with UpdatePlaybacking or
 * jumps, and compares the client's state with the host's at the same tick. One long recording is
 * shared through a function-local static, while tests of damaged or late-starting recordings make
 * their own.
 */
#include "Game/World/Record/WorldRecordPlaybacker.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/Data/DataSystem.h"
#include "Core/File/MemoryStream.h"
#include "Game/Command/CommandClickFeedback.h"
#include "Game/Command/Type/HeroMoveToPositionCommand.h"
#include "Game/Command/Type/ValidateChecksumCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Detect/DetectOverlay.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeWorldClient.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedCommandSystems.h"
#include "Support/ScopedTempFolder.h"
#include "Support/TestSeats.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace
{
// The recorded match runs this long: far enough for five snapshots and a fast seek between them.
constexpr int32_t kMatchEndTick = 5100;

struct Recording
{
    // The whole record file, held in memory so that it outlives the temporary folder of the test
    // that recorded it and can be patched or cut freely.
    std::string bytes;
    // The host's checksum at every hundredth tick.
    std::map<int32_t, WorldChecksum> checksums;
};

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty string.
std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held before. The temporary stream is closed at the end of the
// statement, so the bytes can be read back as soon as this returns.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Counts the ground clicks shown.
class CountingClickFeedback : public CommandClickFeedback
{
public:
    // Registers itself as the global click feedback for its lifetime. The destructor sets null and
    // does not bring back an earlier one, so two of these must not overlap.
    CountingClickFeedback() { SetCommandClickFeedback(this); }
    ~CountingClickFeedback() override { SetCommandClickFeedback(nullptr); }
    void PlayPointEffect(CommandClickEffect, const Vector3&) override { ++pointEffectCount; }

    int32_t pointEffectCount = 0;
};

// The host's world ("Server", the fixture's started match) records; the client's ("Client")
// plays the recording back through its playbacker.
class WorldRecordPlaybackerTest : public HighmoorMatch
{
protected:
    WorldRecordPlaybackerTest()
    {
        client.world = &other;
        client.shouldSendGameSignals = false;
        other.SetWorldClient(&client, nullptr);
    }

    // Resets the playbacker first and then tears the worlds down, all while client is still alive.
    // Members of this class are destroyed before the base's destructor runs, so waiting for the
    // base would leave the other world pointing at a client that is gone.
    ~WorldRecordPlaybackerTest() override
    {
        client.recordPlaybacker.Reset();
        TeardownWorlds();
    }

    // Runs the host's match from its start to endTick, recording it; two heroes get moves now and
    // then and the host checks its checksum every second, as a match's host does.
    Recording RecordMatch(int32_t endTick)
    {
        Recording recording;
        OutputCapture capture;
        // The fixture has already started a match in this world, so its state has to go before a
        // new game can start and be recorded from tick 0.
        world.TeardownState();
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
        for (int32_t seat = 0; seat < 2; ++seat)
        {
            SeatHuman(seats.Slot(seat), "Seat");
            seats.Slot(seat)._heroState._heroDefId.SetName("Hero_Marrowind");
        }
        EXPECT_TRUE(world.StartNewGame(31, seats, DebugWorldState(), "Highmoor_Open"));
        EXPECT_TRUE(world.StartRecording("match.record", "1.0"));
        for (int32_t tick = 1; tick <= endTick; ++tick)
        {
            world.SetTick(tick);
            if (tick % 700 == 0)
            {
                // The target and the player both follow from the tick, so every run gives the same
                // moves. At 700 player 1 goes to x 67, at 1400 player 0 to x 74; at 3500 the
                // remainder wraps to 500 and player 1 goes to x 65.
                HeroMoveToPositionCommand move;
                move.x = 60.0f + static_cast<float>(tick % 3000) / 100.0f;
                move.z = 40.0f;
                world.ExecuteCommand(move, (tick / 700) % 2);
            }
            if (tick % 100 == 0)
            {
                // Issued under -1, which is neither seat's index, because the check belongs to the
                // host and not to a player.
                ValidateChecksumCommand validate;
                world.ExecuteCommand(validate, -1);
            }
            // The commands above are given before the tick is run and the checksum is taken after
            // it. The stored value therefore describes the finished tick, which is what the client
            // holds when its GetTick() returns the same number.
            world.ExecuteTick();
            if (tick % 100 == 0)
                recording.checksums[tick] = world.CalculateChecksum(WorldChecksumParams::Whole());
        }
        // The recording is stopped before its file is read, since the end tick in the header is
        // the one the world stands at when recording stops.
        world.GetRecorder().StopRecording();
        FilePath folder;
        g_fileSystem->GetUserFilePath(folder, WorldRecorder::kRecordFolderName);
        recording.bytes = ReadBytes(std::string(folder.GetBuffer()) + "/match.record");
        return recording;
    }

    // The long match, recorded once: every test that plays it sees the same file.
    const Recording& LongMatch()
    {
        // Recorded by whichever test asks first, in that test's own host world. That world is then
        // at tick 5100, while in later tests the host still stands where the fixture left it, so a
        // test using this must not lean on the host world's state afterwards.
        static const Recording recording = RecordMatch(kMatchEndTick);
        return recording;
    }

    // Plays from a file written afresh for each call. The playbacker loads the world itself here,
    // and false means that it refused the recording.
    bool Play(const std::string& bytes)
    {
        const std::string path = userFolder / "played.record";
        WriteBytes(path, bytes);
        return playbacker.StartPlayback(path.c_str());
    }

    // Like Play, but the client's world must already have its map loaded, and the recording has to
    // be for that same game mode.
    bool PlayInLoadedWorld(const std::string& bytes)
    {
        const std::string path = userFolder / "played.record";
        WriteBytes(path, bytes);
        return playbacker.StartPlaybackInLoadedWorld(path.c_str());
    }

    // Steps the client until its seek is done; false when it did not end.
    bool FinishSeek()
    {
        // The step count is only a guard against a seek that stalls: no seek is longer than the
        // match, so one tick per step is enough to finish within it.
        for (int32_t step = 0; step < kMatchEndTick && other.GetTick() < playbacker.GetSeekTick(); ++step)
            playbacker.UpdatePlaybacking();
        // The loop also ends when the world runs past the wanted tick, so equality is what tells
        // an exact landing from an overshoot.
        return other.GetTick() == playbacker.GetSeekTick();
    }

    void JumpAndSeek(int32_t tick)
    {
        // JumpToTick loads a snapshot at once if it needs one. The steps that follow only run the
        // ticks left between that snapshot and the target.
        playbacker.JumpToTick(tick);
        EXPECT_TRUE(FinishSeek());
    }

    ::testing::AssertionResult MatchesHost(const Recording& recording)
    {
        const WorldChecksum played = other.CalculateChecksum(WorldChecksumParams::Whole());
        // The host's checksums exist for multiples of 100 only. Calling this at tick 1101, say, is
        // reported as a failure and not passed over.
        const auto host = recording.checksums.find(other.GetTick());
        if (host == recording.checksums.end())
            return ::testing::AssertionFailure() << "no host checksum at tick " << other.GetTick();
        if (!WorldChecksum::IsEqual(host->second, played))
            return ::testing::AssertionFailure()
                   << "host " << host->second.ToString().GetBuffer() << ", played " << played.ToString().GetBuffer();
        return ::testing::AssertionSuccess();
    }

    ScopedTempFolder userFolder{true};
    ScopedCommandSystems commands{ScopedCommandSystems::OverExistingEntitySystems};
    FakeWorldClient client;
    // Bound to a member of client, so client has to stay declared above it.
    WorldRecordPlaybacker& playbacker = client.recordPlaybacker;
};
} // namespace

TEST_F(WorldRecordPlaybackerTest, EachSpeedRunsItsShareOfTicksPerStep)
{
    const struct
    {
        WorldRecordPlaybackSpeed speed;
        float factor;
        // Factor times 20 steps: 0.2 gives 4 ticks, 5.0 gives 100.
        int32_t ticksInTwentySteps;
    } kCases[] = {
        {WorldRecordPlaybackSpeed::Slowest, 0.2f, 4},   {WorldRecordPlaybackSpeed::Slow, 0.5f, 10},
        {WorldRecordPlaybackSpeed::Normal, 1.0f, 20},   {WorldRecordPlaybackSpeed::Fast, 2.0f, 40},
        {WorldRecordPlaybackSpeed::Fastest, 5.0f, 100},
    };
    // Fetched before the test's own capture starts. The first call may record the whole match, and
    // that output goes to the capture inside RecordMatch.
    const Recording& recording = LongMatch();
    OutputCapture capture;
    EXPECT_EQ(playbacker.GetSpeedFactor(), 1.0f);
    ASSERT_TRUE(Play(recording.bytes));
    for (const auto& each : kCases)
    {
        SCOPED_TRACE(ToString(each.speed));
        playbacker.SetSpeed(each.speed);
        EXPECT_EQ(playbacker.GetSpeedFactor(), each.factor);
        const int32_t startTick = other.GetTick();
        for (int32_t step = 0; step < 20; ++step)
            playbacker.UpdatePlaybacking();
        // The clock may hold a fraction of a tick from the speed before.
        EXPECT_NEAR(other.GetTick() - startTick, each.ticksInTwentySteps, 1);
    }
    EXPECT_TRUE(capture.Errors().empty());
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

TEST_F(WorldRecordPlaybackerTest, PlaybackRunsTheRecordedMatchAndStopsAtItsEnd)
{
    const Recording& recording = LongMatch();
    OutputCapture capture;
    ASSERT_TRUE(Play(recording.bytes));
    EXPECT_EQ(other.GetTick(), 0);
    EXPECT_EQ(playbacker.Header().endTick, kMatchEndTick);
    // The host's checksum every hundredth tick and a move every 700th.
    EXPECT_EQ(playbacker.GetQueuedCommandCount(), kMatchEndTick / 100 + kMatchEndTick / 700);
    // At 5 ticks a step the client still lands on each multiple of 1000, so the comparison inside
    // the loop is reached.
    playbacker.SetSpeed(WorldRecordPlaybackSpeed::Fastest);
    // Far more steps than needed: the end comes after 5100 / 5 = 1020 of them, and the rest show
    // that further updates leave the world at the last tick.
    for (int32_t step = 0; step < kMatchEndTick; ++step)
    {
        playbacker.UpdatePlaybacking();
        ASSERT_LE(playbacker.GetNextTickToExecute(), kMatchEndTick);
        if (other.GetTick() % 1000 == 0)
        {
            ASSERT_TRUE(MatchesHost(recording));
        }
    }
    EXPECT_EQ(other.GetTick(), kMatchEndTick);
    EXPECT_TRUE(MatchesHost(recording));
    // Ordinary playback presents each tick, even when one step runs five of them.
    EXPECT_EQ(client.presentedTickCount, kMatchEndTick);
    // One at the start and one at every thousandth tick: 0, 1000, 2000, 3000, 4000 and 5000.
    EXPECT_EQ(playbacker.Snapshots().Count(), 6);
    EXPECT_TRUE(capture.Errors().empty());
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

TEST_F(WorldRecordPlaybackerTest, JumpsLoadTheNearestSnapshotOnlyWhenRunningOnCannotReachTheTick)
{
    const Recording& recording = LongMatch();
    OutputCapture capture;
    ASSERT_TRUE(Play(recording.bytes));
    JumpAndSeek(2500);
    // At the start the only snapshot is the one of tick 0, where the world already is, so the jump
    // runs all 2500 ticks and makes the snapshots of 1000 and 2000 on its way.
    EXPECT_TRUE(client.loadedSnapshotTicks.empty());
    EXPECT_TRUE(MatchesHost(recording));
    EXPECT_EQ(playbacker.Snapshots().Count(), 3);

    // Backwards: from the snapshot before the tick, then 500 ticks on.
    JumpAndSeek(1500);
    EXPECT_EQ(client.loadedSnapshotTicks, std::vector<int32_t>({1000}));
    EXPECT_FALSE(playbacker.IsFastSeek());
    EXPECT_TRUE(MatchesHost(recording));

    // Forward past a snapshot: from that snapshot. Forward within reach: no load.
    JumpAndSeek(2500);
    EXPECT_EQ(client.loadedSnapshotTicks, std::vector<int32_t>({1000, 2000}));
    JumpAndSeek(2600);
    EXPECT_EQ(client.loadedSnapshotTicks, std::vector<int32_t>({1000, 2000}));
    EXPECT_TRUE(MatchesHost(recording));

    // Back to 200, then far ahead: the snapshot of 2000 is nearer than running on from 200.
    JumpAndSeek(200);
    EXPECT_EQ(client.loadedSnapshotTicks, std::vector<int32_t>({1000, 2000, 0}));
    // Called without FinishSeek so that the load can be checked before any step is made. Snapshots
    // beyond 2000 do not exist yet, as no jump has run past 2600.
    playbacker.JumpToTick(5000);
    EXPECT_EQ(client.loadedSnapshotTicks, std::vector<int32_t>({1000, 2000, 0, 2000}));
    EXPECT_TRUE(playbacker.IsFastSeek());
    int32_t steps = 0;
    while (other.GetTick() < 5000 && steps < kMatchEndTick)
    {
        const int32_t before = other.GetTick();
        playbacker.UpdatePlaybacking();
        EXPECT_LE(other.GetTick() - before, WorldRecordPlaybacker::kFastSeekTicksPerStep);
        ++steps;
    }
    // From 2000 to 5000 are 3000 ticks, so 60 steps mean 50 ticks in each on average, with the cap
    // checked at every step above.
    EXPECT_EQ(steps, 60);
    // One term for each of the six jumps, counting only the ticks run after any load: 1500 to 2500
    // adds 500 because the snapshot of 2000 was loaded first. The sum is 6800, and none of these
    // ticks was presented.
    EXPECT_EQ(client.unpresentedTickCount, 2500 + 500 + 500 + 100 + 200 + 3000);
    EXPECT_TRUE(MatchesHost(recording));
    // 2000 was passed three times and validated, never added again.
    EXPECT_EQ(playbacker.Snapshots().Count(), 6);
    EXPECT_TRUE(capture.Errors().empty());
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

TEST_F(WorldRecordPlaybackerTest, AWorldThatLeavesTheRecordedMatchIsReportedAtTheNextSnapshot)
{
    const Recording& recording = LongMatch();
    OutputCapture capture;
    ASSERT_TRUE(Play(recording.bytes));
    // Runs past 1000 so that its snapshot is made from an undisturbed world. The jump back to 900
    // then loads the snapshot of 0 and runs on, leaving the world 100 ticks short of the one it
    // will be compared with.
    JumpAndSeek(1200);
    JumpAndSeek(900);
    // Something outside the recording touches the world.
    {
        World::RandModifiableScope simulating(other);
        // One extra draw moves the random stream on, which is enough to make the state differ from
        // the recorded match.
        other.GetRandomStream().NextFloat();
    }
    // At normal speed 100 steps are 100 ticks, which stops the world exactly on the snapshot's
    // tick.
    for (int32_t step = 0; step < 100; ++step)
        playbacker.UpdatePlaybacking();
    EXPECT_EQ(other.GetTick(), 1000);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("Differing checksums found with recorded game snapshot!"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(
        WorldRecordPlaybacker::GetDiagnosticsPath(".playback.snapshot.checksumerror.1000.save").GetBuffer()));
    // A difference is reported and a save is written for diagnosis, but playback goes on.
    EXPECT_TRUE(playbacker.IsPlaybacking());
}

TEST_F(WorldRecordPlaybackerTest, JumpsAreHeldWithinTheRecording)
{
    const Recording& recording = LongMatch();
    OutputCapture capture;
    ASSERT_TRUE(Play(recording.bytes));
    playbacker.JumpToTick(kMatchEndTick + 4000);
    EXPECT_EQ(playbacker.GetSeekTick(), kMatchEndTick);
    EXPECT_TRUE(FinishSeek());
    playbacker.JumpToTick(-30);
    // The lower bound is the recording's first tick, 0 here. The world is there at once, without a
    // step, because the snapshot of tick 0 is loaded inside JumpToTick.
    EXPECT_EQ(playbacker.GetSeekTick(), 0);
    EXPECT_EQ(other.GetTick(), 0);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

TEST_F(WorldRecordPlaybackerTest, ASnapshotThatCannotBeReadBackStopsThePlayback)
{
    const Recording& recording = LongMatch();
    OutputCapture capture;
    ASSERT_TRUE(Play(recording.bytes));
    JumpAndSeek(1500);
    // Three bytes take the place of the snapshot that the next jump needs: from 1500 back to 1100,
    // the nearest one before the target is 1000.
    WriteBytes(WorldRecordPlaybackerSnapshots::GetFilePath(1000).GetBuffer(), "BIN");
    playbacker.JumpToTick(1100);
    EXPECT_FALSE(playbacker.IsPlaybacking());
    EXPECT_FALSE(other.IsStateValid());
    EXPECT_FALSE(capture.Errors().empty());
    // An update after the stop must do nothing. The world has no state any more, and its tick
    // reads -1.
    playbacker.UpdatePlaybacking();
    EXPECT_EQ(other.GetTick(), -1);
}

TEST_F(WorldRecordPlaybackerTest, ASnapshotWhoseFileCannotBeWrittenIsNotListed)
{
    const Recording& recording = LongMatch();
    // A file where the snapshot folder belongs: no snapshot file can be made.
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, WorldRecordPlaybackerSnapshots::kFolderName);
    // Takes away a file or an empty folder only; a folder with snapshots in it would make this
    // throw. It therefore has to come before Play, which writes the first snapshot.
    std::filesystem::remove(folder.GetBuffer());
    WriteBytes(folder.GetBuffer(), "in the way");
    OutputCapture capture;
    ASSERT_TRUE(Play(recording.bytes));
    EXPECT_EQ(playbacker.Snapshots().Count(), 0);
    // Seeking forward needs no snapshot, so playback still works and passes tick 1000 without
    // listing one.
    JumpAndSeek(1100);
    EXPECT_EQ(playbacker.Snapshots().Count(), 0);
    // Nothing to go back to: the world stays where it is.
    playbacker.JumpToTick(500);
    EXPECT_EQ(capture.Asserts().back(), "snapshotTick != -1");
    EXPECT_EQ(other.GetTick(), 1100);
    EXPECT_TRUE(other.IsStateValid());
}

TEST_F(WorldRecordPlaybackerTest, RecordedCommandsShowTheActivePlayersClicks)
{
    const Recording& recording = LongMatch();
    // Registered after the recording is at hand, so the count holds only what the playback shows.
    CountingClickFeedback feedback;
    OutputCapture capture;
    ASSERT_TRUE(Play(recording.bytes));
    client.activePlayerIndex = 0;
    // Four moves lie before tick 3000: 700 and 2100 by player 1, 1400 and 2800 by player 0. The
    // ticks run in a seek, so clicks are shown for unpresented ticks too.
    JumpAndSeek(3000);
    // Player 0 moved at 1400 and 2800; player 1's moves show nothing here.
    EXPECT_EQ(feedback.pointEffectCount, 2);
}

TEST_F(WorldRecordPlaybackerTest, ProgressMapsOntoTheRecordedTicksAndResetForgetsTheRecording)
{
    // Brings the host to tick 1000 before recording starts, so that the recording's first tick is
    // not 0 and progress has to be counted from an offset.
    for (int32_t tick = 1; tick <= 1000; ++tick)
    {
        world.SetTick(tick);
        world.ExecuteTick();
    }
    OutputCapture capture;
    ASSERT_TRUE(world.StartRecording("later.record", "1.0"));
    // Only the clock is moved; no tick is run. Recording stops at 3001, which makes the span 2001
    // ticks, an odd number: half of it gives 1000 + 1000.5, and tick 2000 is expected.
    world.SetTick(3001);
    world.GetRecorder().StopRecording();
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, WorldRecorder::kRecordFolderName);
    ASSERT_TRUE(Play(ReadBytes(std::string(folder.GetBuffer()) + "/later.record")));
    EXPECT_EQ(other.GetTick(), 1000);
    EXPECT_EQ(playbacker.GetTickFromProgress(0.5f), 2000);
    EXPECT_EQ(playbacker.GetTickFromProgress(0.0f), 1000);
    EXPECT_EQ(playbacker.GetTickFromProgress(1.0f), 3001);
    EXPECT_EQ(client.lobbySeats.Count(), world.GetPlayerSlots().Count());

    // The toggle works the overlay out again for the active player's side: every tile is to be drawn.
    client.activePlayerIndex = 0;
    client.activeTeamIndex = 0;
    const DetectOverlay& overlay = client.GetDetectOverlay();
    // Must be empty beforehand, or the count after the toggle would not show that the toggle
    // itself marked every tile.
    ASSERT_TRUE(overlay.GetDirtyAlphaIndices().IsEmpty());
    playbacker.ToggleActivePlayerFogOfWar();
    EXPECT_TRUE(playbacker.IsShowingActivePlayerFogOfWar());
    const Size& tileCounts = overlay.GetTileCounts();
    EXPECT_EQ(tileCounts, other.GetDetectGrid().TileCounts());
    EXPECT_EQ(overlay.GetDirtyAlphaIndices().Count(), tileCounts.width * tileCounts.height);
    // Shown with the active player's fog, the view adds what the other side sees.
    const DetectGrid& grid = other.GetDetectGrid();
    int32_t enemyOnlyCount = 0;
    for (int32_t tile = 0; tile < tileCounts.width * tileCounts.height; ++tile)
    {
        const bool isOwn = grid.GetRefCount(0, tile) > 0;
        const bool isEnemy = grid.GetRefCount(1, tile) > 0;
        enemyOnlyCount += !isOwn && isEnemy ? 1 : 0;
        // Alpha 0 means no fog. A tile seen by either side is clear, and one seen by neither has
        // the base fog.
        ASSERT_EQ(overlay.GetNextAlpha(tile), isOwn || isEnemy ? 0.0f : g_worldConst->terrain.fogOfWarBaseAlpha)
            << tile;
    }
    // Without a tile that only the other side sees, the loop above would pass just as well for a
    // view that shows the active player's sight alone.
    EXPECT_GT(enemyOnlyCount, 0);
    // Playback and the fog view are both on at this point, so their checks below show a real
    // change back to the defaults.
    playbacker.Reset();
    EXPECT_FALSE(playbacker.IsPlaybacking());
    EXPECT_FALSE(playbacker.IsShowingActivePlayerFogOfWar());
    EXPECT_FALSE(playbacker.IsControlBarVisible());
    EXPECT_EQ(playbacker.GetQueuedCommandCount(), 0);
    EXPECT_EQ(playbacker.Snapshots().Count(), 0);
    EXPECT_EQ(playbacker.GetSpeed(), WorldRecordPlaybackSpeed::Normal);
}

TEST_F(WorldRecordPlaybackerTest, AFileThatCannotBeTheRecordedMatchIsRefusedBeforeTheWorldIsBuilt)
{
    const Recording short_ = RecordMatch(250);
    // Where the seed lies: after the header and the seats.
    PlayerSlots seats = world.GetPlayerSlots();
    // The seats are written to memory only to learn how many bytes they take, which gives the
    // distance from the end of the header to the seed.
    MemoryStream seatStream;
    BinaryStreamArchive seatArchive(&seatStream);
    seats.Write(seatArchive);
    const size_t seedOffset = WorldRecordHeader::kSize + seatStream.GetWrittenSize();

    const struct
    {
        const char* name;
        size_t offset;
        // The bytes put over the recording at offset. Numbers are four bytes, lowest first, so fe
        // ff ff ff reads as -2 and ff ff ff 7f as 2147483647. Strings holding zero bytes are built
        // with an explicit length, since a plain literal would end at the first zero.
        std::string bytes;
        const char* message;
    } kCases[] = {
        {"a later file version", 0, std::string("\x05\x00\x00\x00", 4), "file version 5"},
        {"a file version before the oldest", 0, std::string("\x00\x00\x00\x00", 4), "file version 0"},
        {"an unknown game mode", 260, std::string("Nowhere_Open\0", 13), "game mode 'Nowhere_Open'"},
        {"a seed of zero", seedOffset, std::string(4, '\0'), "random seed 0"},
        {"a negative seed", seedOffset, std::string("\xfe\xff\xff\xff", 4), "random seed -2"},
        {"more commands than bytes", 516, std::string("\xff\xff\xff\x7f", 4), "header is damaged"},
        {"a negative command count", 516, std::string("\xff\xff\xff\xff", 4), "header is damaged"},
        {"an end before the start", 524, std::string("\xff\xff\xff\xff", 4), "header is damaged"},
    };
    for (const auto& each : kCases)
    {
        SCOPED_TRACE(each.name);
        // A new copy for each case, so that only one field is damaged at a time. The replacement
        // has the length of what it replaces, and everything after it stays in place.
        std::string bytes = short_.bytes;
        bytes.replace(each.offset, each.bytes.size(), each.bytes);
        OutputCapture capture;
        EXPECT_FALSE(Play(bytes));
        ASSERT_FALSE(capture.Errors().empty());
        EXPECT_NE(capture.Errors().back().find(each.message), std::string::npos) << capture.Errors().back();
        EXPECT_FALSE(playbacker.IsPlaybacking());
        EXPECT_FALSE(other.IsWorldLoaded());
        EXPECT_EQ(playbacker.GetQueuedCommandCount(), 0);
    }
    OutputCapture capture;
    // The untouched bytes are accepted, which shows that the refusals above came from the patches
    // and that they left the client able to play.
    EXPECT_TRUE(Play(short_.bytes));
}

TEST_F(WorldRecordPlaybackerTest, ARecordingCutAnywhereIsRefused)
{
    // Kept short because every possible length is tried below, each with a file written and read.
    // With 250 ticks it holds two checksum commands and no move.
    const Recording short_ = RecordMatch(250);
    std::string bytes = short_.bytes;
    for (size_t size = 0; size < bytes.size(); ++size)
    {
        OutputCapture capture;
        ASSERT_FALSE(Play(bytes.substr(0, size))) << size;
        ASSERT_FALSE(other.IsWorldLoaded()) << size;
        ASSERT_EQ(playbacker.GetQueuedCommandCount(), 0) << size;
    }

    // A recording that starts later holds the world state, which is read into the world: a cut
    // inside it leaves no state behind.
    world.TeardownState();
    StartMatch(world);
    // A start at tick 10 instead of 0 is what makes the recording carry the world state.
    world.SetTick(10);
    OutputCapture capture;
    ASSERT_TRUE(world.StartRecording("later.record", "1.0"));
    ValidateChecksumCommand validate;
    world.SetTick(11);
    world.ExecuteCommand(validate, -1);
    world.ExecuteTick();
    world.GetRecorder().StopRecording();
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, WorldRecorder::kRecordFolderName);
    bytes = ReadBytes(std::string(folder.GetBuffer()) + "/later.record");
    // This recording is tried at a few lengths only, starting right after the header and going on
    // in steps of a seventh of the file. The cut of a single last byte is tried separately below.
    for (size_t size = WorldRecordHeader::kSize; size < bytes.size(); size += bytes.size() / 7)
    {
        ASSERT_FALSE(Play(bytes.substr(0, size))) << size;
        ASSERT_FALSE(other.IsWorldLoaded()) << size;
        ASSERT_FALSE(other.IsStateValid()) << size;
    }
    ASSERT_FALSE(Play(bytes.substr(0, bytes.size() - 1)));
    EXPECT_TRUE(Play(bytes));
    EXPECT_EQ(other.GetTick(), 10);
}

TEST_F(WorldRecordPlaybackerTest, ASavedGameStandsBesideEachNewSnapshotOnlyWhenAskedFor)
{
    const Recording& recording = LongMatch();
    for (const bool shouldSave : {false, true})
    {
        SCOPED_TRACE(shouldSave);
        client.shouldSaveRecordPlaybackSnapshots = shouldSave;
        const std::string save = WorldRecordPlaybacker::GetDiagnosticsPath(".playback.snapshot.1000.save").GetBuffer();
        // Both files are removed before each pass, so finding them afterwards proves that this
        // pass wrote them. Removing a file that does not exist is no error.
        std::filesystem::remove(save);
        std::filesystem::remove(WorldRecordPlaybackerSnapshots::GetFilePath(1000).GetBuffer());
        OutputCapture capture;
        // The second pass needs the client as it was before the first: no playback running and no
        // world loaded.
        playbacker.Reset();
        TeardownWorlds();
        ASSERT_TRUE(Play(recording.bytes));
        JumpAndSeek(1000);
        EXPECT_TRUE(std::filesystem::exists(WorldRecordPlaybackerSnapshots::GetFilePath(1000).GetBuffer()));
        EXPECT_EQ(std::filesystem::exists(save), shouldSave);
    }
}

// Each snapshot file holds what the data system's binary archive writes of the world at its tick,
// the later one no trace of the earlier.
TEST_F(WorldRecordPlaybackerTest, ASnapshotFileHoldsTheWorldStateAsTheDataSystemWritesIt)
{
    const Recording& recording = LongMatch();
    OutputCapture capture;
    ASSERT_TRUE(Play(recording.bytes));
    const auto writtenState = [this](int32_t tick) {
        const std::string path = userFolder / ("state-" + std::to_string(tick));
        Stream* stream = g_dataSystem->OpenFileStreamToWrite(path.c_str());
        Archive* archive = g_dataSystem->OpenArchiveToWrite(stream, ArchiveFormat::Binary, true,
                                                            WorldRecordPlaybackerSnapshots::kFileVersion);
        // A fatal assertion returns void and cannot stand in a lambda that returns a string, so
        // the null case is left by hand.
        EXPECT_NE(archive, nullptr);
        if (archive == nullptr)
            return std::string();
        other.WriteState(*archive);
        // The archive is closed before the file is read back, so that the bytes compared are the
        // complete ones.
        g_dataSystem->CloseArchive(archive);
        return ReadBytes(path);
    };
    // Written while the client still stands at tick 0. The state has to be taken before the jump,
    // as the expected bytes come from the live world.
    const std::string atStart = writtenState(0);
    JumpAndSeek(1000);
    const std::string atSecond = writtenState(1000);
    EXPECT_EQ(ReadBytes(WorldRecordPlaybackerSnapshots::GetFilePath(0).GetBuffer()), atStart);
    EXPECT_EQ(ReadBytes(WorldRecordPlaybackerSnapshots::GetFilePath(1000).GetBuffer()), atSecond);
    // Guards the two comparisons above: if both states were the same, a snapshot that never
    // changed would pass as well.
    EXPECT_NE(atStart, atSecond);
    EXPECT_TRUE(capture.Errors().empty());
}

// The bars' lagging parts are drawn only: the unseen ticks of a jump leave them be, and the next
// drawn tick brings them to the units' current values.
TEST_F(WorldRecordPlaybackerTest, AJumpLeavesTheDelayedBarsUntilTheNextDrawnTick)
{
    const Recording& recording = LongMatch();
    OutputCapture capture;
    ASSERT_TRUE(Play(recording.bytes));
    JumpAndSeek(1100);
    std::vector<Entity*> heroes;
    const EntityList& units = other.Entities().Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        if ((*i)->IUnit()->IsHero())
            heroes.push_back(*i);
    }
    ASSERT_EQ(heroes.size(), 2u);
    for (const Entity* hero : heroes)
    {
        EXPECT_GT(hero->IUnit()->damage.CurrentHitPoints(), 0.0f);
        // Still 0 after 1100 unpresented ticks, although the heroes have hit points.
        EXPECT_EQ(hero->IUnit()->ui.DelayedHitPoints(), 0.0f);
    }
    // With the seek over, playback runs at normal speed again, so one step is one presented tick.
    playbacker.UpdatePlaybacking();
    EXPECT_EQ(other.GetTick(), 1101);
    for (const Entity* hero : heroes)
        EXPECT_EQ(hero->IUnit()->ui.DelayedHitPoints(), hero->IUnit()->damage.CurrentHitPoints());
}

// A client that keeps the map loaded between recordings (a fuzzer's, a replay list's) plays the
// second as one that loaded it afresh; a recording it refuses leaves the map loaded without a state.
TEST_F(WorldRecordPlaybackerTest, ARecordingPlaysInAWorldLoadedWithItsGameModeAsInAnUnloadedOne)
{
    const Recording short_ = RecordMatch(300);
    OutputCapture capture;
    ASSERT_TRUE(other.LoadWorld("Highmoor_Open"));
    ASSERT_TRUE(PlayInLoadedWorld(short_.bytes));
    playbacker.SetSpeed(WorldRecordPlaybackSpeed::Fastest);
    // 30 steps at 5 ticks are about 150 ticks, so the first playback is dropped in the middle with
    // commands still to come, and the next one must not inherit them.
    for (int32_t step = 0; step < 30; ++step)
        playbacker.UpdatePlaybacking();
    EXPECT_GT(other.GetTick(), 100);
    playbacker.Reset();
    // Removes the state but keeps the map loaded, which is the condition PlayInLoadedWorld starts
    // from.
    other.TeardownState();

    std::string otherMode = short_.bytes;
    // Both names have 13 characters and a closing zero, so 14 bytes replace 14 and the rest of the
    // header is unchanged.
    otherMode.replace(260, 14, std::string("Highmoor_Duel\0", 14));
    const struct
    {
        const char* name;
        std::string bytes;
        const char* message;
    } kCases[] = {
        {"another game mode", otherMode, "game mode 'Highmoor_Duel' is not the loaded 'Highmoor_Open'"},
        {"cut in its commands", short_.bytes.substr(0, short_.bytes.size() - 3), "command"},
    };
    for (const auto& each : kCases)
    {
        SCOPED_TRACE(each.name);
        // Takes the errors of the refused recordings, so that the outer capture can be expected to
        // be clean at the end.
        OutputCapture refused;
        EXPECT_FALSE(PlayInLoadedWorld(each.bytes));
        ASSERT_FALSE(refused.Errors().empty());
        EXPECT_NE(refused.Errors().back().find(each.message), std::string::npos) << refused.Errors().back();
        EXPECT_FALSE(playbacker.IsPlaybacking());
        EXPECT_TRUE(other.IsWorldLoaded());
        EXPECT_FALSE(other.IsStateValid());
    }

    ASSERT_TRUE(PlayInLoadedWorld(short_.bytes));
    playbacker.SetSpeed(WorldRecordPlaybackSpeed::Fastest);
    // 300 ticks at 5 a step take 60 steps; the limit of 100 only keeps a stalled playback from
    // looping forever.
    for (int32_t step = 0; step < 100 && other.GetTick() < 300; ++step)
        playbacker.UpdatePlaybacking();
    ASSERT_EQ(other.GetTick(), 300);
    // Tick 300 is a multiple of 100, so the host has a checksum for it. Equality shows that
    // neither the dropped playback nor the two refusals left anything behind in the loaded world.
    EXPECT_TRUE(MatchesHost(short_));
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
}
