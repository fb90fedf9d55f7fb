// The kept fuzz corpora of the world-state readers (saved games, joining clients' snapshots and
// recordings, of the package "Fen" and of the shipped map) hold states of the current form. With
// KESTU_WRITE_WORLD_STATE_CORPORA set (`make world-state-corpora`), each test first writes its
// inputs afresh from a short match; then it checks that every one it names is of the current form
// and loads whole, without a report. A change of the state's form runs the command and keeps the
// inputs of the form before beside the new ones: they stay valid older inputs.
#include "Core/Data/DataSystem.h"
#include "Core/File/MemoryStream.h"
#include "Fuzz/FuzzHighmoorWorld.h"
#include "Game/Command/Type/HeroMoveToPositionCommand.h"
#include "Game/Command/Type/ValidateChecksumCommand.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/Record/WorldRecorder.h"
#include "Game/World/World.h"
#include "Game/World/WorldStateVersion.h"
#include "Support/FakeMatchClient.h"
#include "Support/FenMatch.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedCommandSystems.h"
#include "Support/ScopedTempFolder.h"
#include "Support/TestPaths.h"
#include "Support/TestSeats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
enum class CorpusKind
{
    TextSave,
    BinarySave,
    Snapshot,
    NewGameRecording,
    LaterStartRecording,
};

struct CorpusEntry
{
    const char* target;
    const char* fileName;
    CorpusKind kind;
};

// Kept short: a fuzzer mutates every byte of an input, and a short match says all a state can.
constexpr int32_t kCorpusRecordedTicks = 120;

bool ShouldWriteWorldStateCorpora()
{
    return std::getenv("KESTU_WRITE_WORLD_STATE_CORPORA") != nullptr;
}

std::string CorpusPath(const CorpusEntry& entry)
{
    return std::string(TestPaths::SourceDir()) + "/Tests/Fuzz/Corpus/" + entry.target + "/" + entry.fileName;
}

