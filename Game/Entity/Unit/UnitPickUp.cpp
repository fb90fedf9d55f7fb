/*
 * Moves a counted item from a pick-up unit, or straight from a caller, to a hero's player. PickUp
 * runs on the lying unit and passes its item, level and count to GiveItem on the hero's component,
 * which tops up a held item or creates one in a free slot. Whatever does not fit goes back to the
 * lying unit or, without one, into a new unit on the ground. The count is part of the checksum, so
 * each change to it also marks the kept sum.
 */
#include "Game/Entity/Unit/UnitPickUp.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Item/ItemDropOffPlacement.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/Query/PickUpQuery.h"
#include "Game/Entity/Unit/UnitPickUpDef.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

UnitPickUp::UnitPickUp(Entity* thisEntity, const UnitPickUpDef& def)
    : thisEntity(thisEntity)
    , def(def)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitPickUp)

template <typename Io>
void UnitPickUp::Visit(Io& io)
{
    io.Int("pickUpItemIndex", pickUpItemIndex);
    io.Int("pickUpItemLevel", pickUpItemLevel);
    io.Int("pickUpCount", pickUpCount);
    // Reading replaces the count without going through SetCount, so the kept sum has to be marked
    // here too.
    countSum.MarkChanged();
}

void UnitPickUp::SetItem(const EntityDefId& item)
{
    const int32_t wanted = item.Index();
    const DynamicVector<EntityDefId>& items = def.pickUpItemVector.ids;
    for (int32_t i = 0; i < items.Count(); ++i)
    {
        // The first matching entry wins. With no match the loop runs out and the previous index
        // stays.
        if (items[i].Index() == wanted)
        {
            pickUpItemIndex = i;
            return;
        }
    }
}

Entity* UnitPickUp::GetItemToPickUp() const
{
    const DynamicVector<EntityDefId>& items = def.pickUpItemVector.ids;
    // The index can come from an archive, so it is checked against the list. PickUp passes the
    // null on to GiveItem, which reports it and refuses.
    if (pickUpItemIndex < 0 || pickUpItemIndex >= items.Count())
        return nullptr;
    return items[pickUpItemIndex].GetProxyItem();
}

void UnitPickUp::SetPickUp(const EntityDefId& item, int32_t level, int32_t count)
{
    SetItem(item);
    pickUpItemLevel = level;
    SetCount(count);
}

void UnitPickUp::SetCount(int32_t count)
{
    pickUpCount = count;
    countSum.MarkChanged();
}

bool UnitPickUp::PickUp(Entity& picker)
{
    IUnit* pickerUnit = picker.IUnit();
    if (!ASSERT(pickerUnit != NULL))
        return false;
    // False also covers a partial pick-up: GiveItem has then already stored the smaller count on
    // this unit, which stays alive for another try.
    if (!pickerUnit->pickUp.GiveItem(GetItemToPickUp(), pickUpItemLevel, pickUpCount, thisEntity))
        return false;
    thisEntity->IUnit()->death.MakeDeadByType(DeathType::PickUpFinished);
    return true;
}

