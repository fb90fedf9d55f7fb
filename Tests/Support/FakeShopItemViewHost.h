// A shop for the tests of its item views: the place, area, selected item, costs and cooldowns a
// test sets (and the world client it gives), a purchase state per item (every item purchasable at 0 unless set), and
// the selections, purchases and drag candidates the views start, recorded; the owned items and
// the shared looks a test sets.
#pragma once

#include "Game/Entity/EntityList.h"
#include "Game/Window/Hud/ShopWindow/OwnedItemButtonCommonDef.h"
#include "Game/Window/Hud/ShopWindow/ShopItemCommonDef.h"
#include "Game/Window/Hud/ShopWindow/ShopItemViewHost.h"

#include <map>
#include <vector>

class FakeShopItemViewHost : public ShopItemViewHost
{
public:
    struct Selection
    {
        Entity* item = nullptr;
        int32_t ownedSlot = 0;
        int32_t recipeNode = 0;
    };

    ShopWindowContext Context() const override { return context; }
    Rect ShopArea() const override { return area; }
    Entity* GetSelectedProxyItem() const override { return selected; }
    ShopItemPurchaseState GetItemPurchaseState(Entity* proxyItem) const override
    {
        const auto found = states.find(proxyItem);
        if (found != states.end())
            return found->second;
        ShopItemPurchaseState purchasable;
        purchasable.canPurchase = true;
        return purchasable;
    }
    bool AreItemCostsWaived() const override { return areCostsWaived; }
    float ItemCooldownTime(Entity*) const override { return cooldownTime; }
    Entity* ActivePlayer() const override { return activePlayer; }
    WorldClient* GetWorldClient() const override { return worldClient; }
    void SelectItem(Entity* item, int32_t ownedSlot, int32_t recipeNode) override
    {
        selections.push_back({item, ownedSlot, recipeNode});
    }
    void PurchaseItem(Entity* proxyItem) override { purchases.push_back(proxyItem); }
    ItemGuideItemDragContext& DragContext() override { return drag; }
    void GetOwnedProxyItems(EntityList& items) const override
    {
        for (Entity* item : owned)
            items.PushBack(item);
    }
    ShopItemCommonDef& ItemCommonDef() override { return itemCommonDef; }
    OwnedItemButtonCommonDef& OwnedItemButtonLooks() override { return ownedItemButtonLooks; }

    ShopWindowContext context = ShopWindowContext::Hud;
    Rect area = Rect(100, 50, 1300, 810);
    Entity* selected = nullptr;
    std::map<Entity*, ShopItemPurchaseState> states;
    bool areCostsWaived = false;
    float cooldownTime = 0.0f;
    Entity* activePlayer = nullptr;
    WorldClient* worldClient = nullptr;
    std::vector<Selection> selections;
    std::vector<Entity*> purchases;
    ItemGuideItemDragContext drag;
    // The definition proxies the player owns, in order.
    std::vector<Entity*> owned;
    ShopItemCommonDef itemCommonDef;
    OwnedItemButtonCommonDef ownedItemButtonLooks;
};
