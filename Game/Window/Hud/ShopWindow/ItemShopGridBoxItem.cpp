/*
 * Draws a single shop tile and turns mouse input on it into shop actions. The tile keeps just a
 * definition index and looks its item up again in each handler, while brushes, layouts and fonts
 * come from the owning grid's shared definition. Selection, purchase state, cooldown and the drag
 * context belong to the shop, reached through the grid, so the tile has no state to bring up to
 * date when the shop changes. A press can prepare a drag, and selecting or buying waits for the
 * release or a double click.
 */
#include "Game/Window/Hud/ShopWindow/ItemShopGridBoxItem.h"

#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Window/Hud/ShopWindow/ItemShopGridBox.h"
#include "Game/Window/Hud/ShopWindow/ShopItemLook.h"
#include "Game/Window/Hud/ShopWindow/ShopItemViewHost.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardItemRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"

ItemShopGridBoxItem::ItemShopGridBoxItem(ItemShopGridBox& owner_, int32_t itemDefIndex_)
    : Window(kWindowName)
    , owner(owner_)
    , itemDefIndex(itemDefIndex_)
{
}

// The id is rebuilt from the index on each call and the result is not kept, so callers test for
// null every time.
Entity* ItemShopGridBoxItem::GetProxyItem() const
{
    if (!ASSERT_AS(itemDefIndex != -1, "itemDefIndex != -1"))
        return nullptr;
    EntityDefId id;
    id.SetIndex(itemDefIndex);
    return id.IsEmpty() ? nullptr : id.GetProxyItem();
}

void ItemShopGridBoxItem::OnRender(const WindowRenderContext& context)
{
    Entity* item = GetProxyItem();
    if (item == nullptr || context.painter == nullptr)
        return;
    ShopItemViewHost& shop = owner.Shop();
    ItemShopGridBoxItemDef& def = owner.GetShopDef().itemSharedDef;
    const IItemDef& itemDef = *item->IItem()->Def();
    const ShopItemPurchaseState state = shop.GetItemPurchaseState(item);
    const bool isSelected = shop.GetSelectedProxyItem() == item;
    // The selected tile uses the same brush state as a hovered one, so it stays highlighted after
    // the cursor has left.
    const int32_t brushState = ShopItemLook::BrushStateOf(state, isSelected || Area().Contains(context.Cursor()));
    const float scale = LayoutScale();
    const Color color = WindowColor();
    const Rect& area = Area();
    const Rect iconArea = def.iconLayout.CalculateArea(area, scale);
    PaintBatch batch(context.painter, "ItemShopGridBoxItem");
    batch.AddBrush(PaintBrush(area, color, def.underlay.GetBrush(), brushState, scale, ShopItemLook::kBrushMode));
    batch.AddBrush(PaintBrush(iconArea, color, itemDef.icon.GetBrush(), brushState, scale, ShopItemLook::kBrushMode));
    ShopItemLook::AddCooldown(batch, iconArea, state, shop.ItemCooldownTime(item), scale, TextScale(), Alpha());
    batch.AddBrush(PaintBrush(area, color, def.overlay.GetBrush(), brushState, scale, ShopItemLook::kBrushMode));
    ShopItemLook::Text cost;
    // Without a cost text an empty entry takes its place, so the entry after it keeps its position
    // in the batch. The selected overlay below does the same.
    if (ShopItemLook::CostText(itemDef, state, shop.AreItemCostsWaived(), def.upgradeTransformationCostText, cost))
        batch.AddText(def.costFont.fontId.GetFont(), cost, TextScale(),
                      FontRect(def.costLayout.CalculateArea(area, scale)), def.costFont.fontStyle);
    else
        batch.AddEmpty();
    if (isSelected)
        batch.AddBrush(PaintBrush(def.selectedOverlayLayout.CalculateArea(area, scale), color,
                                  def.selectedOverlay.GetBrush(), brushState, scale, ShopItemLook::kBrushMode));
    else
        batch.AddEmpty();
    context.painter->PaintBatch(batch);
    // A tile missing its underlay or icon brush is still painted but not counted.
    if (def.underlay.GetBrush() != nullptr && itemDef.icon.GetBrush() != nullptr)
        owner.CountDrawnTile();
}

bool ItemShopGridBoxItem::OnMouseButtonPressed(const MouseButtonEvent& event)
{
    Entity* item = GetProxyItem();
    ShopItemViewHost& shop = owner.Shop();
    // The press merely records the candidate. Both source fields are reset to -1 because the
    // shared context may still hold those of an earlier drag, and this item comes from the
    // catalogue.
    if (item != nullptr && shop.Context() == ShopWindowContext::FrontEnd && event.button == MouseButton::Left)
    {
        ItemGuideItemDragContext& drag = shop.DragContext();
        drag._item = item;
        drag.sourceGuide = -1;
        drag.sourceSlot = -1;
        drag.pressPosition = event.Cursor();
    }
    return true;
}

bool ItemShopGridBoxItem::OnMouseButtonReleased(const MouseButtonEvent& event)
{
    Entity* item = GetProxyItem();
    if (item == nullptr)
        return true;
    // The first -1 stands where an inventory button passes its own index: a catalogue tile has no
    // owned slot to name.
    if (event.button == MouseButton::Left)
        owner.Shop().SelectItem(item, -1, -1);
    else if (event.button == MouseButton::Right)
        owner.Shop().PurchaseItem(item);
    return true;
}

bool ItemShopGridBoxItem::OnMouseDoubleClicked(const MouseButtonEvent& event)
{
    Entity* item = GetProxyItem();
    // Left button alone, as a right release already buys by itself.
    if (item != nullptr && event.button == MouseButton::Left)
        owner.Shop().PurchaseItem(item);
    return true;
}

void ItemShopGridBoxItem::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    Entity* item = GetProxyItem();
    if (item == nullptr)
        return;
    ShopItemViewHost& shop = owner.Shop();
    const Rect shopArea = shop.ShopArea();
    GameInfoCardRenderer& renderer = card.GetRenderer();
    // The anchor takes its top from the tile and the other sides from the shop: a shop of left
    // 100, top 50, right 900, bottom 650 and a tile top of 300 give 100, 300, 900, 650.
    renderer.SetAnchor(GameInfoCardAnchorType::TopLeft,
                       Rect(shopArea.left, Area().top, shopArea.right, shopArea.bottom));
    GameInfoCardItemRenderer itemCard(renderer);
    itemCard.SetItem(item);
    // The player is handed to the card in the HUD alone; elsewhere ownerPlayer keeps the
    // renderer's own initial value.
    if (shop.Context() == ShopWindowContext::Hud)
        itemCard.ownerPlayer = shop.ActivePlayer();
    itemCard.Render();
}