bool UnitPickUp::GiveItem(Entity* proxyItem, int32_t level, int32_t count, Entity* pickUpUnit)
{
    IUnit* hero = thisEntity->IUnit();
    World* world = thisEntity->World();
    // This runs on the hero's component, so def is the hero's own definition and must not be that
    // of a pick-up.
    if (!ASSERT_AS(hero->ownership.IsPlayerHero(), "thisEntity->IUnit()->ownership.IsPlayerHero()") ||
        !ASSERT_AS(!def.canBePickedUp, "!def->canBePickedUp") ||
        !ASSERT_AS(proxyItem != NULL, "proxyItemToPickUp != NULL") || !ASSERT(world != NULL))
        return false;
    // Stays at the full count when the hero may not pick up or no slot is free, so the code below
    // treats everything as left over.
    int32_t remaining = count;
    if (PickUpQuery::CanPickUp(thisEntity, pickUpUnit, proxyItem))
    {
        Entity* player = hero->ownership.GetPlayer();
        PlayerItems& items = player->IPlayer()->items;
        Entity* item = items.FindItem(proxyItem);
        bool isNew = false;
        // A held item is topped up whatever its level, but the levels are expected to agree.
        if (item != nullptr)
            ASSERT_AS(level == item->IItem()->Level(), "createdItemLevel == item->IItem()->Level()");
        else
        {
            const int32_t slot = items.FindFreeSlot(proxyItem);
            if (slot != -1)
            {
                item = world->Entities().CreateItem(proxyItem, player, slot, level);
                if (ASSERT_AS(item != NULL, "item != NULL"))
                {
                    isNew = true;
                    item->IItem()->dropOff.dropOffTeamIndex =
                        pickUpUnit != nullptr ? pickUpUnit->IUnit()->ownership.TeamIndex() : -1;
                }
            }
        }
        if (item != nullptr)
        {
            ItemDropOffState& dropOff = item->IItem()->dropOff;
            // SetCount answers what did not go in. With 3 held and 5 given it is asked for 8; if
            // it answers 2, those 2 are left over. A new item takes count alone, whatever count it
            // was created with.
            remaining = dropOff.SetCount(isNew ? count : dropOff.dropOffCount + count);
            world->Quests().OnUnitPickUpFinished(*thisEntity, pickUpUnit, *item, !isNew);
            WorldClientRoles* client = world->GetWorldClient();
            // The sound plays only where the client's active player is the hero's player.
            if (client != nullptr && client->GetActivePlayer().PlayerIndex() == hero->ownership.PlayerIndex())
            {
                client->PlaySound2d(pickUpUnit != nullptr ? pickUpUnit->IUnit()->Def()->pickUp.pickUpSoundId
                                                          : proxyItem->IItem()->Def()->dropOff.pickUpSoundId);
            }
        }
    }
    if (remaining == 0)
        return true;
    // An existing pick-up unit keeps the rest under its own item and level, so only its count
    // changes.
    if (pickUpUnit != nullptr)
        pickUpUnit->IUnit()->pickUp.SetCount(remaining);
    else
        LeaveRestOnGround(proxyItem, level, remaining);
    return false;
}

void UnitPickUp::LeaveRestOnGround(Entity* proxyItem, int32_t level, int32_t remaining)
{
    World* world = thisEntity->World();
    Entity* proxyUnit = proxyItem->IItem()->Def()->dropOff.ProxyUnitToCreate();
    if (!ASSERT_AS(proxyUnit != NULL, "unit != NULL"))
        return;
    // The radius is read from the proxy unit because the place must be found before the real unit
    // is created.
    const float radius = proxyUnit->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::Collision);
    const Vector3 point = ItemDropOffPlacement::FindDropPoint(*world, *thisEntity, radius);
    CreateUnitParams params(proxyUnit, point, thisEntity->IUnit()->basis.Basis().rotation);
    Entity* unit = world->Entities().CreateUnit(params);
    if (!ASSERT_AS(unit != NULL, "unit != NULL"))
        return;
    // The item is looked up in the new unit's own definition list, so that list has to contain it
    // for the index to point at it.
    unit->IUnit()->pickUp.SetPickUp(proxyItem->Def()->entityDefId, level, remaining);
}

bool UnitPickUp::GiveItemToPlayerHero(Entity* player, Entity* proxyItem, int32_t level, int32_t count)
{
    if (!ASSERT_AS(player != NULL, "player != NULL"))
        return false;
    Entity* hero = player->IPlayer()->avatar.Hero();
    if (!ASSERT_AS(hero != NULL, "hero != NULL"))
        return false;
    // Without a pick-up unit the new item's drop-off team is -1, the item's own sound is played
    // and any rest is laid on the ground.
    return hero->IUnit()->pickUp.GiveItem(proxyItem, level, count, nullptr);
}
