/*
 * Keeps the number of items one item entity stands for, split between a plain count and charges of
 * its ability, and turns them into a unit on the ground. DropOff takes the total, creates the unit
 * and hands it the dropped number, then stores the remainder through SetCount. Quests and the
 * world script hear of the drop before an emptied item is released.
 */
#include "Game/Entity/Item/ItemDropOffState.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Damage/DamagePresentation.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/ItemAbilities.h"
#include "Game/Entity/Item/ItemDropOff.h"
#include "Game/Entity/Item/ItemDropOffPlacement.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

#include <cmath>

ItemDropOffState::ItemDropOffState(const ItemDropOff* def, Entity* item)
    : def(def)
    , item(item)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(ItemDropOffState)

template <typename Io>
void ItemDropOffState::Visit(Io& io)
{
    io.Int("dropOffTeamIndex", dropOffTeamIndex);
    io.Int("dropOffCount", dropOffCount);
}

void ItemDropOffState::GetChecksum(int32_t& checksum) const
{
    // The sum is made unsigned so that it wraps, since signed overflow is undefined.
    checksum = static_cast<int32_t>(static_cast<uint32_t>(dropOffTeamIndex) + static_cast<uint32_t>(dropOffCount));
}

Entity* ItemDropOffState::ItemAbility() const
{
    return item != nullptr && item->IItem() != nullptr ? item->IItem()->Ability() : nullptr;
}

int32_t ItemDropOffState::TotalCount() const
{
    if (def == nullptr || def->addAbilityChargeDropOffThreshold <= 0)
        return dropOffCount;
    Entity* itemAbility = ItemAbility();
    if (!ASSERT(itemAbility != NULL))
        return dropOffCount;
    // With a threshold of 5, 2 charges and 3 kept items the total is 3 + 5 x 2 = 13.
    return dropOffCount + def->addAbilityChargeDropOffThreshold * GetItemAbilities().Charges(*itemAbility);
}

void ItemDropOffState::ResetAbilityCharges()
{
    if (def == nullptr || def->addAbilityChargeDropOffThreshold <= 0)
        return;
    Entity* itemAbility = ItemAbility();
    if (ASSERT(itemAbility != NULL))
        GetItemAbilities().SetCharges(*itemAbility, 0);
}

int32_t ItemDropOffState::SetCount(int32_t count)
{
    // Without a maximum the whole count is kept as it is, and no charges are made even when a
    // threshold is set.
    if (def == nullptr || def->maxDropOffCount == -1)
    {
        dropOffCount = count;
        return 0;
    }
    const int32_t threshold = def->addAbilityChargeDropOffThreshold;
    Entity* itemAbility = ItemAbility();
    if (threshold > 0 && itemAbility != nullptr)
    {
        ItemAbilities& abilities = GetItemAbilities();
        // New charges are added to those already there, so a caller that stores a whole total must
        // reset the charges first, as DropOff does. A count of 13 with a threshold of 5 adds 2
        // charges and leaves 3.
        abilities.SetCharges(*itemAbility, abilities.Charges(*itemAbility) + count / threshold);
        count %= threshold;
    }
    // The maximum limits only what is left after the charges were taken out.
    const int32_t excess = count > def->maxDropOffCount ? count - def->maxDropOffCount : 0;
    dropOffCount = count - excess;
    return excess;
}

void ItemDropOffState::DropOff(bool onDeath)
{
    if (def == nullptr || item == nullptr)
        return;
    const int32_t total = TotalCount();
    const float scale = onDeath ? def->dropPercentageOnDeath : 1.0f;
    // Rounding up makes a small share drop at least one item: half of 5 is 2.5 and drops 3. A
    // share of 0 or less gives no positive count and ends below.
    int32_t count = static_cast<int32_t>(std::ceil(static_cast<float>(total) * scale));
    // A death share above the whole would drop items the carrier never had.
    if (count > total)
        count = total;
    if (count <= 0)
        return;
    Entity* proxyUnit = def->ProxyUnitToCreate();
    World* world = item->World();
    Entity* player = item->IItem()->Player();
    Entity* hero = player != nullptr && player->IPlayer() != nullptr ? player->IPlayer()->avatar.Hero() : nullptr;
    // Everything the drop needs is checked before the count or the charges change, so a drop that
    // cannot happen leaves the item untouched.
    if (proxyUnit == nullptr || world == nullptr || hero == nullptr || hero->IUnit() == nullptr)
        return;
    const Vector3 point = ItemDropOffPlacement::FindDropPoint(
        *world, *hero, proxyUnit->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::Collision));
    CreateUnitParams params(proxyUnit, point, hero->IUnit()->basis.Basis().rotation);
    params.teamIndex = dropOffTeamIndex;
    Entity* unit = world->Entities().CreateUnit(params);
    if (!ASSERT(unit != NULL))
        return;
    unit->IUnit()->pickUp.SetPickUp(item->Def()->entityDefId, item->IItem()->Level(), count);
    // The charges are already part of total; left in place, they would be counted again once
    // SetCount adds its own. Dropping 7 of 13 with a threshold of 5 stores 6 as 1 charge and 1
    // kept item.
    ResetAbilityCharges();
    SetCount(total - count);
    ASSERT(dropOffCount >= 0);
    WorldClientRoles* client = world->GetWorldClient();
    // The sound plays only where the item's owner is the client's active player.
    if (client != nullptr && client->GetActivePlayer().PlayerIndex() == player->IPlayer()->playerIndex)
        GetDamagePresentation().PlaySoundAt(def->dropOffSoundId, point);
    world->Quests().OnItemDroppedOff(*item, *unit);
    if (world->GetScript() != nullptr)
        world->GetScript()->OnItemDroppedOff(*item, *unit);
    // This comes last because the quest and script calls above still use the item.
    if (TotalCount() < 1)
        world->Entities().ReleaseItem(item, true);
}
