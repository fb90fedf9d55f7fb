// The team AI on the shipped skirmish: the missions it keeps, the lanes it gives the side's heroes,
// the quest missions it takes up and lets go, and what it archives and sums.
#include "Game/Entity/Team/Ai/TeamAi.h"

#include "Core/Type/Pool.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityPool.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/IMissionDef.h"
#include "Game/Entity/Mission/KillHeroMission.h"
#include "Game/Entity/Mission/LaneMission.h"
#include "Game/Entity/Mission/Mission.h"
#include "Game/Entity/Mission/QuestMission.h"
#include "Game/Entity/Mission/TrollBridgeTreasureMission.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerAi.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldTeams.h"
#include "Support/FakeWorldScript.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using Heroes = std::vector<Entity*>;

// The fixture plays this game mode, and the archive test hands the same name to CopyWorldState, so
// both worlds stand on one mode.
constexpr const char* kTeamAiGameMode = "Highmoor_Skirmish";

// Stands in for every mission kind where a test needs a mission that does nothing.
class IdleMission : public Mission
{
public:
    using Mission::Mission;

protected:
    // The one test that uses this class makes and releases missions without updating the team, so
    // no check depends on this result.
    bool OnUpdate(float) override { return false; }
};

Mission* MakeIdleMission(Pool& pool, Entity* missionEntity)
{
    // Placement new builds the mission in memory taken from the pool, so the object must never be
    // given to a plain delete. The signature has to match what SetMissionStandIn takes.
    return new (pool.Allocate(sizeof(IdleMission))) IdleMission(missionEntity);
}

// Copies the list's pointers in list order. The copy stays as it was when the list changes later,
// which lets a test compare the missions before and after an update.
Heroes Listed(const EntityList& list)
{
    Heroes heroes;
    for (EntityList::ConstIterator i = list.Begin(); i != list.End(); ++i)
        heroes.push_back(*i);
    return heroes;
}

// Creates a quest entity straight from its shipped definition, without any team taking it up. The
// caller must release it, after the missions that point to it are gone.
Entity* Quest(World& world, const char* name = "Quest_TrollBridge")
{
    EntityDefId id;
    id.SetName(name);
    return world.Entities().CreateEntity(id.GetProxyEntity()->Def(), nullptr);
}
} // namespace

// Runs the team AI by hand on the match of the base fixture. Tests add heroes or bots, call Update
// for one side, and read the result back through the mission list and the lane missions.
class TeamAiTest : public HighmoorMatch
{
protected:
    TeamAiTest()
        : HighmoorMatch(kTeamAiGameMode)
    {
    }

    // Returns the AI that lives inside the team, not a copy, so what a test does through it
    // changes the world's own state.
    TeamAi& Ai(int32_t teamIndex) { return world.Teams().GetTeam(teamIndex)->ITeam()->ai; }

    // Runs one pass of the side's AI as part of the simulation. Nothing else in the world moves
    // on, so a change seen afterwards comes from this pass alone.
    void Update(int32_t teamIndex)
    {
        RunAsSimulation(world, [&] { Ai(teamIndex).Update(0.5f); });
    }

    // A hero of the side without a player: the team AI places every hero of the side.
    Entity* AddHero(int32_t teamIndex, const char* name = "Hero_Marrowind")
    {
        // Spaces the heroes by the number the side already has: the first stands at 20, the second
        // at 22, the third at 24. The count is read before the new hero joins.
        const float x = 20.0f + 2.0f * static_cast<float>(world.Teams().GetTeam(teamIndex)->ITeam()->Heroes().Count());
        return CreateUnit(name, teamIndex, x, teamIndex == 0 ? 20.0f : 100.0f);
    }

    // The heroes each lane mission of the side holds, lane 0 first.
    std::vector<Heroes> LaneHeroes(int32_t teamIndex)
    {
        std::vector<Heroes> lanes;
        for (int32_t lane = 0; lane < 3; ++lane)
        {
            // A lane without a mission gives an empty entry, the same as a mission without heroes.
            // The result therefore has three entries even on a one-lane map; a test that must tell
            // the two cases apart has to ask FindLaneMission itself.
            Entity* mission = Ai(teamIndex).FindLaneMission(lane);
            lanes.push_back(mission != nullptr ? Listed(mission->IMission()->GetMission<LaneMission>()->Heroes())
                                               : Heroes{});
        }
        return lanes;
    }

