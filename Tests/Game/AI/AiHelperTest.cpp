/*
 * Exercises AiHelper on a map with three lanes per side: finding the nearest lane and active wave,
 * picking towers and base structures, judging tower danger, moving to cover, retreating, giving
 * orders and filtering units by range, threat or role. Several positions are derived from the
 * attack ranges and bounding radii the units report, so that checks sit just inside or outside a
 * limit. A RecordingUnitOrders shows which orders were issued, and steps such as kills and random
 * draws run through RunAsSimulation. OutputCapture holds the assertion texts expected for null or
 * out-of-range input.
 */
#include "Game/AI/AiHelper.h"

#include "Core/Math/MathLib.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/WorldPhysics.h"
#include "Support/EntityLists.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorMatch.h"
#include "Support/LaneUnitSteps.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingUnitOrders.h"
#include "Support/RunAsSimulation.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using Units = std::vector<Entity*>;

// The shipped map's skirmish: three lanes per side, team 0's sanctuary at (11, 11) behind its
// innermost towers at (17, 38) on the top lane, (31, 27) on the middle one and (38, 17) on the
// bottom one; team 1's mirrored about (64, 64).
class AiHelperTest : public HighmoorMatch
{
protected:
    AiHelperTest()
        : HighmoorMatch("Highmoor_Skirmish")
    {
    }

    ITeam& Team(int32_t index) { return *world.Teams().GetTeam(index)->ITeam(); }

    // The side's tower of the lane standing at (x, z).
    Entity* TowerAt(int32_t teamIndex, int32_t laneIndex, float x, float z)
    {
        // The leading :: picks the support function; without it the member of the same name would
        // hide it.
        return ::TowerAt(Team(teamIndex), laneIndex, x, z);
    }

    // Zero hit points make the unit dead but leave it in its team's lists, which the tests of
    // living towers rely on.
    void Kill(Entity* unit)
    {
        RunAsSimulation(world, [&] { unit->IUnit()->damage.SetCurrentHitPoints(0.0f, true); });
    }

    void MoveTo(Entity* unit, float x, float z) { TeleportUnit(world, unit, x, z); }

    static float AttackRange(const Entity* unit)
    {
        return unit->IUnit()->attributes.GetAttributeValue(UnitAttributeType::DerivedAttackRange);
    }
};
} // namespace

