// Stand still until another order replaces this one.
#pragma once

#include "Game/Entity/Order/Order.h"

class HoldPositionOrder : public Order
{
public:
    explicit HoldPositionOrder(Entity* orderEntity);

    // The default lock set is empty, so holding does not claim movement as the moving orders do.
    OrderLocks Locks() const override { return OrderLocks(); }
    bool IsDuplicateOf(const ::OrderParams& other) const override;
    bool IsHoldPosition() const override { return true; }

protected:
    void OnStart() override {}
    void OnStop() override {}
    void ResetState() override {}
    // False means not finished, so the order never ends through its own update.
    bool OnOrderUpdate() override { return false; }
};
