/*
 * Checks that the checksum of a unit's move state follows its values even when earlier sums are
 * kept and reused. Every case sums a default state twice, changes one value and sums again, then
 * makes the same change on a state that was never summed. The first comparison catches a kept sum
 * that went stale, the second a sum that depends on when it was taken.
 */
#include "Game/Entity/Unit/Movement/UnitMovePhysicsState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace
{
int32_t ChecksumOf(const UnitMovePhysicsState& state)
{
    // GetChecksum works on the sum it is handed, so each call starts from zero to make results
    // comparable.
    int32_t checksum = 0;
    state.GetChecksum(checksum);
    return checksum;
}
} // namespace

// The motion and the plan are compared as blocks of bytes: a change of any value of either, after
// a checksum kept the block, must be summed again.
TEST(UnitMovePhysicsStateTest, AChangeOfEachSummedValueMovesTheKeptChecksum)
{
    struct Case
    {
        const char* name;
        // Runs on two separate states per case, so it must set a fixed value, and one that differs
        // from the default, or the sum would have no reason to move.
        std::function<void(UnitMovePhysicsState&)> change;
    };
    const Case cases[] = {
        {"previous position", [](UnitMovePhysicsState& state) { state.previousPosition.z = 4.0f; }},
        {"velocity", [](UnitMovePhysicsState& state) { state.velocity.x = -0.5f; }},
        {"angular speed", [](UnitMovePhysicsState& state) { state.angularSpeed = 2.0f; }},
        {"angle to target", [](UnitMovePhysicsState& state) { state.angleToTarget = 0.25f; }},
        {"angular time", [](UnitMovePhysicsState& state) { state.angularTimeToDestination = 1.5f; }},
        {"turning", [](UnitMovePhysicsState& state) { state.isTurning = true; }},
        {"restore speed", [](UnitMovePhysicsState& state) { state.restoreSpeed = 3.0f; }},
        {"current destination", [](UnitMovePhysicsState& state) { state.currentDestination.position.x = 1.0f; }},
        {"next path destination", [](UnitMovePhysicsState& state) { state.nextPathDestination.forward.z = 1.0f; }},
        {"final destination", [](UnitMovePhysicsState& state) { state.finalDestination.position.z = -2.0f; }},
        {"avoiding", [](UnitMovePhysicsState& state) { state.avoidingCollision = true; }},
        {"avoiding paused", [](UnitMovePhysicsState& state) { state.avoidingCollisionPaused = true; }},
        {"avoidance start time", [](UnitMovePhysicsState& state) { state.avoidCollisionStartTime = 7.0f; }},
        {"avoidance start", [](UnitMovePhysicsState& state) { state.avoidCollisionStartPosition.y = 0.5f; }},
        {"avoidance distance",
         [](UnitMovePhysicsState& state) { state.avoidCollisionMaxDistanceFromStartPosition = 6.0f; }},
        {"can collide", [](UnitMovePhysicsState& state) { state.canUnitCollide = true; }},
        {"cache time", [](UnitMovePhysicsState& state) { state.nearbyUnitsCacheTime = 9.0f; }},
        {"linear done", [](UnitMovePhysicsState& state) { state.doneLinearState = UnitMoveDoneState::Done; }},
        {"angular done", [](UnitMovePhysicsState& state) { state.doneAngularState = UnitMoveDoneState::Failed; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UnitMovePhysicsState state;
        const int32_t before = ChecksumOf(state);
        // The repeated sum reads an unchanged state: keeping blocks between calls must not alter
        // the result.
        EXPECT_EQ(ChecksumOf(state), before);
        c.change(state);
        const int32_t after = ChecksumOf(state);
        EXPECT_NE(after, before);
        // A state that never summed the values before gives the same sum.
        UnitMovePhysicsState fresh;
        c.change(fresh);
        EXPECT_EQ(ChecksumOf(fresh), after);
    }
}
