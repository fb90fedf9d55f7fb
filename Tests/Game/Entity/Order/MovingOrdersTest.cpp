/*
 * Checks the orders that move a unit or hold it in place: moves to a point or a unit, wandering on
 * a leash, holding position, picking up and walking along a point group, plus the stop command's
 * effect on the unit AI. Each test builds an OrderParams, passes it through Give, which adds and
 * updates in one simulation step, and then ticks the world or waits in RunUntilIdle. Results are
 * read from the current order, the unit's position and its move physics. The point group tests
 * need a lane in the world data, so their fixture writes the files and starts the world a second
 * time.
 */
#include "Game/Entity/Order/HoldPositionOrder.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Order/MoveInRandomDirectionsOrder.h"
#include "Game/Entity/Order/MoveOnPointGroupOrder.h"
#include "Game/Entity/Order/MoveOrder.h"
#include "Game/Entity/Order/PickUpOrder.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldPhysics.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/TarnUnitWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class MovingOrdersTest : public TarnUnitWorld
{
protected:
    static UnitOrders& OrdersOf(Entity* unit) { return unit->IUnit()->orders; }
    static const Order* Current(Entity* unit)
    {
        const Entity* order = OrdersOf(unit).CurrentOrder();
        return order != nullptr ? order->IOrder()->Order() : nullptr;
    }
    static void Give(Entity* unit, const OrderParams& params)
    {
        // Adding alone leaves the order among the added ones; the update makes it current, or ends
        // it at once if it has nothing to do.
        RunAsSimulation(*unit->World(), [&] {
            OrdersOf(unit).AddOrder(params);
            OrdersOf(unit).UpdateOrders();
        });
    }
    // Ticks until the unit has no order left, at most limit; the ticks it took.
    int32_t RunUntilIdle(Entity* unit, int32_t limit)
    {
        int32_t tick = 0;
        // An added order that has not been updated yet is not current, so both places are checked.
        // A result equal to limit can mean the unit is still busy, which is why callers ask for
        // less than the limit.
        for (; tick < limit && (OrdersOf(unit).CurrentOrder() != nullptr || !OrdersOf(unit).AddedOrders().IsEmpty());
             ++tick)
            RunTick(world);
        return tick;
    }
    static OrderParams MoveTo(const Entity& unit, float x, float z, int32_t attackMove = OrderParams::kAttackMoveNone)
    {
        OrderParams params;
        params.SetupMoveToPosition(OrderSourceType::Command, unit, Vector3(x, 0.0f, z), attackMove, Vector3());
        return params;
    }
    static OrderParams Wander(const Entity& unit, const Vector3& centre, float leash, float interval)
    {
        OrderParams params;
        params.InitCommon(unit, OrderSourceType::UnitAi);
        params.orderType = OrderType::MoveInRandomDirections;
        // For a wanderer the target position is the centre of its leash, not a place to reach.
        params.targetPosition = centre;
        params.leashRange = leash;
        params.directionChangeMaxInterval = interval;
        return params;
    }
};

