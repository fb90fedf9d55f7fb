/*
 * Holds what a player carries, in four slot maps by item type, a gear list, a familiar and a list
 * of bought glyph proxies, and runs buying, selling, undoing and upgrading on them. A purchase or
 * sale first gathers its facts in a query and stops if that refuses; then it moves gold or glyph
 * points, and releases or creates item entities through the world. Inventory trades are also
 * written to the shop history, from which UndoTransaction works backwards. Update sweeps out
 * used-up items and those an upgrade replaced. Lookups accept a held item or a definition's proxy
 * and pick the map by item type.
 */
#include "Game/Entity/Player/PlayerItems.h"

#include "Core/Type/MemberChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Item/ItemAbilities.h"
#include "Game/Entity/Item/ItemRecipePath.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/CombatLog/WorldCombatLog.h"
#include "Game/World/CombatLog/WorldCombatLogEvent.h"
#include "Game/World/Const/UserInterfaceConstData.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

static_assert(UserInterfaceConstData::kMaxConsumableItemSlotCount == PlayerItems::kInventorySlotCount,
              "the constants' consumable count is bounded by the inventory");

namespace
{
// Null for a null entity and for one without an item part, so callers test one result for both. It
// works on held items and proxies alike.
const IItemDef* ItemDefOf(const Entity* item)
{
    return item != nullptr && item->IItem() != nullptr ? item->IItem()->Def() : nullptr;
}

// Without loaded world constants the count is 0, so a PlayerItems can still be constructed then.
int32_t ConsumableItemSlotCount()
{
    return g_worldConst != nullptr ? g_worldConst->userInterface.consumableItemSlotCount : 0;
}

// Removes one copy of proxy from the list; false when there is none.
bool TakeOneItem(EntityList& list, const Entity* proxy)
{
    for (EntityList::Iterator i = list.Begin(); i != list.End(); ++i)
    {
        if (*i == proxy)
        {
            // The erase may invalidate the iterator, so the function returns at once instead of
            // going on. One copy goes per call: a list with two copies of a proxy answers true
            // twice and then false.
            list.Erase(i);
            return true;
        }
    }
    return false;
}
} // namespace

PlayerItems::PlayerItems(Entity* thisEntity)
    : inventoryItems(ConsumableItemSlotCount())
    , thisEntity(thisEntity)
{
    // A player without gear answers every ability's value lookup from the start.
    gearActionValueCache.Rebuild(gearItems);
}

PlayerItems::~PlayerItems() = default;

World* PlayerItems::GetWorld() const
{
    return thisEntity != nullptr ? thisEntity->World() : nullptr;
}

Entity* PlayerItems::Hero() const
{
    return thisEntity != nullptr && thisEntity->IPlayer() != nullptr ? thisEntity->IPlayer()->avatar.Hero() : nullptr;
}

// Called once the items have changed, so that the hero's modifiers are worked out from the new
// set. It does nothing while there is no hero unit.
void PlayerItems::RefreshHeroAttributes() const
{
    Entity* hero = Hero();
    if (hero != nullptr && hero->IUnit() != nullptr)
        hero->IUnit()->attributes.RecalculateModifierState();
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(PlayerItems)

template <typename Io>
void PlayerItems::Visit(Io& io)
{
    io.Object("inventoryItems", inventoryItems);
    io.Object("glyphItems", glyphItems);
    io.Object("questItems", questItems);
    io.Object("questRewardItems", questRewardItems);
    // Entity references can be carried only where the archive knows the world's entities; without
    // them the gear, the familiar and the replaced items are left out, and the remaining fields
    // keep their order.
    WorldEntities* entities = io.EntitiesIfAny();
    if (entities != nullptr)
    {
        io.EntityReferenceList(*entities, "gearItems", gearItems, EntityType::Item);
        io.EntityReference(*entities, "familiarItem", &familiarItem, EntityType::Item);
    }
    io.ProxyEntityList(proxyAllGlyphItems);
    if (entities != nullptr)
        io.EntityReferenceList(*entities, "preUpgradeItemsForRelease", preUpgradeItemsForRelease, EntityType::Item);
    io.List("releasedItemCooldownInfoCount", "releasedItemCooldownInfo", releasedItemCooldownInfo);
    // A read replaces gearItems, so the cached values no longer fit. They are only invalidated
    // here; RestoreNonArchivableState rebuilds them from the list.
    if (io.IsReading())
        gearActionValueCache.Invalidate();
}

void PlayerItems::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = MemberChecksum(inventoryItems) + MemberChecksum(glyphItems) + MemberChecksum(questItems) +
                   MemberChecksum(questRewardItems);
    sum += gearItems.IdChecksum();
    sum += familiarItem != nullptr ? static_cast<uint32_t>(familiarItem->GetId()) : 0u;
    uint32_t index = 0;
    for (EntityList::ConstIterator i = proxyAllGlyphItems.Begin(); i != proxyAllGlyphItems.End(); ++i, ++index)
    {
        const Entity* proxy = *i;
        const uint32_t defIndex =
            proxy != nullptr ? static_cast<uint32_t>(proxy->Def()->entityDefId.ResolvedIndex(false)) : 0u;
        // The weight makes the order count, not just the content. Definition indexes 5 and 7 add
        // (0 + 1*5) + (1 + 2*7) = 20, while 7 and 5 add (0 + 1*7) + (1 + 2*5) = 18. An empty entry
        // still adds its position.
        sum += index + (index + 1u) * defIndex;
    }
    sum += preUpgradeItemsForRelease.IdChecksum();
    for (int32_t i = 0; i < releasedItemCooldownInfo.Count(); ++i)
    {
        int32_t part = 0;
        releasedItemCooldownInfo[i].GetChecksum(part);
        // Weighted by position like the glyph proxies above, so two cooldowns that change places
        // change the sum.
        sum += static_cast<uint32_t>(i) + static_cast<uint32_t>(i + 1) * static_cast<uint32_t>(part);
    }
    checksum = static_cast<int32_t>(sum);
}

void PlayerItems::RestoreNonArchivableState()
{
    gearActionValueCache.Rebuild(gearItems);
}