    // As the world lets a unit go.
    void Release(Entity* unit)
    {
        // The preparation comes first, while the unit is still whole: the tests rely on lanes,
        // hunts and recruits having dropped the unit by the time this returns. The pointer must
        // not be followed afterwards.
        RunAsSimulation(world, [&] {
            world.Entities().PrepareUnitRelease(unit);
            world.Entities().ReleaseEntity(unit);
        });
    }

    // Lists the kinds in the order the AI keeps its missions. Comparing the whole vector therefore
    // checks the order and the number of missions as well as their kinds.
    std::vector<MissionType> MissionTypes(int32_t teamIndex)
    {
        std::vector<MissionType> types;
        const EntityList& missions = Ai(teamIndex).Missions();
        for (EntityList::ConstIterator i = missions.Begin(); i != missions.End(); ++i)
            types.push_back((*i)->IMission()->Def()._missionType);
        return types;
    }
};

// One defence, three lanes and two enemy heroes make six missions, in that order. The side's own
// hero gets no hunt.
TEST_F(TeamAiTest, TheFirstUpdateMakesTheDefenceALaneMissionPerLaneAndAHuntPerEnemyHeroAndLaterOnesNoMore)
{
    AddHero(0);
    Entity* firstEnemy = AddHero(1);
    Entity* secondEnemy = AddHero(1);
    Update(0);
    EXPECT_EQ(MissionTypes(0),
              (std::vector<MissionType>{MissionType::DefendBase, MissionType::Lane, MissionType::Lane,
                                        MissionType::Lane, MissionType::KillHero, MissionType::KillHero}));
    for (int32_t lane = 0; lane < 3; ++lane)
    {
        Entity* mission = Ai(0).FindLaneMission(lane);
        ASSERT_NE(mission, nullptr);
        EXPECT_EQ(mission->IMission()->_team, world.Teams().GetTeam(0));
    }
    ASSERT_NE(Ai(0).FindKillHeroMission(firstEnemy), nullptr);
    ASSERT_NE(Ai(0).FindKillHeroMission(secondEnemy), nullptr);
    // Two enemies must not share one hunt, which a check for non-null alone would let through.
    EXPECT_NE(Ai(0).FindKillHeroMission(firstEnemy), Ai(0).FindKillHeroMission(secondEnemy));
    // Lanes count from 0 to 2, so index 3 is the first without a mission and gives null.
    EXPECT_EQ(Ai(0).FindLaneMission(3), nullptr);
    EXPECT_TRUE(Ai(1).Missions().IsEmpty()) << "each side keeps its own";

    // Compares the mission entities themselves rather than their kinds, so a second pass may
    // neither add a mission nor change the order.
    const Heroes before = Listed(Ai(0).Missions());
    Update(0);
    EXPECT_EQ(Listed(Ai(0).Missions()), before);
}

// The ordering search on three lanes: heroes are placed by their order of creation, which is the
// order of their ids.
struct LaneCase
{
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    std::vector<const char*> heroes;
    // Indices into heroes for lanes 0, 1 and 2.
    std::vector<std::vector<int>> lanes;
    // The text of each assertion the update is expected to report, in order. An empty list means
    // that none may be reported.
    Strings asserts;
};

class TeamAiLaneTest : public TeamAiTest, public testing::WithParamInterface<LaneCase>
{
};

// Positions 0 and 1 of the chosen ordering go to lane 0, position 2 to the middle and positions 3
// and 4 to lane 2. The ordering 0, 3, 1, 2, 4 thus gives {0, 3}, {1}, {2, 4}.
TEST_P(TeamAiLaneTest, HeroesAreSplitTwoOneTwoByTheBestOrderingOfTheirIds)
{
    const LaneCase& lane = GetParam();
    Heroes heroes;
    for (const char* name : lane.heroes)
        heroes.push_back(AddHero(0, name));
    // The expected lanes are written as indices in order of creation, which only stand for the
    // order of ids if ids rise strictly. The test stops here if they do not.
    for (size_t i = 1; i < heroes.size(); ++i)
        ASSERT_LT(heroes[i - 1]->GetId(), heroes[i]->GetId());
    // Starts after the heroes are made, so only reports of the update itself are compared.
    OutputCapture capture;
    Update(0);
    std::vector<Heroes> expected;
    for (const std::vector<int>& indices : lane.lanes)
    {
        // Adds an entry even for a lane without indices, so the expected vector keeps three lanes
        // like the result of LaneHeroes.
        expected.emplace_back();
        for (int index : indices)
            expected.back().push_back(heroes[index]);
    }
    EXPECT_EQ(LaneHeroes(0), expected);
    EXPECT_EQ(capture.Asserts(), lane.asserts);
}