TEST_F(MovingOrdersTest, AMoveToAPointEndsOnArrivalAndAFollowMoveOnlyWhenItsTargetDies)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    Give(hero, MoveTo(*hero, 14.0f, 8.0f));
    ASSERT_NE(Current(hero), nullptr);
    EXPECT_LT(RunUntilIdle(hero, 600), 600);
    EXPECT_LT(Vector3::DistanceXZ(PositionOf(hero), Vector3(14.0f, 0.0f, 8.0f)), 1.0f);
    EXPECT_FALSE(hero->IUnit()->movePhysics.IsStarted());

    Entity* minion = CreateUnit("Minion_Fenguard", 1, 20.0f, 8.0f);
    OrderParams follow;
    follow.SetupMoveToEntity(OrderSourceType::Command, *hero, minion, OrderParams::kAttackMoveNone, Vector3());
    // Must follow SetupMoveToEntity, since SetFollowTarget demands a move order that already has a
    // target.
    follow.SetFollowTarget(1.0f);
    Give(hero, follow);
    const Entity* order = OrdersOf(hero).CurrentOrder();
    ASSERT_NE(order, nullptr);
    // Well after the hero has reached the minion the move goes on.
    for (int32_t tick = 0; tick < 400; ++tick)
        RunTick(world);
    // The same entity must still be current: arriving neither ends a follow move nor replaces it.
    EXPECT_EQ(OrdersOf(hero).CurrentOrder(), order);
    // The follow distance was 1.0; the other 0.5 is slack.
    EXPECT_LT(WorldPhysics::DistanceBetweenUnits(*hero->IUnit(), *minion->IUnit(), UnitBoundingType::Collision), 1.5f);
    // Move physics stays bound to the order even while the hero has nowhere left to walk.
    EXPECT_EQ(hero->IUnit()->movePhysics.Order(), order);
    {
        OutputCapture capture;
        RunAsSimulation(world, [&] { minion->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints); });
    }
    // The limit is one above the accepted 20, so an order that does not end returns 21 and fails.
    EXPECT_LE(RunUntilIdle(hero, 21), 20);
    EXPECT_FALSE(hero->IUnit()->movePhysics.IsStarted());

    // A move to a dead unit ends in its first update.
    OrderParams toTheDead;
    toTheDead.SetupMoveToEntity(OrderSourceType::Command, *hero, minion, OrderParams::kAttackMoveNone, Vector3());
    Give(hero, toTheDead);
    // Give runs a single update and no tick follows, so the order has to be gone after that
    // update.
    EXPECT_EQ(OrdersOf(hero).CurrentOrder(), nullptr);
    EXPECT_TRUE(OrdersOf(hero).Orders().IsEmpty());
    EXPECT_FALSE(hero->IUnit()->movePhysics.IsStarted());
}

TEST_F(MovingOrdersTest, AMoveAllowsAutoAttacksByItsAttackMoveType)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    struct Case
    {
        int32_t attackMove;
        float x;
        bool allows;
    };
    // Nearness to the destination is tried on both sides with the hero's own radius: a goal half a
    // radius from x 8 allows attacks, one at x 30, which is 22 away, does not.
    const float reach = hero->IUnit()->movePhysics.GetDerivedRadius();
    for (const Case& each :
         {Case{OrderParams::kAttackMoveNone, 9.0f, false}, Case{OrderParams::kAttackMoveAll, 30.0f, true},
          Case{OrderParams::kAttackMoveNearDestination, 30.0f, false},
          Case{OrderParams::kAttackMoveNearDestination, 8.0f + reach * 0.5f, true}})
    {
        // One attack move type appears in two cases, so the x is traced as well to tell them
        // apart.
        SCOPED_TRACE(each.attackMove);
        SCOPED_TRACE(each.x);
        // No tick runs between the cases, so the hero stays at (8, 8) and the distances hold for
        // all of them. The expected answers alternate between false and true, so an order left
        // over from the case before would fail.
        Give(hero, MoveTo(*hero, each.x, 8.0f, each.attackMove));
        ASSERT_NE(Current(hero), nullptr);
        EXPECT_EQ(Current(hero)->AllowsAutoAttack(), each.allows);
    }
}