TEST_F(AiHelperTest, TheNearestLaneTakesTheLowerIndexOnTiesAndAMapWithoutLanesHasNone)
{
    // (13, 13) is 15 from the start of both the top and the bottom lane, and the tie goes to lane
    // 0. (64, 20) is about 7 from the bottom lane, which passes near (64, 13).
    struct Case
    {
        float x, z;
        int32_t lane;
    };
    // Top starts at (13, 28), bottom at (28, 13): a unit on the diagonal is as near to both.
    const Case cases[] = {{13.0f, 13.0f, 0}, {64.0f, 64.0f, 1}, {64.0f, 20.0f, 2}, {20.0f, 64.0f, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
        Entity* unit = CreateUnit("Minion_Fenguard", 0, c.x, c.z);
        EXPECT_EQ(AiHelper::GetNearestLaneIndex(*unit, 0), c.lane);
    }

    // The second world has a map without lanes; -1 is the answer a caller must test for before
    // using it as an index.
    StartMatch(other, "Highmoor_Open");
    Entity* elsewhere = CreateUnit(other, "Minion_Fenguard", 0, 64.0f, 64.0f);
    EXPECT_EQ(AiHelper::GetNearestLaneIndex(*elsewhere, 0), -1);
}

TEST_F(AiHelperTest, AUnitIsNearAnyLaneWithinTheRangeOfOneAndNeverOnAMapWithoutLanes)
{
    // The bottom lane runs from (60, 13) to (114, 14).
    EXPECT_TRUE(AiHelper::IsNearAnyLane(*CreateUnit("Minion_Fenguard", 0, 80.0f, 17.5f), 0, 5.0f));
    // At x = 80 the lane is at a z of about 13.4, so 17.5 is some 4.1 away, inside the range of 5,
    // while 30 is about 16.6 away.
    EXPECT_FALSE(AiHelper::IsNearAnyLane(*CreateUnit("Minion_Fenguard", 0, 80.0f, 30.0f), 0, 5.0f));

    StartMatch(other, "Highmoor_Open");
    OutputCapture capture;
    // On the skirmish map this spot would be right beside the bottom lane; without lanes the
    // answer is a quiet false with no report.
    EXPECT_FALSE(AiHelper::IsNearAnyLane(*CreateUnit(other, "Minion_Fenguard", 0, 80.0f, 13.5f), 0, 5.0f));
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(AiHelperTest, TheFirstActiveWaveHasAtLeastThreeLivingMembers)
{
    Entity* spawner = Team(0).GetWaveSpawner(1);
    ASSERT_NE(spawner, nullptr);
    // A member is added before it is killed, so that the dead still belong to the wave and have to
    // be told apart from the living.
    const auto wave = [&](int32_t living, int32_t dead) {
        Entity* created = nullptr;
        RunAsSimulation(world, [&] { created = spawner->IUnit()->waveSpawner.CreateDynamicWave(); });
        for (int32_t i = 0; i < living + dead; ++i)
        {
            Entity* member = CreateUnit("Minion_Fenguard", 0, 40.0f + i, 40.0f);
            created->IUnit()->wave.AddUnit(member);
            if (i >= living)
                Kill(member);
        }
        return created;
    };
    EXPECT_EQ(AiHelper::GetFirstActiveWave(Team(0), 1), nullptr);
    wave(2, 0);
    wave(2, 2);
    // The wave before has four members but two alive, so it does not count. This one reaches three
    // alive, and the next has enough as well, which shows that the earliest wins.
    Entity* active = wave(3, 1);
    wave(4, 0);
    EXPECT_EQ(AiHelper::GetFirstActiveWave(Team(0), 1), active);

    OutputCapture capture;
    EXPECT_EQ(AiHelper::GetFirstActiveWave(Team(0), 3), nullptr);
    EXPECT_EQ(capture.Asserts(), Strings{"waveSpawners.IsIndexValid(laneIndex)"});
}

TEST_F(AiHelperTest, TowersOfTheLanesAndTheStructuresGuardingTheBase)
{
    Entity* outer = TowerAt(0, 1, 49.0f, 45.0f);
    Entity* inner = TowerAt(0, 1, 31.0f, 27.0f);
    Entity* top = TowerAt(0, 0, 17.0f, 38.0f);
    Entity* bottom = TowerAt(0, 2, 38.0f, 17.0f);
    // Both lane towers stand; the inner one, nearer the sanctuary, is preferred, and the outer one
    // takes over once it is dead.
    EXPECT_EQ(AiHelper::GetBestLaneStructure(Team(0), 1), inner);
    Units expectedBase;
    if (Team(0).GetKeep(false) != nullptr)
        expectedBase.push_back(Team(0).GetKeep(false));
    // The order matters to the comparison: the keep if there is one, then for lanes 0, 1 and 2 in
    // turn the inner tower followed by the inhibitor.
    for (Entity* each :
         {top, Team(0).GetLaneInhibitor(0), inner, Team(0).GetLaneInhibitor(1), bottom, Team(0).GetLaneInhibitor(2)})
        expectedBase.push_back(each);
    EXPECT_EQ(UnitsOf(AiHelper::GetBaseStructures(Team(0))), expectedBase);

    Kill(inner);
    EXPECT_EQ(UnitsOf(AiHelper::GetLaneTowers(Team(0), 1, true)), Units{outer});
    // With false the dead inner tower still counts, since death does not take it off the team's
    // list.
    EXPECT_EQ(AiHelper::GetLaneTowers(Team(0), 1, false).Count(), 2);
    EXPECT_EQ(AiHelper::GetBestLaneStructure(Team(0), 1), outer);
    EXPECT_FALSE(AiHelper::GetTowers(Team(0)).Contains(inner));
    EXPECT_EQ(AiHelper::GetTowers(Team(0)).Count(), Team(0).GetTowers().Count() - 1);
    Kill(outer);
    EXPECT_EQ(AiHelper::GetBestLaneStructure(Team(0), 1), nullptr) << "no tower outside the lanes stands in";
    EXPECT_TRUE(AiHelper::GetNonLaneTowers(Team(0), false).IsEmpty());

    OutputCapture capture;
    EXPECT_TRUE(AiHelper::GetLaneTowers(Team(0), 3, false).IsEmpty()) << "not the towers outside the lanes";
    EXPECT_EQ(capture.Asserts(), Strings{"laneTowers.IsIndexValid(laneIndex)"});
}

TEST_F(AiHelperTest, TheBaseEndsBeyondEachLanesTowerNearestTheSanctuaryAndALaneWithoutTowersDoesNotCount)
{
    struct Case
    {
        float x, z, margin;
        bool within;
    };
    // Seen from the sanctuary at (11, 11), a lane's limit is a line across the direction to its
    // innermost tower. For the middle tower that direction is (20, 16), 25.6 long. (40, 40)
    // reaches about 40.8 along it, 15.2 too far, which a margin of 20 allows. (13, 45) reaches
    // about 33.6 toward the top tower, past its 27.7, but stays short of the limits of the other
    // two lanes.
    const Case cases[] = {
        {20.0f, 20.0f, 0.0f, true},
        {40.0f, 40.0f, 0.0f, false},
        {40.0f, 40.0f, 20.0f, true},
        {13.0f, 45.0f, 0.0f, false},
    };
    Entity* unit = CreateUnit("Minion_Fenguard", 1, 0.0f, 0.0f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z << " margin " << c.margin);
        MoveTo(unit, c.x, c.z);
        EXPECT_EQ(AiHelper::IsWithinBase(*unit, Team(0), c.margin), c.within);
    }

    // Beyond the top lane's line only: with that lane's towers gone, the unit is within.
    const Units topTowers = UnitsOf(Team(0).GetLaneTowers(0));
    // The loop runs over a copy, as the team's own list changes with each removal.
    for (Entity* tower : topTowers)
        Team(0).RemoveUnit(tower);
    MoveTo(unit, 13.0f, 45.0f);
    EXPECT_TRUE(AiHelper::IsWithinBase(*unit, Team(0), 0.0f));
    for (Entity* tower : topTowers)
        Team(0).AddUnit(tower);
}

TEST_F(AiHelperTest, TowerRangeAndAttackPositionsSafeFromTheNearestTower)
{
    Entity* tower = TowerAt(1, 1, 79.0f, 83.0f);
    const float range = AttackRange(tower);
    ASSERT_GT(range, 0.0f);
    // The hero stands 6 beyond the tower's reach, so a margin of 0 finds it out of range and one
    // of 8 within. The target is on the far side, half a unit inside the hero's own reach, and can
    // be attacked without moving closer to the tower.
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 79.0f, 83.0f - range - 6.0f);
    Entity* target = CreateUnit("Minion_Fenguard", 1, 79.0f, 83.0f - range - 6.0f - AttackRange(hero) + 0.5f);
    const ITeam* enemies = &Team(1);
    EXPECT_FALSE(AiHelper::IsInTowerRange(hero, enemies, 0.0f));
    EXPECT_TRUE(AiHelper::IsInTowerRange(hero, enemies, 8.0f));
    EXPECT_TRUE(AiHelper::IsAttackPositionSafeFromTower(hero, target, enemies, 0.0f));

    // From the other side the hero has to stand nearer the tower, within its reach.
    MoveTo(target, 79.0f, 83.0f - range + 1.0f);
    // The target is now 1 inside the tower's range and 7 from the hero, on the tower's side.
    EXPECT_FALSE(AiHelper::IsAttackPositionSafeFromTower(hero, target, enemies, 0.0f));
    Kill(tower);
    EXPECT_TRUE(AiHelper::IsAttackPositionSafeFromTower(hero, target, enemies, 0.0f))
        << "the next tower stands far away";

    OutputCapture capture;
    EXPECT_FALSE(AiHelper::IsInTowerRange(nullptr, enemies, 0.0f));
    EXPECT_TRUE(AiHelper::IsAttackPositionSafeFromTower(hero, nullptr, enemies, 0.0f));
    EXPECT_EQ(capture.Asserts(), (Strings{"unit != NULL && towerTeam != NULL",
                                          "attacker != NULL && towerTeam != NULL && target != NULL"}));
}

