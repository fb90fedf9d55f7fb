/*
 * Checks the priority a lane mission draws from the enemies near its towers, and how it turns
 * assigned heroes into recruits. The tests set the lane index and add heroes by hand; an update
 * then recruits those it may take into list 0 and gives their players the lane as objective.
 * Assigned heroes and recruits are separate lists, so a hero lost to a hunt stays assigned and can
 * be recruited again. The remaining tests cover release, checksum, world copy and two worlds in
 * step.
 */
#include "Game/Entity/Mission/LaneMission.h"

#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/KillHeroMission.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldPhysics.h"
#include "Support/EntityLists.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingUnitOrders.h"
#include "Support/SkirmishMissionMatch.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using Units = std::vector<Entity*>;

// Team 0's middle lane (lane 1) is guarded by its towers at (49, 45) and (31, 27).
class LaneMissionTest : public SkirmishMissionMatch
{
protected:
    LaneMissionTest()
        : mission(CreateMission("Mission-Lane"))
    {
        EXPECT_NE(Lane(), nullptr);
    }

    // The behaviour is looked up on each call and may be null in principle, which is why the
    // constructor checks it once for all tests.
    LaneMission* Lane() const { return mission->IMission()->GetMission<LaneMission>(); }
    Entity* OuterTower() const { return TowerAt(Team(0), 1, 49.0f, 45.0f); }

    Entity* mission;
};
} // namespace

TEST_F(LaneMissionTest, ThePriorityRisesOnlyWhileAnEnemyNearALivingTowerIsInItsRange)
{
    struct Case
    {
        const char* what;
        int32_t laneIndex;
        bool listed;
        float beyondRange;
        bool towerDead;
        float priority;
    };
    // beyondRange: how far the enemy's shape stands beyond the tower's reach. The dead tower last.
    const Case cases[] = {
        {"no enemy listed", 1, false, -1.0f, false, 0.0f},
        {"a listed enemy within range", 1, true, -1.0f, false, 6.0f},
        {"a listed enemy out of range", 1, true, 3.0f, false, 0.0f},
        {"another lane", 0, true, -1.0f, false, 0.0f},
        {"no lane yet", -1, true, -1.0f, false, 0.0f},
        {"a listed enemy within range of a dead tower", 1, true, -1.0f, true, 0.0f},
    };
    Entity* tower = OuterTower();
    ASSERT_NE(tower, nullptr);
    const float range = AttackRange(tower);
    ASSERT_GT(range, 0.0f);
    // The enemy is first created right on top of the tower, because the overlap measured there
    // gives the size of the two shapes.
    Entity* enemy = CreateUnit("Minion_Fenguard", 1, 49.0f, 45.0f);
    // Standing on the tower: minus the sum of the two shapes' radii.
    const float overlap =
        -WorldPhysics::DistanceBetweenUnits(*tower->IUnit(), *enemy->IUnit(), UnitBoundingType::WorldAction);
    // This is a reference to the tower's own list, so the edits in the loop are what the priority
    // calculation reads.
    EntityList& listed = tower->IUnit()->ai.nearbyEnemyUnits;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Lane()->laneIndex = c.laneIndex;
        // The centres are set apart by range plus overlap plus beyondRange, which leaves a gap of
        // range plus beyondRange between the shapes. With a range of 10 and an overlap of 1.5, a
        // beyondRange of -1 puts the centres 10.5 apart and the gap at 9, in reach; a value of 3
        // gives a gap of 13, out of reach.
        MoveTo(enemy, 49.0f, 45.0f - (range + overlap + c.beyondRange));
        listed.Clear();
        if (c.listed)
            listed.PushBack(enemy);
        // A kill is not undone by the next case, so a case added after this one would find the
        // tower dead.
        if (c.towerDead)
            Kill(tower);
        // Each case must also stay silent: a lane index of -1 is a valid state that yields 0
        // without an assert.
        OutputCapture capture;
        EXPECT_EQ(Lane()->GetPriority(), c.priority);
        EXPECT_EQ(mission->IMission()->GetPriority(), c.priority);
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    }
}

