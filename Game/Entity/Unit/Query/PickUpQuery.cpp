/*
 * Refuses a pick-up through a chain of early returns: first the state of the hero, then slots and
 * limits for the item, last the flag and team of the unit. A null item or a null unit skips its
 * own part.
 */
#include "Game/Entity/Unit/Query/PickUpQuery.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"

bool PickUpQuery::CanPickUp(const Entity* picker, const Entity* pickUpUnit, const Entity* proxyItem)
{
    const IUnit* hero = picker != nullptr ? picker->IUnit() : nullptr;
    if (hero == nullptr || !hero->ownership.IsPlayerHero())
        return false;
    if (hero->death.IsDead())
        return false;
    if (hero->traits.HasTrait(UnitTrait::CannotPickUp))
        return false;
    if (proxyItem != nullptr && proxyItem->IItem() != nullptr)
    {
        const PlayerItems& items = hero->ownership.GetPlayer()->IPlayer()->items;
        const Entity* held = items.FindItem(proxyItem);
        // An item the hero already holds passes without a free slot; only a new one needs room.
        if (held == nullptr && items.FindFreeSlot(proxyItem) == -1)
            return false;
        const IItemDef* itemDef = proxyItem->IItem()->Def();
        if (itemDef->maxOwnedCount == 1 && held != nullptr)
            return false;
        const int32_t maxDropOffCount = itemDef->dropOff.maxDropOffCount;
        // A maximum of -1 switches the drop-off limit off.
        if (maxDropOffCount != -1 && held != nullptr && held->IItem()->dropOff.dropOffCount == maxDropOffCount)
            return false;
    }
    if (pickUpUnit == nullptr)
        return true;
    const IUnit* pickUp = pickUpUnit->IUnit();
    if (pickUp == nullptr || !pickUp->Def()->pickUp.canBePickedUp)
        return false;
    const int32_t pickUpTeam = pickUp->ownership.TeamIndex();
    // A unit with team index -1 may be taken by a hero of any team.
    return pickUpTeam == -1 || pickUpTeam == hero->ownership.TeamIndex();
}
