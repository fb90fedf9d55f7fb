/*
 * Checks how AiHelper places units against a lane: distance to a point group, direction along it,
 * which units lie ahead, plus minion, combat and tower queries. The fixture lends the minion's
 * definition the wave spawner flag, since a side's lane is found through its wave spawner. Placed
 * puts units back into their team with a lane record and remembers them, and the destructor takes
 * them out again. OutputCapture collects assertion texts, so that bad input is checked both for
 * its fallback result and for its report.
 */
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/WorldPointGroup.h"
#include "Game/World/WorldPointGroups.h"
#include "Support/EntityLists.h"
#include "Support/HighmoorMatch.h"
#include "Support/LaneUnitSteps.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using Units = std::vector<Entity*>;

constexpr float kSqrt2 = 1.41421356f;

// The shipped map, whose one lane "MidLane" runs straight from "Lane-0" (28, 28) to "Lane-4"
// (100, 100), with the minion's definition standing in for a wave spawner's while the test runs.
class AiHelperLaneTest : public HighmoorMatch
{
protected:
    // The definition is reached by name and shared, so the flag must come down again, or later
    // tests would meet minions that count as wave spawners. The units leave their teams first,
    // while the flag they were added under is still up.
    ~AiHelperLaneTest() override
    {
        for (Entity* unit : registered)
            Team(unit->IUnit()->ownership.TeamIndex())->RemoveUnit(unit);
        Proxy("Minion_Fenguard")->IUnit()->Def()->waveSpawner.isWaveSpawner = false;
    }

    ITeam* Team(int32_t index) { return world.Teams().GetTeam(index)->ITeam(); }

    static Entity* Proxy(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return id.GetProxyUnit();
    }

    // A unit of the side at (x, z), registered again with a spawn record on the lane.
    Entity* Placed(const char* name, int32_t teamIndex, int32_t laneIndex, const char* pointGroupName, float x, float z)
    {
        Entity* unit = CreateUnit(name, teamIndex, x, z);
        // The unit leaves its team before the record is written and joins again after, so that
        // AddUnit finds the lane and point group already set.
        Team(teamIndex)->RemoveUnit(unit);
        UnitMetaData& record = unit->IUnit()->CreateMetaData();
        record.laneIndex = laneIndex;
        record.pointGroupName = pointGroupName;
        Team(teamIndex)->AddUnit(unit);
        registered.push_back(unit);
        return unit;
    }

    // Team 0's wave spawner of lane 1 on the map's lane.
    Entity* Spawner(float x, float z)
    {
        // Raised before the unit is created and added, so that the team meets it as a wave
        // spawner.
        Proxy("Minion_Fenguard")->IUnit()->Def()->waveSpawner.isWaveSpawner = true;
        return Placed("Minion_Fenguard", 0, 1, "MidLane", x, z);
    }

    static WorldPointGroup Group(std::initializer_list<const char*> pointNames)
    {
        WorldPointGroup group;
        group.name = "Fixture";
        // A group holds names, not positions, so a name without a point in the world, such as
        // "Nowhere", can be stored and comes to light when the helper looks it up.
        for (const char* each : pointNames)
            group.pointNames.PushBack(WorldPointGroup::Name(each));
        return group;
    }

    std::vector<Entity*> registered;
};
} // namespace

TEST_F(AiHelperLaneTest, TheDistanceToAGroupIsToItsNearestSegmentOnTheGround)
{
    const WorldPointGroup* lane = world.GetWorldPointGroups().FindGroup("MidLane");
    ASSERT_NE(lane, nullptr);
    struct Case
    {
        float x, y, z, distance;
    };
    // Heights do not count; beyond the first point, the first base, the distance is to that point.
    const Case cases[] = {{64.0f, 0.0f, 64.0f, 0.0f},
                          {50.0f, 7.0f, 42.0f, 8.0f / kSqrt2},
                          {10.0f, 0.0f, 10.0f, 6.0f * kSqrt2},
                          {118.0f, 0.0f, 112.0f, 6.0f}};
    // (50, 42) is 8 off the diagonal x = z, so 8 / sqrt(2), about 5.66, from the lane. (10, 10)
    // falls 6 short of (16, 16) on both axes. (118, 112) is 6 from the end at (112, 112); to an
    // endless line it would be about 4.24, so the 6 shows that the last segment stops at its end.
    for (const Case& each : cases)
    {
        SCOPED_TRACE(testing::Message() << each.x << ", " << each.z);
        EXPECT_NEAR(AiHelper::DistanceToPointGroup(world, Vector3(each.x, each.y, each.z), lane), each.distance, 1e-4f);
    }
}