// Puts an item that already names this player into the map of its type. False means that it has no
// slot here and that no change was signalled.
bool PlayerItems::AddItem(Entity* newItem, int32_t slotIndex)
{
    const IItemDef* def = ItemDefOf(newItem);
    if (!ASSERT(def != NULL) || !ASSERT(newItem->IItem()->Player() == thisEntity))
        return false;
    // An occupied or missing slot never displaces the held item: the new one takes a free slot.
    const auto place = [&](auto& map) {
        // The lambda captures slotIndex by reference, so a slot found here is also the one the
        // signal below reports. If slot 2 is taken and 4 is free, the item goes to 4 and 4 is
        // signalled.
        if (!map.IsIndexValid(slotIndex) || map.ItemAt(slotIndex) != nullptr)
        {
            ASSERT_AS(false, "slotIndex != -1 && items.At(slotIndex) == NULL");
            slotIndex = map.FindFreeSlot(newItem);
            if (slotIndex == -1)
            {
                REPORT_ERROR("Item %s has no free slot; it is released.", newItem->ToString().GetBuffer());
                return false;
            }
        }
        return map.SetItem(newItem, slotIndex);
    };
    bool placed = true;
    switch (def->itemType)
    {
    case ItemType::Inventory:
        placed = place(inventoryItems);
        break;
    case ItemType::Glyph:
        placed = place(glyphItems);
        break;
    case ItemType::Quest:
        placed = place(questItems);
        break;
    case ItemType::QuestReward:
        placed = place(questRewardItems);
        break;
    // Gear and the familiar have no slots: CreateKitItems puts them into gearItems and
    // familiarItem itself. They count as placed, and the change is still signalled.
    case ItemType::MetaGameGear:
    case ItemType::Familiar:
        break;
    default:
        ASSERT(false);
        break;
    }
    if (placed)
        SignalItemsChanged(static_cast<int32_t>(def->itemType), slotIndex, def->dropOff.canManuallyDrop);
    return placed;
}

void PlayerItems::ChangeItemSlotButton(ItemType itemType, int32_t sourceButton, int32_t destinationButton)
{
    switch (itemType)
    {
    case ItemType::Inventory:
        inventoryItems.SwapButtons(sourceButton, destinationButton);
        break;
    case ItemType::Glyph:
        glyphItems.SwapButtons(sourceButton, destinationButton);
        break;
    case ItemType::Quest:
        questItems.SwapButtons(sourceButton, destinationButton);
        break;
    case ItemType::QuestReward:
        questRewardItems.SwapButtons(sourceButton, destinationButton);
        break;
    case ItemType::MetaGameGear:
    case ItemType::Familiar:
        break;
    default:
        ASSERT(false);
        break;
    }
    // No single slot is named, since a swap touches two buttons.
    SignalItemsChanged(static_cast<int32_t>(itemType), -1, false);
}

// Takes a held item or a proxy: SellItem passes the first, PurchaseItem the second. Gear,
// familiars and anything without an item definition give -1, which callers also read as not held.
int32_t PlayerItems::FindItemSlot(const Entity* item) const
{
    const IItemDef* def = ItemDefOf(item);
    if (def == nullptr)
        return -1;
    switch (def->itemType)
    {
    case ItemType::Inventory:
        return inventoryItems.FindItemSlot(item);
    case ItemType::Glyph:
        return glyphItems.FindItemSlot(item);
    case ItemType::Quest:
        return questItems.FindItemSlot(item);
    case ItemType::QuestReward:
        return questRewardItems.FindItemSlot(item);
    default:
        return -1;
    }
}

Entity* PlayerItems::FindItem(const Entity* item) const
{
    const IItemDef* def = ItemDefOf(item);
    if (def == nullptr)
        return nullptr;
    switch (def->itemType)
    {
    case ItemType::Inventory:
        return inventoryItems.FindItem(item);
    case ItemType::Glyph:
        return glyphItems.FindItem(item);
    case ItemType::Quest:
        return questItems.FindItem(item);
    case ItemType::QuestReward:
        return questRewardItems.FindItem(item);
    default:
        return nullptr;
    }
}

int32_t PlayerItems::FindFreeSlot(const Entity* item) const
{
    const IItemDef* def = ItemDefOf(item);
    if (def == nullptr)
        return -1;
    switch (def->itemType)
    {
    case ItemType::Inventory:
        return inventoryItems.FindFreeSlot(item);
    case ItemType::Glyph:
        return glyphItems.FindFreeSlot(item);
    case ItemType::Quest:
        return questItems.FindFreeSlot(item);
    case ItemType::QuestReward:
        return questRewardItems.FindFreeSlot(item);
    default:
        return -1;
    }
}

// Compares definitions by their proxy, so the caller passes a proxy and not the held entity.
// PlanUndoSlots and UndoTransaction use it to make sure that the slot still holds the kind of item
// the transaction put there.
bool PlayerItems::IsItemInSlot(int32_t slotIndex, const Entity* proxyItem) const
{
    const IItemDef* def = ItemDefOf(proxyItem);
    if (!ASSERT_AS(slotIndex != -1, "itemIndex != -1") || def == nullptr)
        return false;
    const auto holds = [&](const auto& map) {
        const Entity* held = map.ItemAt(slotIndex);
        return held != nullptr && held->Def()->proxyEntity == proxyItem;
    };
    switch (def->itemType)
    {
    case ItemType::Inventory:
        return holds(inventoryItems);
    case ItemType::Glyph:
        return holds(glyphItems);
    case ItemType::Quest:
        return holds(questItems);
    case ItemType::QuestReward:
        return holds(questRewardItems);
    default:
        return false;
    }
}

// Abilities are appended in a fixed order: inventory, glyphs, quest, quest reward, then gear and
// the familiar if asked for. Items without an ability add no entry from the gear and familiar
// part.
void PlayerItems::CollectItemAbilities(EntityList& abilities, bool withKitItems) const
{
    inventoryItems.AppendItemAbilities(abilities);
    glyphItems.AppendItemAbilities(abilities);
    questItems.AppendItemAbilities(abilities);
    questRewardItems.AppendItemAbilities(abilities);
    if (!withKitItems)
        return;
    for (EntityList::ConstIterator i = gearItems.Begin(); i != gearItems.End(); ++i)
    {
        if ((*i)->IItem()->Ability() != nullptr)
            abilities.PushBack((*i)->IItem()->Ability());
    }
    if (familiarItem != nullptr && familiarItem->IItem()->Ability() != nullptr)
        abilities.PushBack(familiarItem->IItem()->Ability());
}

Entity* PlayerItems::FindItemAbility(const Entity* proxyAbility) const
{
    if (proxyAbility == nullptr)
        return nullptr;
    EntityList abilities;
    // Gear and familiar abilities are left out of this search, so asking for one of them gives
    // null unless a slotted item has it too.
    CollectItemAbilities(abilities, false);
    for (EntityList::ConstIterator i = abilities.Begin(); i != abilities.End(); ++i)
    {
        Entity* ability = IAbility::FindAbilityForProxy(*i, proxyAbility);
        if (ability != nullptr)
            return ability;
    }
    return nullptr;
}

// Fills the list with the held entities; the false asks the maps for those instead of their
// proxies. The list must come in empty, since callers treat it as the whole set.
void PlayerItems::GetAllItems(EntityList& allItems) const
{
    ASSERT(allItems.Count() == 0);
    inventoryItems.GetItems(allItems, false);
    glyphItems.GetItems(allItems, false);
    questItems.GetItems(allItems, false);
    questRewardItems.GetItems(allItems, false);
    for (EntityList::ConstIterator i = gearItems.Begin(); i != gearItems.End(); ++i)
        allItems.PushBack(*i);
    if (familiarItem != nullptr)
        allItems.PushBack(familiarItem);
}

