// A whole skirmish played by computer players on every seat: it must come to an end by a keep's
// fall, its recording must replay it tick for tick, and a game saved halfway must play on to the
// same end. The bots must also work every shipped quest from its start to its end.
#include "Game/Command/Type/ExecuteDebugActionCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefIdList.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestEnums.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/WorldEnums.h"
#include "Game/World/WorldGameOver.h"
#include "Game/World/WorldTeams.h"
#include "Support/HeadlessMatch.h"
#include "Support/OutputCapture.h"
#include "Support/WorldStateRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace
{
constexpr const char* kHeadlessBotMatchGameMode = "Highmoor_Skirmish";
// Sixteen minutes of match: with heroes that heal at their sanctuary and fight the camps, bots on
// both sides of the shipped skirmish bring a keep down at about twelve.
constexpr int32_t kHeadlessBotMatchTickBudget = 96000;
constexpr int32_t kHeadlessBotMatchSaveTick = 6000;

std::string HeadlessBotMatchDescribe(const HeadlessMatch::Difference& difference)
{
    return "tick " + std::to_string(difference.tick) + ": host " + difference.host.ToString().GetBuffer() + ", other " +
           difference.client.ToString().GetBuffer();
}

// What still stands of each side, for a match that did not end.
std::string Standing(const World& world)
{
    std::string text;
    for (int32_t team = 0; team < 2; ++team)
    {
        const ITeam& side = *world.Teams().GetTeam(team)->ITeam();
        int32_t towers = 0;
        const EntityList all = side.GetTowers();
        for (EntityList::ConstIterator i = all.Begin(); i != all.End(); ++i)
            towers += (*i)->IUnit()->death.IsDead() ? 0 : 1;
        text += "team " + std::to_string(team) + ": " + std::to_string(towers) + " towers, keep " +
                (side.GetKeep(false) != nullptr ? "standing" : "down") + "; ";
    }
    return text;
}
} // namespace

// The shipped skirmish with bots on every seat, played to its end; the game is saved at kHeadlessBotMatchSaveTick
// when saving. Each test plays its own match, so that no test runs long.
class HeadlessBotMatchTest : public testing::Test
{
protected:
    HeadlessBotMatchTest()
        : match(HeadlessMatch::BotSeats({"Hero_Marrowind", "Hero_Sedgeborn"}), 11, kHeadlessBotMatchGameMode)
    {
        match.SetWholeChecksumInterval(100);
    }

    // The tick of game over, -1 past the budget; the match must end by a keep's fall.
    int32_t PlayToKeepKill(bool isSaving)
    {
        OutputCapture capture;
        const int32_t end =
            match.RunHostToGameOver(kHeadlessBotMatchTickBudget, [&](HeadlessMatch& running, int32_t tick) {
                if (isSaving && tick == kHeadlessBotMatchSaveTick)
                    isSaved = static_cast<bool>(
                        CopyWorldState(running.Host(), running.LoadedWorld(), kHeadlessBotMatchGameMode));
            });
        EXPECT_NE(end, -1) << Standing(match.Host());
        if (end == -1)
            return end;
        const WorldGameOver& over = match.Host().GetGameOver();
        EXPECT_EQ(over.GetGameOverType(), WorldGameOverType::KeepKill);
        const int32_t winner = over.GetWinningTeamIndex();
        EXPECT_TRUE(winner == 0 || winner == 1) << winner;
        if (winner == 0 || winner == 1)
        {
            EXPECT_EQ(match.Host().Teams().GetTeam(1 - winner)->ITeam()->GetKeep(false), nullptr);
        }
        return end;
    }

    HeadlessMatch match;
    bool isSaved = false;
};

TEST_F(HeadlessBotMatchTest, BotsOnEverySeatPlayToAKeepKillThatTheRecordingReplaysTickForTick)
{
    const int32_t end = PlayToKeepKill(false);
    ASSERT_NE(end, -1);
    const HeadlessMatch::Difference replayed = match.Replay();
    EXPECT_EQ(replayed.tick, -1) << HeadlessBotMatchDescribe(replayed);
    EXPECT_EQ(match.ClientWorld().GetTick(), end);
    EXPECT_TRUE(match.ClientWorld().GetGameOver().IsGameOver());
}

