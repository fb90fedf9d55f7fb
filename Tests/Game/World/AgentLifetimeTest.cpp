#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Quest/NecromancerQuest.h"
#include "Game/Entity/Quest/NecromancerQuestDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Simulation/WorldSimulation.h"
#include "Game/World/World.h"
#include "Game/World/WorldAbilityUser.h"
#include "Support/OutputCapture.h"
#include "Support/QuestEntityText.h"
#include "Support/QuestRecordText.h"
#include "Support/QuestTypeWorlds.h"
#include "Support/SkirmishQuestSchedule.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
// Ticks from the start of a world ability's use until its agent is gone: the use runs its stop
// time, is looked at by the fast ability pass only, and the dead agent waits for the next release
// pass.
int32_t AgentLifeTicks(const char* abilityName)
{
    EntityDefId id;
    id.SetName(abilityName);
    const IAbilityDef* def = IAbilityDef::FromDef(id.EntityDef());
    return static_cast<int32_t>(std::ceil(def->stopTime * 100.0f)) + WorldSimulation::kFastPeriod +
           WorldSimulation::kSlowPeriod;
}

bool IsAgent(const Entity* unit)
{
    return std::string(unit->Def()->entityDefId.GetName()) == "Agent_WorldAbility";
}

int32_t AgentCount(const World& target)
{
    int32_t count = 0;
    const EntityList& units = target.Entities().Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        count += IsAgent(*i) ? 1 : 0;
    return count;
}

// Two capture points, the shipped reward ability, and a threshold no side reaches within the run.
std::string EndlessCoffinsText()
{
    NecromancerQuestDef def;
    def.spawnPointGroupNames[0] = "Centre";
    def.spawnPointGroupNames[1] = "North";
    def.capturePointDef.SetName("CapturePoint_Necromancer");
    def.pointCapturedRewardAbility.SetName("Ability_Necromancer_CoffinSpoils");
    for (int32_t i = 0; i < NecromancerQuestDef::kMaxLead; ++i)
        def.energyTransferRate[i] = 1.0f;
    def.thresholdEnergy = 1.0e9f;
    return QuestEntityText("Quest_EndlessCoffins", "Necromancer", 0, -1, 0.0f) +
           NestedRecordText("necromancerQuestDef", def);
}

// A necromancer quest on the small test map, heroes at seat 2 (team 0) and seat 7 (team 1).
class AgentLifetimeTest : public QuestTypeWorlds<NecromancerQuest>
{
protected:
    AgentLifetimeTest()
        : QuestTypeWorlds("Quest_EndlessCoffins", EndlessCoffinsText(),
                          {{"Centre-A", 6.0f, 6.0f}, {"North-A", 4.0f, 12.0f}},
                          {{"Centre", {"Centre-A"}}, {"North", {"North-A"}}}, {{2, 0}, {7, 1}})
    {
    }
};

using VictoryAgentLifetimeTest = SkirmishQuestSchedule;
} // namespace

