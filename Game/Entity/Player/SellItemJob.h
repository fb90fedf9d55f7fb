// A sale as the shop command, the interface and the hero bot ask for it: it happens only when its
// query allows it, at the refund percentage.
#pragma once

#include "Game/Entity/Player/SellItemQuery.h"

class Entity;

class SellItemJob
{
public:
    // A player with its player part and an item with its item part.
    bool IsJobValid() const;
    SellItemQuery BuildQuery() const;
    // True when the item was sold.
    bool Execute() const;

    Entity* player = nullptr;
    Entity* item = nullptr;
};