TEST_F(MovingOrdersTest, AWandererTurnsBackAtItsLeashAndChangesDirectionOnTime)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 16.0f, 16.0f);
    const Vector3 centre(16.0f, 0.0f, 16.0f);
    Give(hero, Wander(*hero, centre, 3.0f, 1.0f));
    const Entity* entity = OrdersOf(hero).CurrentOrder();
    ASSERT_NE(entity, nullptr);
    const auto& wander = static_cast<const MoveInRandomDirectionsOrder&>(*entity->IOrder()->Order());
    EXPECT_EQ(hero->IUnit()->movePhysics.MoveType(), UnitMovePhysicsMoveType::MoveInDirection);
    // With MoveInDirection the targetPosition of the move parameters holds a direction, hence the
    // check for length 1 rather than for a place.
    const Vector3 firstDirection = hero->IUnit()->movePhysics.Params().targetPosition;
    EXPECT_NEAR(firstDirection.Length(), 1.0f, 1e-5f);
    // The first direction counts as a change, so the interval runs from the start of the order.
    EXPECT_EQ(wander.TimeOfLastDirectionChange(), world.GetTimeSeconds());

    // The same centre, leash and interval repeat it; a change of any one does not.
    const OrderParams same = Wander(*hero, centre, 3.0f, 1.0f);
    EXPECT_TRUE(wander.IsDuplicateOf(same));
    // Each of these differs from the running order in one value: the centre moved by 1, the leash
    // 4 instead of 3, the interval 2 instead of 1.
    for (OrderParams other : {Wander(*hero, Vector3(16.0f, 0.0f, 17.0f), 3.0f, 1.0f), Wander(*hero, centre, 4.0f, 1.0f),
                              Wander(*hero, centre, 3.0f, 2.0f)})
        EXPECT_FALSE(wander.IsDuplicateOf(other));

    float maxDistance = 0.0f;
    bool turnedBack = false;
    for (int32_t tick = 0; tick < 1000; ++tick)
    {
        RunTick(world);
        const float distance = Vector3::DistanceXZ(PositionOf(hero), centre);
        maxDistance = distance > maxDistance ? distance : maxDistance;
        const Vector3 direction = hero->IUnit()->movePhysics.Params().targetPosition;
        const Vector3 inward(centre.x - PositionOf(hero).x, 0.0f, centre.z - PositionOf(hero).z);
        // A positive dot product means the unit is heading towards the centre. At (20, 16) inward
        // is (-4, 0, 0), so a direction of (-1, 0, 0) gives 4. Asking for more than 3.5 keeps a
        // chance inward turn inside the leash of 3 from counting.
        if (distance > 3.5f && Vector3::Dot(direction, inward) > 0.0f)
            turnedBack = true;
    }
    // Neither a turn at the leash nor a new direction makes a new order; one entity lasts through
    // all 1000 ticks.
    EXPECT_EQ(OrdersOf(hero).CurrentOrder(), entity);
    EXPECT_TRUE(turnedBack);
    // The order looks at the leash every twentieth tick only: the unit overshoots by a few steps.
    EXPECT_LT(maxDistance, 3.0f + 2.0f);
}

TEST_F(MovingOrdersTest, HoldPositionNeverEndsAndRepeatsByType)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    OrderParams hold;
    hold.InitCommon(*hero, OrderSourceType::Command);
    hold.orderType = OrderType::HoldPosition;
    Give(hero, hold);
    const Entity* order = OrdersOf(hero).CurrentOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_TRUE(order->IOrder()->Order()->IsHoldPosition());
    EXPECT_FALSE(order->IOrder()->Locks().willMove);
    OrderParams again = hold;
    // Any hold repeats any other, even with a differing flag, because only the type is compared.
    again.avoidTowers = true;
    EXPECT_TRUE(order->IOrder()->Order()->IsDuplicateOf(again));
    for (int32_t tick = 0; tick < 100; ++tick)
        RunTick(world);
    EXPECT_EQ(OrdersOf(hero).CurrentOrder(), order);
    EXPECT_FALSE(hero->IUnit()->movePhysics.IsStarted());
}

TEST_F(MovingOrdersTest, APickUpWalksToItsTargetAndEndsThere)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    // Team -1 and 6 away, so the hero has to walk before it can take the shard.
    Entity* shard = CreateUnit("Pickup_RelicShard", -1, 14.0f, 8.0f);
    OrderParams pickUp;
    pickUp.InitCommon(*hero, OrderSourceType::Command);
    pickUp.orderType = OrderType::PickUp;
    pickUp.targetEntity = shard;
    Give(hero, pickUp);
    const Entity* order = OrdersOf(hero).CurrentOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(hero->IUnit()->movePhysics.Params().targetEntity, shard);
    OrderParams elsewhere = pickUp;
    // The hero itself serves as some other unit; only the changed target matters to the
    // comparison.
    elsewhere.targetEntity = hero;
    EXPECT_TRUE(order->IOrder()->Order()->IsDuplicateOf(pickUp));
    EXPECT_FALSE(order->IOrder()->Order()->IsDuplicateOf(elsewhere));
    // A missing target must not match either, although the order type is the same.
    OrderParams none = pickUp;
    none.targetEntity = nullptr;
    EXPECT_FALSE(order->IOrder()->Order()->IsDuplicateOf(none));
    // A hero of no player cannot take it: the arrival says so and the order ends all the same.
    OutputCapture capture;
    EXPECT_LT(RunUntilIdle(hero, 600), 600);
    EXPECT_LT(WorldPhysics::DistanceBetweenUnits(*hero->IUnit(), *shard->IUnit(), UnitBoundingType::Collision), 1.0f);
    EXPECT_FALSE(hero->IUnit()->movePhysics.IsStarted());
    // The captured text is the failed condition word for word, so rewording that condition in the
    // order means changing this line too. Exactly one report is allowed.
    EXPECT_EQ(capture.Asserts(), Strings{"thisEntity->IUnit()->ownership.IsPlayerHero()"});
    // The refused shard stays in the world.
    EXPECT_FALSE(shard->IUnit()->death.IsDead());
}

