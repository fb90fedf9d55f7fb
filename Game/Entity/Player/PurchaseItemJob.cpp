/*
 * Turns a request to buy into a query and, when the query agrees, into a purchase by the player's
 * items. Execute tests the job first, and buys into the slot the query settled on rather than the
 * one requested.
 */
#include "Game/Entity/Player/PurchaseItemJob.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"

bool PurchaseItemJob::IsJobValid() const
{
    return player != nullptr && player->IPlayer() != nullptr && proxyItem != nullptr && proxyItem->IItem() != nullptr;
}

PurchaseItemQuery PurchaseItemJob::BuildQuery() const
{
    if (!ASSERT(IsJobValid()))
        return PurchaseItemQuery();
    PlayerItems& items = player->IPlayer()->items;
    // The answer of FindFreeSlot is passed on as it is; CanPurchase takes a slot of -1 as none and
    // refuses only when one is needed.
    return items.CreatePurchaseQuery(proxyItem, slotIndex != -1 ? slotIndex : items.FindFreeSlot(proxyItem));
}

bool PurchaseItemJob::Execute() const
{
    if (!ASSERT(IsJobValid()))
        return false;
    const PurchaseItemQuery query = BuildQuery();
    const World* world = player->World();
    const bool ignoreCosts =
        world != nullptr && world->GetScript() != nullptr && world->GetScript()->IgnoreCostsWhenPurchasingItems(player);
    if (!query.CanPurchase(ignoreCosts, false))
        return false;
    return player->IPlayer()->items.PurchaseItem(proxyItem, query.slotIndex);
}
