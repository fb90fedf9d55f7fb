#include "Game/Entity/Order/Order.h"

#include "Game/Entity/Order/MoveOrder.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/ChecksumOf.h"
#include "Support/RecordInState.h"
#include "Support/TarnUnitWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using OrderTest = TarnUnitWorld;

// The parameters' sum is kept between checksums: each way of writing them (giving the order,
// reading it) must make the next checksum sum the new ones.
TEST_F(OrderTest, TheChecksumSumsTheParametersGivenAndTheParametersRead)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 8.0f, 8.0f);
    OrderParams near;
    near.SetupMoveToPosition(OrderSourceType::Command, *hero, Vector3(10.0f, 0.0f, 8.0f), OrderParams::kAttackMoveNone,
                             Vector3());
    OrderParams far = near;
    far.targetPosition = Vector3(30.0f, 0.0f, 8.0f);
    far.attackMoveType = OrderParams::kAttackMoveAll;

    MoveOrder given(nullptr);
    given.Init(hero, near);
    const int32_t nearSum = ChecksumOf(given);
    MoveOrder other(nullptr);
    other.Init(hero, far);
    const int32_t farSum = ChecksumOf(other);
    EXPECT_NE(nearSum, farSum);

    RecordInState from(world, other);
    RecordInState into(world, given);
    ASSERT_TRUE(
        RoundTrip::Read(RoundTrip::Form::Binary, RoundTrip::Write(RoundTrip::Form::Binary, from), into).IsClean());
    EXPECT_EQ(given.OrderParams().targetPosition.x, far.targetPosition.x);
    EXPECT_EQ(ChecksumOf(given), farSum);

    // A reset gives the order its own parameters again.
    given.Reset();
    EXPECT_EQ(ChecksumOf(given), farSum);
}
} // namespace