TEST_F(MovingOrdersTest, APointGroupWalkWithoutItsGroupIsReportedAndEnds)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    OrderParams walk;
    // This world has no group at index 7, so looking it up gives null.
    walk.SetupMoveOnPointGroup(*hero, 7, false, Vector3(0.0f, 0.0f, 1.0f), Vector3(), OrderParams::kAttackMoveAll);
    OutputCapture capture;
    Give(hero, walk);
    EXPECT_TRUE(OrdersOf(hero).Orders().IsEmpty());
    EXPECT_FALSE(capture.Asserts().empty());
    // How often the missing group is reported is left open; only the text is fixed.
    for (const std::string& text : capture.Asserts())
        EXPECT_EQ(text, "pointGroup != NULL");
}

// The Tarn match with a lane of three points along x at z 8: "Lane-0" (6, 8), "Lane-1" (12, 8) and
// "Lane-2" (18, 8), facing +z.
class PointGroupOrderTest : public MovingOrdersTest
{
protected:
    PointGroupOrderTest()
    {
        // The text begins with a UTF-8 byte order mark and ends its lines with CR LF. pointCount
        // has to agree with the number of points the loop appends.
        std::string points = "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\npointCount 3\r\n";
        for (int32_t i = 0; i < 3; ++i)
        {
            // 6 + 6 * i gives x 6, 12 and 18. The rotation is the identity, which leaves the
            // points facing +z.
            points += "point\r\n\tname \"Lane-" + std::to_string(i) + "\"\r\n\tposition " + std::to_string(6 + 6 * i) +
                      ".0, 8.0\r\n\trotation\r\n\t\t1.0, 0.0, 0.0\r\n\t\t0.0, 1.0, 0.0\r\n\t\t0.0, 0.0, 1.0\r\n"
                      "\tgridSpacing 1.0\r\n\tpointType 0\r\n\townerTeam 0\r\n\tfootprint 0, 0\r\n";
        }
        systems.Data().Write("World/Tarn/WorldPoints.worldPoints", points);
        // The group refers to its points by name, so the names must match those written above, and
        // their order here is the order of the walk.
        systems.Data().Write("World/Tarn/WorldPointGroups.worldPointGroups",
                             "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\ngroupCount 1\r\ngroup\r\n\tname \"Lane\"\r\n"
                             "\tpointNameCount 3\r\n\tpointName \"Lane-0\"\r\n\tpointName \"Lane-1\"\r\n"
                             "\tpointName \"Lane-2\"\r\n");
        // The base fixture has already started the world without these files, so it is taken down
        // and started again to read them. The capture keeps the output of that restart out of the
        // way.
        OutputCapture capture;
        world.TeardownState();
        world.Teardown();
        Start(world);
    }

    OrderParams Walk(const Entity& unit, bool reverse, const Vector3& forward, const Vector3& offset)
    {
        OrderParams params;
        // The index is looked up by name at each call, so it has to come after the restart in the
        // constructor.
        params.SetupMoveOnPointGroup(unit, world.GetWorldPointGroups().FindGroupIndex("Lane"), reverse, forward, offset,
                                     OrderParams::kAttackMoveAll);
        return params;
    }
};

