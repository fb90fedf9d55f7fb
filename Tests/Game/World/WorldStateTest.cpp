/*
 * Writes the server's state to memory, as text or binary, and reads it into a client world that
 * has its package loaded but no state. RoundTrip drives the archive, and WorldStateRecord ties it
 * to a world and keeps whether the read succeeded and which checksum was stored. After a good read
 * RestoreNonArchivableState completes the world and compares it with that checksum. A read that
 * fails still leaves a state behind, so the tests call TeardownState before reading into the
 * client again. Bad values, cuts at every offset and the makeup of the checksum itself are tried
 * as well.
 */
#include "Core/Archive/Archive.h"
#include "Game/Entity/Player/Ai/PlayerHeroAi2.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/World/World.h"
#include "Game/World/WorldTeams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class WorldStateTest : public FenMatch
{
protected:
    std::string WriteServerState(RoundTrip::Form form)
    {
        // WriteState prints a line about its context and checksum; the capture keeps it from
        // mixing with what the tests examine.
        OutputCapture capture;
        WorldStateRecord state(server);
        return RoundTrip::Write(form, state);
    }

    void LoadClient()
    {
        OutputCapture capture;
        ASSERT_TRUE(client.LoadWorld("Fen_Open"));
    }
};

// Text with floats stored as their bits loses nothing to decimal rounding, so both forms can be
// held to an exactly equal checksum.
constexpr RoundTrip::Form kStateForms[] = {RoundTrip::Form::TextFloatBits, RoundTrip::Form::Binary};
} // namespace

TEST_F(WorldStateTest, AStateReadIntoAnEmptyLoadedWorldReproducesTheMatch)
{
    StartServerMatch();
    LoadClient();
    for (RoundTrip::Form form : kStateForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        const std::string data = WriteServerState(form);
        WorldStateRecord state(client);
        const RoundTrip::ReadResult result = RoundTrip::Read(form, data, state);
        EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.errors);
        // Unread bytes at the end would mean that writer and reader disagree about the layout even
        // if the values looked right.
        EXPECT_TRUE(result.consumedAll);
        ASSERT_TRUE(state.isRead);
        EXPECT_TRUE(client.IsStateValid());

        // The stored checksum is the quick one: tick, random and the registry's counts only.
        const WorldChecksum& stored = state.storedChecksum;
        // Default parameters leave out systems, grids and entity contents, which is why those sums
        // are zero here and the full comparison has to be made separately.
        EXPECT_TRUE(stored.params == WorldChecksumParams());
        EXPECT_EQ(stored.systems, 0u);
        EXPECT_EQ(stored.grids, 0u);
        EXPECT_EQ(stored.tick, 4321);
        EXPECT_TRUE(WorldChecksum::IsEqual(stored, server.CalculateChecksum(WorldChecksumParams())));
        {
            OutputCapture capture;
            // This step comes between the read and the full comparison: it finishes what the
            // archive does not hold and returns true when the world agrees with the stored
            // checksum.
            EXPECT_TRUE(client.RestoreNonArchivableState(stored, true));
            EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
        }

        EXPECT_TRUE(HaveEqualChecksums(client, server, FullParams()));
        EXPECT_EQ(client.GetTick(), 4321);
        EXPECT_EQ(client.GetRandomSeed(), 9157);
        EXPECT_EQ(client.Entities().EntityCount(), 5);
        // The next id is 6 with 5 entities, so it cannot be taken from the count; reading it back
        // wrongly would give later entities other ids than on the server.
        EXPECT_EQ(client.Entities().NextEntityId(), 6);
        EXPECT_TRUE(client.GetDebugWorldState() == server.GetDebugWorldState());
        // Empties the client for the next form while its package stays loaded.
        client.TeardownState();
    }
}

