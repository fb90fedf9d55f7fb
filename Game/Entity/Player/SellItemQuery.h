// Whether a player may sell one of its items now, and what it gets back.
#pragma once

#include "Game/Entity/Player/Assets.h"
#include "Game/Entity/Player/ShopRangeQuery.h"

class Entity;

class SellItemQuery
{
public:
    // An item in one of the player's slots, an inventory item within the shop's range, or any
    // slotted item under the debug switch.
    bool CanSell() const;
    // The full price (prerequisites at their own prices), times the refund percentage unless the
    // refund is full, for one unit of a stack.
    Assets GetRefund(bool fullRefund) const;

    Entity* player = nullptr;
    Entity* item = nullptr;
    ShopRangeQuery shopRange;
};