TEST_F(PointGroupOrderTest, AWalkStartsAtTheNearestPointUnlessTheUnitStandsBetweenItAndTheNext)
{
    ASSERT_EQ(world.GetWorldPointGroups().FindGroupIndex("Lane"), 0);
    struct Case
    {
        const char* name;
        bool reverse;
        Vector3 forward;
        int32_t firstPoint;
        // The last point of the walk plus the turned offset: Lane-2 (18, 8) with +1 in z gives
        // (18, 9), and Lane-0 (6, 8) with -1 gives (6, 7).
        Vector3 end;
    };
    // From (10, 8) Lane-1 is nearest. Walking on, the unit is not between Lane-1 and Lane-2; walking
    // back it stands between Lane-1 and Lane-0 and starts at Lane-0. The formation offset (0, 0, 1)
    // keeps its side: walking against the points' facing turns it about.
    const Case cases[] = {{"forward", false, Vector3(0.0f, 0.0f, 1.0f), 1, Vector3(18.0f, 0.0f, 9.0f)},
                          {"reverse", true, Vector3(0.0f, 0.0f, -1.0f), 0, Vector3(6.0f, 0.0f, 7.0f)}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        Entity* minion = CreateUnit("Minion_Fenguard", 0, 10.0f, 8.0f);
        Give(minion, Walk(*minion, each.reverse, each.forward, Vector3(0.0f, 0.0f, 1.0f)));
        const Entity* order = OrdersOf(minion).CurrentOrder();
        ASSERT_NE(order, nullptr);
        const auto& walk = static_cast<const MoveOnPointGroupOrder&>(*order->IOrder()->Order());
        EXPECT_EQ(walk.CurrentPointIndex(), each.firstPoint);
        EXPECT_TRUE(walk.AllowsAutoAttack());
        EXPECT_LT(RunUntilIdle(minion, 1500), 1500);
        EXPECT_LT(Vector3::DistanceXZ(PositionOf(minion), each.end), 1.0f);
        // The next minion starts on the same spot, so this one must not be left in the world.
        Release(world, minion);
    }
}

TEST_F(PointGroupOrderTest, AUnitWithinOneOfItsPointMovesOnAtOnce)
{
    // Lane-1 at (12, 8) is only 0.5 away, so the first update already counts it as reached and
    // goes on to index 2.
    Entity* minion = CreateUnit("Minion_Fenguard", 0, 12.0f, 8.5f);
    Give(minion, Walk(*minion, false, Vector3(0.0f, 0.0f, 1.0f), Vector3()));
    const Entity* order = OrdersOf(minion).CurrentOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(static_cast<const MoveOnPointGroupOrder&>(*order->IOrder()->Order()).CurrentPointIndex(), 2);
    EXPECT_LT(Vector3::DistanceXZ(minion->IUnit()->movePhysics.Params().targetPosition, Vector3(18.0f, 0.0f, 8.0f)),
              1e-4f);
    OrderParams same = Walk(*minion, false, Vector3(0.0f, 0.0f, 1.0f), Vector3());
    EXPECT_TRUE(order->IOrder()->Order()->IsDuplicateOf(same));
    // Walking the same group the other way is a different order.
    same.reversePointGroupOrder = true;
    EXPECT_FALSE(order->IOrder()->Order()->IsDuplicateOf(same));
}
} // namespace

namespace
{
TEST_F(MovingOrdersTest, TheStopCommandHoldsTheUnitAiUntilACommandAddsAnOrder)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    // A reference, so the checks below read the AI's present flags and not a copy from before the
    // orders.
    const UnitAi& ai = hero->IUnit()->ai;
    RunAsSimulation(world, [&] { GetUnitCommandOrders().StopForStopCommand(*hero); });
    EXPECT_TRUE(ai.disabledByStopCommand);
    OrderParams fromAi;
    // A return move has the unit AI as its source, so adding it must not lift the hold.
    fromAi.SetupReturnMove(*hero, Vector3(12.0f, 0.0f, 8.0f));
    Give(hero, fromAi);
    EXPECT_TRUE(ai.disabledByStopCommand);
    // Set by hand so that the command's move has something to clear.
    hero->IUnit()->ai.priorityAutoAttackTarget = CreateUnit("Minion_Fenguard", 1, 20.0f, 8.0f);
    // Lifts the hold because its source is Command. The attack move type is what sets
    // shouldUnitMoveToAttack below.
    Give(hero, MoveTo(*hero, 14.0f, 8.0f, OrderParams::kAttackMoveAll));
    EXPECT_FALSE(ai.disabledByStopCommand);
    // A command's move tells the AI whether it may attack on the way and forgets its favourite.
    EXPECT_TRUE(ai.shouldUnitMoveToAttack);
    EXPECT_EQ(ai.priorityAutoAttackTarget, nullptr);
}
} // namespace
