/*
 * Answers two separate questions about one item: whether it may be sold now and what it brings.
 * Each tests the player and the item itself, so a default query allows no sale and refunds default
 * assets.
 */
#include "Game/Entity/Player/SellItemQuery.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/World.h"

bool SellItemQuery::CanSell() const
{
    if (player == nullptr || player->IPlayer() == nullptr || item == nullptr || item->IItem() == nullptr)
        return false;
    // Comes before the debug switch, which therefore cannot make an item outside the player's
    // slots sellable.
    if (player->IPlayer()->items.FindItemSlot(item) == -1)
        return false;
    const World* world = player->World();
    if (world != nullptr && world->GetDebugWorldState().ignorePurchaseRestrictions)
        return true;
    return item->IItem()->Def()->itemType == ItemType::Inventory && shopRange.IsInRange();
}

Assets SellItemQuery::GetRefund(bool fullRefund) const
{
    if (player == nullptr || player->IPlayer() == nullptr || item == nullptr || item->IItem() == nullptr)
        return Assets();
    const IItemDef* def = item->IItem()->Def();
    float value = player->IPlayer()->items.GetPurchasePrice(item->Def()->proxyEntity, false).GetGold();
    if (!fullRefund)
        value *= def->refundPercentage;
    // A purchase of 5 stacks for 50 gold, refunded at 0.5, is worth 25 in all and 5 for each
    // stack.
    if (def->isStackable && def->stacksPerPurchase > 0)
        value *= 1.0f / static_cast<float>(def->stacksPerPurchase);
    return Assets(value);
}
