/*
 * Carries out one move described by the order's parameters and decides whether the unit may attack
 * during it. OnStart issues the move through StartMove, and each update reads its outcome: success
 * finishes the order or, when following, starts the same move again, while failure or a dead
 * target finishes it. Permission to attack comes from attackMoveType, with DistanceToDestination
 * deciding the near-destination setting, and UpdateShouldUnitMoveToAttack hands the answer to the
 * unit's AI.
 */
#include "Game/Entity/Order/MoveOrder.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/Movement/UnitMoveParams.h"
#include "Game/World/WorldPhysics.h"

#include <limits>

MoveOrder::MoveOrder(Entity* orderEntity)
    : Order(orderEntity)
{
}

bool MoveOrder::IsDuplicateOf(const ::OrderParams& other) const
{
    if (other.orderType != params.orderType || other.sourceType != params.sourceType ||
        other.attackMoveType != params.attackMoveType || other.targetEntity != params.targetEntity ||
        other.moveType != params.moveType || other.hasfollowTarget != params.hasfollowTarget ||
        other.arrivalDistance != params.arrivalDistance || other.avoidTowers != params.avoidTowers ||
        other.ignoreAutoAttackHeroes != params.ignoreAutoAttackHeroes)
        return false;
    // The tolerance is taken from the other order, and its limit still counts as the same place:
    // targets 2 apart with a tolerance of 2 pass this test.
    if (Vector3::Distance(other.targetPosition, params.targetPosition) > other.duplicateTargetPositionTolerence)
        return false;
    return other.ignoreOffsetInDuplicateOrderParams || other.pointOffset.IsEqual(params.pointOffset);
}

bool MoveOrder::AllowsAutoAttack() const
{
    switch (params.attackMoveType)
    {
    case ::OrderParams::kAttackMoveNone:
        return false;
    case ::OrderParams::kAttackMoveAll:
        return true;
    case ::OrderParams::kAttackMoveNearDestination:
        // The unit's own radius is the threshold: with a radius of 3, a distance of 3 allows
        // attacks and 4 does not. Without an owner nothing can be measured, so the answer is no.
        return OrderOwner() != nullptr &&
               OrderOwner()->IUnit()->movePhysics.GetDerivedRadius() >= DistanceToDestination();
    default:
        ASSERT(false);
        return false;
    }
}

float MoveOrder::DistanceToDestination() const
{
    const IUnit& owner = *OrderOwner()->IUnit();
    const IUnit* target = params.targetEntity != nullptr ? params.targetEntity->IUnit() : nullptr;
    switch (params.moveType)
    {
    case UnitMovePhysicsMoveType::MoveToEntityBoundary:
        // A missing target gives the largest float, so the near-destination test fails instead of
        // taking the unit as arrived.
        return target != nullptr ? WorldPhysics::DistanceBetweenUnits(owner, *target, UnitBoundingType::Collision)
                                 : std::numeric_limits<float>::max();
    case UnitMovePhysicsMoveType::MoveToEntityPosition:
        return target != nullptr ? WorldPhysics::DistanceFromPointToUnit(target->basis.Basis().position, owner, true,
                                                                         UnitBoundingType::Collision)
                                 : std::numeric_limits<float>::max();
    case UnitMovePhysicsMoveType::MoveToPosition:
        return WorldPhysics::DistanceFromPointToUnit(params.targetPosition, owner, true, UnitBoundingType::Collision);
    case UnitMovePhysicsMoveType::MoveInDirection:
        // A direction has no end point, so such a move never counts as near its destination.
        return std::numeric_limits<float>::max();
    case UnitMovePhysicsMoveType::TurnToEntity:
    case UnitMovePhysicsMoveType::TurnToPosition:
    case UnitMovePhysicsMoveType::TurnToDirection:
        // Turning covers no distance, so the near-destination setting allows attacks throughout
        // the turn.
        return 0.0f;
    default:
        ASSERT(false);
        return std::numeric_limits<float>::max();
    }
}

OrderStopFilter MoveOrder::StopFilter() const
{
    OrderStopFilter filter;
    const Entity* owner = OrderOwner();
    if (owner == nullptr || params.attackMoveType != ::OrderParams::kAttackMoveAll ||
        !owner->IUnit()->traits.HasTrait(UnitTrait::Hero))
        return filter;
    const Entity* current = owner->IUnit()->orders.CurrentOrder();
    // Both steps can give null: the unit may have no current order, and an order entity may hold
    // no behaviour.
    const Order* running = current != nullptr ? current->IOrder()->Order() : nullptr;
    // The source matters as well as the type: an attack order from any source other than the unit
    // AI does not set this flag.
    filter.preserveAttackOrder = running != nullptr && running->OrderParams().orderType == OrderType::Attack &&
                                 running->OrderParams().sourceType == OrderSourceType::UnitAi;
    return filter;
}

// Also used to repeat a follow move, so the request is built from params alone and nothing carries
// over from the previous move.
void MoveOrder::StartMove()
{
    UnitMoveParams move;
    move.moveType = params.moveType;
    move.targetPosition = params.targetPosition;
    move.targetEntity = params.targetEntity;
    move.SetArrivalDistance(params.arrivalDistance);
    move.avoidTowers = params.avoidTowers;
    move.offset = params.pointOffset;
    StartMoving(move);
}

void MoveOrder::OnStart()
{
    const UnitTraits& traits = OrderOwner()->IUnit()->traits;
    // Either trait is enough, because this order also runs the move kinds that only turn the unit.
    ASSERT_AS(traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear) ||
                  traits.HasTraitWithoutSuppression(UnitTrait::CanMoveAngular),
              "OrderOwner()->IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear) || "
              "OrderOwner()->IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveAngular)");
    StartMove();
    if (params.canUpdatePriorityAutoAttackTarget)
        OrderOwner()->IUnit()->ai.priorityAutoAttackTarget = nullptr;
}

bool MoveOrder::OnOrderUpdate()
{
    ProfilerScope scope("MoveOrder::OnOrderUpdate");
    const IUnit* target = params.targetEntity != nullptr ? params.targetEntity->IUnit() : nullptr;
    // Tested before the move's result, so a follow is not started again towards a dead unit. Moves
    // without a target entity skip this.
    if (target != nullptr && target->death.IsDead())
    {
        StopMoving();
        return true;
    }
    // A move that never began (a unit that cannot move) would otherwise hold the queue for good.
    if (!ASSERT_AS(IsMovingForThisOrder(), "OrderOwner()->IUnit()->movePhysics.IsStarted()"))
        return true;
    if (HasMoveSucceeded())
    {
        StopMoving();
        // Reaching the target does not finish a follow. The same move begins again and false keeps
        // the order running, so the unit can set off when the target moves away.
        if (!params.hasfollowTarget)
            return true;
        StartMove();
        return false;
    }
    // Failure finishes a follow too; only success starts the move again.
    if (HasMoveFailed())
    {
        StopMoving();
        return true;
    }
    return false;
}

void MoveOrder::OnStop()
{
    StopMoving();
}

void MoveOrder::UpdateShouldUnitMoveToAttack()
{
    // Worked out anew on each call, because under the near-destination setting the answer changes
    // as the unit gets closer.
    OrderOwner()->IUnit()->ai.shouldUnitMoveToAttack = AllowsAutoAttack();
}