void PlayerItems::AttachItemAbilitiesToHero(Entity* hero)
{
    if (hero == nullptr || hero->IUnit() == nullptr)
        return;
    // Kit items are part of this list, so gear and familiar abilities are attached along with
    // those of the slotted items. DetachItemAbilitiesFromHero walks the same set.
    EntityList allItems;
    GetAllItems(allItems);
    for (EntityList::Iterator i = allItems.Begin(); i != allItems.End(); ++i)
    {
        Entity* ability = (*i)->IItem()->Ability();
        if (ability != nullptr)
            GetItemAbilities().AttachToHero(*ability, *hero);
    }
}

void PlayerItems::DetachItemAbilitiesFromHero(Entity* hero)
{
    if (hero == nullptr || hero->IUnit() == nullptr)
        return;
    // Works on a list of its own, built from the items held now: an ability whose item has already
    // left the player is not detached here.
    EntityList allItems;
    GetAllItems(allItems);
    for (EntityList::Iterator i = allItems.Begin(); i != allItems.End(); ++i)
    {
        Entity* ability = (*i)->IItem()->Ability();
        if (ability != nullptr)
            GetItemAbilities().DetachFromHero(*ability, *hero);
    }
}

void PlayerItems::CreateKitItems(const FixedArray<EntityDefId, kKitGearCount>& gearDefIds,
                                 const EntityDefId& familiarDefId)
{
    // The kit is created once, into an empty state; a second call would add to the gear list and
    // replace the familiar reference.
    ASSERT(gearItems.Count() == 0);
    ASSERT(familiarItem == NULL);
    World* world = GetWorld();
    if (world == nullptr)
        return;
    for (int32_t i = 0; i < kKitGearCount; ++i)
    {
        Entity* proxy = IItemDef::ProxyItemOf(gearDefIds[i]);
        // An empty or unknown id is skipped, so gearItems can be shorter than the kit and a
        // position in it need not match the position in gearDefIds.
        if (proxy == nullptr)
            continue;
        Entity* newGearItem = world->Entities().CreateItem(proxy, thisEntity, -1, -1);
        if (ASSERT(newGearItem != NULL))
            gearItems.PushBack(newGearItem);
    }
    Entity* familiarProxy = IItemDef::ProxyItemOf(familiarDefId);
    if (familiarProxy != nullptr)
    {
        Entity* newFamiliarItem = world->Entities().CreateItem(familiarProxy, thisEntity, -1, -1);
        if (ASSERT(newFamiliarItem != NULL))
            familiarItem = newFamiliarItem;
    }
    // The constructor built the cache from an empty list, so it is rebuilt once all the gear is
    // in.
    gearActionValueCache.Rebuild(gearItems);
    RefreshHeroAttributes();
}

// Creates an item from its proxy and carries a cooldown over. Inventory items take theirs from the
// remembered releases; glyphs take the given fraction, where 1 is ready again and 0 or less leaves
// the new ability as it was created.
Entity* PlayerItems::CreateItem(Entity* proxyItem, int32_t slotIndex, float glyphCooldownFraction)
{
    World* world = GetWorld();
    const IItemDef* def = ItemDefOf(proxyItem);
    if (world == nullptr || def == nullptr)
        return nullptr;
    Entity* item = world->Entities().CreateItem(proxyItem, thisEntity, slotIndex, -1);
    if (item == nullptr)
        return nullptr;
    if (def->itemType == ItemType::Inventory)
        ResumeCooldowns(item, proxyItem);
    else if (def->itemType == ItemType::Glyph && glyphCooldownFraction > 0.0f && item->IItem()->Ability() != nullptr)
        GetItemAbilities().SetActiveCooldownProgress(*item->IItem()->Ability(), glyphCooldownFraction);
    return item;
}

void PlayerItems::ResumeCooldowns(Entity* item, Entity* proxyItem)
{
    Entity* ability = item->IItem()->Ability();
    if (ability == nullptr)
        return;
    ItemAbilities& abilities = GetItemAbilities();
    const float now = GetWorld()->GetTimeSeconds();
    for (const ReleasedItemCooldownInfo& info : releasedItemCooldownInfo)
    {
        // Entries are matched by proxy, so a newly created item continues the cooldown of an
        // earlier one of the same kind. The entry stays in the list after use.
        if (info.proxyItem != proxyItem)
            continue;
        const float elapsed = now - info.timeOfRelease;
        const auto resume = [elapsed](float done, float duration) {
            // An ability without a cooldown has no duration to divide by, so the stored progress
            // is returned unchanged.
            if (duration <= 0.0f)
                return done;
            // Progress is the share of the cooldown already over. With a duration of 20 seconds,
            // 0.25 done at release and 5 seconds since, it is (20 * 0.25 + 5) / 20 = 0.5; after 30
            // seconds it would be 1.75 and is held at 1.
            const float progress = (duration * done + elapsed) / duration;
            return progress < 1.0f ? progress : 1.0f;
        };
        abilities.SetActiveCooldownProgress(
            *ability, resume(info.abilityActiveCooldownPercentage, abilities.ActiveCooldownDuration(*ability)));
        abilities.SetPassiveCooldownProgress(
            *ability, resume(info.abilityPassiveCooldownPercentage, abilities.PassiveCooldownDuration(*ability)));
    }
}

// In this class, detach is true for items still in their slot and false for those the caller has
// already taken out of their list, as with gear, the familiar and replaced items.
void PlayerItems::ReleaseItem(Entity* item, bool detach)
{
    World* world = GetWorld();
    if (world != nullptr && item != nullptr)
        world->Entities().ReleaseItem(item, detach);
}

// Does not remember the cooldown by itself: SellItem and UndoTransaction call
// RememberReleasedItemCooldown first, while the ability can still be asked.
void PlayerItems::ReleaseInventoryItem(Entity* item)
{
    if (!ASSERT(item != NULL) || !ASSERT(!item->IsProxy()))
        return;
    ASSERT(FindItemSlot(item) != -1);
    ReleaseItem(item, true);
    SignalItemsChanged(kSignalInventory, -1, false);
}

void PlayerItems::ReleaseAll()
{
    // The items are gathered before the first release, so the walk does not depend on maps that
    // change as items leave.
    EntityList slotted;
    inventoryItems.GetItems(slotted, false);
    glyphItems.GetItems(slotted, false);
    questItems.GetItems(slotted, false);
    questRewardItems.GetItems(slotted, false);
    for (EntityList::Iterator i = slotted.Begin(); i != slotted.End(); ++i)
        ReleaseItem(*i, true);
    while (!gearItems.IsEmpty())
    {
        Entity* gear = gearItems.First();
        // Taken out of the list before the release, which both ends the loop and keeps the list
        // from naming a released item.
        gearItems.Erase(gearItems.Begin());
        ReleaseItem(gear, false);
    }
    if (familiarItem != nullptr)
    {
        Entity* familiar = familiarItem;
        // Cleared before the release, so familiarItem does not point at an item that is going
        // away.
        familiarItem = nullptr;
        ReleaseItem(familiar, false);
    }
    ReleasePreUpgradeItems();
}