TEST_F(LaneMissionTest, TheAssignedHeroesItMayTakeAreRecruitedWithTheLaneAndKeepIt)
{
    Lane()->laneIndex = 2;
    // A human's hero is assigned too, but the computer does not play it.
    Entity* human = EnemyHero(0);
    OutputCapture capture;
    // Bot 1 is added before bot 0 on purpose, so the checks below can tell the order of assignment
    // from the order of seats. The recruits follow the order of assignment.
    Lane()->AddHero(BotHero(1));
    Lane()->AddHero(BotHero(0));
    Lane()->AddHero(human);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    // Adding a hero a second time reports an assert and leaves the list as it was, with each hero
    // in it once.
    Lane()->AddHero(BotHero(1));
    EXPECT_EQ(capture.Asserts(), Strings{"!Contains(data)"});
    EXPECT_EQ(UnitsOf(Lane()->Heroes()), (Units{BotHero(1), BotHero(0), human}));

    // The assert provoked above has to be dropped first, or the check for a clean update would
    // fail on it.
    capture.Clear();
    EXPECT_FALSE(Update(mission)) << "a lane never finishes";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    EXPECT_EQ(UnitsOf(Lane()->Recruits(0)), (Units{BotHero(1), BotHero(0)}));
    EXPECT_TRUE(Lane()->Recruits(1).IsEmpty());
    for (int32_t bot : {0, 1})
    {
        SCOPED_TRACE(bot);
        EXPECT_EQ(MissionOfPlayer(Bot(bot)), mission);
        EXPECT_EQ(ObjectiveOf(Bot(bot)).missionObjectiveType, static_cast<int32_t>(MissionObjectiveType::Lane));
        EXPECT_EQ(ObjectiveOf(Bot(bot)).laneIndex, 2);
    }
    EXPECT_EQ(MissionOfPlayer(Bot(2)), nullptr) << "not assigned to the lane";

    // The recruits stay without being freed in between.
    RecordingUnitOrders recorder;
    // The recorder was started after the first update, so it sees only what this second one does
    // to heroes who are already recruits.
    EXPECT_FALSE(Update(mission));
    EXPECT_EQ(UnitsOf(Lane()->Recruits(0)), (Units{BotHero(1), BotHero(0)}));
    EXPECT_TRUE(recorder.stops.empty()) << "no recruit had its orders stopped";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(LaneMissionTest, AnUnthreatenedLaneLosesItsHeroToAHuntAndTakesItBackOnceFreed)
{
    Lane()->laneIndex = 1;
    Lane()->AddHero(BotHero(0));
    Update(mission);
    ASSERT_EQ(MissionOfPlayer(Bot(0)), mission);
    // A lane without a threat reports 0 and a hunt without an enemy hero reports 8, so the hunt
    // outranks the lane in what follows.
    ASSERT_EQ(Lane()->GetPriority(), 0.0f);

    Entity* hunt = CreateMission("Mission-KillHero");
    ASSERT_NE(hunt, nullptr);
    Mission& hunting = Behaviour(hunt);
    ASSERT_TRUE(hunting.CanRecruitUnit(*BotHero(0)));
    OutputCapture capture;
    // Recruiting for the hunt also takes the hero off the lane's recruit list; the lane needs no
    // update for that.
    RunAsSimulation(world, [&] { hunting.RecruitUnit(*BotHero(0), 0); });
    EXPECT_EQ(MissionOfPlayer(Bot(0)), hunt);
    EXPECT_TRUE(Lane()->Recruits(0).IsEmpty());
    EXPECT_EQ(UnitsOf(Lane()->Heroes()), Units{BotHero(0)}) << "still assigned to the lane";

    Update(mission);
    EXPECT_EQ(MissionOfPlayer(Bot(0)), hunt) << "a lane does not take a hero from a hunt";

    // Disbanding leaves the hero without a mission. The lane's next update finds it among the
    // assigned heroes and recruits it again, with no second AddHero.
    RunAsSimulation(world, [&] { hunting.DisbandAllUnits(); });
    Update(mission);
    EXPECT_EQ(MissionOfPlayer(Bot(0)), mission);
    EXPECT_EQ(UnitsOf(Lane()->Recruits(0)), Units{BotHero(0)});
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(LaneMissionTest, AReleasedHeroLeavesTheLane)
{
    Lane()->laneIndex = 0;
    Lane()->AddHero(BotHero(0));
    Lane()->AddHero(BotHero(1));
    Update(mission);
    Entity* released = BotHero(0);
    OutputCapture capture;
    // The release is prepared before the entity is let go. The hero must leave both the assigned
    // heroes and the recruits during these two calls, as no update runs before the lists are
    // checked.
    world.Entities().PrepareUnitRelease(released);
    world.Entities().ReleaseEntity(released);
    EXPECT_EQ(UnitsOf(Lane()->Heroes()), Units{BotHero(1)});
    EXPECT_EQ(UnitsOf(Lane()->Recruits(0)), Units{BotHero(1)});
    EXPECT_FALSE(Update(mission));
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(LaneMissionTest, TheLaneAndItsHeroesAreSummedAndReadBack)
{
    Lane()->laneIndex = 1;
    Lane()->AddHero(BotHero(2));
    Lane()->AddHero(BotHero(0));
    Update(mission);
    int32_t before = 0;
    Lane()->GetChecksum(before);
    Lane()->laneIndex = 2;
    int32_t after = 0;
    Lane()->GetChecksum(after);
    // The index went from 1 to 2 and nothing else changed, so the sum must grow by exactly 1.
    // Unsigned arithmetic keeps the difference defined if the sum wraps.
    EXPECT_EQ(static_cast<uint32_t>(after) - static_cast<uint32_t>(before), 1u) << "the lane index is summed";
    Lane()->ClearHeroes();
    Lane()->GetChecksum(after);
    EXPECT_NE(after, before) << "the heroes are summed";
    // The heroes go back in their first order, bot 2 before bot 0, which the copy is checked
    // against position by position.
    Lane()->AddHero(BotHero(2));
    Lane()->AddHero(BotHero(0));

    ASSERT_TRUE(CopyWorldState(world, other, "Highmoor_Skirmish"));
    Entity* copy = other.Entities().FindEntity(mission->GetId(), EntityType::Mission);
    ASSERT_NE(copy, nullptr);
    LaneMission* read = copy->IMission()->GetMission<LaneMission>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->laneIndex, 2);
    // The count is asserted before the entries are read by index.
    ASSERT_EQ(read->Heroes().Count(), 2);
    EXPECT_EQ(read->Heroes().GetAt(0)->GetId(), BotHero(2)->GetId());
    EXPECT_EQ(read->Heroes().GetAt(1)->GetId(), BotHero(0)->GetId());
    // These recruits date from the update at the start. Clearing and refilling the assigned heroes
    // did not touch them, since only an update recruits.
    EXPECT_EQ(read->Recruits(0).Count(), 2);
    EXPECT_TRUE(HaveEqualChecksums(world, other));
}

TEST_F(LaneMissionTest, TwoWorldsGivenTheSameLaneKeepEqualChecksums)
{
    Seated twin;
    StartMatch(other, "Highmoor_Skirmish");
    Seat(other, twin);
    Entity* twinMission = CreateMission(other, "Mission-Lane");
    ASSERT_NE(twinMission, nullptr);
    // The two worlds are compared before any hero is assigned, so a later difference must come
    // from the steps below.
    ASSERT_TRUE(HaveEqualChecksums(world, other));
    for (Entity* each : {mission, twinMission})
    {
        LaneMission& lane = *each->IMission()->GetMission<LaneMission>();
        lane.laneIndex = 1;
        // Each mission must get the heroes of its own world, so the seats are chosen to match it.
        const Seated& seats = each == mission ? seated : twin;
        for (int32_t bot = 0; bot < kBotCount; ++bot)
            lane.AddHero(HeroOf(seats.bots[bot]));
    }
    for (int32_t tick = 0; tick < 20; ++tick)
    {
        Update(world, mission);
        Update(other, twinMission);
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    }
}