TEST_F(HeadlessBotMatchTest, AGameSavedMidMatchPlaysOnToTheSameEndWithTheSameChecksums)
{
    const int32_t end = PlayToKeepKill(true);
    ASSERT_NE(end, -1);
    ASSERT_TRUE(isSaved);
    const HeadlessMatch::Difference loaded = match.RunLoadedAlongsideHost(kHeadlessBotMatchSaveTick, end);
    EXPECT_EQ(loaded.tick, -1) << HeadlessBotMatchDescribe(loaded);
    const WorldGameOver& over = match.Host().GetGameOver();
    const WorldGameOver& loadedOver = match.LoadedWorld().GetGameOver();
    EXPECT_TRUE(loadedOver.IsGameOver());
    EXPECT_EQ(loadedOver.GetWinningTeamIndex(), over.GetWinningTeamIndex());
    EXPECT_EQ(loadedOver.GetGameOverTick(), over.GetGameOverTick());
}

namespace
{
// How long the bots work each quest before the host ends it, when it has not ended by then.
constexpr int32_t kQuestTicks = 2000;

// Starts the skirmish's quests one after another through recorded debug commands, each as soon as
// no quest runs, and ends each that still runs after kQuestTicks with a winner; notes the types
// started and ended. A quest the schedule starts on its own is worked and ended the same way.
class QuestRotation
{
public:
    void OnTick(HeadlessMatch& match, int32_t tick)
    {
        World& host = match.Host();
        Entity* active = host.Quests().ActiveQuest();
        if (active != running)
        {
            if (running != nullptr)
                ended.insert(runningType);
            running = active;
            runningSince = tick;
            if (active != nullptr)
            {
                runningType = active->IQuest()->Def().questType;
                started.insert(runningType);
            }
        }
        if (running != nullptr && tick - runningSince == kQuestTicks)
        {
            ExecuteDebugActionCommand finish;
            finish.action = ExecuteDebugActionType::FinishActiveQuest;
            finish.winningTeamIndex = static_cast<int32_t>(ended.size() % 2);
            match.Issue(finish, -1);
        }
        if (running == nullptr)
            StartNextQuest(match);
    }

    bool IsDone() const { return static_cast<int32_t>(ended.size()) == kQuestTypeCount; }

    std::set<QuestType> started;
    std::set<QuestType> ended;

private:
    void StartNextQuest(HeadlessMatch& match)
    {
        const EntityDefIdList* available = match.Host().GetScript()->GetAvailableQuests();
        while (next < available->ids.Count())
        {
            const int32_t index = next++;
            EntityDefId id = available->ids[index];
            Entity* proxy = id.GetProxyQuest();
            if (proxy != nullptr && started.count(proxy->IQuest()->Def().questType) != 0)
                continue;
            ExecuteDebugActionCommand start;
            start.action = ExecuteDebugActionType::StartQuest;
            start.questIndex = index;
            match.Issue(start, -1);
            return;
        }
    }

    Entity* running = nullptr;
    QuestType runningType = QuestType::Invalid;
    int32_t runningSince = 0;
    int32_t next = 0;
};
} // namespace

TEST_F(HeadlessBotMatchTest, BotsWorkEveryQuestTypeFromItsStartToItsEndAndTheRecordingReplaysIt)
{
    QuestRotation rotation;
    OutputCapture capture;
    const int32_t budget = (kQuestTypeCount + 1) * (kQuestTicks + 100);
    int32_t doneTick = -1;
    ASSERT_TRUE(match.RunHost(budget, [&](HeadlessMatch& running, int32_t tick) {
        if (doneTick == -1)
            rotation.OnTick(running, tick);
        if (doneTick == -1 && rotation.IsDone())
            doneTick = tick;
    }));
    EXPECT_NE(doneTick, -1);
    EXPECT_FALSE(match.Host().GetGameOver().IsGameOver());
    for (int32_t type = 0; type < kQuestTypeCount; ++type)
    {
        SCOPED_TRACE(ToString(static_cast<QuestType>(type)));
        EXPECT_EQ(rotation.started.count(static_cast<QuestType>(type)), 1u);
        EXPECT_EQ(rotation.ended.count(static_cast<QuestType>(type)), 1u);
    }
    const HeadlessMatch::Difference replayed = match.Replay();
    EXPECT_EQ(replayed.tick, -1) << HeadlessBotMatchDescribe(replayed);
}