void PlayerItems::ReleaseGlyphs()
{
    for (int32_t slot = 0; slot < kMaxGlyphItemSlotsPerPlayer; ++slot)
    {
        if (Entity* glyph = glyphItems.ItemAt(slot); glyph != nullptr)
            ReleaseItem(glyph, true);
    }
    // The bought proxies go together with the glyphs; CreatePurchaseQuery would otherwise count
    // them as already owned and they could not be told from bought ones.
    proxyAllGlyphItems.Clear();
    SignalItemsChanged(kSignalGlyph, -1, false);
}

void PlayerItems::ReleasePreUpgradeItems()
{
    while (!preUpgradeItemsForRelease.IsEmpty())
    {
        Entity* item = preUpgradeItemsForRelease.First();
        preUpgradeItemsForRelease.Erase(preUpgradeItemsForRelease.Begin());
        ReleaseItem(item, false);
    }
}

// Drops each reference to the item without releasing it, trying all the places instead of asking
// for the type. The bought glyph proxies are not touched: they record purchases, not held items.
void PlayerItems::ForgetItem(const Entity* item)
{
    inventoryItems.RemoveItem(item);
    glyphItems.RemoveItem(item);
    questItems.RemoveItem(item);
    questRewardItems.RemoveItem(item);
    gearItems.TryRemove(const_cast<Entity*>(item));
    preUpgradeItemsForRelease.TryRemove(const_cast<Entity*>(item));
    if (familiarItem == item)
        familiarItem = nullptr;
}

void PlayerItems::RememberReleasedItemCooldown(Entity* item)
{
    Entity* ability = item != nullptr && item->IItem() != nullptr ? item->IItem()->Ability() : nullptr;
    if (ability == nullptr)
        return;
    ItemAbilities& abilities = GetItemAbilities();
    const float activeRemaining = abilities.RemainingActiveCooldownFraction(*ability);
    const float passiveRemaining = abilities.RemainingPassiveCooldownFraction(*ability);
    // Nothing is stored for an ability that is ready on both counts; one running cooldown is
    // enough to store both.
    if (activeRemaining <= 0.0f && passiveRemaining <= 0.0f)
        return;
    Entity* proxy = item->Def()->proxyEntity;
    // There is one entry per kind of item: a later release overwrites the earlier one, so only a
    // new kind needs room in the list.
    ReleasedItemCooldownInfo* info = FindReleasedItemCooldownInfo(proxy);
    if (info == nullptr)
    {
        // A full memory forgets the newest cooldown.
        if (!releasedItemCooldownInfo.CanPushBack())
            return;
        info = &releasedItemCooldownInfo.PushBack();
    }
    info->proxyItem = proxy;
    // Stored as progress, the reverse of what remains: 0.3 remaining is kept as 0.7, the form
    // ResumeCooldowns continues from.
    info->abilityActiveCooldownPercentage = 1.0f - activeRemaining;
    info->abilityPassiveCooldownPercentage = 1.0f - passiveRemaining;
    info->timeOfRelease = GetWorld() != nullptr ? GetWorld()->GetTimeSeconds() : 0.0f;
}

ReleasedItemCooldownInfo* PlayerItems::FindReleasedItemCooldownInfo(const Entity* proxyItem)
{
    for (ReleasedItemCooldownInfo& info : releasedItemCooldownInfo)
    {
        if (info.proxyItem == proxyItem)
            return &info;
    }
    return nullptr;
}

// The cooldown is read from the item's ability, so it has to be remembered before the item is
// released.
void PlayerItems::ReleaseUsedItem(Entity* item, int32_t kind, bool rememberCooldown)
{
    if (rememberCooldown)
        RememberReleasedItemCooldown(item);
    ReleaseItem(item, true);
    SignalItemsChanged(kind, -1, false);
}

void PlayerItems::Update()
{
    for (int32_t slot = 0; slot < kInventorySlotCount; ++slot)
    {
        Entity* item = inventoryItems.ItemAt(slot);
        // A consumable goes when its last stack is used. Its cooldown is remembered, so buying the
        // same item again does not skip the wait; the quest items below do without, since
        // CreateItem resumes cooldowns for inventory items only.
        if (item != nullptr && item->IItem()->Def()->isConsumable && item->IItem()->StackCount() < 1)
            ReleaseUsedItem(item, kSignalInventory, true);
    }
    Entity* questItem = questItems.ItemAt(0);
    if (questItem != nullptr && questItem->IItem()->Def()->isConsumable && questItem->IItem()->StackCount() < 1)
        ReleaseUsedItem(questItem, kSignalQuest, false);
    Entity* reward = questRewardItems.ItemAt(0);
    if (reward != nullptr)
    {
        const IItem& part = *reward->IItem();
        Entity* ability = part.Ability();
        // An ability in the middle of its action keeps an expired reward in place until a later
        // update finds it finished.
        const bool isInUse = ability != nullptr && GetItemAbilities().HasActiveAction(*ability) &&
                             GetItemAbilities().IsUsingAbility(*ability);
        const bool isUsedUp = part.Def()->isConsumable && part.StackCount() < 1;
        // Running out of time waits for the ability, running out of stacks does not: a consumable
        // reward with 0 stacks goes at once, even while its ability is in use.
        if ((part.QuestRewardTimeRemaining() <= 0.0f && !isInUse) || isUsedUp)
            ReleaseUsedItem(reward, kSignalQuestReward, false);
    }
    // Items replaced by UpgradeItem since the last update are released here.
    ReleasePreUpgradeItems();
}

void PlayerItems::SignalItemsChanged(int32_t kind, int32_t slotIndex, bool flag) const
{
    World* world = GetWorld();
    // The signal is sent only for the player the client is currently showing.
    // ShouldSendGameSignals is asked before the world client is used, so the order of these tests
    // matters.
    if (world == nullptr || !world->ShouldSendGameSignals() || thisEntity->IPlayer() == nullptr ||
        world->GetWorldClient()->GetActivePlayer().PlayerIndex() != thisEntity->IPlayer()->playerIndex)
        return;
    GameSignal signal(GameSignalType::PlayerItemsChanged);
    signal.entity = thisEntity;
    signal.itemsChangedKind = kind;
    signal.slotIndex = slotIndex;
    signal.flag = flag;
    SendGameSignal(signal);
}

ShopRangeQuery PlayerItems::CreateShopRangeQuery() const
{
    World* world = GetWorld();
    if (world == nullptr || world->GetScript() == nullptr)
        return ShopRangeQuery();
    return world->GetScript()->GetShopRangeQuery(Hero());
}

