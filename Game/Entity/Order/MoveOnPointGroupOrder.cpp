/*
 * Walks a unit through a point group by keeping one index and starting a new move whenever that
 * index changes to a usable point. Each update calls AdvancePoint, which chooses a start point
 * while the index is -1 and steps on when a point is reached or its move has ended. GetDestination
 * turns an index into a world position for the choice, the distance test and the move itself.
 * Groups and points are looked up in the world each time, so the index is the only state kept
 * beyond the base order's.
 */
#include "Game/Entity/Order/MoveOnPointGroupOrder.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix33.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/Movement/UnitMoveParams.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPointGroup.h"

MoveOnPointGroupOrder::MoveOnPointGroupOrder(Entity* orderEntity)
    : Order(orderEntity)
{
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(MoveOnPointGroupOrder)

template <typename Io>
void MoveOnPointGroupOrder::Visit(Io& io)
{
    Order::Visit(io);
    // A restored index other than -1 keeps AdvancePoint from searching for a start point again.
    io.Int("currentPointIndex", currentPointIndex);
}

void MoveOnPointGroupOrder::GetChecksum(int32_t& checksum) const
{
    int32_t base = 0;
    Order::GetChecksum(base);
    checksum = static_cast<int32_t>(static_cast<uint32_t>(base) + ElementChecksum(currentPointIndex));
}

bool MoveOnPointGroupOrder::IsDuplicateOf(const ::OrderParams& other) const
{
    return other.orderType == params.orderType && other.pointGroupIndex == params.pointGroupIndex &&
           other.reversePointGroupOrder == params.reversePointGroupOrder &&
           other.pointForward.IsEqual(params.pointForward) && other.pointOffset.IsEqual(params.pointOffset) &&
           other.attackMoveType == params.attackMoveType &&
           other.ignoreAutoAttackHeroes == params.ignoreAutoAttackHeroes;
}

bool MoveOnPointGroupOrder::AllowsAutoAttack() const
{
    if (params.attackMoveType == ::OrderParams::kAttackMoveAll)
        return true;
    if (params.attackMoveType == ::OrderParams::kAttackMoveNone)
        return false;
    // Any other setting, including the near-destination one that MoveOrder accepts, asserts and
    // then refuses attacks.
    ASSERT(false);
    return false;
}

void MoveOnPointGroupOrder::OnStart()
{
    ASSERT_AS(OrderOwner()->IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear),
              "OrderOwner()->IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear)");
    // Starts the first move at once. The finished flag is dropped here, and the next update works
    // it out again.
    OnOrderUpdate();
}

bool MoveOnPointGroupOrder::OnOrderUpdate()
{
    ProfilerScope scope("MoveOnPointGroupOrder::OnOrderUpdate");
    Vector3 destination;
    // While the index is unchanged the running move is left alone instead of being restarted on
    // every update. In a forward walk of 3 points, stepping from 2 to 3 gives no destination, so
    // the last move runs on to its own end.
    if (AdvancePoint() && GetDestination(currentPointIndex, destination))
    {
        StopMoving();
        UnitMoveParams move;
        move.moveType = UnitMovePhysicsMoveType::MoveToPosition;
        move.targetPosition = destination;
        move.avoidTowers = params.avoidTowers;
        StartMoving(move);
    }
    // Checked after a new move may have begun, so it judges the current one. Having no move at all
    // also finishes the order.
    return !IsMovingForThisOrder() || HasMoveSucceeded() || HasMoveFailed();
}

const WorldPointGroup* MoveOnPointGroupOrder::PointGroup() const
{
    const World* world = OrderEntity()->World();
    if (world == nullptr)
        return nullptr;
    const WorldPointGroups& groups = world->GetWorldPointGroups();
    const WorldPointGroup* group = params.pointGroupIndex >= 0 && params.pointGroupIndex < groups.Count()
                                       ? groups.GetGroup(params.pointGroupIndex)
                                       : nullptr;
    ASSERT_AS(group != nullptr, "pointGroup != NULL");
    return group;
}

int32_t MoveOnPointGroupOrder::PointCount() const
{
    const WorldPointGroup* group = PointGroup();
    return group != nullptr ? group->GetPointNameCount() : 0;
}

bool MoveOnPointGroupOrder::HasCurrentPoint() const
{
    return currentPointIndex >= 0 && currentPointIndex < PointCount();
}

