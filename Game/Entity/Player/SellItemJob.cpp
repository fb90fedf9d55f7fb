/*
 * Asks the player's items for a sell query and sells only when it agrees. Execute tests the job
 * first, so an incomplete one stops before the player or the item is followed.
 */
#include "Game/Entity/Player/SellItemJob.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"

bool SellItemJob::IsJobValid() const
{
    return player != nullptr && player->IPlayer() != nullptr && item != nullptr && item->IItem() != nullptr;
}

SellItemQuery SellItemJob::BuildQuery() const
{
    if (!ASSERT(IsJobValid()))
        return SellItemQuery();
    return player->IPlayer()->items.CreateSellQuery(item);
}

bool SellItemJob::Execute() const
{
    if (!ASSERT(IsJobValid()) || !BuildQuery().CanSell())
        return false;
    return player->IPlayer()->items.SellItem(item, false);
}
