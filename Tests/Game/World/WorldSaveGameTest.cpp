/*
 * Saves the server's running match to a file and loads it into the client world, then judges the
 * result by comparing checksums of both. Control runs from SaveServerMatch through the client's
 * LoadSavedGame, which loads package and state together, or LoadSavedGameState, which reads a
 * state into a package already loaded. Spoiled, cut and foreign files take the same path and must
 * be refused with an error. OutputCapture objects collect what the worlds report while they are in
 * scope, so where one is opened decides which steps it judges. A loaded world is torn down state
 * first, then package.
 */
#include "Game/World/DayNight/WorldDayNightDef.h"
#include "Game/World/Save/WorldSaveHeader.h"
#include "Game/World/Surrender/TeamSurrenderDef.h"
#include "Game/World/World.h"
#include "Support/FakeWorldScript.h"
#include "Support/FenMatch.h"
#include "Support/FenWorldPackage.h"
#include "Support/OutputCapture.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class WorldSaveGameTest : public FenMatch
{
protected:
    // The server's match saved under the data folder; the file's path.
    std::string SaveServerMatch(const std::string& name = "match.save")
    {
        StartServerMatch();
        const std::string path = systems.Data().Path(name);
        // Opened after the match has started, so that messages from loading the package do not
        // count against the save.
        OutputCapture capture;
        server.SaveGame(path.c_str());
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
        return path;
    }

    // The checksum "entities" of the header, the first one in the file, changed.
    static std::string WithChangedHeaderChecksum(std::string text)
    {
        // The leading tab and trailing space pick an indented value line; the state's own
        // "entities" block stands unindented with nothing after the word, so it cannot match.
        const size_t key = text.find("\tentities ");
        // Stopping before the line end keeps it in place, so the text still parses and just the
        // number differs.
        const size_t end = text.find("\r\n", key);
        return text.replace(key, end - key, "\tentities 7");
    }

    void ExpectClientUnloaded()
    {
        EXPECT_FALSE(client.IsWorldLoaded());
        EXPECT_FALSE(client.IsStateValid());
    }
};
} // namespace

TEST_F(WorldSaveGameTest, ASaveReloadsToAnEqualFullChecksum)
{
    const std::string path = SaveServerMatch();
    const std::string text = ReadWholeFile(path);
    // After the text form's byte-order mark.
    EXPECT_EQ(text.find("TXT\r\nversionNumber 3\r\nheader\r\n"), 3u) << text.substr(0, 64);
    // The checksums stand between the header and the state, whose first key is randomSeed; the cut
    // test below relies on that layout.
    EXPECT_LT(text.find("\r\nchecksums\r\n"), text.find("\r\nrandomSeed "));

    OutputCapture capture;
    ASSERT_TRUE(client.LoadSavedGame(path.c_str()));
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
    EXPECT_TRUE(client.IsStateValid());
    EXPECT_STREQ(client.GetLoadedWorldGameModeId(), "Fen_Open");
    EXPECT_EQ(client.GetPlayerSlots().Count(), server.GetPlayerSlots().Count());
    EXPECT_TRUE(HaveEqualChecksums(client, server, FullParams()));
    // A ".load" file appears beside the save when the checksums differ, so its absence confirms
    // that the loader's own comparison passed.
    EXPECT_FALSE(std::filesystem::exists(path + ".load"));
}

TEST_F(WorldSaveGameTest, ASaveDuringANightWithAnOpenSurrenderVoteReloadsEqual)
{
    StartServerMatch();
    // The script below holds just the addresses of cycle and settings, so both must stay alive
    // while the server ticks and saves.
    WorldDayNightDef cycle;
    cycle.stateDefs[0].duration = 30.0f;
    cycle.stateDefs[0].nextState = WorldDayNightState::Night;
    cycle.stateDefs[1].duration = 60.0f;
    cycle.stateDefs[1].detectionRangeScalar = 0.5f;
    cycle.stateDefs[1].nextState = WorldDayNightState::Day;
    cycle.initialState = WorldDayNightState::Day;
    TeamSurrenderDef settings;
    settings.surrenderVoteDuration = 30.0f;
    settings.votePercentageNeededForSuccess = 0.6f;
    auto* script = new FakeWorldScript();
    script->dayNightDef = &cycle;
    script->teamSurrenderDef = &settings;
    server.ReplaceScript(script);
    OutputCapture capture;
    // The match began before this script was in place, so both systems are started again by hand
    // to take up its definitions before the state change and the vote.
    server.DayNight().OnNewGameStarted();
    server.Surrender().OnNewGameStarted();
    // Follows nextState of the initial Day, which leads to Night; waiting for it would take the 30
    // seconds of its duration.
    server.DayNight().ChangeToNextState();
    server.Surrender().StartSurrenderVote(2, 1, 0);
    server.ExecuteTick();
    // Night and the open vote are checked before saving: without them the equal checksums at the
    // end would say nothing about either.
    ASSERT_EQ(server.GetDayNightState(), WorldDayNightState::Night);
    ASSERT_TRUE(server.Surrender().IsVoteActive(0));
    const std::string path = systems.Data().Path("night.save");
    server.SaveGame(path.c_str());

    ASSERT_TRUE(client.LoadSavedGame(path.c_str()));
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
    EXPECT_EQ(client.GetDayNightState(), WorldDayNightState::Night);
    // No ballot is cast after the vote is opened, so this is the one StartSurrenderVote itself
    // recorded, carried through the file.
    EXPECT_TRUE(client.Surrender().HasPlayerVoted(0, 1));
    EXPECT_TRUE(HaveEqualChecksums(client, server, FullParams()));
    EXPECT_FALSE(std::filesystem::exists(path + ".load"));
}

