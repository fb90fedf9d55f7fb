#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/Script/SkirmishWorldScript.h"
#include "Game/World/WorldChecksum.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/QuestEntityText.h"
#include "Support/QuestRecordText.h"
#include "Support/ReportsBesideMissingMissions.h"
#include "Support/ShippedWorldConst.h"
#include "Support/TimedTestAbility.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
// The lane game's quest schedule on a test world: quests A, B and C in list order, two of them at
// the start, and Test_Boon as the victory ability, with three levels, cast at team 1's sanctuary.
class SkirmishQuestScheduleTest : public AbilityUnitWorld
{
protected:
    SkirmishQuestScheduleTest()
        : AbilityUnitWorld({QuestEntityText("Quest_A", "HauntedMinions", 0, -1, 0.0f) +
                                EmptyTypeRecord<HauntedMinionsQuestDef>("hauntedMinionsQuestDef"),
                            QuestEntityText("Quest_B", "HauntedMinions", 0, -1, 0.0f) +
                                EmptyTypeRecord<HauntedMinionsQuestDef>("hauntedMinionsQuestDef"),
                            QuestEntityText("Quest_C", "HauntedMinions", 0, -1, 0.0f) +
                                EmptyTypeRecord<HauntedMinionsQuestDef>("hauntedMinionsQuestDef")})
    {
        LoadShippedWorldConst(systems);
        IAbilityDef& victory = AbilityDef("Test_Boon");
        victory.context = AbilityContext::WorldScript;
        victory.levelCount = 3;
        GiveTimedTestAction(victory, AbilityTiming{5.0f, 0.02f, 0.02f, 0.05f});
        Proxy("Test_Plain")->IUnit()->Def()->traits.Set(UnitTrait::Sanctuary, true);
        for (World* each : {&server, &client})
        {
            auto* script = new SkirmishWorldScript();
            SkirmishWorldScriptDef& def = script->Def();
            def.quests.initialQuestCount = 2;
            def.quests.questVictoryAbility.SetName("Test_Boon");
            for (const char* name : {"Quest_A", "Quest_B", "Quest_C"})
            {
                EntityDefId id;
                id.SetName(name);
                def.quests.availableQuests.ids.PushBack(id);
            }
            script->ResolveReferences("Test_Skirmish");
            each->ReplaceScript(script);
            CreateUnit(*each, "Test_Plain", -1, 1);
            each->Quests().SetMaxQuestCount(def.quests.initialQuestCount);
            each->Quests().CreateQuestsInOrder(def.quests.availableQuests);
        }
    }

    // Runs the next scheduled quest and ends it with the winner.
    static void RunQuest(World& target, int32_t winningTeamIndex)
    {
        World::RandModifiableScope simulating(target);
        WorldQuests& quests = target.Quests();
        Entity* quest = quests.Quests().GetAt(quests.CurrentQuestIndex());
        quests.StartQuest(quest);
        quest->IQuest()->winningTeamIndex = winningTeamIndex;
        quests.FinishActiveQuest();
    }

    // The levels of the world's ability agents of the team, in creation order.
    static std::vector<int32_t> AgentLevels(const World& target, int32_t teamIndex)
    {
        std::vector<int32_t> levels;
        const EntityList& units = target.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            const IUnit& unit = *(*i)->IUnit();
            if (std::string((*i)->Def()->entityDefId.GetName()) == "Agent_WorldAbility" &&
                unit.ownership.TeamIndex() == teamIndex)
                levels.push_back(unit.experience.Level());
        }
        return levels;
    }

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
        ASSERT_TRUE(HaveEqualChecksums(server, client, FullParams())) << "after a quest won by " << winner;
    }
}
