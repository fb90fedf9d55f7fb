/*
 * Draws catalogue rows and turns mouse events on them into calls to the shop. A row stores only a
 * definition index, so painting, the card and the mouse handlers each resolve the item anew
 * through GetProxyItem. Prices, purchase state, cooldown and selection come from the shop or the
 * base list, and the only state kept here is the count of drawn rows.
 */
#include "Game/Window/Hud/ShopWindow/ShopItemListBox.h"

#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"
#include "Core/Window/ListBoxItem.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Window/Hud/ShopWindow/ShopItemLook.h"
#include "Game/Window/Hud/ShopWindow/ShopItemViewHost.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardItemRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"

ShopItemListBox::ShopItemListBox(ShopItemViewHost& shop_)
    : ScreenListBox(kWindowName)
    , shop(shop_)
{
}

// The index is put back into an EntityDefId to reach the proxy. Callers must handle null, which an
// empty id also gives.
Entity* ShopItemListBox::GetProxyItem(const ListBoxItem& item)
{
    if (!ASSERT_AS(item.data != -1, "tag0 != -1"))
        return nullptr;
    EntityDefId id;
    id.SetIndex(item.data);
    return id.IsEmpty() ? nullptr : id.GetProxyItem();
}

Entity* ShopItemListBox::ItemAtIndex(int32_t index) const
{
    // An index without a row gives null, which the mouse handlers treat as nothing to do.
    const ListBoxItem* row = ItemAt(index);
    return row != nullptr ? GetProxyItem(*row) : nullptr;
}

int32_t ShopItemListBox::ItemHeight(const ListBoxItem&, int32_t) const
{
    // The product is truncated, not rounded: an itemHeight of 50 at a scale of 1.25 gives 62.
    return static_cast<int32_t>(static_cast<float>(shopDef.itemHeight) * LayoutScale());
}

void ShopItemListBox::RenderItem(const WindowRenderContext& context, ListBoxItem& row, const Rect& rect)
{
    if (context.painter == nullptr)
        return;
    const bool enabled = IsEnabled();
    // The items window is asked first; only if it reports Normal does the list's own state decide
    // the underlay.
    BrushState underlayState = ItemsWindow().InteractionState(rect, context, enabled);
    if (underlayState == BrushState::Normal)
        underlayState = InteractionState(rect, context, enabled);
    // The underlay is drawn before the item is resolved, so a row without an item still shows its
    // background.
    RenderItemUnderlay(context, row, rect, underlayState);
    Entity* item = GetProxyItem(row);
    if (item == nullptr)
        return;
    const IItemDef& itemDef = *item->IItem()->Def();
    const ShopItemPurchaseState state = shop.GetItemPurchaseState(item);
    const bool isSelected = IsItemSelected(row);
    // A selected row takes the same brush state as one under the cursor, so it stays highlighted
    // after the cursor leaves.
    const int32_t brushState = ShopItemLook::BrushStateOf(state, isSelected || IsItemAtPoint(context.Cursor(), row));
    const float scale = LayoutScale();
    const float textScale = TextScale();
    const Color color = WindowColor();
    const Rect iconArea = shopDef.iconLayout.CalculateArea(rect, scale);
    // Optional parts that are absent add an empty entry instead, so the entries after them keep
    // their place in the batch from row to row.
    PaintBatch batch(context.painter, "ShopItemListBoxItem");
    batch.AddBrush(PaintBrush(iconArea, color, itemDef.icon.GetBrush(), brushState, scale, ShopItemLook::kBrushMode));
    if (isSelected)
        batch.AddBrush(PaintBrush(shopDef.selectedIconOverlayLayout.CalculateArea(rect, scale), color,
                                  shopDef.selectedIconOverlay.GetBrush(), brushState, scale, ShopItemLook::kBrushMode));
    else
        batch.AddEmpty();
    // A single item per purchase shows no number; the first value shown is 2.
    if (itemDef.stacksPerPurchase > 1)
    {
        FixedString<16> stacks;
        stacks.Format("%d", itemDef.stacksPerPurchase);
        batch.AddText(shopDef.stackPerPurchaseFont.fontId.GetFont(), stacks, textScale,
                      FontRect(shopDef.stackPerPurchaseLayout.CalculateArea(rect, scale)),
                      shopDef.stackPerPurchaseFont.fontStyle);
    }
    else
    {
        batch.AddEmpty();
    }
    ShopItemLook::AddCooldown(batch, iconArea, state, shop.ItemCooldownTime(item), scale, textScale, Alpha());
    batch.AddText(shopDef.nameFont.fontId.GetFont(), itemDef.name.GetText(), textScale,
                  FontRect(shopDef.nameLayout.CalculateArea(rect, scale)), shopDef.nameFont.fontStyle);
    ShopItemLook::Text cost;
    // CostText both decides whether a cost is shown and fills the text; when it returns false, the
    // text is not used.
    if (ShopItemLook::CostText(itemDef, state, shop.AreItemCostsWaived(), shopDef.upgradeTransformationCostText, cost))
    {
        const BrushId& costIcon = itemDef.gainType == ItemGainType::UpgradeTransformation
                                      ? shopDef.upgradeTransformationIcon
                                      : shopDef.goldIcon;
        batch.AddBrush(PaintBrush(shopDef.costIconLayout.CalculateArea(rect, scale), color, costIcon.GetBrush(),
                                  brushState, scale, ShopItemLook::kBrushMode));
        batch.AddText(shopDef.costFont.fontId.GetFont(), cost, textScale,
                      FontRect(shopDef.costTextLayout.CalculateArea(rect, scale)), shopDef.costFont.fontStyle);
    }
    else
    {
        // Two empty entries stand in for the cost's icon and its text.
        batch.AddEmpty();
        batch.AddEmpty();
    }
    // The list knows only two overlays, so an active item that is not consumable gets the normal
    // one, unlike in views that use ShopItemKind.
    const BrushId& overlay = itemDef.isConsumable ? shopDef.consumableItemOverlay : shopDef.normalItemOverlay;
    batch.AddBrush(PaintBrush(iconArea, color, overlay.GetBrush(), brushState, scale, ShopItemLook::kBrushMode));
    context.painter->PaintBatch(batch);
    // A row is counted only if both its icon brush and the name font resolved, so the figure can
    // be lower than the number of batches painted.
    if (itemDef.icon.GetBrush() != nullptr && shopDef.nameFont.fontId.GetFont() != nullptr)
        ++drawnRowCount;
}

