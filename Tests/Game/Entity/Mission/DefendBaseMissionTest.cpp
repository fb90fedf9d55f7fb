#include "Game/Entity/Mission/DefendBaseMission.h"

#include "Core/Math/RandomStream.h"
#include "Game/Entity/Ability/AutoCastStance.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitLastDamage.h"
#include "Support/EntityLists.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingUnitOrders.h"
#include "Support/SkirmishMissionMatch.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using Units = std::vector<Entity*>;

struct Spot
{
    float x, z;
};

// Team 0's base. Its bots start inside it, at distances from the sanctuary at (11, 11) that grow
// with the seat, unless a test moves them; the enemy heroes wait in their own base.
class DefendBaseMissionTest : public SkirmishMissionMatch
{
protected:
    DefendBaseMissionTest()
        : mission(CreateMission("Mission-DefendBase"))
    {
        EXPECT_NE(mission, nullptr);
        // Ten seconds into the match, so that a hit ten seconds ago has a time.
        world.SetTick(2000);
        PlaceBots(world, seated);
    }

    static void PlaceBots(World& target, const Seated& seats)
    {
        const Spot spots[kBotCount] = {{27.0f, 25.0f}, {21.0f, 19.0f}, {24.0f, 22.0f}, {18.0f, 16.0f}};
        for (int32_t i = 0; i < kBotCount; ++i)
            TeleportUnit(target, HeroOf(seats.bots[i]), spots[i].x, spots[i].z);
    }

    Mission& Defence() const { return Behaviour(mission); }
    Units Recruits() const { return UnitsOf(Defence().Recruits(0)); }
    Units BotHeroes(const std::vector<int32_t>& indices) const
    {
        Units units;
        for (int32_t i : indices)
            units.push_back(BotHero(i));
        return units;
    }
    // The structure's record as a blow of an enemy minion secondsAgo before now leaves it.
    void HitBefore(Entity* structure, float secondsAgo)
    {
        Entity* dealer = CreateUnit("Minion_Fenguard", 1, 60.0f, 40.0f);
        UnitLastDamage& record = const_cast<UnitLastDamage&>(structure->IUnit()->damage.LastDamage());
        record.Record(*structure, dealer, -1, 1.0f, world.GetTimeSeconds() - secondsAgo);
    }
    Entity* BottomInhibitor() const { return Team(0).GetLaneInhibitor(2); }
    Entity* InnerMidTower() const { return TowerAt(Team(0), 1, 31.0f, 27.0f); }

    Entity* mission;
};
} // namespace

TEST_F(DefendBaseMissionTest, EachIntruderAndFallenInhibitorCallsOneHeroMoreNearestTheSanctuaryFirst)
{
    struct Case
    {
        const char* what;
        bool hitNow;
        float hitSecondsAgo;
        int32_t intruders;
        bool inhibitorDown;
        std::vector<int32_t> recruits;
    };
    // The bots by distance to the sanctuary: 3, 1, 2, 0. Cases run in order and add to the threat.
    const Case cases[] = {
        {"nothing wrong", false, 0.0f, 0, false, {}},
        {"a structure hit eleven seconds ago", true, 11.0f, 0, false, {}},
        {"a structure hit nine seconds ago", true, 9.0f, 0, false, {3}},
        {"an intruder", false, 0.0f, 1, false, {3, 1}},
        {"an intruder and a fallen inhibitor", false, 0.0f, 1, true, {3, 1, 2}},
        {"two intruders and a fallen inhibitor", false, 0.0f, 2, true, {3, 1, 2, 0}},
    };
    // Within the base, off every structure.
    const Spot intruderSpots[kEnemyCount] = {{22.0f, 14.0f}, {14.0f, 22.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.hitNow)
            HitBefore(InnerMidTower(), c.hitSecondsAgo);
        for (int32_t i = 0; i < c.intruders; ++i)
            MoveTo(EnemyHero(i), intruderSpots[i].x, intruderSpots[i].z);
        if (c.inhibitorDown && !BottomInhibitor()->IUnit()->death.IsDead())
            Kill(BottomInhibitor());
        OutputCapture capture;
        EXPECT_FALSE(Update(mission)) << "a defence never finishes";
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
        EXPECT_EQ(Recruits(), BotHeroes(c.recruits));
        for (int32_t i : c.recruits)
            EXPECT_EQ(MissionOfPlayer(Bot(i)), mission);
    }
}

TEST_F(DefendBaseMissionTest, HeroesAsFarFromTheSanctuaryKeepTheSidesOrder)
{
    // Mirrored about the sanctuary's diagonal: as far from it as each other.
    MoveTo(BotHero(0), 30.0f, 40.0f);
    MoveTo(BotHero(1), 20.0f, 12.0f);
    MoveTo(BotHero(2), 12.0f, 20.0f);
    MoveTo(BotHero(3), 40.0f, 30.0f);
    MoveTo(EnemyHero(0), 22.0f, 14.0f);
    Kill(BottomInhibitor());
    Update(mission);
    EXPECT_EQ(Recruits(), BotHeroes({1, 2, 0}));
}

