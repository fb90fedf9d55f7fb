/*
 * Shows one inventory slot of the active player and turns clicks and drags on it into shop and
 * cursor actions. The item is read from the player's inventory by button index whenever it is
 * needed, so a change there shows at the next render without any notice to the button. Rendering
 * also advances the drag: once it starts, the world client's cursor action holds the drag state,
 * and on release the panel decides what the drop does. Bind has to come first, because the panel
 * is the way to the shop, the player and the client.
 */
#include "Game/Window/Hud/ShopWindow/OwnedItemButton.h"

#include "Core/Math/Size.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/Window/Hud/ShopWindow/OwnedItemButtonCommonDef.h"
#include "Game/Window/Hud/ShopWindow/OwnedItemsPanel.h"
#include "Game/Window/Hud/ShopWindow/ShopItemCard.h"
#include "Game/Window/Hud/ShopWindow/ShopItemKind.h"
#include "Game/Window/Hud/ShopWindow/ShopItemViewHost.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/WorldClient/WorldClient.h"

OwnedItemButton::OwnedItemButton(ScreenButtonDef& def)
    : DraggableHudButton(kWindowName, def)
{
    // A right click buys another one.
    EnablePressType(ButtonPressType::Right);
}

void OwnedItemButton::Bind(OwnedItemsPanel& panel_, int32_t index_)
{
    panel = &panel_;
    index = index_;
}

// An entity without a player interface counts as no player, so callers that get a non-null result
// use IPlayer() untested. Before Bind the result is null.
Entity* OwnedItemButton::ActivePlayer() const
{
    Entity* player = panel != nullptr ? panel->Shop().ActivePlayer() : nullptr;
    return player != nullptr && player->IPlayer() != nullptr ? player : nullptr;
}

Entity* OwnedItemButton::GetItem() const
{
    const Entity* player = ActivePlayer();
    return player != nullptr ? player->IPlayer()->items.inventoryItems.GetItemAtButton(index) : nullptr;
}

bool OwnedItemButton::IsConsumableSlot() const
{
    const Entity* player = ActivePlayer();
    return player != nullptr && player->IPlayer()->items.inventoryItems.GetButtonFlag(index);
}

bool OwnedItemButton::CanStartDragging() const
{
    WorldClient* client = panel != nullptr ? panel->Shop().GetWorldClient() : nullptr;
    return ActivePlayer() != nullptr && client != nullptr && !client->GetRecordPlaybacker().IsPlaybacking();
}

void OwnedItemButton::StartDragging()
{
    // The check also covers the panel and the client, which are used below without a further test.
    if (!ASSERT_AS(CanStartDragging(), "CanStartDragging()"))
        return;
    const Rect& area = Area();
    const Point centre(area.left + (area.right - area.left) / 2, area.top + (area.bottom - area.top) / 2);
    // The grab point is the press relative to the button's centre: for an area from 100, 200 to
    // 164, 264 the centre is 132, 232, and a press at 140, 220 gives 8, -12.
    const Point grab(PressPoint().x - centre.x, PressPoint().y - centre.y);
    CursorAction& action = panel->Shop().GetWorldClient()->GetCursorAction();
    action.EnterItemDragState(ItemType::Inventory, index, grab, Size(area.right - area.left, area.bottom - area.top));
}

bool OwnedItemButton::OnDragReleased(const Point& point)
{
    WorldClient* client = panel != nullptr ? panel->Shop().GetWorldClient() : nullptr;
    if (client == nullptr)
        return true;
    CursorAction& action = client->GetCursorAction();
    // The cursor may have left the item drag before the button was released; the release is then
    // consumed without a drop.
    if (action.GetCurrentState() != &action.GetItemDragState())
        return true;
    panel->DropOwnedItem(point, index);
    // Tested after the drop, since handling it may already have brought the cursor back to its
    // default state.
    if (!action.IsInDefaultState())
        action.CancelToDefaultState();
    return true;
}

void OwnedItemButton::OnPressed(ButtonPressType pressType)
{
    // A non-null item implies a bound panel, so panel needs no test of its own below.
    Entity* item = GetItem();
    if (item == nullptr)
        return;
    // Selecting passes the owned item itself with its button index, while buying passes the proxy
    // item of its definition, as the purchase is of another copy.
    if (pressType == ButtonPressType::Left)
        panel->Shop().SelectItem(item, index, -1);
    else if (pressType == ButtonPressType::Right)
        panel->Shop().PurchaseItem(IItemDef::ProxyItemOf(item->Def()->entityDefId));
}

void OwnedItemButton::OnRender(const WindowRenderContext& context)
{
    // Comes before the early return so that the drag is kept up to date even on frames where
    // nothing is drawn.
    UpdateDragging();
    if (panel == nullptr || ActivePlayer() == nullptr || context.painter == nullptr)
        return;
    OwnedItemButtonCommonDef& looks = panel->Shop().OwnedItemButtonLooks();
    Entity* item = GetItem();
    const bool isConsumableSlot = IsConsumableSlot();
    const IItemDef* itemDef = item != nullptr && item->IItem() != nullptr ? item->IItem()->Def() : nullptr;
    const bool isActive = itemDef != nullptr && ShopItemKindOf(*itemDef) == ShopItemKind::Active;
    // The slot's kind goes before the item's: an active item in a consumable slot gets the
    // consumable underlay. The overlay below follows the same order.
    BrushId& underlay = isConsumableSlot ? looks.consumableSlotUnderlay
                        : isActive       ? looks.activeItemSlotUnderlay
                                         : looks.normalSlotUnderlay;
    RenderBrush(context, underlay.GetBrush());
    if (underlay.GetBrush() != nullptr)
        panel->CountDrawnSlot();
    // While dragged, the item is still in the inventory and just its slot is drawn as empty. Past
    // this point itemDef is set, so item and its IItem() are not null either.
    if (itemDef == nullptr || IsDragging())
    {
        RenderBrush(context, (isConsumableSlot ? looks.emptyConsumableSlotOverlay : looks.emptySlotOverlay).GetBrush());
        return;
    }
    RenderBrush(context, itemDef->icon.GetBrush());
    BrushId* overlay = nullptr;
    // Selection outranks the slot's kind, but a consumable slot has its own selected overlay.
    if (panel->SelectedSlot() == index)
        overlay = isConsumableSlot ? &looks.selectedConsumableItemOverlay : &looks.selectedItemOverlay;
    else
        overlay = isConsumableSlot ? &looks.consumableSlotOverlay
                  : isActive       ? &looks.activeItemSlotOverlay
                                   : &looks.normalSlotOverlay;
    RenderBrush(context, overlay->GetBrush());
    const int32_t stacks = item->IItem()->StackCount();
    if (stacks > 1)
    {
        const FixedString<16> count("%d", stacks);
        RenderText(looks.stackCountLayout.CalculateArea(Area(), LayoutScale()), looks.stackCountFont, context,
                   count.GetBuffer());
    }
}

void OwnedItemButton::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    Entity* item = GetItem();
    if (item != nullptr)
        ShopItemCard::FillOwned(card, panel->Shop(), item, Area().top);
}
