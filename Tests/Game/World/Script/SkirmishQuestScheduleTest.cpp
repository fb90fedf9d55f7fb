/*
 * Runs quests to a chosen winner in skirmish worlds and checks what the schedule and the victory
 * ability make of it. RunQuest, from the base fixture, drives a world through one quest, with -1
 * for no winner; the tests then read ability levels or quest names from that world. The last test
 * feeds a server and a client world alike and compares their checksums.
 */
#include "Support/SkirmishQuestSchedule.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/WorldChecksum.h"
#include "Support/OutputCapture.h"
#include "Support/ReportsBesideMissingMissions.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
class SkirmishQuestScheduleTest : public SkirmishQuestSchedule
{
protected:
    // Lists the quests in schedule order, past and planned alike.
    static std::vector<std::string> ScheduledNames(const World& target)
    {
        std::vector<std::string> names;
        const EntityList& quests = target.Quests().Quests();
        for (EntityList::ConstIterator i = quests.Begin(); i != quests.End(); ++i)
            names.push_back((*i)->Def()->entityDefId.GetName());
        return names;
    }
};
} // namespace

// The level cast is the number of earlier wins, capped at 2: the four wins give 0, 1, 2, 2. The
// quest without a winner does not raise it.
TEST_F(SkirmishQuestScheduleTest, EachWonQuestCastsTheVictoryAbilityOneLevelHigherUpToItsLast)
{
    OutputCapture capture;
    RunQuest(server, 1);
    EXPECT_EQ(AgentLevels(server, 1), std::vector<int32_t>({0}));
    RunQuest(server, -1);
    EXPECT_EQ(AgentLevels(server, 1), std::vector<int32_t>({0})) << "a quest without a winner casts nothing";
    RunQuest(server, 1);
    RunQuest(server, 1);
    RunQuest(server, 1);
    EXPECT_EQ(AgentLevels(server, 1), std::vector<int32_t>({0, 1, 2, 2}));
    EXPECT_TRUE(AgentLevels(server, 0).empty());
    EXPECT_EQ(AssertsBesideMissingMissions(capture), std::vector<std::string>());
}

TEST_F(SkirmishQuestScheduleTest, AnOrderedScheduleGrowsByTheNextQuestOnceThePlannedOnesRunOut)
{
    OutputCapture capture;
    RunQuest(server, 0);
    EXPECT_EQ(ScheduledNames(server), std::vector<std::string>({"Quest_A", "Quest_B"}));
    RunQuest(server, 1);
    EXPECT_EQ(ScheduledNames(server), std::vector<std::string>({"Quest_A", "Quest_B", "Quest_C"}));
    RunQuest(server, 1);
    EXPECT_EQ(ScheduledNames(server), std::vector<std::string>({"Quest_A", "Quest_B", "Quest_C", "Quest_A"}));
    // The list of three quests wraps around to Quest_A, but the level keeps counting from zero, so
    // the fourth entry has level 3.
    EXPECT_EQ(server.Quests().Quests().GetAt(3)->IQuest()->questLevel, 3);
}

TEST_F(SkirmishQuestScheduleTest, TwoWorldsRunningTheSameQuestsStayEqual)
{
    OutputCapture capture;
    for (int32_t winner : {1, 0, 1, -1})
    {
        RunQuest(server, winner);
        RunQuest(client, winner);
        for (int32_t tick = 0; tick < 12; ++tick)
        {
            RunTick(server);
            RunTick(client);
        }
        // Compared after each quest, so a failure names the winner that led to the difference.
        ASSERT_TRUE(HaveEqualChecksums(server, client, FullParams())) << "after a quest won by " << winner;
    }
}