// Marrowind fights in melee and plays the middle; Sedgeborn fights at range, supports and plays
// the middle too.
INSTANTIATE_TEST_SUITE_P(
    Orderings, TeamAiLaneTest,
    testing::Values(
        // Every arrangement of like heroes scores alike: the ascending order stands.
        LaneCase{"FiveAlike",
                 {"Hero_Marrowind", "Hero_Marrowind", "Hero_Marrowind", "Hero_Marrowind", "Hero_Marrowind"},
                 {{0, 1}, {2}, {3, 4}},
                 {}},
        // A melee and a ranged support on each outer lane and a melee hero in the middle score 6;
        // the earliest such ordering of the ids is 0, 3, 1, 2, 4.
        LaneCase{"MixedRoles",
                 {"Hero_Marrowind", "Hero_Marrowind", "Hero_Marrowind", "Hero_Sedgeborn", "Hero_Sedgeborn"},
                 {{0, 3}, {1}, {2, 4}},
                 {}},
        LaneCase{"ThreeHeroesLeaveTheLastLaneEmpty",
                 {"Hero_Marrowind", "Hero_Marrowind", "Hero_Marrowind"},
                 {{0, 1}, {2}, {}},
                 {}},
        LaneCase{"NoHeroes", {}, {{}, {}, {}}, {}},
        // Only the five lowest ids are placed.
        LaneCase{"SixHeroes",
                 {"Hero_Marrowind", "Hero_Marrowind", "Hero_Marrowind", "Hero_Marrowind", "Hero_Marrowind",
                  "Hero_Marrowind"},
                 {{0, 1}, {2}, {3, 4}},
                 {"false"}}),
    [](const testing::TestParamInfo<LaneCase>& info) { return std::string(info.param.name); });

// Calls the scoring directly with hand-made orderings, so no update or lane mission is involved.
// The array positions are the same as in the split: two, one, two.
TEST_F(TeamAiTest, TheScoreRewardsMixedOuterLanesAndARangedMidHero)
{
    Entity* melee = AddHero(0, "Hero_Marrowind");
    Entity* ranged = AddHero(0, "Hero_Sedgeborn");
    const Entity* outerMixed[] = {melee, ranged, melee, melee, ranged};
    const Entity* rangedMiddle[] = {melee, melee, ranged, melee, ranged};
    // Lanes 0 and 2: melee + ranged + support = 3 each; the middle's melee and mid cancel out.
    EXPECT_EQ(TeamAi::ScoreLaneOrdering(outerMixed, 5), 6.0f);
    // Lane 0 melee only (1), lane 2 all three (3), the middle's ranged support at mid: +1.
    EXPECT_EQ(TeamAi::ScoreLaneOrdering(rangedMiddle, 5), 5.0f);
    // With a count of zero no hero of the array is scored, and the sum stays 0.
    EXPECT_EQ(TeamAi::ScoreLaneOrdering(outerMixed, 0), 0.0f);
}

TEST_F(TeamAiTest, OnOneLaneEveryHeroGoesToLaneZeroAndAnotherLaneCountIsReported)
{
    // The test keeps its pointer after handing the script to the world, because it changes the
    // lane count between the two updates.
    auto* script = new FakeWorldScript();
    script->laneCount = 1;
    world.ReplaceScript(script);
    // A braced list is evaluated from left to right, so the heroes are created in the order in
    // which they stand here, and their ids follow it.
    const Heroes heroes = {AddHero(0), AddHero(0, "Hero_Sedgeborn"), AddHero(0)};
    Update(0);
    EXPECT_EQ(MissionTypes(0), (std::vector<MissionType>{MissionType::DefendBase, MissionType::Lane}));
    // Lanes 1 and 2 are empty because they have no mission at all; all three heroes, melee and
    // ranged alike, stand in lane 0 in order of creation.
    EXPECT_EQ(LaneHeroes(0), (std::vector<Heroes>{heroes, {}, {}}));

    // Two lanes have no placement rule: the missing lane mission is still added, the case is
    // reported, and the heroes stay where the first update put them.
    script->laneCount = 2;
    OutputCapture capture;
    Update(0);
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
    ASSERT_NE(Ai(0).FindLaneMission(1), nullptr) << "the lane mission is made, nobody is placed";
    EXPECT_TRUE(Ai(0).FindLaneMission(1)->IMission()->GetMission<LaneMission>()->Heroes().IsEmpty());
    EXPECT_EQ(LaneHeroes(0)[0], heroes) << "the earlier placement stands";
}