// The heroes take the coffins from each other all match long: every capture casts the reward, and
// each agent goes once its use is over, so the world holds no more than the agents whose uses
// overlap. Both worlds play alike throughout.
TEST_F(AgentLifetimeTest, AMatchLongOfCapturesKeepsTheWorldBounded)
{
    OutputCapture capture;
    constexpr int32_t kTicks = 20000;
    constexpr int32_t kCaptureInterval = 20;
    const int32_t lifeTicks = AgentLifeTicks("Ability_Necromancer_CoffinSpoils");
    std::vector<Entity*> points[2];
    for (World* each : {&world, &other})
    {
        NecromancerQuest& quest = StartQuest(*each);
        for (EntityList::ConstIterator i = quest.capturePoints.Begin(); i != quest.capturePoints.End(); ++i)
            points[each == &other].push_back(*i);
        ASSERT_EQ(points[each == &other].size(), 2u);
    }
    const int32_t start = world.GetTick() + 1;
    const int32_t baseline = world.Entities().EntityCount();
    int32_t perAgent = 0;
    int32_t highest = baseline;
    for (int32_t tick = start; tick < start + kTicks; ++tick)
    {
        if ((tick - start) % kCaptureInterval == 0)
        {
            const int32_t round = (tick - start) / kCaptureInterval;
            const int32_t before = world.Entities().EntityCount();
            for (World* each : {&world, &other})
                Capture(*each, *points[each == &other][(round / 2) % 2], *Hero(*each, round % 2 == 0 ? 2 : 7));
            if (round == 0)
                perAgent = world.Entities().EntityCount() - before;
        }
        RunTickAt(world, tick);
        RunTickAt(other, tick);
        ASSERT_TRUE(HaveEqualChecksums(world, other)) << tick;
        highest = std::max(highest, world.Entities().EntityCount());
    }
    ASSERT_GT(perAgent, 0) << "a capture casts the reward";
    ASSERT_NE(world.Quests().ActiveQuest(), nullptr) << "the quest ran all along";
    const int32_t overlappingAgents = lifeTicks / kCaptureInterval + 1;
    EXPECT_LE(highest, baseline + overlappingAgents * perAgent);

    // Once the last use is over, the world is back to what the quest holds.
    const int32_t end = start + kTicks;
    for (int32_t tick = end; tick <= end + lifeTicks; ++tick)
    {
        RunTickAt(world, tick);
        RunTickAt(other, tick);
    }
    EXPECT_EQ(AgentCount(world), 0);
    EXPECT_EQ(world.Entities().EntityCount(), baseline);
    EXPECT_TRUE(HaveEqualChecksums(world, other));
}

// The lane-tower reward's buff stays on the hero for the rest of the quest; the agent that cast it
// goes as soon as its use ends, and the buff lets go of the released ability.
TEST_F(AgentLifetimeTest, AQuestRewardLeavesItsBuffButNoAgent)
{
    OutputCapture capture;
    StartQuest(world);
    Entity* hero = Hero(world, 2);
    EntityDefId reward;
    reward.SetName("Ability_LaneTowers_WeakestReward");
    Entity* agent = nullptr;
    {
        World::RandModifiableScope simulating(world);
        agent = WorldAbilityUser::UseAbility(world, 0, reward.GetProxyAbility(), 0, -1, hero, Vector3());
    }
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->IUnit()->death.IsDead()) << "a use without stop time ends as it starts";
    EntityDefId buffId;
    buffId.SetName("Buff_LaneTowers_WeakestReward");
    const int32_t start = world.GetTick() + 1;
    const int32_t lifeTicks = AgentLifeTicks("Ability_LaneTowers_WeakestReward");
    for (int32_t tick = start; tick <= start + lifeTicks; ++tick)
        RunTickAt(world, tick);
    EXPECT_EQ(AgentCount(world), 0);
    Entity* buff = hero->IUnit()->buffs.FindActiveBuff(buffId.GetProxyEntity());
    ASSERT_NE(buff, nullptr) << "the reward outlives its caster";
    EXPECT_EQ(buff->IBuff()->SourceAbility(), nullptr);
    EXPECT_EQ(buff->IBuff()->ProxySourceAbility(), reward.GetProxyAbility());
}

// The lane game's victory ability, cast for the winner of a quest, leaves nothing behind once its
// use is over; both worlds play alike meanwhile. Each side holds a keep, so that the match goes on.
TEST_F(VictoryAgentLifetimeTest, TheVictoryAbilityLeavesNoAgentOnceItsUseIsOver)
{
    OutputCapture capture;
    Proxy("Test_Plain")->IUnit()->Def()->traits.Set(UnitTrait::Keep, true);
    for (World* each : {&server, &client})
    {
        CreateUnit(*each, "Test_Plain", -1, 0);
        RunQuest(*each, 1);
    }
    ASSERT_EQ(AgentLevels(server, 1), std::vector<int32_t>({0}));
    const int32_t lifeTicks = AgentLifeTicks("Test_Boon");
    for (int32_t tick = 0; tick <= lifeTicks; ++tick)
        ASSERT_TRUE(RunTickInBothWorlds(server, client, tick, FullParams()));
    EXPECT_FALSE(server.GetGameOver().IsGameOver());
    EXPECT_EQ(AgentCount(server), 0);
}