void CopyCorpusFile(const std::string& from, const std::string& to)
{
    const std::string bytes = ReadWholeFile(from);
    ASSERT_FALSE(bytes.empty()) << from;
    std::ofstream file(to, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(file.good()) << to;
}

// The version number the saved game at path was written with; -2 when it does not open.
int32_t WrittenSaveVersion(const std::string& path)
{
    Stream* stream = g_dataSystem->OpenFileStreamToRead(path.c_str());
    Archive* archive = stream != nullptr ? g_dataSystem->OpenArchiveToRead(stream, true, -1, false) : nullptr;
    if (archive == nullptr)
        return -2;
    const int32_t version = archive->GetVersionNumber();
    g_dataSystem->CloseArchive(archive, false, false);
    return version;
}

// The team AI of a "Fen" match asks for a mission the package does not hold.
constexpr const char* kFenTeamAiReport = "EntityDefId not found: Mission-DefendBase";

// Whether the capture holds no assertion and no error but those that start with tolerated (none
// when null).
testing::AssertionResult HasNoReportsBut(const OutputCapture& capture, const char* tolerated)
{
    std::vector<std::string> errors;
    for (const std::string& error : capture.Errors())
    {
        if (tolerated == nullptr || error.rfind(tolerated, 0) != 0)
            errors.push_back(error);
    }
    if (errors.empty() && capture.Asserts().empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "errors " << testing::PrintToString(errors) << ", assertions "
                                       << testing::PrintToString(capture.Asserts());
}

// Runs the world's match on by ticks; with heroMoves the heroes of the first two seats walk.
void RunCorpusMatchTicks(World& world, int32_t ticks, bool heroMoves)
{
    for (int32_t i = 0; i < ticks; ++i)
    {
        const int32_t tick = world.GetTick() + 1;
        world.SetTick(tick);
        if (heroMoves && tick % 30 == 10)
        {
            HeroMoveToPositionCommand move;
            move.x = 60.0f + static_cast<float>(tick % 90) / 10.0f;
            move.z = 40.0f;
            world.ExecuteCommand(move, (tick / 30) % 2);
        }
        if (tick % 50 == 0)
        {
            ValidateChecksumCommand validate;
            world.ExecuteCommand(validate, -1);
        }
        world.ExecuteTick();
    }
}

// The match of one package whose states a corpus holds.
struct CorpusMatch
{
    const char* gameModeId;
    // The seats a joining client has from its lobby, as the fuzz entry gives them: those the match's
    // states were taken with.
    void (*seatSnapshotReader)(PlayerSlots&);
    // Ticks run before a state is taken.
    int32_t ticksBeforeState;
    // Whether the first two seats have heroes to walk.
    bool hasHeroes;
    // A report the package's match gives as it ticks, taken for granted; null for none.
    const char* tickReport;
};

// Writes and checks the corpus inputs of one package's matches; the fixture starts the match.
class WorldStateCorpus
{
public:
    WorldStateCorpus(World& host, World& reader, const CorpusMatch& match)
        : host(host)
        , reader(reader)
        , match(match)
    {
    }

    ~WorldStateCorpus()
    {
        OutputCapture capture;
        for (World* each : {&host, &reader})
        {
            if (each->IsStateValid())
                each->TeardownState();
            if (each->IsWorldLoaded())
                each->Teardown();
        }
    }

    WorldStateCorpus(const WorldStateCorpus&) = delete;
    WorldStateCorpus& operator=(const WorldStateCorpus&) = delete;

    // Writes entry's input from the host's match, started anew at tick 0 by startMatch(host, kind)
    // for each input so that one input never depends on what another ran.
    template <typename StartMatch>
    void Write(const CorpusEntry& entry, StartMatch startMatch)
    {
        OutputCapture capture;
        if (host.IsStateValid())
            host.TeardownState();
        if (host.IsWorldLoaded())
            host.Teardown();
        startMatch(host, entry.kind);
        ASSERT_TRUE(host.IsStateValid());
        const std::string path = CorpusPath(entry);
        const std::string written = folder.Path() + "/" + entry.fileName;
        switch (entry.kind)
        {
        case CorpusKind::TextSave:
        case CorpusKind::BinarySave:
            RunCorpusMatchTicks(host, match.ticksBeforeState, match.hasHeroes);
            ASSERT_TRUE(host.WriteSavedGame(
                written.c_str(), entry.kind == CorpusKind::TextSave ? ArchiveFormat::Text : ArchiveFormat::Binary));
            CopyCorpusFile(written, path);
            break;
        case CorpusKind::Snapshot:
        {
            RunCorpusMatchTicks(host, match.ticksBeforeState, match.hasHeroes);
            MemoryStream stream;
            {
                BinaryStreamArchive archive(&stream);
                host.WriteState(archive);
            }
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(stream.GetWrittenBytes()),
                       static_cast<std::streamsize>(stream.GetWrittenSize()));
            ASSERT_TRUE(file.good()) << path;
            break;
        }
        case CorpusKind::NewGameRecording:
        case CorpusKind::LaterStartRecording:
            if (entry.kind == CorpusKind::LaterStartRecording)
                RunCorpusMatchTicks(host, std::max(match.ticksBeforeState, 1), match.hasHeroes);
            ASSERT_TRUE(
                host.GetRecorder().StartRecording(written.c_str(), "1.0", match.gameModeId, host.GetPlayerSlots()));
            RunCorpusMatchTicks(host, kCorpusRecordedTicks, match.hasHeroes);
            host.GetRecorder().StopRecording();
            CopyCorpusFile(written, path);
            break;
        }
        EXPECT_TRUE(HasNoReportsBut(capture, match.tickReport)) << entry.fileName;
    }

    // The kept input of entry is of the current form and loads whole into the reader.
    void Check(const CorpusEntry& entry)
    {
        SCOPED_TRACE(entry.fileName);
        const std::string path = CorpusPath(entry);
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        OutputCapture capture;
        switch (entry.kind)
        {
        case CorpusKind::TextSave:
        case CorpusKind::BinarySave:
            EXPECT_EQ(WorldStateVersion::kCurrent, WrittenSaveVersion(path));
            EXPECT_TRUE(reader.LoadSavedGame(path.c_str()));
            break;
        case CorpusKind::Snapshot:
        {
            ASSERT_TRUE(reader.LoadWorld(match.gameModeId));
            PlayerSlots seats;
            match.seatSnapshotReader(seats);
            reader.GetPlayerSlots() = seats;
            const std::string bytes = ReadWholeFile(path);
            MemoryStream stream(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
            BinaryStreamArchive archive(&stream);
            WorldChecksum storedChecksum;
            ASSERT_TRUE(reader.ReadState(archive, storedChecksum));
            EXPECT_TRUE(reader.RestoreNonArchivableState(storedChecksum, true));
            EXPECT_EQ(0u, stream.GetReadRemaining());
            break;
        }
        case CorpusKind::NewGameRecording:
        case CorpusKind::LaterStartRecording:
        {
            WorldRecordHeader header;
            WorldRecorder::ReadHeader(path.c_str(), header);
            EXPECT_EQ(WorldRecorder::FileVersionNumber, header.fileVersion);
            EXPECT_EQ(entry.kind == CorpusKind::NewGameRecording, header.beginTick == 0);
            EXPECT_GT(header.commandCount, 0);
            // A client and its world for each recording: a client keeps the items of the map it loaded.
            World played("Client");
            FakeMatchClient client;
            client.world = &played;
            client.shouldSendGameSignals = false;
            played.SetWorldClient(&client, nullptr);
            WorldRecordPlaybacker& playbacker = client.recordPlaybacker;
            ASSERT_TRUE(playbacker.StartPlayback(path.c_str()));
            EXPECT_TRUE(HasNoReportsBut(capture, nullptr));
            capture.Clear();
            playbacker.SetSpeed(WorldRecordPlaybackSpeed::Fastest);
            // Every snapshot on the way is checked against the world played.
            for (int32_t step = 0; step < kCorpusRecordedTicks && played.GetTick() < header.endTick; ++step)
                playbacker.UpdatePlaybacking();
            EXPECT_EQ(header.endTick, played.GetTick());
            playbacker.Reset();
            played.TeardownState();
            played.Teardown();
            // The placements the map's load read for the client, which no view attached.
            client.GetTerrainProps().LibraryDetach();
            EXPECT_TRUE(HasNoReportsBut(capture, match.tickReport));
            capture.Clear();
            break;
        }
        }
        EXPECT_TRUE(HasNoReportsBut(capture, nullptr));
        if (reader.IsStateValid())
            reader.TeardownState();
        if (reader.IsWorldLoaded())
            reader.Teardown();
    }

private:
    World& host;
    World& reader;
    CorpusMatch match;
    ScopedTempFolder folder{true};
    ScopedCommandSystems commands{ScopedCommandSystems::OverExistingEntitySystems};
};

const CorpusEntry kFenEntries[] = {
    {"SavedGame", "current-form-text", CorpusKind::TextSave},
    {"SavedGame", "current-form-binary", CorpusKind::BinarySave},
    {"WorldSnapshot", "current-form", CorpusKind::Snapshot},
    {"WorldRecord", "current-form-new-game", CorpusKind::NewGameRecording},
    {"WorldRecord", "current-form-later-start", CorpusKind::LaterStartRecording},
};

// The shipped map's state is some 50 KB in the binary form and six times that as text, too long
// for a fuzzer to make headway in: the text form's reader has the small package's inputs.
const CorpusEntry kHighmoorEntries[] = {
    {"HighmoorSavedGame", "binary", CorpusKind::BinarySave},
    {"HighmoorWorldSnapshot", "joining-client", CorpusKind::Snapshot},
    {"HighmoorWorldRecord", "new-game", CorpusKind::NewGameRecording},
    {"HighmoorWorldRecord", "later-start", CorpusKind::LaterStartRecording},
};

class FenWorldStateCorpusTest : public FenMatch
{
protected:
    // The fixture's match well under way for the states; a recording needs ticks, which the
    // fixture's bots cannot play on the package: its match is of two humans.
    void StartFenMatch(CorpusKind kind)
    {
        if (kind != CorpusKind::NewGameRecording && kind != CorpusKind::LaterStartRecording)
        {
            StartServerMatch();
            return;
        }
        ASSERT_TRUE(server.LoadWorld("Fen_Open"));
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
        SeatHuman(seats.Slot(0), "Ada");
        SeatHuman(seats.Slot(1), "Bo");
        ASSERT_TRUE(server.StartNewGame(9157, seats, DebugWorldState(), "Fen_Open"));
    }
};

class HighmoorWorldStateCorpusTest : public TwoWorlds
{
protected:
    HighmoorWorldStateCorpusTest()
        : TwoWorlds(true)
    {
    }

    static void StartMatch(World& host, CorpusKind)
    {
        ASSERT_TRUE(host.LoadWorld(kHighmoorFuzzGameModeId));
        PlayerSlots seats;
        SeatHighmoorFuzzMatch(seats);
        ASSERT_TRUE(host.StartNewGame(31, seats, DebugWorldState(), kHighmoorFuzzGameModeId));
    }
};
} // namespace

TEST_F(FenWorldStateCorpusTest, EveryKeptInputIsOfTheCurrentFormAndLoadsWhole)
{
    // The bots of the fixture's match ask for missions the package does not hold once it ticks,
    // as does the team AI of any of its matches: its saves and snapshots are taken before, and the
    // report is taken for granted as its recordings play.
    WorldStateCorpus corpus(server, client, {"Fen_Open", SeatTwoTeamsOfHumanAndBot, 0, false, kFenTeamAiReport});
    for (const CorpusEntry& entry : kFenEntries)
    {
        if (ShouldWriteWorldStateCorpora())
            corpus.Write(entry, [this](World&, CorpusKind kind) { StartFenMatch(kind); });
        corpus.Check(entry);
    }
}

TEST_F(HighmoorWorldStateCorpusTest, EveryKeptInputIsOfTheCurrentFormAndLoadsWhole)
{
    WorldStateCorpus corpus(world, other, {kHighmoorFuzzGameModeId, SeatHighmoorFuzzMatch, 0, true, nullptr});
    for (const CorpusEntry& entry : kHighmoorEntries)
    {
        if (ShouldWriteWorldStateCorpora())
            corpus.Write(entry, StartMatch);
        corpus.Check(entry);
    }
}