TEST_F(WorldStateTest, TheStateKeysFollowOneAnotherInTheirOrder)
{
    StartServerMatch();
    OutputCapture capture;
    RecordingArchive archive;
    server.WriteState(archive);
    Strings topLevel;
    // Counts the open blocks. For "rand {", "x 1", "}", "tick 4321" the depth goes 0, 1, 1, 0, so
    // rand and tick are collected and x is not.
    int32_t depth = 0;
    for (const RecordingArchive::Entry& entry : archive.Entries())
    {
        // Closing entries are handled first and skipped, since they would otherwise be collected
        // as keys once the depth is back at 0.
        if (entry.value == "}")
        {
            --depth;
            continue;
        }
        if (depth == 0)
            topLevel.push_back(entry.label);
        // The depth grows after the label is collected, so a block's own key counts at the level
        // where it stands.
        if (entry.value == "{")
            ++depth;
    }
    // The list fixes the layout of a state: a key added, dropped or moved fails here. The checksum
    // comes last, after all it describes.
    EXPECT_EQ(topLevel, (Strings{"randomSeed", "rand", "entities", "tick", "teams", "players", "physics", "script",
                                 "simulation", "gameOver", "statistics", "metaEntitiesState", "quests", "dayNight",
                                 "surrender", "debugWorldState", "detectGrid", "checksum"}));
    ASSERT_FALSE(capture.Prints().empty());
    // A reverse search from position 0 can match at the start alone, which makes this a test for a
    // prefix.
    EXPECT_EQ(capture.Prints().back().rfind("World(Server) : WriteState { ArchiveContext:", 0), 0u)
        << capture.Prints().back();
    EXPECT_NE(capture.Prints().back().find(" , Checksum:(4321) : "), std::string::npos) << capture.Prints().back();
}

TEST_F(WorldStateTest, ADifferingStoredChecksumIsReportedAndTheWorldStaysAsRead)
{
    StartServerMatch();
    LoadClient();
    const std::string data = WriteServerState(RoundTrip::Form::Binary);
    WorldStateRecord state(client);
    RoundTrip::Read(RoundTrip::Form::Binary, data, state);
    ASSERT_TRUE(state.isRead);
    WorldChecksum expected = state.storedChecksum;
    // One off in a single part is enough to differ, while tick and entities still agree.
    expected.random += 1;
    OutputCapture capture;
    EXPECT_FALSE(client.RestoreNonArchivableState(expected, false));
    // Computed after the failed restore, this is the value the report must show as the actual one;
    // the restore changes nothing to make the checksums fit.
    const WorldChecksum actual = client.CalculateChecksum(WorldChecksumParams());
    EXPECT_EQ(capture.Errors(), Strings{"Differing checksums found after reading world state!\n\nExpected = " +
                                        std::string(expected.ToString().GetBuffer()) +
                                        "\nActual = " + actual.ToString().GetBuffer() + "\n"});
    EXPECT_TRUE(client.IsStateValid());
    EXPECT_EQ(client.GetTick(), 4321);
    EXPECT_EQ(client.Entities().EntityCount(), 5);
}

// A state from outside stands at a tick a match can reach, with room for the ticks that follow, and
// its teams at the indices there are; one that does not is refused and torn down without a fault.
TEST_F(WorldStateTest, AStateWithATickOrTeamIndexOutsideItsRangeIsRefusedInEachForm)
{
    StartServerMatch();
    LoadClient();
    // The cases change the live server through these references and let it write the bad value
    // itself, so the rest of the state is well formed in either form.
    ITeam& secondTeam = *server.Teams().GetTeam(1)->ITeam();
    // A player's bot runs at its difficulty's period; none (-1) is a player without a bot, which a
    // state holds and reads back, but a difficulty beyond the known ones has no period.
    PlayerHeroAi2& bot = server.Entities().FindEntity(2, EntityType::Player)->IPlayer()->ai.HeroAi();
    // Remembered so that the last case can put the bot back as the match had set it.
    const int32_t difficulty = static_cast<int32_t>(bot.GetDifficulty());
    const auto setDifficulty = [&](int32_t value) { bot.SetDifficulty(static_cast<PlayerAiDifficulty>(value)); };
    // Each case names the start of the expected error, how to set the value, the bad value and the
    // one to put back. The limits are tried at their first value outside: kMaxStateTick + 1,
    // kMaxTeamCount and -1, and kPlayerAiDifficultyCount. INT32_MAX is the tick after which the
    // next would overflow.
    const struct
    {
        const char* report;
        std::function<void(int32_t)> set;
        int32_t value;
        int32_t kept;
    } cases[] = {
        {"tick", [&](int32_t tick) { server.SetTick(tick); }, -1, 4321},
        {"tick", [&](int32_t tick) { server.SetTick(tick); }, World::kMaxStateTick + 1, 4321},
        {"tick", [&](int32_t tick) { server.SetTick(tick); }, INT32_MAX, 4321},
        {"teamIndex", [&](int32_t index) { secondTeam.teamIndex = index; }, WorldTeams::kMaxTeamCount, 1},
        {"teamIndex", [&](int32_t index) { secondTeam.teamIndex = index; }, -1, 1},
        {"_playerAiDifficulty", setDifficulty, kPlayerAiDifficultyCount, difficulty},
    };
    for (const auto& item : cases)
    {
        item.set(item.value);
        for (RoundTrip::Form form : kStateForms)
        {
            SCOPED_TRACE(testing::Message() << item.report << " " << item.value << " in " << RoundTrip::FormName(form));
            const std::string data = WriteServerState(form);
            WorldStateRecord state(client);
            const RoundTrip::ReadResult result = RoundTrip::Read(form, data, state);
            EXPECT_FALSE(state.isRead);
            ASSERT_FALSE(result.errors.empty());
            EXPECT_EQ(result.errors[0].find(std::string(item.report) + " is out of range."), 0u) << result.errors[0];
            // No assert may fire either: the value has to be refused before anything uses it, for
            // example as an index.
            EXPECT_TRUE(result.asserts.empty()) << testing::PrintToString(result.asserts);
            OutputCapture capture;
            // The refused read stopped partway, so this teardown meets a state of which some parts
            // were never filled.
            client.TeardownState();
            EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
        }
        // Without this the next case would write two bad values, and the first error might be
        // about the earlier one.
        item.set(item.kept);
    }
    // The latest tick itself reads.
    server.SetTick(World::kMaxStateTick);
    const std::string data = WriteServerState(RoundTrip::Form::Binary);
    WorldStateRecord state(client);
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Binary, data, state);
    EXPECT_TRUE(state.isRead);
    EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.errors);
}