TEST_F(TeamAiTest, AQuestMissionIsMadeOncePerSideAndLeavesWithItsQuest)
{
    g_entityPool->SetMissionStandIn(&MakeIdleMission);
    Entity* quest = Quest(world);
    // The second round asks for the same quest again. The count of 1 per side below shows that a
    // repeated request makes no second mission.
    for (int32_t i = 0; i < 2; ++i)
        RunAsSimulation(world, [&] {
            Ai(0).AddQuestMission(*quest);
            Ai(1).AddQuestMission(*quest);
        });
    g_entityPool->SetMissionStandIn(nullptr);
    for (int32_t team = 0; team < 2; ++team)
    {
        ASSERT_EQ(Ai(team).Missions().Count(), 1);
        const IMission& mission = *Ai(team).Missions().First()->IMission();
        EXPECT_EQ(mission._quest, quest);
        EXPECT_EQ(mission._team, world.Teams().GetTeam(team));
        EXPECT_EQ(mission.Def()._missionType, MissionType::TrollBridgeTreasure);
    }
    // Both sides hold a mission for the same quest, so releasing it on one side must leave the
    // other's in place.
    RunAsSimulation(world, [&] { Ai(0).ReleaseQuestMission(*quest); });
    EXPECT_TRUE(Ai(0).Missions().IsEmpty());
    EXPECT_EQ(Ai(1).Missions().Count(), 1);
    RunAsSimulation(world, [&] { Ai(1).ReleaseQuestMission(*quest); });
    EXPECT_TRUE(world.Entities().EntitiesOfType(EntityType::Mission).IsEmpty());
    // The missions kept a pointer to the quest, so it goes last.
    world.Entities().ReleaseEntity(quest);
}

TEST_F(TeamAiTest, AQuestMissionIsOfItsKindsClassAndAGenericOneLeavesAtTheFirstUpdate)
{
    Entity* troll = Quest(world);
    Entity* towers = Quest(world, "Quest_KillLaneTowers");
    OutputCapture capture;
    RunAsSimulation(world, [&] {
        Ai(0).AddQuestMission(*troll);
        Ai(0).AddQuestMission(*towers);
    });
    EXPECT_EQ(capture.Asserts(), Strings{});
    ASSERT_EQ(MissionTypes(0),
              (std::vector<MissionType>{MissionType::TrollBridgeTreasure, MissionType::KillLaneTowers}));
    EXPECT_NE(Ai(0).Missions().First()->IMission()->GetMission<TrollBridgeTreasureMission>(), nullptr);
    // The cast gives null if the mission behind the base pointer is not a QuestMission or derived
    // from it, so it checks the class really built for this quest.
    EXPECT_NE(dynamic_cast<QuestMission*>(Ai(0).Missions().GetAt(1)->IMission()->_mission), nullptr);

    // This pass also adds the defence and lane missions, so the kinds are searched for rather than
    // compared as a whole list.
    Update(0);
    const std::vector<MissionType> types = MissionTypes(0);
    EXPECT_NE(std::find(types.begin(), types.end(), MissionType::TrollBridgeTreasure), types.end());
    EXPECT_EQ(std::find(types.begin(), types.end(), MissionType::KillLaneTowers), types.end())
        << "the generic mission finished and was released";
    // Only the troll quest still has a mission to let go; the one for the towers left during the
    // update. Both quests can then be released.
    RunAsSimulation(world, [&] { Ai(0).ReleaseQuestMission(*troll); });
    world.Entities().ReleaseEntity(troll);
    world.Entities().ReleaseEntity(towers);
}

// Needs a bot player rather than a bare hero, because the link under test is the one from the
// player's hero AI back to its mission. After the release it must be null and not point to a
// mission that is gone.
TEST_F(TeamAiTest, ReleasingTheMissionsLetsTheirHeroesGoFirst)
{
    Entity* bot = AddBotPlayer(world, 0, 0);
    Update(0);
    Entity* mission = bot->IPlayer()->ai.HeroAi().GetMission();
    ASSERT_NE(mission, nullptr) << "a lane mission took the bot's hero";
    EXPECT_EQ(mission->IMission()->Def()._missionType, MissionType::Lane);
    RunAsSimulation(world, [&] { Ai(0).ReleaseMissions(); });
    EXPECT_EQ(bot->IPlayer()->ai.HeroAi().GetMission(), nullptr);
    EXPECT_TRUE(Ai(0).Missions().IsEmpty());
    EXPECT_TRUE(world.Entities().EntitiesOfType(EntityType::Mission).IsEmpty());
}