TEST_F(AiHelperTest, CoverIsTheQuarterTurnBehindAFriendlyTowerAndAMoveThereDrawsItsAngle)
{
    RecordingUnitOrders recorder;
    Entity* tower = TowerAt(0, 1, 31.0f, 27.0f);
    // Cover lies on a circle around the tower, 1 outside its collision radius.
    const float radius = tower->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::Collision) + 1.0f;
    // Behind the tower toward the sanctuary at (11, 11): the direction (-20, -16), normalised.
    const Vector3 behind = Vector3(-20.0f, 0.0f, -16.0f).Normalize();
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 31.0f + behind.x * radius, 27.0f + behind.z * radius);
    bool covered = false;
    RunAsSimulation(world, [&] { covered = AiHelper::MoveToTowerCover(*hero, *tower); });
    EXPECT_TRUE(covered);
    EXPECT_TRUE(recorder.orders.empty());

    MoveTo(hero, 45.0f, 40.0f);
    RunAsSimulation(world, [&] { covered = AiHelper::MoveToTowerCover(*hero, *tower); });
    EXPECT_FALSE(covered);
    ASSERT_EQ(recorder.orders.size(), 1u);
    const OrderParams& move = recorder.orders[0];
    EXPECT_EQ(move.orderType, OrderType::Move);
    // The move is bound to the tower with an offset, not to a fixed point in the world.
    EXPECT_EQ(move.targetEntity, tower);
    EXPECT_EQ(move.sourceType, OrderSourceType::Command);
    EXPECT_NEAR(move.pointOffset.Length(), radius, 1e-4f);
    // The dot product over the radius is the cosine of the angle between the offset and the
    // direction behind the tower. 0.785398 is 45 degrees, so the draw may fall up to that far to
    // either side, a quarter turn in total.
    EXPECT_GE(Vector3::Dot(move.pointOffset, behind) / radius, Cos(0.785398f) - 1e-4f) << "within a quarter turn";

    OutputCapture capture;
    // The angle is a random draw, which is refused outside a simulation step; the helper then
    // gives up with false and adds no order, so the count stays at 1.
    EXPECT_FALSE(AiHelper::MoveToTowerCover(*hero, *tower)) << "outside the simulation no draw is made";
    EXPECT_EQ(capture.Asserts(), Strings{"isRandModifiable"});
    EXPECT_EQ(recorder.orders.size(), 1u);
}