TEST_F(AiHelperLaneTest, AGroupWithAMissingPointMeasuresTheSegmentsItHasAndTooFewPointsAreFarAway)
{
    OutputCapture capture;
    // The segments to and from the missing point are left out: (30, 30) is then nearest to Lane-2.
    const WorldPointGroup gap = Group({"Lane-0", "Nowhere", "Lane-2", "Lane-3"});
    // Lane-0 is much nearer, but no complete segment contains it. What remains is Lane-2 to
    // Lane-3, whose near end (64, 64) is 34 away on both axes. The two reports come from the two
    // segments that share "Nowhere".
    EXPECT_NEAR(AiHelper::DistanceToPointGroup(world, Vector3(30.0f, 0.0f, 30.0f), &gap), 34.0f * kSqrt2, 1e-3f);
    EXPECT_EQ(capture.Asserts(), Strings(2, "firstPoint != NULL && secondPoint != NULL"));
    const WorldPointGroup single = Group({"Lane-0"});
    // One point makes no segment, so even a position right on it is FLT_MAX away.
    EXPECT_EQ(AiHelper::DistanceToPointGroup(world, Vector3(28.0f, 0.0f, 28.0f), &single), FLT_MAX);
    EXPECT_EQ(AiHelper::DistanceToPointGroup(world, Vector3(), nullptr), FLT_MAX);
    EXPECT_EQ(capture.Asserts().back(), "pointGroup != NULL");
}

TEST_F(AiHelperLaneTest, TheDirectionFollowsTheSegmentThePositionLiesAlong)
{
    // A bend: from "Spawn-0" (10, 14) to "Base-0" (16, 16), then to "Shop-0" (18, 11).
    const WorldPointGroup bend = Group({"Spawn-0", "Base-0", "Shop-0"});
    struct Case
    {
        const char* label;
        float x, z;
        Vector3 direction;
    };
    // (3, 1) over its length.
    const Vector3 along(0.94868330f, 0.0f, 0.31622777f);
    // (2, -5) over its length.
    const Vector3 turned(0.37139068f, 0.0f, -0.92847669f);
    // The first segment is the vector (6, 2) and the second (2, -5). (15, 17) projects 36 / 40 =
    // 0.9 of the way along the first, so it lies beside it; (17, 15) projects 44 / 40 = 1.1, past
    // the bend, and takes the second.
    const Case cases[] = {
        {"before the first point", 6.0f, 16.0f, along},
        {"past the last point", 23.0f, 7.0f, turned},
        {"nearest the bend, on the segment leading to it", 15.0f, 17.0f, along},
        {"nearest the bend, past the segment leading to it", 17.0f, 15.0f, turned},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.label);
        Vector3 direction;
        ASSERT_TRUE(AiHelper::GetPointGroupDirection(world, Vector3(each.x, 3.0f, each.z), bend, direction));
        EXPECT_NEAR(direction.x, each.direction.x, 1e-5f);
        EXPECT_EQ(direction.y, 0.0f);
        EXPECT_NEAR(direction.z, each.direction.z, 1e-5f);
    }
}