// Here the hero goes before the mission, the reverse of the test above. Both ends of the link must
// be cut: the hero's place in the recruit list, where -1 means not found, and the player's pointer
// to the mission.
TEST_F(TeamAiTest, ARecruitLeavingTheWorldLeavesItsMissionWhichLaterLetsGoOfNobody)
{
    Entity* bot = AddBotPlayer(world, 0, 0);
    Update(0);
    Entity* mission = bot->IPlayer()->ai.HeroAi().GetMission();
    ASSERT_NE(mission, nullptr) << "a lane mission took the bot's hero";
    Entity* hero = bot->IPlayer()->avatar.Hero();
    Release(hero);
    EXPECT_EQ(mission->IMission()->_mission->GetRecruitListIndexOfUnit(hero), -1);
    EXPECT_EQ(bot->IPlayer()->ai.HeroAi().GetMission(), nullptr);
    // Letting the recruits go would touch the released hero (a fault the sanitisers report).
    RunAsSimulation(world, [&] { Ai(0).ReleaseMissions(); });
    EXPECT_TRUE(Ai(0).Missions().IsEmpty());
}

TEST_F(TeamAiTest, AHuntEndsAfterItsEnemyHeroLeavesTheWorldAndIsNotMadeAgain)
{
    AddHero(0);
    Entity* enemy = AddHero(1);
    Update(0);
    // The pointer stays usable after the enemy is released, since the hunt only loses its target
    // then. The next update ends the hunt, and the pointer must not be used after that.
    Entity* hunt = Ai(0).FindKillHeroMission(enemy);
    ASSERT_NE(hunt, nullptr);
    Release(enemy);
    EXPECT_EQ(hunt->IMission()->GetMission<KillHeroMission>()->GetEnemyHero(), nullptr);
    for (const Heroes& lane : LaneHeroes(0))
        EXPECT_EQ(std::count(lane.begin(), lane.end(), enemy), 0);
    // The other side has no hero left, so this pass drops the finished hunt and finds no enemy to
    // make a new one for.
    Update(0);
    EXPECT_EQ(MissionTypes(0), (std::vector<MissionType>{MissionType::DefendBase, MissionType::Lane, MissionType::Lane,
                                                         MissionType::Lane}));
}

// Two like heroes both go to lane 0. There is no update after the release, so the lane must drop
// the hero as it leaves and not at the next pass.
TEST_F(TeamAiTest, AReleasedHeroLeavesItsLane)
{
    Entity* first = AddHero(0);
    Entity* second = AddHero(0);
    Update(0);
    Release(first);
    EXPECT_EQ(LaneHeroes(0)[0], Heroes{second});
}

TEST_F(TeamAiTest, TheMissionsReadIntoAnotherWorldWithTheSameChecksumAndGoOnAlike)
{
    for (int32_t seat = 0; seat < 2; ++seat)
        AddBotPlayer(world, seat, 0);
    AddBotPlayer(world, 5, 1, PlayerAiDifficulty::Hard, "Hero_Sedgeborn");
    // The team AI's pass runs every 50 ticks.
    for (int32_t tick = 0; tick < 120; ++tick)
        RunWorldTick(world);
    // The defence, three lanes and one hunt for the single hero of the other side make 5. The
    // count also shows that the pass has run before the state is copied.
    ASSERT_EQ(Ai(0).Missions().Count(), 5);
    ASSERT_TRUE(CopyWorldState(world, other, kTeamAiGameMode));
    EXPECT_TRUE(HaveEqualChecksums(world, other));
    TeamAi& copied = other.Teams().GetTeam(0)->ITeam()->ai;
    ASSERT_EQ(copied.Missions().Count(), 5);
    for (int32_t lane = 0; lane < 3; ++lane)
    {
        const LaneMission* original = Ai(0).FindLaneMission(lane)->IMission()->GetMission<LaneMission>();
        ASSERT_NE(copied.FindLaneMission(lane), nullptr);
        const LaneMission* read = copied.FindLaneMission(lane)->IMission()->GetMission<LaneMission>();
        // The two worlds hold different entity objects, so pointers cannot be compared; the sum
        // over the ids can.
        EXPECT_EQ(read->Heroes().IdChecksum(), original->Heroes().IdChecksum());
    }
    OutputCapture capture;
    // At one pass every 50 ticks, 300 ticks cover six further passes, so the copied AI has to
    // decide like the original and not merely look like it. The first tick that differs ends the
    // test.
    for (int32_t tick = 0; tick < 300; ++tick)
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
}