TEST_F(AiHelperTest, AHeroRetreatsToCoverThenRecallsOrWalksHome)
{
    RecordingUnitOrders recorder;
    Entity* player = AddHeroPlayer(world, 3, 0);
    Entity* hero = player->IPlayer()->avatar.Hero();
    Entity* tower = TowerAt(0, 1, 49.0f, 45.0f);
    Entity* sanctuary = Team(0).GetSanctuary();
    ASSERT_NE(hero->IUnit()->abilities.RecallAbility(), nullptr);
    struct Case
    {
        const char* name;
        float x, z;
        Entity* moveTarget;
        bool recalls;
    };
    const float radius = tower->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::Collision) + 1.0f;
    const Vector3 behind = Vector3(-38.0f, 0.0f, -34.0f).Normalize();
    // From (60, 60) the hero first walks to the outer tower at (49, 45) for cover. Already in
    // cover, it recalls, and no move target is expected. At (12, 16) the sanctuary is about 5
    // away, nearer than any tower, so it simply walks there.
    const Case cases[] = {
        {"out in the lane", 60.0f, 60.0f, tower, false},
        {"in cover", 49.0f + behind.x * radius, 45.0f + behind.z * radius, nullptr, true},
        {"nearer home than any tower", 12.0f, 16.0f, sanctuary, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        recorder.orders.clear();
        // Reset for each case, or the stance left by the case before would satisfy the check.
        hero->IUnit()->autoCastAi.stance = AutoCastStance::None;
        MoveTo(hero, c.x, c.z);
        RunAsSimulation(world, [&] { AiHelper::RetreatToBase(*hero); });
        EXPECT_EQ(hero->IUnit()->autoCastAi.stance, AutoCastStance::Retreat);
        ASSERT_EQ(recorder.orders.size(), 1u);
        const OrderParams& order = recorder.orders[0];
        if (c.recalls)
        {
            EXPECT_EQ(order.orderType, OrderType::UseAbility);
            EXPECT_EQ(order.ability, hero->IUnit()->abilities.RecallAbility());
        }
        else
        {
            EXPECT_EQ(order.orderType, OrderType::Move);
            EXPECT_EQ(order.targetEntity, c.moveTarget);
        }
    }
}

