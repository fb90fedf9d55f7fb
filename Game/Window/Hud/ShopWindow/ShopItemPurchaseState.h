// What the shop answers about buying one item now: whether it can be bought, what it costs the
// active player, and the part of the item's shared cooldown still to run (0 to 1, 0 for none).
#pragma once

struct ShopItemPurchaseState
{
    bool canPurchase = false;
    float cost = 0.0f;
    float cooldownFraction = 0.0f;
};