bool PlayerItems::CanManuallyDropQuestItem() const
{
    const IItemDef* def = ItemDefOf(questItems.ItemAt(0));
    return def != nullptr && def->dropOff.canBeDroppedOff && def->dropOff.canManuallyDrop;
}

// Follows owned prerequisites down to the glyph that sets the level. If a glyph takes its level
// from what is owned, and the player owns its prerequisite B with a default level of 3, the answer
// is 3; if none of its prerequisites is owned, its own default level counts.
int32_t PlayerItems::GetItemLevel(const Entity* proxyItem, const EntityList& ownedGlyphProxies)
{
    const IItemDef* def = ItemDefOf(proxyItem);
    ItemRecipePath path;
    while (def != nullptr)
    {
        // A glyph met before closes a cycle of the recipe, which validation reports.
        if (!path.Enter(def))
            return def->defaultItemLevel;
        if (def->itemLevelSource == ItemLevelSource::DefaultItemLevel)
            return def->defaultItemLevel;
        if (!ASSERT(def->itemLevelSource == ItemLevelSource::FromOwnedPrerequisiteGlyph))
            return -1;
        // The first owned prerequisite in the recipe's order decides; further owned ones are not
        // compared.
        const IItemDef* next = nullptr;
        for (const EntityDefId& id : def->itemPrerequisites.ids)
        {
            Entity* proxy = IItemDef::ProxyItemOf(id);
            if (proxy != nullptr && ownedGlyphProxies.Contains(proxy))
            {
                next = ItemDefOf(proxy);
                break;
            }
        }
        if (next == nullptr)
            return def->defaultItemLevel;
        def = next;
    }
    return -1;
}

// Keeps the glyphs that have no upgrade in the same list. Of T1, T2 and T3, each naming the next
// as its future item, T1 and T2 drop out and T3 stays. An entry without an item definition is
// kept.
void PlayerItems::GetMostUpgradedGlyphs(const EntityList& glyphProxies, EntityList& mostUpgraded)
{
    for (EntityList::ConstIterator i = glyphProxies.Begin(); i != glyphProxies.End(); ++i)
    {
        const IItemDef* def = ItemDefOf(*i);
        bool upgradeOwned = false;
        for (EntityList::ConstIterator j = glyphProxies.Begin(); def != nullptr && j != glyphProxies.End(); ++j)
            upgradeOwned = upgradeOwned || def->HasFutureItem(ItemDefOf(*j));
        if (!upgradeOwned)
            mostUpgraded.PushBack(*i);
    }
    ASSERT(mostUpgraded.Count() <= kMaxGlyphItemSlotsPerPlayer);
}

// Walks from a glyph back to those it was upgraded from, so the chain starts with the given glyph
// and ends with the earliest one found.
void PlayerItems::GetGlyphUpgradeChain(const EntityList& glyphProxies, Entity* glyph, EntityList& chain)
{
    chain.PushBack(glyph);
    const IItemDef* current = ItemDefOf(glyph);
    ItemRecipePath path;
    bool added = true;
    // A predecessor may stand before its successor in the list, so passes are repeated until one
    // adds nothing. For T3 with the list T1, T2, where T1 names only T2 as its future item, the
    // first pass adds T2 and the second T1.
    while (added && current != nullptr && path.Enter(current))
    {
        added = false;
        for (EntityList::ConstIterator i = glyphProxies.Begin(); i != glyphProxies.End(); ++i)
        {
            const IItemDef* candidate = ItemDefOf(*i);
            // A glyph met before would close a cycle of upgrades.
            if (candidate != nullptr && !path.Contains(candidate) && candidate->HasFutureItem(current))
            {
                chain.PushBack(*i);
                current = candidate;
                added = true;
            }
        }
    }
}

// Follows the first prerequisite of each recipe until a glyph has none, and answers that glyph's
// ability. A first prerequisite that leads to no definition ends the walk at the last one found.
// The result is null when that glyph names no ability.
Entity* PlayerItems::GetBaseGlyphAbility(const Entity* parentItemProxy)
{
    const IItemDef* def = ItemDefOf(parentItemProxy);
    ItemRecipePath path;
    while (def != nullptr && def->itemPrerequisites.ids.Count() > 0 && path.Enter(def))
    {
        const IItemDef* first = IItemDef::Of(def->itemPrerequisites.ids[0]);
        if (first == nullptr)
            break;
        def = first;
    }
    return def != nullptr && def->ability.IsValid() ? def->ability.GetProxyAbility() : nullptr;
}

void PlayerItems::GetItemsOfType(ItemType itemType, EntityList& proxies) const
{
    // The true asks the maps for proxies, which is what TakeOneItem compares with. Only the two
    // types that can be bought are supported.
    if (itemType == ItemType::Inventory)
        inventoryItems.GetItems(proxies, true);
    else if (itemType == ItemType::Glyph)
        glyphItems.GetItems(proxies, true);
    else
        ASSERT(false);
}

// An item's own price covers just the last step, so its parts are added recursively. Take an item
// of 500 made from A at 300 and B at 400, with B made from C at 100: the full price is 500 + 300 +
// (400 + 100) = 1300. With A and C owned and the discount on, it is 500 + 400 = 900. The owned
// list is shared by the whole walk and shrinks as copies are used.
float PlayerItems::Price(const Entity* proxyItem, bool discount, EntityList& owned, int32_t depth) const
{
    const IItemDef* def = ItemDefOf(proxyItem);
    if (def == nullptr)
        return 0.0f;
    float price = def->price.GetGold();
    // A recipe cycle, which validation reports, ends the walk.
    if (depth >= ItemRecipePath::kMaxDepth)
        return price;
    for (const EntityDefId& id : def->itemPrerequisites.ids)
    {
        Entity* proxy = IItemDef::ProxyItemOf(id);
        if (proxy == nullptr)
            continue;
        // Each owned copy serves one prerequisite.
        const bool isOwned = TakeOneItem(owned, proxy);
        // With the discount, an owned part is skipped along with its own parts, which stay
        // available for the rest of the recipe. Without it, everything is added whether owned or
        // not.
        if (!isOwned || !discount)
            price += Price(proxy, discount, owned, depth + 1);
    }
    return price;
}

Assets PlayerItems::GetPurchasePrice(const Entity* proxyItem, bool discountOwnedPrerequisites) const
{
    const IItemDef* def = ItemDefOf(proxyItem);
    if (def == nullptr)
        return Assets();
    if (def->itemType == ItemType::Glyph)
        return def->price;
    if (!ASSERT(def->itemType == ItemType::Inventory))
        return Assets();
    // A list made for this call, since Price uses it up; the inventory itself stays as it is.
    EntityList owned;
    inventoryItems.GetItems(owned, true);
    return Assets(Price(proxyItem, discountOwnedPrerequisites, owned, 0));
}