TEST_F(AiHelperTest, EachOrderIsThePlayersOwnWithItsFlags)
{
    RecordingUnitOrders recorder;
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 40.0f, 40.0f);
    Entity* target = CreateUnit("Minion_Fenguard", 1, 44.0f, 40.0f);
    const Vector3 offset(1.0f, 0.0f, 0.0f);
    AiHelper::MoveToPosition(*hero, Vector3(50.0f, 0.0f, 50.0f), 0.5f, OrderParams::kAttackMoveAll, 2.0f, offset);
    AiHelper::MoveToEntity(*hero, target, OrderParams::kAttackMoveNone, 1.5f, offset);
    AiHelper::AttackUnit(*hero, target);
    AiHelper::PickUp(*hero, target);
    ASSERT_EQ(recorder.orders.size(), 4u);
    for (const OrderParams& each : recorder.orders)
    {
        SCOPED_TRACE(ToString(each.orderType));
        EXPECT_EQ(each.sourceType, OrderSourceType::Command);
        EXPECT_FALSE(each.IsQueued());
        EXPECT_TRUE(each.avoidTowers);
        EXPECT_TRUE(each.canUpdatePriorityAutoAttackTarget);
        EXPECT_TRUE(each.canMoveToGetInCastingRange);
    }
    const OrderParams& toPosition = recorder.orders[0];
    EXPECT_EQ(toPosition.moveType, UnitMovePhysicsMoveType::MoveToPosition);
    EXPECT_EQ(toPosition.duplicateTargetPositionTolerence, 0.5f);
    EXPECT_EQ(toPosition.arrivalDistance, 2.0f);
    EXPECT_EQ(toPosition.attackMoveType, OrderParams::kAttackMoveAll);
    EXPECT_TRUE(toPosition.ignoreIfDuplicateLastOrder && toPosition.ignoreOffsetInDuplicateOrderParams);
    const OrderParams& toEntity = recorder.orders[1];
    EXPECT_TRUE(toEntity.hasfollowTarget);
    EXPECT_EQ(toEntity.arrivalDistance, 1.5f);
    EXPECT_EQ(toEntity.pointOffset.x, offset.x);
    EXPECT_EQ(recorder.orders[2].orderType, OrderType::Attack);
    EXPECT_EQ(recorder.orders[3].orderType, OrderType::PickUp);

    // A minion has neither a capture nor a recall ability.
    recorder.orders.clear();
    OutputCapture capture;
    // The minion is the one asked to capture and recall here. Capture, Recall and CanRecall add
    // one report apiece, in that sequence, and no order is issued.
    AiHelper::Capture(*target, hero);
    AiHelper::Recall(*target);
    EXPECT_FALSE(AiHelper::CanRecall(*target));
    EXPECT_TRUE(recorder.orders.empty());
    EXPECT_EQ(capture.Asserts(), (Strings{"captureAbility != NULL", "recallAbility != NULL", "recallAbility != NULL"}));
}

