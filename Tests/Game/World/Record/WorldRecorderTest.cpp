/*
 * Drives a recorder against a live world, then reads the written files back piece by piece, so the
 * layout on disk is checked along with the calls. A recording is a fixed-size header, the player
 * slots, a start block, then one queued command after another to the end of the file. The start
 * block is a seed with debug settings when recording begins at tick 0, and a whole world state in
 * the test that begins later. The tests set the world's tick by hand, because the header and each
 * record are stamped from it.
 */
#include "Game/World/Record/WorldRecorder.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/File/FileSystem.h"
#include "Core/File/MemoryStream.h"
#include "Game/Command/Type/HeroMoveToPositionCommand.h"
#include "Game/Command/Type/HeroStopCommand.h"
#include "Game/Command/Type/ValidateChecksumCommand.h"
#include "Game/World/Commands/QueuedCommand.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldEnums.h"
#include "Game/World/WorldGameOver.h"
#include "Support/FenWorldPackage.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScopedCommandSystems.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// Recordings of a match on the shipped map, written to the test's temporary folder.
class WorldRecorderTest : public HighmoorMatch
{
protected:
    // Plain concatenation is enough, since TempDir ends in a path separator.
    static std::string PathOf(const char* name) { return testing::TempDir() + name; }

    static void WriteFile(const std::string& path, const std::string& bytes)
    {
        // Binary mode keeps newline bytes as they are. The stream is a temporary, so the file is
        // flushed and closed when the statement ends and can be read at once.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // What follows the header.
    static std::string BodyOf(const std::string& path)
    {
        const std::string bytes = ReadWholeFile(path);
        EXPECT_GT(bytes.size(), static_cast<size_t>(WorldRecordHeader::kSize));
        // EXPECT_GT does not leave the function, so a file shorter than the header would still get
        // here, and substr throws when its start lies past the end. Such a file gives an empty
        // body instead.
        return bytes.size() > WorldRecordHeader::kSize ? bytes.substr(WorldRecordHeader::kSize) : std::string();
    }

    bool Start(WorldRecorder& recorder, const std::string& path)
    {
        return recorder.StartRecording(path.c_str(), "1.2.3", "Highmoor_Skirmish", world.GetPlayerSlots());
    }

    // Records a stop at the world's tick for player 3 and a move at tick + 1 for player -1.
    void RecordTwoCommands(WorldRecorder& recorder)
    {
        HeroStopCommand stop;
        recorder.RecordCommand(3, stop);
        // The tick moves between the two commands so that each record must carry its own. The
        // world stays on the later tick, which becomes the end tick if recording stops right
        // after.
        world.SetTick(world.GetTick() + 1);
        HeroMoveToPositionCommand move;
        move.x = 4.5f;
        recorder.RecordCommand(-1, move);
    }

    // The records after the start block, read until the file ends; false when a record fails.
    static bool ReadCommands(BinaryStreamArchive& archive, MemoryStream& stream, std::vector<int32_t>& ticks,
                             std::vector<int32_t>& players)
    {
        // The command layer is set up only for the read: it brings entity systems of its own.
        ScopedCommandSystems commands;
        while (stream.GetReadRemaining() > 0)
        {
            QueuedCommand record;
            record.Read(archive);
            // Checked before the record's tick and player are used. Returning here also keeps a
            // stream that no longer advances from holding the loop.
            if (archive.HasFailed() || record.GetCommand() == nullptr)
                return false;
            ticks.push_back(record.Tick());
            players.push_back(record.PlayerIndex());
            record.Clear();
        }
        return true;
    }
};
} // namespace