TEST_F(AiHelperLaneTest, AGroupTooShortOrWithAMissingOrRepeatedPointGivesNoDirection)
{
    struct Case
    {
        const char* label;
        WorldPointGroup group;
        const char* report;
    };
    const Case cases[] = {
        {"one point", Group({"Lane-0"}), "pointGroup->PointCount() > 1"},
        {"a missing second point", Group({"Lane-0", "Nowhere"}), "firstPoint != NULL && secondPoint != NULL"},
        {"the same point twice", Group({"Lane-0", "Lane-0"}), "laneDirection.LengthSquared() > 0.f"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.label);
        OutputCapture capture;
        // A recognisable value, to show that a failed call leaves the output as it was.
        Vector3 direction(7.0f, 7.0f, 7.0f);
        EXPECT_FALSE(AiHelper::GetPointGroupDirection(world, Vector3(28.0f, 0.0f, 28.0f), each.group, direction));
        EXPECT_EQ(capture.Asserts().back(), each.report);
        EXPECT_TRUE(direction.IsEqual(Vector3(7.0f, 7.0f, 7.0f)));
    }
}

TEST_F(AiHelperLaneTest, TheLaneIsThePathOfTheSidesWaveSpawner)
{
    OutputCapture capture;
    EXPECT_EQ(AiHelper::GetLanePointGroup(*Team(0), 1), nullptr);
    EXPECT_EQ(capture.Asserts().back(), "waveSpawner != NULL");
    Spawner(40.0f, 40.0f);
    EXPECT_EQ(AiHelper::GetLanePointGroup(*Team(0), 1), world.GetWorldPointGroups().FindGroup("MidLane"));
    EXPECT_EQ(AiHelper::GetLanePointGroup(*Team(0), 3), nullptr);
    ASSERT_GE(capture.Asserts().size(), 2u);
    // Index 3 is out of range. Its report is followed by one more, hence the last but one is
    // compared.
    EXPECT_EQ(capture.Asserts()[capture.Asserts().size() - 2], "waveSpawners.IsIndexValid(laneIndex)");

    // The lane belongs to the side given, team 0, not to the minion's own team 1. The distance of
    // about 5.66 falls between the two ranges tried, 6 and 5.
    Entity* minion = CreateUnit("Minion_Fenguard", 1, 50.0f, 42.0f);
    EXPECT_NEAR(AiHelper::DistanceToLane(*minion, 1, 0), 8.0f / kSqrt2, 1e-4f);
    EXPECT_TRUE(AiHelper::IsNearLane(*minion, 1, 0, 6.0f));
    EXPECT_FALSE(AiHelper::IsNearLane(*minion, 1, 0, 5.0f));
    // Team 1 has no spawner on the lane: nothing is near it.
    EXPECT_FALSE(AiHelper::IsNearLane(*minion, 1, 1, 1000.0f));
}

TEST_F(AiHelperLaneTest, UnitsAreAheadWhenTheirCentreLiesForwardAlongTheSpawnersLane)
{
    Entity* spawner = Spawner(40.0f, 40.0f);
    Vector3 direction;
    ASSERT_TRUE(AiHelper::GetLaneDirection(*spawner, direction));
    EXPECT_NEAR(direction.x, 1.0f / kSqrt2, 1e-5f);
    EXPECT_NEAR(direction.z, 1.0f / kSqrt2, 1e-5f);

    // From the spawner at (40, 40), forward is offset by (10, 4) and behind by (-4, -4). Their
    // centre (43, 40) is offset by (3, 0), still positive along the lane; with farBehind the
    // centre is (35, 32), offset by (-5, -8), which is negative.
    Entity* forward = CreateUnit("Minion_Fenguard", 0, 50.0f, 44.0f);
    Entity* behind = CreateUnit("Minion_Fenguard", 0, 36.0f, 36.0f);
    Entity* farBehind = CreateUnit("Minion_Fenguard", 0, 20.0f, 20.0f);
    EXPECT_TRUE(AiHelper::IsAheadOfUnits(ListOf({forward}), *spawner));
    EXPECT_FALSE(AiHelper::IsAheadOfUnits(ListOf({behind}), *spawner));
    // The centre counts, not each unit.
    EXPECT_TRUE(AiHelper::IsAheadOfUnits(ListOf({forward, behind}), *spawner));
    EXPECT_FALSE(AiHelper::IsAheadOfUnits(ListOf({forward, farBehind}), *spawner));
    EXPECT_FALSE(AiHelper::IsAheadOfUnits(EntityList(), *spawner));

    // A unit that is not its side's spawner has no lane direction, so nothing is ahead of it.
    OutputCapture capture;
    // This unit has the spawner's definition and team but was made without a lane record, so no
    // lane is found for it.
    EXPECT_FALSE(AiHelper::IsAheadOfUnits(ListOf({forward}), *behind));
    EXPECT_EQ(capture.Asserts(), Strings{"laneIndex != -1"});
    Entity* neutral = CreateUnit("Minion_Fenguard", -1, 40.0f, 40.0f);
    EXPECT_FALSE(AiHelper::GetLaneDirection(*neutral, direction));
    EXPECT_EQ(capture.Asserts().back(), "teamIndexForLaneIndex != -1");
}