void ShopItemListBox::FillItemInfoCard(GameInfoCard& card, const Point&, ListBoxItem& row, const Rect& rect)
{
    Entity* item = GetProxyItem(row);
    if (!ASSERT_AS(item != nullptr, "proxyItem != NULL"))
        return;
    const Rect shopArea = shop.ShopArea();
    GameInfoCardRenderer& renderer = card.GetRenderer();
    // The card hangs from the top left, whereas ShopItemCard anchors at the top right; the
    // rectangle is built the same way, with the row's top as its upper edge.
    renderer.SetAnchor(GameInfoCardAnchorType::TopLeft, Rect(shopArea.left, rect.top, shopArea.right, shopArea.bottom));
    GameInfoCardItemRenderer itemCard(renderer);
    itemCard.SetItem(item);
    // In the front end no owner is set. Lore and price flags are not touched here, so they keep
    // the renderer's defaults.
    if (shop.Context() == ShopWindowContext::Hud)
        itemCard.ownerPlayer = shop.ActivePlayer();
    itemCard.Render();
}

void ShopItemListBox::OnItemPressed(const MouseButtonEvent& event, int32_t index)
{
    ScreenListBox::OnItemPressed(event, index);
    Entity* item = ItemAtIndex(index);
    // Only a left press in the front end starts a drag candidate; in the HUD a press does no more
    // than the base list does.
    if (item == nullptr || shop.Context() != ShopWindowContext::FrontEnd || event.button != MouseButton::Left)
        return;
    // The drag context belongs to the shop, so every field is set again here. The -1 pair says
    // that the item comes from no guide slot, replacing whatever an earlier drag left behind.
    ItemGuideItemDragContext& drag = shop.DragContext();
    drag._item = item;
    drag.sourceGuide = -1;
    drag.sourceSlot = -1;
    drag.pressPosition = event.Cursor();
}

void ShopItemListBox::OnItemReleased(const MouseButtonEvent& event, int32_t index)
{
    ScreenListBox::OnItemReleased(event, index);
    Entity* item = ItemAtIndex(index);
    if (item == nullptr)
        return;
    // Selecting and buying happen on release, not on press; other buttons do neither.
    if (event.button == MouseButton::Left)
        shop.SelectItem(item, -1, -1);
    else if (event.button == MouseButton::Right)
        shop.PurchaseItem(item);
}

void ShopItemListBox::OnItemDoubleClicked(const MouseButtonEvent& event, int32_t index)
{
    ScreenListBox::OnItemDoubleClicked(event, index);
    Entity* item = ItemAtIndex(index);
    // Only the left button counts, since a right release already buys in OnItemReleased and would
    // otherwise lead to a further purchase.
    if (item != nullptr && event.button == MouseButton::Left)
        shop.PurchaseItem(item);
}