// Gathers the facts a purchase depends on and changes nothing, so it can also be used just to ask,
// as CanPurchaseAnyFutureItem does. The verdict is left to the query's own methods. For types
// other than inventory and glyph, only the fields set at the top are filled.
PurchaseItemQuery PlayerItems::CreatePurchaseQuery(Entity* proxyItem, int32_t slotIndex) const
{
    PurchaseItemQuery query;
    query.player = thisEntity;
    query.proxyItem = proxyItem;
    query.slotIndex = slotIndex;
    query.prerequisites.proxyItem = proxyItem;
    query.exclusivity.proxyItem = proxyItem;
    const IItemDef* def = ItemDefOf(proxyItem);
    if (def == nullptr)
        return query;
    World* world = GetWorld();
    if (def->itemType == ItemType::Inventory)
    {
        query.alreadyOwnedCount = inventoryItems.CountItemsOfDef(proxyItem);
        query.cost.price = GetPurchasePrice(proxyItem, true);
        query.cost.buyer = thisEntity;
        query.cost.gold = thisEntity->IPlayer()->economy.GetAssets();
        query.shopRange = CreateShopRangeQuery();
    }
    else if (def->itemType == ItemType::Glyph)
    {
        // Asks the list of bought glyphs, not the slots: a glyph that a later one has replaced is
        // gone from its slot but still counts as owned.
        query.alreadyOwnedCount = proxyAllGlyphItems.Contains(proxyItem) ? 1 : 0;
        Entity* hero = Hero();
        query.glyphCost.hero = hero;
        query.glyphCost.glyphPointCost = def->glyphPointCost;
        query.glyphCost.unspentGlyphPoints =
            hero != nullptr && hero->IUnit() != nullptr ? hero->IUnit()->experience.UnspentGlyphPoints() : 0;
        // Without a world or a script no rule turns glyphs off, so they count as enabled.
        query.glyphCost.glyphPointsEnabled =
            world == nullptr || world->GetScript() == nullptr || world->GetScript()->AreGlyphsEnabled();
        for (int32_t slot = 0; slot < kMaxGlyphItemSlotsPerPlayer; ++slot)
        {
            Entity* glyph = glyphItems.ItemAt(slot);
            Entity* ability = glyph != nullptr ? glyph->IItem()->Ability() : nullptr;
            // Buying the glyph releases its owned prerequisites, so one whose ability is in use at
            // this moment blocks the purchase.
            if (ability != nullptr && def->HasPrerequisiteDef(glyph->IItem()->Def()) &&
                GetItemAbilities().IsUsingAbility(*ability))
                query.hasBlockingGlyph = true;
        }
    }
    else
    {
        return query;
    }
    // A stackable item that is already held grows its stack and needs no slot; the first copy
    // does.
    query.needSlot = def->isStackable ? query.alreadyOwnedCount == 0 : true;
    EntityList owned;
    GetItemsOfType(def->itemType, owned);
    for (const EntityDefId& id : def->itemPrerequisites.ids)
    {
        Entity* proxy = IItemDef::ProxyItemOf(id);
        if (proxy == nullptr)
            continue;
        // Each owned copy serves one prerequisite: if the recipe names A twice and one A is held,
        // the first goes to the owned ones and the second to the missing ones.
        if (TakeOneItem(owned, proxy))
        {
            query.prerequisites.ownedPrerequisites.PushBack(proxy);
            continue;
        }
        query.prerequisites.missingPrerequisites.PushBack(proxy);
        // Looks one level into the missing prerequisite, the same depth at which PurchaseItem
        // consumes owned parts.
        for (const EntityDefId& partId : ItemDefOf(proxy)->itemPrerequisites.ids)
        {
            Entity* part = IItemDef::ProxyItemOf(partId);
            if (part != nullptr && TakeOneItem(owned, part))
                query.prerequisites.ownsPartOfMissingPrerequisite = true;
        }
    }
    if (def->itemType == ItemType::Inventory)
    {
        for (ItemExclusivityType type : def->exclusivityTypes)
        {
            for (int32_t slot = 0; slot < kInventorySlotCount; ++slot)
            {
                const IItemDef* heldDef = ItemDefOf(inventoryItems.ItemAt(slot));
                // Held items that are prerequisites of the new one do not conflict, because the
                // purchase consumes them.
                if (heldDef != nullptr && heldDef->HasExclusivityType(type) && !def->HasPrerequisiteDef(heldDef))
                {
                    query.exclusivity.conflictingExclusivityType = static_cast<int32_t>(type);
                    // Leaves the slot loop only; with conflicts of several types, the last one in
                    // the definition's order is reported.
                    break;
                }
            }
        }
    }
    return query;
}

