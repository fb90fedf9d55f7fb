/*
 * Starts a move to the target, watches it on each update and takes the pick-up once the move has
 * succeeded. The order also finishes, without a pick-up, when the target is gone or dead or when
 * the move failed or is no longer this order's.
 */
#include "Game/Entity/Order/PickUpOrder.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/Movement/UnitMoveParams.h"

PickUpOrder::PickUpOrder(Entity* orderEntity)
    : Order(orderEntity)
{
}

bool PickUpOrder::IsDuplicateOf(const ::OrderParams& other) const
{
    // Two orders without a target are not duplicates, even when their types match.
    return other.orderType == params.orderType && other.targetEntity != nullptr &&
           other.targetEntity == params.targetEntity;
}

void PickUpOrder::OnStart()
{
    ASSERT_AS(OrderOwner()->IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear),
              "OrderOwner()->IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear)");
    UnitMoveParams move;
    move.moveType = ::OrderParams::MoveTypeToEntity(params.targetEntity);
    move.targetEntity = params.targetEntity;
    move.avoidTowers = params.avoidTowers;
    StartMoving(move);
    if (params.canUpdatePriorityAutoAttackTarget)
        OrderOwner()->IUnit()->ai.priorityAutoAttackTarget = nullptr;
}

bool PickUpOrder::OnOrderUpdate()
{
    ProfilerScope scope("PickUpOrder::OnOrderUpdate");
    const IUnit* target = params.targetEntity != nullptr ? params.targetEntity->IUnit() : nullptr;
    bool finished = false;
    // Asked before the arrival, because OnArrivedAtPickUp uses the target without a test of its
    // own.
    if (target == nullptr || target->death.IsDead())
        finished = true;
    else if (HasMoveSucceeded())
    {
        OnArrivedAtPickUp();
        finished = true;
    }
    else if (HasMoveFailed() || !IsMovingForThisOrder())
        finished = true;
    // Each way of finishing ends the move, including the one where the target vanished while the
    // owner was still walking.
    if (finished)
        StopMoving();
    return finished;
}

void PickUpOrder::OnArrivedAtPickUp()
{
    params.targetEntity->IUnit()->pickUp.PickUp(*OrderOwner());
}

void PickUpOrder::OnStop()
{
    StopMoving();
}