TEST_F(WorldRecorderTest, ANewGameIsRecordedAsItsSeedAndDebugSettingsThenEveryCommand)
{
    const std::string path = PathOf("new-game.record");
    {
        WorldRecorder recorder(world);
        ASSERT_TRUE(Start(recorder, path));
        EXPECT_TRUE(recorder.IsRecording());
        RecordTwoCommands(recorder);
        // Well past the last command at tick 1, so an end tick of 40 can only come from the moment
        // of stopping.
        world.SetTick(40);
        recorder.StopRecording();
        EXPECT_FALSE(recorder.IsRecording());
    }
    WorldRecordHeader header;
    WorldRecorder::ReadHeader(path.c_str(), header);
    EXPECT_EQ(header.fileVersion, WorldRecorder::FileVersionNumber);
    EXPECT_STREQ(header.gameVersion, "1.2.3");
    EXPECT_STREQ(header.worldGameModeId, "Highmoor_Skirmish");
    EXPECT_EQ(header.commandCount, 2);
    EXPECT_EQ(header.beginTick, 0);
    EXPECT_EQ(header.endTick, 40);

    const std::string body = BodyOf(path);
    MemoryStream stream(body.data(), static_cast<uint32_t>(body.size()));
    BinaryStreamArchive archive(&stream);
    OutputCapture capture;
    PlayerSlots seats;
    seats.Read(archive);
    EXPECT_EQ(seats.Count(), world.GetPlayerSlots().Count());
    uint8_t seed[4] = {};
    ASSERT_TRUE(stream.Read(seed, sizeof(seed)));
    // The seed is stored low byte first: bytes 0x10, 0x27, 0, 0 give 0x10 + 0x2700 = 10000. The
    // top byte is widened to unsigned before its shift, as a set high bit would not fit a signed
    // int.
    EXPECT_EQ(static_cast<int32_t>(seed[0] | seed[1] << 8 | seed[2] << 16 | static_cast<uint32_t>(seed[3]) << 24),
              world.GetRandomSeed());
    // The settings stand between the seed and the first command, so they must be read to bring the
    // stream to the first record.
    DebugWorldState debug;
    debug.Read(archive);
    std::vector<int32_t> ticks;
    std::vector<int32_t> players;
    ASSERT_TRUE(ReadCommands(archive, stream, ticks, players));
    EXPECT_EQ(ticks, std::vector<int32_t>({0, 1}));
    EXPECT_EQ(players, std::vector<int32_t>({3, -1}));
}

TEST_F(WorldRecorderTest, ALaterStartHoldsTheWholeWorldState)
{
    const std::string path = PathOf("later.record");
    // Thirty executed ticks move the world off its opening state, so the start block has real
    // changes to carry.
    for (int32_t tick = 0; tick < 30; ++tick)
    {
        world.SetTick(tick);
        world.ExecuteTick();
    }
    // A tick the loop never reached, so the header's begin tick must be the world's own at the
    // start of recording.
    world.SetTick(1234);
    {
        WorldRecorder recorder(world);
        ASSERT_TRUE(Start(recorder, path));
        RecordTwoCommands(recorder);
        recorder.StopRecording();
    }
    WorldRecordHeader header;
    WorldRecorder::ReadHeader(path.c_str(), header);
    EXPECT_EQ(header.beginTick, 1234);
    EXPECT_EQ(header.endTick, 1235);
    EXPECT_EQ(header.commandCount, 2);

    const std::string body = BodyOf(path);
    MemoryStream stream(body.data(), static_cast<uint32_t>(body.size()));
    BinaryStreamArchive archive(&stream);
    OutputCapture capture;
    PlayerSlots seats;
    seats.Read(archive);
    // The state is read into a world that is loaded but holds no match state, hence the start
    // followed by the teardown.
    StartMatch(other);
    other.TeardownState();
    WorldChecksum stored;
    ASSERT_TRUE(other.ReadState(archive, stored));
    // The read state is the recorded world's: its checksums agree once it is restored.
    EXPECT_TRUE(other.RestoreNonArchivableState(stored, true));
    std::vector<int32_t> ticks;
    std::vector<int32_t> players;
    // The commands follow the state directly, so they parse only if ReadState took exactly its own
    // bytes.
    ASSERT_TRUE(ReadCommands(archive, stream, ticks, players));
    EXPECT_EQ(ticks, std::vector<int32_t>({1234, 1235}));
}

TEST_F(WorldRecorderTest, TheRecordingEndsFiveSecondsAfterTheMatch)
{
    const std::string path = PathOf("ended.record");
    WorldRecorder recorder(world);
    ASSERT_TRUE(Start(recorder, path));
    world.SetTick(700);
    RunAsSimulation(world, [&] { world.GetGameOver().SetGameOver(1, WorldGameOverType::KeepKill); });
    // The wait is 500 ticks, as the end tick of 1200 below shows: at 1199 the check must leave the
    // recording running, and at 1200 it must stop it.
    world.SetTick(700 + WorldRecorder::kTicksAfterGameOver - 1);
    recorder.UpdateEndCheck();
    EXPECT_TRUE(recorder.IsRecording());
    world.SetTick(700 + WorldRecorder::kTicksAfterGameOver);
    recorder.UpdateEndCheck();
    EXPECT_FALSE(recorder.IsRecording());
    WorldRecordHeader header;
    WorldRecorder::ReadHeader(path.c_str(), header);
    EXPECT_EQ(header.endTick, 1200);
}