TEST_F(DefendBaseMissionTest, ARecruitInsideTheBaseGoesToTheThreatsLaneAndOneOutsideIsCalledHome)
{
    // The intruder near the bottom lane's start; bot 3 far out in the field.
    MoveTo(EnemyHero(0), 30.0f, 13.0f);
    Kill(BottomInhibitor());
    MoveTo(BotHero(3), 60.0f, 40.0f);
    MoveTo(BotHero(0), 80.0f, 80.0f);
    MoveTo(BotHero(2), 110.0f, 100.0f);
    RecordingUnitOrders recorder;
    OutputCapture capture;
    Update(mission);
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    // Nearest first: bot 1 at home, then bot 3 in the field, then bot 0.
    ASSERT_EQ(Recruits(), BotHeroes({1, 3, 0}));
    const MissionObjective& home = ObjectiveOf(Bot(1));
    EXPECT_EQ(home.missionObjectiveType, static_cast<int32_t>(MissionObjectiveType::Lane));
    EXPECT_EQ(home.laneIndex, 2);
    for (int32_t outside : {3, 0})
    {
        SCOPED_TRACE(outside);
        EXPECT_EQ(ObjectiveOf(Bot(outside)).missionObjectiveType, -1) << "no objective";
        EXPECT_EQ(BotHero(outside)->IUnit()->autoCastAi.stance, AutoCastStance::Retreat);
    }
    EXPECT_EQ(recorder.orders.size(), 2u) << "one retreat order for each recruit outside, none for the one inside";

    // Once home, the lane objective follows.
    MoveTo(BotHero(3), 18.0f, 16.0f);
    Update(mission);
    EXPECT_EQ(ObjectiveOf(Bot(3)).missionObjectiveType, static_cast<int32_t>(MissionObjectiveType::Lane));
    EXPECT_EQ(ObjectiveOf(Bot(3)).laneIndex, 2);
}

TEST_F(DefendBaseMissionTest, WithoutASanctuaryNobodyIsCalled)
{
    Entity* sanctuary = Team(0).GetSanctuary();
    ASSERT_NE(sanctuary, nullptr);
    Kill(BottomInhibitor());
    Team(0).RemoveUnit(sanctuary);
    OutputCapture capture;
    EXPECT_FALSE(Update(mission));
    Team(0).AddUnit(sanctuary);
    // The base's edges are reported unknown too.
    ASSERT_FALSE(capture.Asserts().empty());
    EXPECT_EQ(capture.Asserts().back(), "sanctuary != NULL");
    EXPECT_TRUE(Recruits().empty());
}

TEST_F(DefendBaseMissionTest, TheLaneOfOneOfSeveralThreatsIsDrawnAndOfASingleOneIsNot)
{
    const auto streamChecksum = [&] {
        int32_t checksum = 0;
        RunAsSimulation(world, [&] { world.GetRandomStream().GetChecksum(checksum); });
        return checksum;
    };
    // An intruder near the bottom lane's start, then one near the top lane's.
    MoveTo(EnemyHero(0), 30.0f, 13.0f);
    int32_t before = streamChecksum();
    Update(mission);
    EXPECT_EQ(streamChecksum(), before) << "a single threat needs no draw";
    ASSERT_EQ(Recruits().size(), 2u);
    for (int32_t i : {3, 1})
        EXPECT_EQ(ObjectiveOf(Bot(i)).laneIndex, 2);

    MoveTo(EnemyHero(1), 13.0f, 30.0f);
    before = streamChecksum();
    Update(mission);
    EXPECT_NE(streamChecksum(), before);
    ASSERT_EQ(Recruits().size(), 3u);
    for (int32_t i : {3, 1, 2})
    {
        const int32_t lane = ObjectiveOf(Bot(i)).laneIndex;
        EXPECT_TRUE(lane == 0 || lane == 2) << i << ": " << lane;
    }

    // Outside the simulation the draw is refused and the recruit gets no lane.
    OutputCapture capture;
    mission->IMission()->Update(0.5f);
    const Strings asserts = capture.Asserts();
    EXPECT_NE(std::find(asserts.begin(), asserts.end(), "isRandModifiable"), asserts.end())
        << testing::PrintToString(asserts);
}

TEST_F(DefendBaseMissionTest, TwoWorldsDefendingAlikeKeepEqualChecksums)
{
    Seated twin;
    StartMatch(other, "Highmoor_Skirmish");
    Seat(other, twin);
    other.SetTick(world.GetTick());
    PlaceBots(other, twin);
    Entity* twinMission = CreateMission(other, "Mission-DefendBase");
    ASSERT_NE(twinMission, nullptr);
    for (World* each : {&world, &other})
    {
        const Seated& seats = each == &world ? seated : twin;
        TeleportUnit(*each, HeroOf(seats.enemies[0]), 30.0f, 13.0f);
        TeleportUnit(*each, HeroOf(seats.enemies[1]), 13.0f, 30.0f);
        // Bot 0 out in the field is called home.
        TeleportUnit(*each, HeroOf(seats.bots[0]), 60.0f, 40.0f);
        Kill(*each, each->Teams().GetTeam(0)->ITeam()->GetLaneInhibitor(2));
    }
    ASSERT_TRUE(HaveEqualChecksums(world, other));
    for (int32_t tick = 0; tick < 20; ++tick)
    {
        Update(world, mission);
        Update(other, twinMission);
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    }
    EXPECT_EQ(Recruits().size(), 4u);
}