// A team's surrender vote weighs its votes over its voting players and its time from its start at
// every tick: a running vote without voters, or begun after the state's own time, is refused where
// the state is read (the text form's floats are their bits: -1.0 stands for no vote, 1.0 begins
// one at world time 1 s, 50.0 after the state's 43.21 s).
TEST_F(WorldStateTest, ASurrenderVoteTheTicksCouldNotWeighIsRefused)
{
    StartServerMatch();
    LoadClient();
    // The text form writes float bits as a signed integer. The sign bit of -1.0 is set, so the
    // cast is needed to get -1082130432 instead of 3212836864; the two positive times below fit
    // either way.
    const std::string noVote = "voteBeginTime " + std::to_string(static_cast<int32_t>(0xBF800000u));
    const std::string atOneSecond = "voteBeginTime " + std::to_string(0x3F800000u);
    const std::string atFiftySeconds = "voteBeginTime " + std::to_string(0x42480000u);
    const std::string noVoters = "validVotingPlayerCount 0";
    using Edits = std::vector<std::pair<std::string, std::string>>;
    // Each case breaks one rule. The first starts a vote and keeps zero voters; the second
    // supplies two voters so that the time alone is wrong; the third has no running vote, yet its
    // negative count is still refused.
    const struct
    {
        const char* what;
        Edits edits;
        const char* report;
    } cases[] = {
        {"a running vote without voters",
         {{noVote, atOneSecond}},
         "validVotingPlayerCount 0 is refused for an active vote"},
        {"a vote begun after the state's time",
         {{noVoters, "validVotingPlayerCount 2"}, {noVote, atFiftySeconds}},
         "voteBeginTime 50.000000 is after the state's time 43.2"},
        {"a negative count of voters",
         {{noVoters, "validVotingPlayerCount -2"}},
         "validVotingPlayerCount -2 is refused"},
    };
    const std::string data = WriteServerState(RoundTrip::Form::TextFloatBits);
    // Works on a copy, so each case starts from the unchanged text. The first match of each key is
    // replaced, which puts a case's edits into the same vote; a key that is not found fails the
    // test instead of passing unedited.
    const auto edited = [&](const Edits& edits) {
        std::string text = data;
        for (const auto& [from, to] : edits)
        {
            const size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos)
                text.replace(at, from.size(), to);
        }
        return text;
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.what);
        WorldStateRecord state(client);
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::TextFloatBits, edited(item.edits), state);
        EXPECT_FALSE(state.isRead);
        ASSERT_FALSE(result.errors.empty());
        EXPECT_NE(result.errors[0].find(item.report), std::string::npos) << result.errors[0];
        EXPECT_TRUE(result.asserts.empty()) << testing::PrintToString(result.asserts);
        OutputCapture capture;
        client.TeardownState();
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    }
    // A vote that began at or before the state's time, with voters, reads and plays on.
    WorldStateRecord state(client);
    // With two voters and a start at 1 s the vote is 42.21 s old at the state's 43.21 s, which the
    // reader accepts.
    const RoundTrip::ReadResult result = RoundTrip::Read(
        RoundTrip::Form::TextFloatBits, edited({{noVoters, "validVotingPlayerCount 2"}, {noVote, atOneSecond}}), state);
    EXPECT_TRUE(state.isRead);
    EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.errors) << testing::PrintToString(result.asserts);
    OutputCapture capture;
    client.RestoreNonArchivableState(state.storedChecksum, false);
    // Goes on from the state's tick 4321 with the next ten, each set before it is executed, so
    // that the restored vote is really weighed.
    for (int32_t tick = 4322; tick < 4332; ++tick)
    {
        client.SetTick(tick);
        client.ExecuteTick();
    }
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    client.TeardownState();
}

