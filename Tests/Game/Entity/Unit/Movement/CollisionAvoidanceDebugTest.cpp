// The record collision avoidance keeps for the unit the client debugs: filled only for the client's
// selected unit while the switch is on, never on a host world, with the sweeps, the circles weighed
// and the side choice of its last refresh.
#include "Game/AI/NavMesh/NavMeshListNodeFactories.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/Movement/CollisionAvoidance.h"
#include "Game/Entity/Unit/Movement/CollisionAvoidanceDebugRecord.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysics.h"
#include "Support/FakeWorldClient.h"
#include "Support/OutputCapture.h"
#include "Support/TarnUnitWorld.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
// A minion at (10, 10) heading for a corner at (16, 10), another of the other team just ahead.
class CollisionAvoidanceDebugTest : public TarnUnitWorld
{
protected:
    static constexpr float kX = 10.0f;
    static constexpr float kZ = 10.0f;

    CollisionAvoidanceDebugTest()
    {
        mover = CreateUnit("Minion_Fenguard", 0, kX, kZ);
        blocker = CreateUnit("Minion_Fenguard", 1, 11.2f, kZ);
        bystander = CreateUnit("Minion_Fenguard", 0, 4.0f, 4.0f);
        UnitMovePhysicsState& state = mover->IUnit()->movePhysics.State();
        state.nextPathDestination.position = Vector3(16.0f, 0.0f, kZ);
        state.nextPathDestination.forward = Vector3(1.0f, 0.0f, 0.0f);
        state.finalDestination = state.nextPathDestination;
        g_collisionAvoidanceDebugRecord.Start(nullptr, 0);
    }

    ~CollisionAvoidanceDebugTest() override
    {
        g_showCollisionAvoidance = false;
        g_collisionAvoidanceSelectedUnit = nullptr;
        g_collisionAvoidanceDebugRecord.Start(nullptr, 0);
        world.SetWorldClient(nullptr, nullptr);
    }

    Entity* mover = nullptr;
    Entity* blocker = nullptr;
    Entity* bystander = nullptr;
    FakeWorldClient client;
};
} // namespace

TEST_F(CollisionAvoidanceDebugTest, OnlyTheSelectedUnitOfAClientWithTheSwitchOnIsRecorded)
{
    const struct
    {
        const char* name;
        bool isSwitchOn;
        bool hasClient;
        bool isMoverSelected;
        bool isRecorded;
    } cases[] = {
        {"switch on, client, selected", true, true, true, true},
        {"switch off", false, true, true, false},
        {"a host world", true, false, true, false},
        {"another unit selected", true, true, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        OutputCapture capture;
        g_collisionAvoidanceDebugRecord.Start(nullptr, 0);
        g_showCollisionAvoidance = c.isSwitchOn;
        g_collisionAvoidanceSelectedUnit = c.isMoverSelected ? mover : bystander;
        world.SetWorldClient(c.hasClient ? &client : nullptr, nullptr);
        CollisionAvoidance(*mover).UpdateCurrentDestination(100);
        ASSERT_TRUE(mover->IUnit()->movePhysics.State().avoidingCollision);
        const CollisionAvoidanceDebugRecord& record = g_collisionAvoidanceDebugRecord;
        EXPECT_EQ(record.unit, c.isRecorded ? mover : nullptr);
        EXPECT_EQ(record.sweeps.Count() > 0, c.isRecorded);
        EXPECT_EQ(record.hasSides, c.isRecorded);
        // The decision's lines go with the record.
        EXPECT_EQ(HasCapturedPrint(capture, "Result: Chose "), c.isRecorded);
        mover->IUnit()->movePhysics.State().EndAvoidingCollision();
    }
}

TEST_F(CollisionAvoidanceDebugTest, TheRecordHoldsTheLastRefreshsSweepsCirclesAndSides)
{
    OutputCapture capture;
    g_showCollisionAvoidance = true;
    g_collisionAvoidanceSelectedUnit = mover;
    world.SetWorldClient(&client, nullptr);
    CollisionAvoidance(*mover).UpdateCurrentDestination(100);
    const CollisionAvoidanceDebugRecord& record = g_collisionAvoidanceDebugRecord;
    ASSERT_EQ(record.unit, mover);
    EXPECT_EQ(record.tick, 100);
    ASSERT_GT(record.sweeps.Count(), 1);
    // The way straight ahead first, blocked by the minion; the last sweep tried is the free one.
    const CollisionAvoidanceDebugRecord::Sweep& ahead = record.sweeps[0];
    EXPECT_TRUE(ahead.isBlocked);
    EXPECT_NEAR(ahead.start.x, kX, 1e-4f);
    EXPECT_NEAR(ahead.start.z, kZ, 1e-4f);
    EXPECT_GT(ahead.end.x, ahead.start.x);
    EXPECT_NEAR(ahead.end.z, kZ, 1e-4f);
    EXPECT_NEAR(ahead.radius, mover->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::Collision), 1e-6f);
    EXPECT_FALSE(record.sweeps[record.sweeps.Count() - 1].isBlocked);
    ASSERT_GT(record.circles.Count(), 0);
    EXPECT_TRUE(record.circles[0].blocks);
    EXPECT_NEAR(record.circles[0].centre.x, 11.2f, 1e-4f);
    // Both sides are free round a single minion; the one chosen is where the unit now steers.
    ASSERT_TRUE(record.hasSides);
    EXPECT_TRUE(record.foundPositive);
    EXPECT_TRUE(record.foundNegative);
    ASSERT_NE(record.chosenSide, 0);
    const Vector3 chosen = record.chosenSide > 0 ? record.positive : record.negative;
    const Vector3 steer = mover->IUnit()->movePhysics.State().currentDestination.position - Vector3(kX, 0.0f, kZ);
    EXPECT_GT(Vector3::Dot(chosen, steer), 0.0f);
    EXPECT_LT(chosen.z * steer.x - chosen.x * steer.z, 1e-3f);

    // A refresh whose way is free empties what the blocked one left.
    Release(world, blocker);
    mover->IUnit()->movePhysics.State().nearbyUnitsCacheTime = -1.0f;
    CollisionAvoidance(*mover).UpdateCurrentDestination(200);
    EXPECT_EQ(record.tick, 200);
    EXPECT_FALSE(record.hasSides);
    EXPECT_EQ(record.circles.Count(), 0);
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST_F(CollisionAvoidanceDebugTest, SweepsAndCirclesBeyondTheCapacityAreLeftOut)
{
    CollisionAvoidanceDebugRecord record;
    record.Start(mover, 1);
    OutputCapture capture;
    for (int32_t i = 0; i < CollisionAvoidanceDebugRecord::kMaxSweeps + 5; ++i)
    {
        record.AddSweep(
            CollisionAvoidanceDebugRecord::Sweep{Vector3(), Vector3(static_cast<float>(i), 0, 0), 1, false});
        record.AddCircle(CollisionAvoidanceDebugRecord::TestedCircle{Vector3(), static_cast<float>(i), false});
    }
    EXPECT_EQ(record.sweeps.Count(), CollisionAvoidanceDebugRecord::kMaxSweeps);
    EXPECT_EQ(record.circles.Count(), CollisionAvoidanceDebugRecord::kMaxCircles);
    EXPECT_TRUE(capture.IsClean());
}