// Runs in a fixed order: check, pay, consume the owned parts, create the item or grow its stack,
// then tell the script and the combat log. After payment nothing is rolled back, so the refusals
// have to come before it.
bool PlayerItems::PurchaseItem(Entity* proxyItem, int32_t slotIndex)
{
    World* world = GetWorld();
    const IItemDef* def = ItemDefOf(proxyItem);
    if (world == nullptr || def == nullptr)
        return false;
    const PurchaseItemQuery query = CreatePurchaseQuery(proxyItem, slotIndex);
    const bool ignoreCosts =
        world->GetScript() != nullptr && world->GetScript()->IgnoreCostsWhenPurchasingItems(query.player);
    // Going on would hand out the item without payment or without its slot.
    if (!ASSERT_AS(query.CanPurchase(ignoreCosts, false),
                   "query.CanPurchase(thisEntity->World()->script->IgnoreCostsWhenPurchasingItems(query.player))"))
        return false;
    // Stays null for glyphs, which are not recorded in the shop history; the later steps shared by
    // both types test for that.
    PlayerShopTransaction* transaction = nullptr;
    // A negative value means that no replaced glyph has given a cooldown yet; CreateItem leaves
    // the ability alone for it.
    float glyphCooldown = -1.0f;
    int32_t firstSlot = -1;
    if (def->itemType == ItemType::Inventory)
    {
        transaction = &thisEntity->IPlayer()->shopTransactionHistory.NewTransaction();
        transaction->isPurchase = true;
        // What the game mode gives for free costs nothing, and its undo gives nothing back.
        if (!ignoreCosts)
        {
            transaction->assetsDelta = query.cost.price;
            thisEntity->IPlayer()->economy.SpendForPurchase(query.cost.price, EconomyReason::PurchaseItem);
        }
    }
    else
    {
        Entity* hero = Hero();
        // Checked before any point is spent, so a missing hero leaves the player unchanged.
        if (!ASSERT(hero != NULL))
            return false;
        hero->IUnit()->experience.SpendGlyphPoints(def->glyphPointCost);
        proxyAllGlyphItems.PushBack(proxyItem);
    }
    for (EntityList::ConstIterator i = query.prerequisites.ownedPrerequisites.Begin();
         i != query.prerequisites.ownedPrerequisites.End(); ++i)
    {
        // Slot and entity are looked up before the release, after which the map no longer knows
        // them. The slot is needed for the undo record and for placing the new item.
        const int32_t slot = FindItemSlot(*i);
        Entity* owned = FindItem(*i);
        if (def->itemType == ItemType::Inventory)
        {
            transaction->AddItemLost(*i, slot);
            ReleaseItem(owned, true);
            SignalItemsChanged(kSignalInventory, -1, false);
        }
        else
        {
            Entity* ability = owned != nullptr ? owned->IItem()->Ability() : nullptr;
            // The first replaced glyph with an ability hands its progress on: with 0.4 of the
            // cooldown remaining, the new glyph starts at 0.6. Later ones are ignored, as the
            // value is then no longer negative.
            if (glyphCooldown < 0.0f && ability != nullptr)
                glyphCooldown = 1.0f - GetItemAbilities().RemainingActiveCooldownFraction(*ability);
            ReleaseItem(owned, true);
            SignalItemsChanged(kSignalGlyph, -1, false);
        }
        // The new item takes the place of the first part consumed: with parts in slots 4 and 1
        // used in that order, it goes to slot 4.
        if (firstSlot == -1)
            firstSlot = slot;
    }
    if (def->itemType == ItemType::Inventory)
    {
        // Owned parts of missing prerequisites are consumed one level deep.
        for (EntityList::ConstIterator i = query.prerequisites.missingPrerequisites.Begin();
             i != query.prerequisites.missingPrerequisites.End(); ++i)
        {
            const IItemDef* missing = ItemDefOf(*i);
            ASSERT_AS(missing->itemType == ItemType::Inventory,
                      "proxyItem->IItem()->Def()->itemType == ItemType::Inventory");
            for (const EntityDefId& partId : missing->itemPrerequisites.ids)
            {
                Entity* part = IItemDef::ProxyItemOf(partId);
                // An id without a proxy gives null here, for which FindItemSlot answers -1, so
                // unknown parts and parts not held are skipped by the same test.
                const int32_t slot = FindItemSlot(part);
                if (slot == -1)
                    continue;
                transaction->AddItemLost(part, slot);
                ReleaseItem(FindItem(part), true);
                SignalItemsChanged(kSignalInventory, -1, false);
                if (firstSlot == -1)
                    firstSlot = slot;
            }
        }
    }
    // Nothing was consumed, so the slot asked for in the query is used.
    if (firstSlot == -1)
        firstSlot = query.slotIndex;
    Entity* newItem = nullptr;
    // Looked up after the parts are gone, so the stack that grows is one the player still holds.
    Entity* held = def->isStackable ? inventoryItems.FindItem(proxyItem) : nullptr;
    if (held != nullptr)
    {
        ASSERT(def->itemType == ItemType::Inventory);
        // Records where the growing stack stands and how much it gains, so the undo takes back
        // this purchase and leaves the older stacks.
        if (transaction != nullptr)
            transaction->SetItemGained(proxyItem, def->stacksPerPurchase, inventoryItems.FindItemSlot(held));
        held->IItem()->SetStackCount(held->IItem()->StackCount() + def->stacksPerPurchase);
    }
    else
    {
        if (transaction != nullptr)
            transaction->SetItemGained(proxyItem, def->stacksPerPurchase, firstSlot);
        newItem = CreateItem(proxyItem, firstSlot, glyphCooldown);
    }
    if (def->itemType == ItemType::Inventory && world->GetScript() != nullptr)
        world->GetScript()->OnInventoryItemPurchased(*thisEntity);
    // The false marks a new transaction; UndoTransaction passes true for one taken back.
    if (transaction != nullptr && world->GetScript() != nullptr)
        world->GetScript()->OnShopTransaction(*transaction, false);
    WorldCombatLogEvent event(CombatLogEventKind::ItemPurchased, Hero());
    event._time = world->GetTimeSeconds();
    // Null when the purchase only grew a stack, since no new entity exists then.
    event._item = newItem;
    world->CombatLog().Notify(event);
    RefreshHeroAttributes();
    return true;
}

SellItemQuery PlayerItems::CreateSellQuery(Entity* item) const
{
    SellItemQuery query;
    query.player = thisEntity;
    query.item = item;
    query.shopRange = CreateShopRangeQuery();
    return query;
}

bool PlayerItems::SellItem(Entity* item, bool fullRefund)
{
    const SellItemQuery query = CreateSellQuery(item);
    // Going on would pay for an item that is not the player's to sell.
    if (!ASSERT_AS(query.CanSell(), "query.CanSell()"))
        return false;
    const Assets value = query.GetRefund(fullRefund);
    PlayerShopTransaction& transaction = thisEntity->IPlayer()->shopTransactionHistory.NewTransaction();
    transaction.assetsDelta = value;
    transaction.isPurchase = false;
    // The slot is asked for before the item can be released, so that an undo can try to put it
    // back in the same place.
    transaction.AddItemLost(item->Def()->proxyEntity, FindItemSlot(item));
    thisEntity->IPlayer()->economy.AddAssets(EconomyReason::RefundItem, value);
    // One stack is sold per call: an item with 3 stacks stays with 2, and the last one releases
    // the entity.
    if (item->IItem()->StackCount() > 1)
    {
        item->IItem()->SetStackCount(item->IItem()->StackCount() - 1);
    }
    else
    {
        RememberReleasedItemCooldown(item);
        ReleaseInventoryItem(item);
    }
    RefreshHeroAttributes();
    return true;
}

// Plays the undo through on a copy of the occupancy and changes nothing in the inventory. For each
// lost item it gives the slot to create it in, or -1 when its stacks join an item of the same
// kind. False means that some item cannot be brought back, and the undo is refused as a whole.
bool PlayerItems::PlanUndoSlots(const PlayerShopTransaction& transaction,
                                FixedArray<int32_t, PlayerShopTransaction::kMaxItemsLost>& slots) const
{
    FixedArray<bool, kInventorySlotCount> occupied;
    for (int32_t s = 0; s < kInventorySlotCount; ++s)
        occupied[s] = inventoryItems.ItemAt(s) != nullptr;
    // The gained item leaves first when all of its stacks go, which frees its slot.
    const PlayerShopTransactionItem& gained = transaction.itemGained;
    const Entity* gainedItem = nullptr;
    if (gained.proxyItem != nullptr && inventoryItems.IsIndexValid(gained.slotIndex) &&
        IsItemInSlot(gained.slotIndex, gained.proxyItem))
    {
        gainedItem = inventoryItems.ItemAt(gained.slotIndex);
        // The slot is freed only if the undo takes all the stacks. If 2 were gained and 5 are held
        // now, 3 remain: the slot stays taken, and the reset below makes the item count as one
        // that lost stacks can join.
        if (gained.stackCount >= gainedItem->IItem()->StackCount())
            occupied[gained.slotIndex] = false;
        else
            gainedItem = nullptr;
    }
    FixedVector<const Entity*, PlayerShopTransaction::kMaxItemsLost> placed;
    for (int32_t i = 0; i < transaction.itemsLost.Count(); ++i)
    {
        const PlayerShopTransactionItem& lost = transaction.itemsLost[i];
        const IItemDef* def = ItemDefOf(lost.proxyItem);
        if (def == nullptr || def->itemType != ItemType::Inventory)
            return false;
        const Entity* held = def->isStackable ? inventoryItems.FindItem(lost.proxyItem) : nullptr;
        // A stackable item joins a stack that stays or one that an earlier entry of this plan
        // brings back. With the same stackable item lost twice and none held, the first entry gets
        // a slot and the second -1.
        if ((held != nullptr && held != gainedItem) ||
            (def->isStackable && placed.Contains(static_cast<const Entity*>(lost.proxyItem))))
        {
            slots[i] = -1;
            continue;
        }
        int32_t slot = lost.slotIndex;
        // The old slot is preferred; if it has been filled since, or is not a valid index, a free
        // one is searched in the planned occupancy, so two lost items never get the same slot.
        if (!inventoryItems.IsIndexValid(slot) || occupied[slot])
            slot = inventoryItems.FindFreeSlot(lost.proxyItem, occupied);
        if (slot == -1)
            return false;
        occupied[slot] = true;
        slots[i] = slot;
        placed.PushBack(static_cast<const Entity*>(lost.proxyItem));
    }
    return true;
}

