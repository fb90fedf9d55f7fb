// Go to a point, or to or after a unit, optionally attacking on the way (attackMoveType).
#pragma once

#include "Game/Entity/Order/Order.h"

class MoveOrder : public Order
{
public:
    explicit MoveOrder(Entity* orderEntity);

    OrderLocks Locks() const override { return OrderLocks::Moving(); }
    // Same kind, source, attack move, target, move kind, following, arrival distance, tower
    // avoidance and hero skipping; target positions within other's tolerance; equal offsets
    // unless other ignores them.
    bool IsDuplicateOf(const ::OrderParams& other) const override;
    bool AllowsAutoAttack() const override;
    // A hero's move that may attack all the way keeps the attack its unit AI is making.
    OrderStopFilter StopFilter() const override;
    Entity* MoveTarget() const override { return params.targetEntity; }
    Vector3 GetPosition() const override { return params.targetPosition; }

protected:
    void OnStart() override;
    void OnStop() override;
    void ResetState() override {}
    bool OnOrderUpdate() override;
    void UpdateShouldUnitMoveToAttack() override;

private:
    // From the owner to where the move ends, by move kind; the largest float for a move in a
    // direction.
    float DistanceToDestination() const;
    void StartMove();
};
