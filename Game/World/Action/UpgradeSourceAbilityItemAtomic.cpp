/*
 * Walks from the source ability to its parent item and on to the item's player, whose items do the
 * upgrade. A missing link is asserted and ends the action before anything changes. The result is a
 * default one on success and failure alike.
 */
#include "Game/World/Action/UpgradeSourceAbilityItemAtomic.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Action/WorldActionParams.h"

WorldActionResult UpgradeSourceAbilityItemAtomic::Execute(const WorldActionParams& params)
{
    // The assertion's value also drives the early return, so the calls below can dereference
    // without testing again.
    if (!ASSERT_AS(params.sourceAbility != NULL && params.sourceAbility->IAbility() != NULL,
                   "params.sourceAbility != NULL"))
        return WorldActionResult();
    Entity* item = params.sourceAbility->IAbility()->ParentItem();
    if (!ASSERT_AS(item != NULL && item->IItem() != NULL, "sourceItem != NULL"))
        return WorldActionResult();
    Entity* player = item->IItem()->Player();
    if (!ASSERT_AS(player != NULL && player->IPlayer() != NULL, "itemOwnerPlayer != NULL"))
        return WorldActionResult();
    player->IPlayer()->items.UpgradeItem(item);
    return WorldActionResult();
}
