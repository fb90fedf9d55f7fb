/*
 * Checks that moving a group hands each unit one move order with a spot of its own around the
 * destination, and that the pushes which spread the units come from the world's random stream. A
 * recorder collects the orders, and the stream's state before and after tells how many draws were
 * made. The same group in a second world must get exactly the same spots. An empty group must
 * leave both the orders and the stream untouched.
 */
#include "Game/World/UnitOrdersToGroup.h"

#include "Core/Math/RandomStream.h"
#include "Core/Math/Vector2.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Support/RecordingOrders.h"
#include "Support/TarnUnitWorld.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
class UnitOrdersToGroupTest : public TarnUnitWorld
{
protected:
    // How many draws took the stream from before to after; -1 beyond 1000.
    static int32_t DrawsBetween(const RandomStream& before, const RandomStream& after)
    {
        // Steps a copy forward one draw at a time until its checksum equals that of the later
        // state, so neither stream is changed. Equal states give 0.
        RandomStream walker = before;
        int32_t target = 0;
        after.GetChecksum(target);
        for (int32_t draws = 0; draws <= 1000; ++draws)
        {
            int32_t now = 0;
            walker.GetChecksum(now);
            if (now == target)
                return draws;
            walker.NextFloat();
        }
        return -1;
    }

    // Exact on purpose: a repeated simulation has to match to the last bit, so a tolerance would
    // hide a difference.
    static bool IsSame(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

    static float Radius(const Entity* unit)
    {
        return unit->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::Collision);
    }
};
} // namespace

TEST_F(UnitOrdersToGroupTest, ThreeUnitsGetSpotsOfTheirOwnAndOneOrderEach)
{
    // Three heroes standing on top of one another: the first takes the destination itself, the others are
    // pushed aside by draws of the world's stream.
    EntityList group;
    // Order matters, as the first unit becomes the anchor. The others stand 0.2 and 0.3 away from
    // it, too close to keep those offsets.
    group.PushBack(CreateUnit("Hero_Marrowind", 0, 10.0f, 10.0f));
    group.PushBack(CreateUnit("Hero_Marrowind", 0, 10.2f, 10.0f));
    group.PushBack(CreateUnit("Hero_Sedgeborn", 0, 10.0f, 10.3f));
    // A copy taken after the units are created, so draws made while creating them are not counted.
    const RandomStream before = world.GetRandomStreamState();
    RecordingOrders recording;
    const Vector3 destination(20.0f, 0.5f, 18.0f);
    {
        // Open while MoveGroup draws from the world's stream, and closed before the stream's state
        // is read again.
        World::RandModifiableScope simulating(world);
        world.OrdersToGroup().MoveGroup(group, destination, 0.75f);
    }
    ASSERT_EQ(recording.orders.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        const OrderParams& params = recording.orders[i].second;
        // Orders come in the order of the group, which lets the checks below pair order i with
        // unit i.
        EXPECT_EQ(recording.orders[i].first, group.GetAt(static_cast<int32_t>(i)));
        EXPECT_EQ(params.orderType, OrderType::Move);
        EXPECT_EQ(params.sourceType, OrderSourceType::Command);
        EXPECT_EQ(params.moveType, UnitMovePhysicsMoveType::MoveToPosition);
        EXPECT_EQ(params.attackMoveType, OrderParams::kAttackMoveNone);
        EXPECT_TRUE(params.blocksAi);
        EXPECT_TRUE(params.canMoveToGetInCastingRange);
        EXPECT_TRUE(params.canUseAbilityFSMMoveToLastKnownTargetPosition);
        EXPECT_TRUE(params.canUpdatePriorityAutoAttackTarget);
        EXPECT_TRUE(params.canUpdateShouldUnitMoveToAttack);
        EXPECT_FALSE(params.IsQueued());
        EXPECT_EQ(params.arrivalDistance, 0.75f);
        EXPECT_EQ(params.targetPosition.y, destination.y) << "the destination's height";
        // Compares with the earlier units alone, so each pair is checked once and no unit with
        // itself.
        for (size_t j = 0; j < i; ++j)
        {
            const Vector3 a = params.targetPosition;
            const Vector3 b = recording.orders[j].second.targetPosition;
            const float reach = Radius(recording.orders[i].first) + Radius(recording.orders[j].first);
            // Measured on the ground plane: two spots must be further apart than both radii
            // together, so the units do not overlap on arrival.
            EXPECT_GT(Vector2(a.x - b.x, a.z - b.z).Length(), reach) << i << " against " << j;
        }
    }
    EXPECT_TRUE(IsSame(recording.orders[0].second.targetPosition, destination))
        << "the anchor keeps its offset of zero";
    const int32_t draws = DrawsBetween(before, world.GetRandomStreamState());
    // Two followers with at least one draw each. The helper's -1 for a stream it could not match
    // fails here too.
    EXPECT_GE(draws, 2) << "each follower needed at least one push";
    // One draw per attempt, for two followers; the anchor needs none.
    EXPECT_LE(draws, 2 * UnitOrdersToGroup::kMaxPlacementAttempts);

    // Another world fed the same group draws the same pushes.
    Start(other);
    EntityList otherGroup;
    // Same units, places and order as in the first world, since the pushes depend on all of them.
    otherGroup.PushBack(CreateUnit(other, "Hero_Marrowind", 0, 10.0f, 10.0f));
    otherGroup.PushBack(CreateUnit(other, "Hero_Marrowind", 0, 10.2f, 10.0f));
    otherGroup.PushBack(CreateUnit(other, "Hero_Sedgeborn", 0, 10.0f, 10.3f));
    RecordingOrders again;
    {
        World::RandModifiableScope simulating(other);
        other.OrdersToGroup().MoveGroup(otherGroup, destination, 0.75f);
    }
    ASSERT_EQ(again.orders.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(IsSame(again.orders[i].second.targetPosition, recording.orders[i].second.targetPosition)) << i;
}

TEST_F(UnitOrdersToGroupTest, AnEmptyGroupOrdersNothingAndDrawsNothing)
{
    const RandomStream before = world.GetRandomStreamState();
    RecordingOrders recording;
    {
        World::RandModifiableScope simulating(world);
        // With no first unit there is no anchor, and the call has to return without an order.
        world.OrdersToGroup().MoveGroup(EntityList(), Vector3(5.0f, 0.0f, 5.0f), 1.0f);
    }
    EXPECT_TRUE(recording.orders.empty());
    // A stray draw here would shift all later random results of the match.
    EXPECT_EQ(DrawsBetween(before, world.GetRandomStreamState()), 0);
}
