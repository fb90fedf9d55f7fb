/*
 * Steers the unit with one directional move at a time, replacing it when the interval has passed
 * or the leash edge is reached. OnStart picks the first direction, and each update then tests the
 * distance before the timer. Both kinds of turn record the time, stop the current move and start
 * another through MoveInDirection, so either one restarts the interval.
 */
#include "Game/Entity/Order/MoveInRandomDirectionsOrder.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/Movement/UnitMoveParams.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"

MoveInRandomDirectionsOrder::MoveInRandomDirectionsOrder(Entity* orderEntity)
    : Order(orderEntity)
{
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(MoveInRandomDirectionsOrder)

template <typename Io>
void MoveInRandomDirectionsOrder::Visit(Io& io)
{
    Order::Visit(io);
    io.Float("timeOfLastDirectionChange", timeOfLastDirectionChange);
}

void MoveInRandomDirectionsOrder::GetChecksum(int32_t& checksum) const
{
    int32_t base = 0;
    Order::GetChecksum(base);
    // Added as unsigned because unsigned overflow wraps, while signed overflow is undefined in
    // C++.
    checksum = static_cast<int32_t>(static_cast<uint32_t>(base) + ElementChecksum(timeOfLastDirectionChange));
}

bool MoveInRandomDirectionsOrder::IsDuplicateOf(const ::OrderParams& other) const
{
    return other.orderType == params.orderType && other.targetPosition.IsEqual(params.targetPosition) &&
           other.leashRange == params.leashRange &&
           other.directionChangeMaxInterval == params.directionChangeMaxInterval;
}

void MoveInRandomDirectionsOrder::OnStart()
{
    ChangeDirection();
}

bool MoveInRandomDirectionsOrder::OnOrderUpdate()
{
    ProfilerScope scope("MoveInRandomDirectionsOrder::OnOrderUpdate");
    const float distance = WorldPhysics::DistanceFromPointToUnit(params.targetPosition, *OrderOwner()->IUnit(), true,
                                                                 UnitBoundingType::Collision);
    // The edge is tested first, so a unit there turns back even if the interval has not passed.
    // With a leash of 10 and an interval of 3, distance 10 turns it back at once, while at 9.9 it
    // waits until 3 seconds after the last turn.
    if (distance >= params.leashRange)
        ReturnTowardsCentre();
    else if (WorldTime() - timeOfLastDirectionChange >= params.directionChangeMaxInterval)
        ChangeDirection();
    return false;
}

void MoveInRandomDirectionsOrder::ChangeDirection()
{
    timeOfLastDirectionChange = WorldTime();
    StopMoving();
    World* world = OrderEntity()->World();
    if (!ASSERT(world != NULL))
        return;
    ASSERT_AS(world->IsRandModifiable(), "isRandModifiable");
    const Vector2 direction = world->GetRandomStream().UnitVector2();
    // The draw is two-dimensional: its y becomes world z and the height stays 0, which keeps the
    // move level.
    MoveInDirection(Vector3(direction.x, 0.0f, direction.y));
}

void MoveInRandomDirectionsOrder::ReturnTowardsCentre()
{
    // Restarting the timer here lets a unit that is back inside keep its inward course for a full
    // interval before a random turn.
    timeOfLastDirectionChange = WorldTime();
    StopMoving();
    Vector3 towardsCentre = params.targetPosition - OrderOwner()->IUnit()->basis.Basis().position;
    // Standing on the centre there is no way back to take: any direction leads inside.
    if (towardsCentre.LengthSquared() > 0.0f)
        towardsCentre.Normalize();
    else
        towardsCentre = Vector3(0.0f, 0.0f, 1.0f);
    MoveInDirection(towardsCentre);
}

void MoveInRandomDirectionsOrder::MoveInDirection(const Vector3& direction)
{
    UnitMoveParams move;
    move.moveType = UnitMovePhysicsMoveType::MoveInDirection;
    // For this move type targetPosition carries a direction, not a place.
    move.targetPosition = direction;
    move.avoidTowers = params.avoidTowers;
    StartMoving(move);
}

void MoveInRandomDirectionsOrder::OnStop()
{
    StopMoving();
}