// Every cut fails the read (but the very last bytes, which may still end the text form's last
// line), and the owner tears the partial state down: the sanitizers watch every step.
TEST_F(WorldStateTest, AStateCutAtAnyOffsetFailsCleanly)
{
    StartServerMatch();
    LoadClient();
    for (RoundTrip::Form form : kStateForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        const std::string data = WriteServerState(form);
        // Binary data has no line end that could be spared, so every cut must fail. For text the
        // limit is the first byte of the last line, where a shortened value may still read.
        const size_t lastLine = form == RoundTrip::Form::Binary ? data.size() : data.rfind('\n', data.size() - 2) + 1;
        for (size_t size = 0; size < data.size(); ++size)
        {
            WorldStateRecord state(client);
            const RoundTrip::ReadResult result = RoundTrip::Read(form, data.substr(0, size), state);
            if (size < lastLine)
            {
                EXPECT_FALSE(state.isRead) << "cut at " << size;
                EXPECT_FALSE(result.IsClean()) << "cut at " << size;
            }
            // Holds even for a cut at 0 bytes: the failed read does not clean up after itself, so
            // the teardown below is needed each time.
            EXPECT_TRUE(client.IsStateValid());
            OutputCapture capture;
            client.TeardownState();
            // Entities read before the cut must be gone as well, or they would remain in the
            // client for the next cut.
            EXPECT_EQ(client.Entities().EntityCount(), 0);
        }
    }
}

// Each part of a checksum sees only what its parameter asks for: the quick checksum stored with
// every state does not move when an entity's contents or a debug switch change.
TEST_F(WorldStateTest, EachChecksumParameterCoversItsOwnPart)
{
    StartServerMatch();
    int32_t streamChecksum = 0;
    server.GetRandomStreamState().GetChecksum(streamChecksum);
    const WorldChecksum quick = server.CalculateChecksum(WorldChecksumParams());
    EXPECT_EQ(quick.tick, 4321);
    // The random part is the seed plus the stream's own checksum, added as unsigned numbers so
    // that an overflow wraps.
    EXPECT_EQ(quick.random, 9157u + static_cast<uint32_t>(streamChecksum));
    // The quick entity part is the count plus the next id, 5 + 6 = 11, without a look at any
    // entity.
    EXPECT_EQ(quick.entities, 5u + 6u);
    EXPECT_EQ(quick.systems, 0u);

    WorldChecksumParams systemsOnly;
    systemsOnly.includeSystems = true;
    WorldChecksumParams contentsOnly;
    contentsOnly.includeEntityContents = true;
    const WorldChecksum systems = server.CalculateChecksum(systemsOnly);
    const WorldChecksum contents = server.CalculateChecksum(contentsOnly);
    EXPECT_NE(systems.systems, 0u);
    EXPECT_NE(contents.entities, quick.entities);

    // Two changes of known size, one in a debug switch and one in a player, each meant to move
    // exactly one part.
    server.GetDebugWorldState().ignoreDeath = true;
    server.Entities().FindEntity(2, EntityType::Player)->IPlayer()->playerIndexOnTeam += 5;
    EXPECT_TRUE(WorldChecksum::IsEqual(server.CalculateChecksum(WorldChecksumParams()), quick));
    // Setting the switch adds 1 to the systems sum, and raising the index by 5 adds 5 to the
    // contents sum; the quick checksum above sees neither.
    EXPECT_EQ(server.CalculateChecksum(systemsOnly).systems, systems.systems + 1u);
    EXPECT_EQ(server.CalculateChecksum(contentsOnly).entities, contents.entities + 5u);
}
