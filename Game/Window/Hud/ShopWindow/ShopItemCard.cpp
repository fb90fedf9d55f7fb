/*
 * Sets up an item renderer on the card's own renderer, anchored by the shop's area, and renders it
 * once. A null item returns before the anchor is set, leaving the card untouched.
 */
#include "Game/Window/Hud/ShopWindow/ShopItemCard.h"

#include "Core/Math/Rect.h"
#include "Game/Window/Hud/ShopWindow/ShopItemViewHost.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardItemRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"

namespace
{
// Only the top comes from the calling view. For a shop from (100, 50) to (900, 700) and a top of
// 250, the rectangle is (100, 250, 900, 700).
GameInfoCardRenderer& Anchored(GameInfoCard& card, const ShopItemViewHost& shop, int32_t top)
{
    const Rect shopArea = shop.ShopArea();
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::TopRight, Rect(shopArea.left, top, shopArea.right, shopArea.bottom));
    return renderer;
}
} // namespace

void ShopItemCard::FillProxy(GameInfoCard& card, ShopItemViewHost& shop, Entity* proxyItem, int32_t top)
{
    if (proxyItem == nullptr)
        return;
    GameInfoCardItemRenderer itemCard(Anchored(card, shop, top));
    itemCard.SetItem(proxyItem);
    // Outside the HUD the owner keeps the renderer's default, whereas FillOwned sets it in every
    // context.
    if (shop.Context() == ShopWindowContext::Hud)
        itemCard.ownerPlayer = shop.ActivePlayer();
    itemCard.isLoreAllowed = true;
    itemCard.showPurchasePrice = true;
    itemCard.Render();
}

void ShopItemCard::FillOwned(GameInfoCard& card, ShopItemViewHost& shop, Entity* item, int32_t top)
{
    if (item == nullptr)
        return;
    GameInfoCardItemRenderer itemCard(Anchored(card, shop, top));
    itemCard.SetWorldItem(item);
    itemCard.ownerPlayer = shop.ActivePlayer();
    itemCard.isLoreAllowed = true;
    itemCard.showPurchasePrice = true;
    itemCard.showSellPrice = true;
    itemCard.Render();
}
