// A purchase as the shop command, the interface and the hero bot ask for it: the slot is the
// given one or, for -1, a free one; the purchase happens only when its query allows it.
#pragma once

#include "Game/Entity/Player/PurchaseItemQuery.h"

#include <cstdint>

class Entity;

class PurchaseItemJob
{
public:
    // A player with its player part and an item with its item part.
    bool IsJobValid() const;
    PurchaseItemQuery BuildQuery() const;
    // True when the item was bought.
    bool Execute() const;

    Entity* player = nullptr;
    Entity* proxyItem = nullptr;
    int32_t slotIndex = -1;
};