TEST_F(AiHelperTest, AttackingTheSameTargetTwiceAddsOneOrder)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 40.0f, 40.0f);
    Entity* target = CreateUnit("Minion_Fenguard", 1, 42.0f, 40.0f);
    Entity* other = CreateUnit("Minion_Fenguard", 1, 38.0f, 40.0f);
    UnitOrders& orders = hero->IUnit()->orders;
    // AttackUnit puts the order among the added ones and UpdateOrders takes it over, after which
    // the attack queries are expected to see it.
    RunAsSimulation(world, [&] {
        AiHelper::AttackUnit(*hero, target);
        orders.UpdateOrders();
    });
    EXPECT_TRUE(AiHelper::IsAttackingUnit(*hero, target));
    EXPECT_TRUE(AiHelper::IsAttacking(*hero));
    EXPECT_FALSE(AiHelper::IsAttackingUnit(*hero, other));
    // Both lists are counted, because a second order given without UpdateOrders would still be
    // among the added ones.
    const int32_t count = orders.Orders().Count() + orders.AddedOrders().Count();
    RunAsSimulation(world, [&] { AiHelper::AttackUnit(*hero, target); });
    EXPECT_EQ(orders.Orders().Count() + orders.AddedOrders().Count(), count);
    RunAsSimulation(world, [&] {
        AiHelper::AttackUnit(*hero, other);
        orders.UpdateOrders();
    });
    EXPECT_TRUE(AiHelper::IsAttackingUnit(*hero, other));
}

TEST_F(AiHelperTest, UnitsNearOthersAndPoints)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 40.0f, 40.0f);
    Entity* enemyPlayer = AddHeroPlayer(world, 4, 1);
    Entity* enemyHero = enemyPlayer->IPlayer()->avatar.Hero();
    MoveTo(enemyHero, 50.0f, 40.0f);
    const float heroRadius = hero->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction);
    const float enemyRadius = enemyHero->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction);
    // Range between units is measured edge to edge: the centres are 10 apart, less both radii. The
    // limit is inclusive, so a range of exactly the gap finds the hero and one 0.1 shorter does
    // not.
    const float gap = 10.0f - heroRadius - enemyRadius;
    EXPECT_EQ(UnitsOf(AiHelper::GetEnemyHeroes(*hero)), Units{enemyHero});
    EXPECT_EQ(AiHelper::GetEnemyHeroesInRange(*hero, gap).Count(), 1);
    EXPECT_EQ(AiHelper::GetEnemyHeroesInRange(*hero, gap - 0.1f).Count(), 0);
    // To the edge of the hero's circle; inside it the distance is negative.
    EXPECT_EQ(AiHelper::GetEnemyHeroesNearPoint(*hero, Vector3(53.0f, 0.0f, 40.0f), 3.0f - enemyRadius).Count(), 1);
    EXPECT_EQ(AiHelper::GetEnemyHeroesNearPoint(*hero, Vector3(53.0f, 0.0f, 40.0f), 2.9f - enemyRadius).Count(), 0);
    EXPECT_EQ(AiHelper::GetEnemyHeroesNearPoint(*hero, Vector3(50.0f, 0.0f, 40.0f), -0.1f).Count(), 1);
    Kill(enemyHero);
    EXPECT_TRUE(AiHelper::GetEnemyHeroes(*hero).IsEmpty());

    Entity* near = CreateUnit("Minion_Fenguard", 1, 42.0f, 40.0f);
    Entity* far = CreateUnit("Minion_Fenguard", 1, 60.0f, 40.0f);
    Entity* nearer = CreateUnit("Minion_Fenguard", 1, 40.0f, 42.0f);
    // The units near and nearer are both 2 away and far is 20; the result keeps the order of the
    // list.
    EXPECT_EQ(UnitsOf(AiHelper::GetUnitsInRange(ListOf({near, far, nearer}), *hero, 5.0f)), (Units{near, nearer}));
    EXPECT_TRUE(AiHelper::IsAnyUnitNearPoint(ListOf({far, near}), Vector3(42.0f, 0.0f, 40.0f), 0.0f));
    EXPECT_FALSE(AiHelper::IsAnyUnitNearPoint(ListOf({far}), Vector3(42.0f, 0.0f, 40.0f), 5.0f));
    EXPECT_EQ(UnitsOf(AiHelper::GetUnitsInAttackRange(ListOf({far, near}), ListOf({hero}))), Units{near});
    // The last argument is the number of attackers needed. The units near and nearer reach the
    // hero, which makes two; far, at 20, does not, so the pair in the next check falls short.
    EXPECT_TRUE(AiHelper::IsAttackedByAny(ListOf({far, near, nearer}), *hero, 2));
    EXPECT_FALSE(AiHelper::IsAttackedByAny(ListOf({far, near}), *hero, 2));
    EXPECT_FALSE(AiHelper::IsAttackedByAny(EntityList(), *hero, 0)) << "no unit, no count to check";

    // The furthest living unit along (1, 0, 1): projections of (x + z) / 2, never below 0.
    EXPECT_FLOAT_EQ(AiHelper::GetFurthestAlong(ListOf({near, far, nearer}), Vector3(1.0f, 0.0f, 1.0f)), 50.0f);
    // The unit far gave (60 + 40) / 2 = 50. Once it is dead, near and nearer are left, both at 82
    // / 2 = 41. For the direction (-1, 0, 0) near would give -42, which is raised to 0.
    Kill(far);
    EXPECT_FLOAT_EQ(AiHelper::GetFurthestAlong(ListOf({near, far, nearer}), Vector3(1.0f, 0.0f, 1.0f)), 41.0f);
    EXPECT_EQ(AiHelper::GetFurthestAlong(ListOf({near}), Vector3(-1.0f, 0.0f, 0.0f)), 0.0f);
}