bool MoveOnPointGroupOrder::GetDestination(int32_t index, Vector3& destination) const
{
    const WorldPointGroup* group = PointGroup();
    if (group == nullptr || index < 0 || index >= group->GetPointNameCount())
        return false;
    const World* world = OrderEntity()->World();
    const WorldPoint* point = world->GetWorldPoints().FindPoint(group->GetPointName(index));
    // A name without a world point counts as no destination, so FindStartPoint passes over it.
    if (point == nullptr)
        return false;
    Matrix33 rotation = point->rotation;
    // A wave walking the lane the other way keeps its formation on the same side.
    if (Vector3::Dot(params.pointForward, rotation.GetRow(2)) < 0.0f)
    {
        // For an unrotated point, a pointForward of (0, 0, -1) gives a dot product of -1, and the
        // half turn changes an offset of (2, 0, 0) into (-2, 0, 0).
        Matrix33 halfTurn;
        halfTurn.SetRotationY(kPi);
        rotation = halfTurn * rotation;
    }
    Vector3 offset;
    Matrix33::Transform(&offset, params.pointOffset, rotation);
    // The ground is sampled at the point itself and the offset is added afterwards, so the height
    // does not follow the terrain under the shifted place.
    destination =
        world->GetTerrainPropSurfaceForPhysics().GetGroundPosition(point->position.x, point->position.y) + offset;
    return true;
}

bool MoveOnPointGroupOrder::AdvancePoint()
{
    // Compared at the end, so choosing a start point counts as a change too. If the search gives 4
    // and the unit is already within reach of it, the same call steps on to 5.
    const int32_t previous = currentPointIndex;
    if (currentPointIndex == -1)
        currentPointIndex = FindStartPoint();
    Vector3 destination;
    if (GetDestination(currentPointIndex, destination))
    {
        const float distance = WorldPhysics::DistanceFromPointToUnit(destination, *OrderOwner()->IUnit(), true,
                                                                     UnitBoundingType::Collision);
        // A failed move steps on as well, so an unreachable point is skipped instead of ending the
        // walk there.
        if (distance < kStepOnDistance || HasMoveSucceeded() || HasMoveFailed())
            currentPointIndex += params.reversePointGroupOrder ? -1 : 1;
    }
    return currentPointIndex != previous;
}

int32_t MoveOnPointGroupOrder::FindStartPoint() const
{
    const IUnit& owner = *OrderOwner()->IUnit();
    const int32_t count = PointCount();
    int32_t nearest = -1;
    float nearestDistance = 0.0f;
    for (int32_t i = 0; i < count; ++i)
    {
        Vector3 destination;
        if (!GetDestination(i, destination))
            continue;
        const float distance =
            WorldPhysics::DistanceFromPointToUnit(destination, owner, true, UnitBoundingType::Collision);
        // The strict comparison keeps the earlier index when two points are equally near.
        if (nearest == -1 || distance < nearestDistance)
        {
            nearest = i;
            nearestDistance = distance;
        }
    }
    const int32_t next = nearest + (params.reversePointGroupOrder ? -1 : 1);
    Vector3 nearestPoint;
    Vector3 nextPoint;
    // Without a usable neighbour there is no segment to test, so the nearest point is used. If no
    // point was usable the result is -1, and the next AdvancePoint searches again.
    if (nearest == -1 || !GetDestination(nearest, nearestPoint) || !GetDestination(next, nextPoint))
        return nearest;
    const Vector3& position = owner.basis.Basis().position;
    // Height is left out, so only the position on the ground plane decides between the two points.
    Vector3 a(position.x - nearestPoint.x, 0.0f, position.z - nearestPoint.z);
    Vector3 b(position.x - nextPoint.x, 0.0f, position.z - nextPoint.z);
    // Standing on a point gives no direction from it: the unit counts as between the two.
    if (a.LengthSquared() > 0.0f)
        a.Normalize();
    if (b.LengthSquared() > 0.0f)
        b.Normalize();
    // An angle of 90 degrees or more between the two directions means the unit stands between the
    // points. With points at x = 0 and x = 10, a unit at 4 gives directions 1 and -1, a product of
    // -1, and goes to the next; at -3 both are -1, the product is 1, and it takes the nearest.
    return Vector3::Dot(a, b) <= 0.0f ? next : nearest;
}

void MoveOnPointGroupOrder::OnStop()
{
    StopMoving();
}
