// What the shop's item views (the grid's tiles, the list's rows, the recipe tree, the future items,
// the item hints and the owned items) ask of the shop that holds them: its place, its area (their
// cards span it), its selected item, how buying an item stands, the player's view of costs and
// cooldowns, the world client its buttons send through, the selecting, buying and dragging they
// start, the items the player owns and the looks they share.
#pragma once

#include "Core/Math/Rect.h"
#include "Game/Window/Hud/HudEnums.h"
#include "Game/Window/Hud/ShopWindow/ItemGuideItemDragContext.h"
#include "Game/Window/Hud/ShopWindow/ShopItemPurchaseState.h"

#include <cstdint>

class Entity;
class EntityList;
class OwnedItemButtonCommonDef;
class ShopItemCommonDef;
class WorldClient;

class ShopItemViewHost
{
public:
    virtual ~ShopItemViewHost() = default;

    virtual ShopWindowContext Context() const = 0;
    virtual Rect ShopArea() const = 0;
    virtual Entity* GetSelectedProxyItem() const = 0;
    virtual ShopItemPurchaseState GetItemPurchaseState(Entity* proxyItem) const = 0;
    // Whether the world script waives item costs for the active player.
    virtual bool AreItemCostsWaived() const = 0;
    // The active cooldown time of the item's ability for the active player, in seconds; 0 for none.
    virtual float ItemCooldownTime(Entity* proxyItem) const = 0;
    // The active player, whose view the item cards take; null for none.
    virtual Entity* ActivePlayer() const = 0;
    // The client whose commands the shop's buttons send and whose sounds they play; null for none.
    virtual WorldClient* GetWorldClient() const = 0;
    // item: a proxy or a world item; ownedSlot and recipeNode -1 for none.
    virtual void SelectItem(Entity* item, int32_t ownedSlot, int32_t recipeNode) = 0;
    virtual void PurchaseItem(Entity* proxyItem) = 0;
    virtual ItemGuideItemDragContext& DragContext() = 0;
    // The definition proxies of the active player's inventory items, in the HUD; empty otherwise.
    virtual void GetOwnedProxyItems(EntityList& items) const = 0;
    // The overlays the item views share ("itemCommonDef").
    virtual ShopItemCommonDef& ItemCommonDef() = 0;
    // The owned-item buttons' looks ("ownedItemButtonCommonDef").
    virtual OwnedItemButtonCommonDef& OwnedItemButtonLooks() = 0;
};