TEST_F(AiHelperLaneTest, NearbyMinionsTheirCentreAndThoseInCombat)
{
    Entity* unit = CreateUnit("Minion_Fenguard", 0, 95.0f, 25.0f);
    Entity* minion = CreateUnit("Minion_Fenguard", 0, 97.0f, 25.0f);
    Entity* other = CreateUnit("Minion_Fenguard", 0, 95.0f, 29.0f);
    Entity* tower = CreateUnit("Tower_Highmoor", 0, 90.0f, 20.0f);
    // The tower and the unit itself are on the list, to show that the minion query drops both and
    // keeps the order of the rest.
    unit->IUnit()->ai.nearbyFriendlyUnits = ListOf({tower, unit, minion, other});
    EXPECT_EQ(UnitsOf(AiHelper::GetNearbyFriendlyMinions(*unit)), (Units{minion, other}));
    const Vector3 centre = AiHelper::GetCenterOfUnits(ListOf({unit, minion, other}));
    EXPECT_NEAR(centre.x, 287.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(centre.z, 79.0f / 3.0f, 1e-4f);
    {
        OutputCapture capture;
        EXPECT_TRUE(AiHelper::GetCenterOfUnits(EntityList()).IsEqual(Vector3()));
        EXPECT_EQ(capture.Asserts(), Strings{"units.Count() > 0"});
    }

    // Only the minion attacking an enemy it sees is in combat.
    Entity* enemy = CreateUnit("Minion_Fenguard", 1, 98.0f, 25.0f);
    for (int32_t each : {-1, 0, 1})
        enemy->IUnit()->detect.SetDetected(each, true);
    // The minion alone gets an order; unit stands 3 from the same detected enemy without
    // attacking, and so is left out. The nearby units are updated last, once the enemy is there to
    // be found.
    GiveAttackOrder(world, minion, enemy);
    for (Entity* each : {unit, minion})
        each->IUnit()->ai.UpdateNearbyUnits();
    EXPECT_EQ(UnitsOf(AiHelper::GetUnitsInCombat(ListOf({unit, minion}))), Units{minion});
}

TEST_F(AiHelperLaneTest, OnlyALivingEnemyTowerAttackingTheUnitTargetsIt)
{
    Entity* minion = CreateUnit("Minion_Fenguard", 0, 95.0f, 25.0f);
    Entity* bystander = CreateUnit("Minion_Fenguard", 0, 96.0f, 27.0f);
    for (Entity* each : {minion, bystander})
    {
        for (int32_t team : {-1, 0, 1})
            each->IUnit()->detect.SetDetected(team, true);
    }
    EXPECT_FALSE(AiHelper::IsTargetedByEnemyTower(*minion));
    Entity* enemyTower = Placed("Tower_Highmoor", 1, -1, "", 99.0f, 25.0f);
    GiveAttackOrder(world, enemyTower, minion);
    ASSERT_EQ(enemyTower->IUnit()->orders.CurrentAttackTarget(), minion);
    EXPECT_TRUE(AiHelper::IsTargetedByEnemyTower(*minion));
    // The bystander is nearer to the tower, about 3.6 against 4, so distance alone would pick the
    // wrong unit.
    EXPECT_FALSE(AiHelper::IsTargetedByEnemyTower(*bystander));
}
