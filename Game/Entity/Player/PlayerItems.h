// Every item a player owns: the inventory, the glyphs, the quest item and the quest reward in
// their slot maps, the hero kit's gear and familiar item, the proxies of every glyph ever owned,
// the items an upgrade replaced (released by the next update) and the cooldowns of released
// items, so that an item bought back resumes its cooldown. It places new items, keeps their
// abilities with the hero, releases used-up consumables and expired quest rewards every third
// tick, and buys, sells and upgrades items for the shop.
//
// Purchases and sales are judged by their queries first: a failing query changes nothing.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Item/ItemEnums.h"
#include "Game/Entity/Player/Assets.h"
#include "Game/Entity/Player/PlayerItemsGearActionValueCache.h"
#include "Game/Entity/Player/PlayerItemsSlotMap.h"
#include "Game/Entity/Player/PlayerShopTransaction.h"
#include "Game/Entity/Player/PurchaseItemQuery.h"
#include "Game/Entity/Player/ReleasedItemCooldownInfo.h"
#include "Game/Entity/Player/SellItemQuery.h"
#include "Game/Entity/Player/ShopRangeQuery.h"

#include <cstdint>

class Entity;
class World;

class PlayerItems : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kInventorySlotCount = 8;
    static constexpr int32_t kMaxGlyphItemSlotsPerPlayer = 2;
    static constexpr int32_t kMaxReleasedItemCooldownCount = 10;
    static constexpr int32_t kKitGearCount = 4;
    // The kinds of the items-changed signal.
    static constexpr int32_t kSignalInventory = 1;
    static constexpr int32_t kSignalGlyph = 2;
    static constexpr int32_t kSignalQuest = 3;
    static constexpr int32_t kSignalQuestReward = 4;

    explicit PlayerItems(Entity* thisEntity);
    virtual ~PlayerItems();
    PlayerItems(const PlayerItems&) = delete;
    PlayerItems& operator=(const PlayerItems&) = delete;

    // "inventoryItems", "glyphItems", "questItems", "questRewardItems", "gearItems",
    // "familiarItem", "proxyAllGlyphItems", "preUpgradeItemsForRelease",
    // "releasedItemCooldownInfoCount" with its "releasedItemCooldownInfo" records.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;
    // After a state read: the gear cache.
    void RestoreNonArchivableState();

    // The world's item creation puts the player's new item in place. A slotted item whose slot is
    // missing or taken goes to a free slot of its kind instead; false, reported, when there is none.
    bool AddItem(Entity* newItem, int32_t slotIndex);
    // The command that rearranges the buttons of one slot map.
    void ChangeItemSlotButton(ItemType itemType, int32_t sourceButton, int32_t destinationButton);
    // In the map of the item's type; with a proxy, the player's item of that definition. -1 / null.
    int32_t FindItemSlot(const Entity* item) const;
    Entity* FindItem(const Entity* item) const;
    int32_t FindFreeSlot(const Entity* item) const;
    bool IsItemInSlot(int32_t slotIndex, const Entity* proxyItem) const;
    // The abilities of the inventory, glyph, quest and quest reward items, list by list in slot
    // order; withKitItems adds those of the gear and the familiar item after them.
    void CollectItemAbilities(EntityList& abilities, bool withKitItems) const;
    // The ability, or its secondary, of the first of those items whose kind the proxy is; null.
    Entity* FindItemAbility(const Entity* proxyAbility) const;
    // Appends every owned item: inventory, glyphs, quest, quest reward, gear, familiar.
    void GetAllItems(EntityList& allItems) const;
    void AttachItemAbilitiesToHero(Entity* hero);
    void DetachItemAbilitiesFromHero(Entity* hero);
    // The kit's gear and familiar when the player is created.
    void CreateKitItems(const FixedArray<EntityDefId, kKitGearCount>& gearDefIds, const EntityDefId& familiarDefId);
    // A new item of the proxy in the slot; remembered cooldowns resume. Null when none was made.
    Entity* CreateItem(Entity* proxyItem, int32_t slotIndex, float glyphCooldownFraction);
    void ReleaseInventoryItem(Entity* item);
    void ReleaseAll();
    // A fresh start (the try-hero reset): the glyphs are released and every glyph counts as never
    // owned, so that each may be bought again and no upgrade builds on one held before.
    void ReleaseGlyphs();
    void ReleasePreUpgradeItems();
    // The world's release of one of the player's items: it leaves every slot and list.
    void ForgetItem(const Entity* item);
    void RememberReleasedItemCooldown(Entity* item);
    ReleasedItemCooldownInfo* FindReleasedItemCooldownInfo(const Entity* proxyItem);
    // The world's pass "UpdatePlayerItems", every third tick.
    void Update();
    // Signal PlayerItemsChanged to the interface of the client's active player.
    void SignalItemsChanged(int32_t kind, int32_t slotIndex, bool flag) const;
    ShopRangeQuery CreateShopRangeQuery() const;
    bool CanManuallyDropQuestItem() const;
    // The level an item of the proxy gets from the owned glyphs; -1 for a source without one.
    static int32_t GetItemLevel(const Entity* proxyItem, const EntityList& ownedGlyphProxies);
    static void GetMostUpgradedGlyphs(const EntityList& glyphProxies, EntityList& mostUpgraded);
    static void GetGlyphUpgradeChain(const EntityList& glyphProxies, Entity* glyph, EntityList& chain);
    // The proxy ability of the first glyph of the ability's parent item's recipe, or null.
    static Entity* GetBaseGlyphAbility(const Entity* parentItemProxy);

    // The shop.
    PurchaseItemQuery CreatePurchaseQuery(Entity* proxyItem, int32_t slotIndex) const;
    // Prerequisites the player owns cost nothing when discounted.
    Assets GetPurchasePrice(const Entity* proxyItem, bool discountOwnedPrerequisites) const;
    // False, changing nothing, when the purchase query refuses.
    bool PurchaseItem(Entity* proxyItem, int32_t slotIndex);
    SellItemQuery CreateSellQuery(Entity* item) const;
    // False, changing nothing, when the sale query refuses.
    bool SellItem(Entity* item, bool fullRefund);
    // The item and gold side of taking a transaction back. All or nothing: false, changing
    // nothing, when the transaction cannot be undone, when a sale's refund is no longer there to
    // give back, or when a lost item finds neither its former slot nor another free one of its kind.
    bool UndoTransaction(const PlayerShopTransaction& transaction);
    void UpgradeItem(Entity* item);
    bool CanPurchaseAnyFutureItem(const Entity* item) const;
    void SellAllInventoryItems();
    Assets GetInventoryWorth() const;

    PlayerItemsSlotMap<kInventorySlotCount> inventoryItems;
    PlayerItemsSlotMap<kMaxGlyphItemSlotsPerPlayer> glyphItems;
    PlayerItemsSlotMap<1> questItems;
    PlayerItemsSlotMap<1> questRewardItems;
    EntityList gearItems;
    Entity* familiarItem = nullptr;
    PlayerItemsGearActionValueCache gearActionValueCache;
    EntityList proxyAllGlyphItems;
    EntityList preUpgradeItemsForRelease;
    FixedVector<ReleasedItemCooldownInfo, kMaxReleasedItemCooldownCount> releasedItemCooldownInfo;

private:
    World* GetWorld() const;
    Entity* Hero() const;
    void RefreshHeroAttributes() const;
    void ReleaseItem(Entity* item, bool detach);
    // Releases a slotted item that is used up or expired and signals its kind.
    void ReleaseUsedItem(Entity* item, int32_t kind, bool rememberCooldown);
    void ResumeCooldowns(Entity* item, Entity* proxyItem);
    float Price(const Entity* proxyItem, bool discount, EntityList& owned, int32_t depth) const;
    void GetItemsOfType(ItemType itemType, EntityList& proxies) const;
    // Where each lost item of the transaction goes back: its inventory slot, or -1 to stack onto
    // the held item of its kind. False when one finds no place.
    bool PlanUndoSlots(const PlayerShopTransaction& transaction,
                       FixedArray<int32_t, PlayerShopTransaction::kMaxItemsLost>& slots) const;

    Entity* thisEntity;

    template <typename Io>
    void Visit(Io& io);
};