// Asks all the questions before the first change, because nothing below is rolled back. The same
// money recorded in assetsDelta then moves the other way, the gained item leaves and the lost ones
// return.
bool PlayerItems::UndoTransaction(const PlayerShopTransaction& transaction)
{
    if (!transaction.CanUndo(thisEntity))
        return false;
    PlayerEconomy& economy = thisEntity->IPlayer()->economy;
    // A refund already spent cannot be taken back: the item would come back for less.
    if (!transaction.isPurchase && !economy.CanPay(transaction.assetsDelta))
        return false;
    FixedArray<int32_t, PlayerShopTransaction::kMaxItemsLost> slots;
    if (!PlanUndoSlots(transaction, slots))
        return false;
    World* world = GetWorld();
    // The script hears of the undo before money and items move, unlike in PurchaseItem, where it
    // is told afterwards.
    if (world != nullptr && world->GetScript() != nullptr)
        world->GetScript()->OnShopTransaction(transaction, true);
    if (transaction.isPurchase)
        economy.AddAssets(EconomyReason::UndoTransaction, transaction.assetsDelta);
    else
        economy.SpendForPurchase(transaction.assetsDelta, EconomyReason::UndoTransaction);
    const PlayerShopTransactionItem& gained = transaction.itemGained;
    // The gained item leaves before the lost ones return, since the plan may have given its slot
    // to one of them.
    if (gained.proxyItem != nullptr && IsItemInSlot(gained.slotIndex, gained.proxyItem))
    {
        Entity* item = inventoryItems.ItemAt(gained.slotIndex);
        if (gained.stackCount < item->IItem()->StackCount())
        {
            item->IItem()->SetStackCount(item->IItem()->StackCount() - gained.stackCount);
        }
        else
        {
            RememberReleasedItemCooldown(item);
            ReleaseInventoryItem(item);
        }
    }
    for (int32_t i = 0; i < transaction.itemsLost.Count(); ++i)
    {
        const PlayerShopTransactionItem& lost = transaction.itemsLost[i];
        // The stack was held all along or came back in an earlier turn of this loop, so the
        // entries have to be handled in the order in which they were planned.
        if (slots[i] == -1)
        {
            Entity* held = inventoryItems.FindItem(lost.proxyItem);
            if (ASSERT(held != NULL))
                held->IItem()->SetStackCount(held->IItem()->StackCount() + lost.stackCount);
        }
        else
        {
            // The cooldown comes from the remembered releases, which CreateItem looks up itself
            // for inventory items; the fraction matters only for glyphs.
            CreateItem(lost.proxyItem, slots[i], 0.0f);
        }
    }
    RefreshHeroAttributes();
    return true;
}

void PlayerItems::UpgradeItem(Entity* item)
{
    if (!ASSERT(item != NULL) || !ASSERT(!item->IsProxy()) ||
        !ASSERT(item->IItem()->Def()->itemType == ItemType::Inventory))
        return;
    // The item has already been replaced and waits for its release, so a second request must not
    // create a second upgrade.
    if (preUpgradeItemsForRelease.Contains(item))
        return;
    Entity* proxyUpgrade = item->IItem()->Def()->UpgradeTransformationItem();
    if (!ASSERT(proxyUpgrade != NULL))
        return;
    // Read before RemoveItem, which makes the item's slot unknown; the upgrade then takes that
    // same slot.
    const int32_t slot = FindItemSlot(item);
    // The old item is kept here instead of being released at once; ReleasePreUpgradeItems does
    // that at the next Update.
    preUpgradeItemsForRelease.PushBack(item);
    inventoryItems.RemoveItem(item);
    Entity* newItem = CreateItem(proxyUpgrade, slot, 0.0f);
    RefreshHeroAttributes();
    const IItemDef* newDef = ItemDefOf(newItem);
    SignalItemsChanged(kSignalInventory, slot, newDef != nullptr && newDef->dropOff.canManuallyDrop);
}

bool PlayerItems::CanPurchaseAnyFutureItem(const Entity* item) const
{
    const IItemDef* def = ItemDefOf(item);
    if (def == nullptr)
        return false;
    for (const EntityDefId& id : def->futureItems.ids)
    {
        Entity* proxy = IItemDef::ProxyItemOf(id);
        // One future item that can be bought is enough. Each is tried with a free slot for its own
        // type, and no state changes, as the query only gathers facts.
        if (proxy != nullptr && CreatePurchaseQuery(proxy, FindFreeSlot(proxy)).CanPurchaseAtCost())
            return true;
    }
    return false;
}

void PlayerItems::SellAllInventoryItems()
{
    for (int32_t slot = 0; slot < kInventorySlotCount; ++slot)
    {
        // SellItem takes one stack at a time, so an item with 3 stacks needs three turns to empty
        // its slot. A refused sale leaves the item there, and the break keeps the loop from
        // running forever.
        while (inventoryItems.ItemAt(slot) != nullptr)
        {
            if (!SellItem(inventoryItems.ItemAt(slot), true))
                break;
        }
    }
    // The sales above have remembered running cooldowns; they are dropped, so items obtained later
    // do not continue them.
    releasedItemCooldownInfo.Clear();
}

Assets PlayerItems::GetInventoryWorth() const
{
    float worth = 0.0f;
    for (int32_t slot = 0; slot < kInventorySlotCount; ++slot)
    {
        const Entity* item = inventoryItems.ItemAt(slot);
        // Counts the full recipe price without the discount for owned parts, so an item is worth
        // the sum of its steps whatever else is held. Consumables add nothing.
        if (item != nullptr && !item->IItem()->Def()->isConsumable)
            worth += GetPurchasePrice(item->Def()->proxyEntity, false).GetGold();
    }
    return Assets(worth);
}