TEST_F(WorldSaveGameTest, AHeaderReadsWithoutLoadingTheWorld)
{
    const std::string path = SaveServerMatch();
    WorldSaveHeader header;
    OutputCapture capture;
    ASSERT_TRUE(client.ReadSaveHeader(path.c_str(), header));
    EXPECT_TRUE(capture.IsClean());
    ExpectClientUnloaded();
    EXPECT_STREQ(header.worldGameModeId.GetBuffer(), "Fen_Open");
    EXPECT_EQ(header.tick, 4321);
    EXPECT_EQ(header.playerSlots.Count(), server.GetPlayerSlots().Count());
    EXPECT_TRUE(header.checksum.params == FullParams());
    // The server has not ticked since the save, so its checksum computed now must still equal the
    // one in the header.
    EXPECT_TRUE(WorldChecksum::IsEqual(header.checksum, server.CalculateChecksum(FullParams())));
}

TEST_F(WorldSaveGameTest, ASaveWhoseChecksumDiffersWritesTheLoadedWorldBesideItAndKeepsIt)
{
    const std::string path = SaveServerMatch();
    // The state in the file stays intact and one stored number changes, so the world loads
    // correctly and the comparison alone fails.
    systems.Data().Write("match.save", WithChangedHeaderChecksum(ReadWholeFile(path)));

    OutputCapture capture;
    // A differing checksum is reported but does not refuse the save: the call still returns true
    // and the client keeps its state.
    ASSERT_TRUE(client.LoadSavedGame(path.c_str()));
    EXPECT_EQ(capture.Errors(),
              Strings{"Saved checksum does not match loaded checksum. Saving loaded world: " + path + ".load"});
    EXPECT_TRUE(client.IsStateValid());
    WorldSaveHeader loaded;
    // The ".load" file is a complete save with a header computed from the world as loaded. Its
    // match with the server shows that the state was right and the stored number wrong.
    ASSERT_TRUE(client.ReadSaveHeader((path + ".load").c_str(), loaded));
    EXPECT_TRUE(WorldChecksum::IsEqual(loaded.checksum, server.CalculateChecksum(FullParams())));
}

TEST_F(WorldSaveGameTest, AFileThatIsNoSaveIsReportedByNameAndLoadsNothing)
{
    std::string otherMode = ReadWholeFile(SaveServerMatch());
    // The first match lies in the header, and 10 is the length of Fen_Open with its two quotes.
    // The longer name shifts the rest of the text, which the reader accepts.
    otherMode.replace(otherMode.find("\"Fen_Open\""), 10, "\"Marsh_Open\"");
    const struct
    {
        const char* name;
        bool exists;
        std::string bytes;
        // True for the other mode alone: its header is well formed and reads, though the world it
        // names cannot then be loaded.
        bool hasHeader;
    } cases[] = {
        {"missing.save", false, "", false},
        {"empty.save", true, "", false},
        {"settings.save", true, "TXT\r\nversionNumber 0\r\nvolume 3\r\n", false},
        {"other-mode.save", true, otherMode, true},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        const std::string path = systems.Data().Path(entry.name);
        if (entry.exists)
            systems.Data().Write(entry.name, entry.bytes);
        OutputCapture capture;
        WorldSaveHeader header;
        EXPECT_EQ(client.ReadSaveHeader(path.c_str(), header), entry.hasHeader);
        EXPECT_FALSE(client.LoadSavedGame(path.c_str()));
        ExpectClientUnloaded();
        ASSERT_FALSE(capture.Errors().empty());
        // Parsing may report details first; the last error has to name the file, so that a user
        // can tell which save failed.
        EXPECT_NE(capture.Errors().back().find(entry.name), std::string::npos) << capture.Errors().back();
    }
}

