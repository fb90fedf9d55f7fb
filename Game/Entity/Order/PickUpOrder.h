// Walk to a pick-up target and take it.
#pragma once

#include "Game/Entity/Order/Order.h"

class PickUpOrder : public Order
{
public:
    explicit PickUpOrder(Entity* orderEntity);

    OrderLocks Locks() const override { return OrderLocks::Moving(); }
    // The same kind and the same target, which must be set.
    bool IsDuplicateOf(const ::OrderParams& other) const override;
    Entity* MoveTarget() const override { return params.targetEntity; }

protected:
    void OnStart() override;
    void OnStop() override;
    void ResetState() override {}
    bool OnOrderUpdate() override;

private:
    // The owner has reached the target: the pick-up happens here.
    void OnArrivedAtPickUp();
};