TEST_F(WorldRecorderTest, ARecordingThatCannotStartIsReportedAndLeavesNothingRecording)
{
    {
        OutputCapture capture;
        WorldRecorder recorder(world);
        // The parent folder does not exist, so the file cannot be opened.
        EXPECT_FALSE(Start(recorder, PathOf("no-such-folder/x.record")));
        EXPECT_FALSE(recorder.IsRecording());
        EXPECT_FALSE(capture.Errors().empty());
    }
    World unloaded("Unloaded");
    OutputCapture capture;
    WorldRecorder recorder(unloaded);
    // Start passes the slots of the fixture's loaded world, so the recorder's own unloaded world
    // is the one thing that can refuse.
    EXPECT_FALSE(Start(recorder, PathOf("unloaded.record")));
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>({"_world->IsLoaded()"}));
}

TEST_F(WorldRecorderTest, AHeaderIsReadOnlyFromAWholeOneAndNeverPastItsTexts)
{
    WorldRecordHeader header;
    WorldRecorder::ReadHeader(PathOf("missing.record").c_str(), header);
    EXPECT_EQ(header.fileVersion, 0);

    // One byte short of a whole header, with no zero byte in it, so any part copied into the
    // version or the first text would show.
    std::string bytes(WorldRecordHeader::kSize - 1, 'x');
    bytes[0] = 1;
    WriteFile(PathOf("short.record"), bytes);
    WorldRecorder::ReadHeader(PathOf("short.record").c_str(), header);
    EXPECT_EQ(header.fileVersion, 0);
    EXPECT_STREQ(header.gameVersion, "");

    // Texts that fill their fields without a terminator are cut at the field's end.
    bytes = std::string(WorldRecordHeader::kSize, 'y');
    bytes.replace(0, 4, std::string("\x01\x00\x00\x00", 4));
    // Three integers, low byte first: a command count of 2, a begin tick of 0x100 = 256 and an end
    // tick of all ones, -1. The length is given because the zero bytes would otherwise end the
    // string. Bytes 4 to 515 stay 'y' for the two texts.
    bytes.replace(516, 12, std::string("\x02\x00\x00\x00\x00\x01\x00\x00\xff\xff\xff\xff", 12));
    WriteFile(PathOf("unterminated.record"), bytes);
    WorldRecorder::ReadHeader(PathOf("unterminated.record").c_str(), header);
    EXPECT_EQ(header.fileVersion, 1);
    EXPECT_EQ(std::string(header.gameVersion), std::string(WorldRecordHeader::kTextCapacity - 1, 'y'));
    EXPECT_EQ(std::string(header.worldGameModeId), std::string(WorldRecordHeader::kTextCapacity - 1, 'y'));
    EXPECT_EQ(header.commandCount, 2);
    EXPECT_EQ(header.beginTick, 256);
    EXPECT_EQ(header.endTick, -1);
}

TEST_F(WorldRecorderTest, TheWorldRecordsTheCommandsItExecutesUntilItsStateIsTornDown)
{
    ScopedTempFolder userFolder(true);
    FilePath folder;
    // The world is given a bare file name, so the test asks for the same user folder to find the
    // file.
    g_fileSystem->GetUserFilePath(folder, WorldRecorder::kRecordFolderName);
    const std::string path = std::string(folder.GetBuffer()) + "/match.record";
    {
        OutputCapture capture;
        ASSERT_TRUE(world.StartRecording("match.record", "1.2.3"));
        ValidateChecksumCommand validate;
        world.SetTick(5);
        world.ExecuteCommand(validate, -1);
        world.SetTick(6);
        // The tick runs between the two commands and must add no record of its own: the count
        // below stays 2.
        world.ExecuteTick();
        world.ExecuteCommand(validate, -1);
        // No stop is called. The teardown must end the recording and complete the header with the
        // current tick, 6.
        world.TeardownState();
    }
    EXPECT_FALSE(world.GetRecorder().IsRecording());
    WorldRecordHeader header;
    WorldRecorder::ReadHeader(path.c_str(), header);
    EXPECT_EQ(header.fileVersion, WorldRecorder::FileVersionNumber);
    EXPECT_STREQ(header.worldGameModeId, world.GetLoadedWorldGameModeId());
    EXPECT_EQ(header.commandCount, 2);
    EXPECT_EQ(header.endTick, 6);
}