// Each cut either fails, leaving the world unloaded, or (cut within the last line only) loads;
// the sanitizers watch every step. Every cut of the header and the checksum parts is tried; the
// state itself, whose every cut the state test tries, is cut at a stride, since each of those
// cuts loads the package first.
TEST_F(WorldSaveGameTest, ASaveCutAtAnyOffsetFailsCleanly)
{
    constexpr size_t kStateStride = 17;
    const std::string path = SaveServerMatch();
    const std::string text = ReadWholeFile(path);
    const size_t stateStart = text.find("\r\nrandomSeed ");
    // The search starts before the file's final line feed, so it finds the one ending the previous
    // line. In "a\r\nb\r\n", of 6 bytes, it starts at 4, finds 2 and gives 3, where "b" begins.
    const size_t lastLine = text.rfind('\n', text.size() - 2) + 1;
    ASSERT_NE(stateStart, std::string::npos);
    // The step depends on the size just tried: 1 up to the state, 17 within it, 1 again in the
    // last line. The last stride may land up to 16 bytes into that line. The whole text is not
    // tried.
    for (size_t size = 0; size < text.size(); size += size < stateStart || size >= lastLine ? 1 : kStateStride)
    {
        systems.Data().Write("match.save", text.substr(0, size));
        OutputCapture capture;
        const bool isLoaded = client.LoadSavedGame(path.c_str());
        if (size < lastLine)
        {
            EXPECT_FALSE(isLoaded) << "cut at " << size;
            EXPECT_FALSE(capture.Errors().empty()) << "cut at " << size;
        }
        if (isLoaded)
        {
            // A successful load must be undone before the next cut; a failed one has to unload the
            // client by itself, which the check below confirms.
            client.TeardownState();
            client.Teardown();
        }
        ExpectClientUnloaded();
    }
}

// A world that keeps its package between saves (a fuzzer's, a menu's reload) ends as one that
// loaded the save unloaded: the state it held before and its ticks leave nothing behind.
TEST_F(WorldSaveGameTest, ASaveLoadsIntoAWorldLoadedWithItsGameModeAsIntoAnUnloadedOne)
{
    const std::string path = SaveServerMatch();
    OutputCapture capture;
    ASSERT_TRUE(client.LoadWorld("Fen_Open"));
    ASSERT_TRUE(client.LoadSavedGameState(path.c_str()));
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
    {
        // The package's team AI reports its missing mission as it ticks.
        OutputCapture ticking;
        // The ticks move the client away from the saved state, so anything the teardown forgets
        // would show in the second load.
        for (int32_t tick = 0; tick < 30; ++tick)
            RunWorldTick(client);
    }
    client.TeardownState();
    ASSERT_TRUE(client.LoadSavedGameState(path.c_str()));
    // The outer capture is still clean although the ticks reported errors, because the inner one
    // took those while it was in scope.
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
    EXPECT_TRUE(HaveEqualChecksums(client, server, FullParams()));

    World fresh("Fresh");
    ASSERT_TRUE(fresh.LoadSavedGame(path.c_str()));
    EXPECT_TRUE(HaveEqualChecksums(client, fresh, FullParams()));
    OutputCapture ticking;
    // Equal checksums at one moment can hide differences the checksum does not cover; thirty ticks
    // in step give such a difference time to show.
    for (int32_t tick = 0; tick < 30; ++tick)
        ASSERT_TRUE(RunTickInBothWorlds(client, fresh, tick, FullParams()));
    // This world is local to the test and is therefore torn down here, its state before its
    // package.
    fresh.TeardownState();
    fresh.Teardown();
}

TEST_F(WorldSaveGameTest, ASaveRefusedByALoadedWorldLeavesItLoadedWithoutAState)
{
    const std::string text = ReadWholeFile(SaveServerMatch());
    std::string otherMode = text;
    otherMode.replace(otherMode.find("\"Fen_Open\""), 10, "\"Marsh_Open\"");
    const struct
    {
        // The cut file ends 28 bytes past the 12-byte marker of the state's entities block, so its
        // header and checksums are whole and the damage is met while the state is being read.
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"other-mode.save", otherMode, "The saved game is of the game mode Marsh_Open, not of the loaded Fen_Open"},
        {"cut.save", text.substr(0, text.find("\r\nentities\r\n") + 40),
         "The saved game is damaged and was not loaded"},
        {"empty.save", "", "The saved game could not be opened"},
    };
    OutputCapture loading;
    // Loaded once for all cases: each refusal must leave the package in place, or the next case
    // would not start from a loaded world.
    ASSERT_TRUE(client.LoadWorld("Fen_Open"));
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        systems.Data().Write(entry.name, entry.bytes);
        OutputCapture capture;
        EXPECT_FALSE(client.LoadSavedGameState(systems.Data().Path(entry.name).c_str()));
        EXPECT_TRUE(client.IsWorldLoaded());
        EXPECT_FALSE(client.IsStateValid());
        ASSERT_FALSE(capture.Errors().empty());
        const Strings& errors = capture.Errors();
        // A damaged file can report several errors, so the expected reason may be any of them,
        // while the file's name must be in the last.
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& error) {
            return error.find(entry.error) != std::string::npos;
        })) << testing::PrintToString(errors);
        EXPECT_NE(errors.back().find(entry.name), std::string::npos) << errors.back();
    }
}
