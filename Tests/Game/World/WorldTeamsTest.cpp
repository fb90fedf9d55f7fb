/*
 * Checks how a world keeps its teams by index, finds them by relation, passes them signals and
 * drops them with its state. The fixture starts a two-team match in its constructor, so each test
 * begins with teams 0 and 1 in place. Asserts raised by bad indices are captured and compared as
 * text.
 */
#include "Game/World/WorldTeams.h"

#include "Game/Core/GameSignal.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/World/World.h"
#include "Support/FenMatch.h"
#include "Support/OutputCapture.h"
#include "Support/TestSeats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Keeps the order of the list, so the comparisons below check the order of the teams as well as
// which ones are there.
std::vector<int32_t> TeamIndicesOf(const EntityList& list)
{
    std::vector<int32_t> indices;
    for (EntityList::ConstIterator i = list.Begin(); i != list.End(); ++i)
        indices.push_back((*i)->ITeam()->teamIndex);
    return indices;
}

class WorldTeamsTest : public FenMatch
{
protected:
    WorldTeamsTest()
    {
        // The checks here are EXPECT because gtest's ASSERT macros return from the function, which
        // a constructor does not allow.
        OutputCapture capture;
        EXPECT_TRUE(server.LoadWorld("Fen_Open"));
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Easy);
        SeatHuman(seats.Slot(0), "Ada");
        EXPECT_TRUE(server.StartNewGame(4711, seats, DebugWorldState(), "Fen_Open"));
        EXPECT_TRUE(capture.IsClean());
    }

    Entity* Team(int32_t index) { return server.Teams().GetTeam(index); }
};
} // namespace

TEST_F(WorldTeamsTest, ANewGameCreatesTeamZeroThenTeamOne)
{
    ASSERT_NE(Team(0), nullptr);
    ASSERT_NE(Team(1), nullptr);
    EXPECT_EQ(Team(0)->GetId(), 0);
    EXPECT_EQ(Team(1)->GetId(), 1);
    EXPECT_EQ(Team(0)->ITeam()->teamIndex, 0);
    EXPECT_EQ(Team(1)->ITeam()->teamIndex, 1);
    int32_t checksum = 0;
    server.Teams().GetChecksum(checksum);
    // The sum is 0 + 3 = 3. With the teams swapped the same factors would give 2, so the order
    // counts.
    EXPECT_EQ(checksum, (1 * 0 + 0) + (2 * 1 + 1));
}

TEST_F(WorldTeamsTest, TheOtherTeamIsTheFirstWithAnotherIndex)
{
    const struct
    {
        int32_t teamIndex;
        int32_t otherIndex;
    } cases[] = {{0, 1}, {1, 0}, {7, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(server.Teams().GetOtherTeam(c.teamIndex), Team(c.otherIndex)) << c.teamIndex;
}

TEST_F(WorldTeamsTest, TeamsByRelation)
{
    // Relations are plain numbers so that values without a meaning, 2 and -1, can be passed too;
    // they give an empty list and no report. Relation 1 with index 7 gives both teams, as neither
    // has that index.
    const struct
    {
        int32_t relation;
        int32_t teamIndex;
        std::vector<int32_t> expected;
    } cases[] = {
        {1, 0, {1}}, {1, 1, {0}}, {1, 7, {0, 1}}, {0, 0, {0}}, {0, 1, {1}}, {2, 0, {}}, {-1, 0, {}},
    };
    OutputCapture capture;
    for (const auto& c : cases)
    {
        const EntityList teams = server.Teams().GetTeamsByRelation(static_cast<WorldTeamType>(c.relation), c.teamIndex);
        EXPECT_EQ(TeamIndicesOf(teams), c.expected) << c.relation << ", " << c.teamIndex;
    }
    EXPECT_TRUE(capture.IsClean());
    // The own team of an index that names none is reported.
    EXPECT_TRUE(server.Teams().GetTeamsByRelation(WorldTeamType::Friendly, 2).IsEmpty());
    EXPECT_EQ(capture.Asserts(), Strings{"IsIndexValid(i)"});
}

TEST_F(WorldTeamsTest, ATargetHeroMarkReachesOnlyTheTeamItNames)
{
    // Tick 250 is 2.5 s of world time, the value expected below as the time of the mark.
    server.SetTick(250);
    Entity* hero = server.Players().GetPlayer(0);
    struct Case
    {
        int32_t teamIndex;
        bool marksTeamOne;
    };
    const Case cases[] = {{1, true}, {2, false}, {-1, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.teamIndex);
        // Clears the mark of the previous case, which would otherwise still stand when a signal is
        // rightly ignored.
        Team(1)->ITeam()->SetTargetHero(nullptr, 0.0f);
        GameSignal signal(GameSignalType::TeamTargetHeroMarked);
        signal.teamIndex = c.teamIndex;
        signal.entity = hero;
        server.Teams().OnSignal(signal);
        EXPECT_EQ(Team(1)->ITeam()->GetTargetHero(), c.marksTeamOne ? hero : nullptr);
        EXPECT_EQ(Team(1)->ITeam()->GetTargetHeroTime(), c.marksTeamOne ? 2.5f : 0.0f);
        EXPECT_EQ(Team(0)->ITeam()->GetTargetHero(), nullptr);
    }
    OutputCapture capture;
    // A signal that OnSignal has no case for ends in an assert instead of being passed over.
    server.Teams().OnSignal(GameSignal(GameSignalType::WorldLoaded));
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
}

TEST_F(WorldTeamsTest, TeamsLeaveTheirEntriesWhenTheStateIsTornDown)
{
    Entity* team = Team(1);
    OutputCapture capture;
    EXPECT_EQ(server.Teams().GetTeam(2), nullptr);
    // Team 1 already holds its entry, so adding it again trips the assert that the entry must be
    // empty.
    server.Teams().AddTeam(team);
    EXPECT_EQ(capture.Asserts(), (Strings{"IsIndexValid(i)", "teams.At(teamIndex) == NULL"}));
    // The two expected asserts are dropped so that the check after the teardown sees the teardown
    // alone.
    capture.Clear();
    server.TeardownState();
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    // The entries must be null again, since a pointer kept here would refer to an entity that is
    // gone.
    EXPECT_EQ(server.Teams().GetTeam(0), nullptr);
    EXPECT_EQ(server.Teams().GetTeam(1), nullptr);
    EXPECT_EQ(server.Entities().EntityCount(), 0);
}