TEST_F(AiHelperTest, AUnitThreatensAnAttackerWhereItWouldStopToAttack)
{
    Entity* tower = TowerAt(1, 1, 79.0f, 83.0f);
    const float towerRange = AttackRange(tower);
    Entity* reference = CreateUnit("Minion_Fenguard", 1, 79.0f, 83.0f);
    // The hero walks from far beyond the tower's reach toward the tower itself and stops at its own
    // attack range, inside the tower's.
    Entity* attacker = CreateUnit("Hero_Marrowind", 0, 79.0f, 83.0f - towerRange - 20.0f);
    Entity* farTower = TowerAt(1, 1, 97.0f, 101.0f);
    // The tower does not reach the hero where it stands now, so the selection below has to come
    // from where the hero would stop, not from its present distance.
    EXPECT_FALSE(tower->IUnit()->ai.IsInAttackRange(*attacker->IUnit(), 0.0f));
    EXPECT_EQ(UnitsOf(AiHelper::SelectUnitsByThreat(ListOf({farTower, tower}), ListOf({attacker}), *reference)),
              Units{tower});
    EXPECT_TRUE(AiHelper::SelectUnitsByThreat(ListOf({farTower, tower}), EntityList(), *reference).IsEmpty());
}

TEST_F(AiHelperTest, HeroesSortedByTheirAttackRolesAndPositions)
{
    Entity* melee = CreateUnit("Hero_Marrowind", 0, 20.0f, 20.0f);
    Entity* ranged = CreateUnit("Hero_Sedgeborn", 0, 22.0f, 20.0f);
    Entity* minion = CreateUnit("Minion_Fenguard", 0, 24.0f, 20.0f);
    const EntityList heroes = ListOf({ranged, melee, minion});
    EXPECT_EQ(UnitsOf(AiHelper::GetRangedHeroes(heroes)), Units{ranged});
    // The minion passes too: the helper sorts by the kind of attack and does not ask whether a
    // unit is a hero. The result keeps the input order.
    EXPECT_EQ(UnitsOf(AiHelper::GetMeleeHeroes(heroes)), (Units{melee, minion}))
        << "an attack without a ranged damage counts as melee";
    EXPECT_EQ(UnitsOf(AiHelper::GetSupportHeroes(heroes)), Units{ranged});
    EXPECT_EQ(UnitsOf(AiHelper::GetNonSupportMeleeHeroes(ListOf({ranged, melee}))), Units{melee});
    // Here the minion is dropped, and both heroes stay, whether melee or ranged.
    EXPECT_EQ(UnitsOf(AiHelper::GetMidHeroes(heroes)), (Units{ranged, melee}));
}
