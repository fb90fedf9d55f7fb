/*
 * Draws one place of the future items page and turns mouse input on it into calls on the shop. The
 * button stores no item: painting, presses and the info card each ask GetItem again, which goes
 * through the owner's page index to the selected item's list. A page turn or a new selection
 * therefore needs no notice to the buttons. Bind has to come first, as owner and def are null
 * until then.
 */
#include "Game/Window/Hud/ShopWindow/FutureItemButton.h"

#include "Core/Render/Brush/BrushState.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Window/Hud/ShopWindow/FutureItemsWindow.h"
#include "Game/Window/Hud/ShopWindow/ShopItemButtonDef.h"
#include "Game/Window/Hud/ShopWindow/ShopItemCard.h"
#include "Game/Window/Hud/ShopWindow/ShopItemCommonDef.h"
#include "Game/Window/Hud/ShopWindow/ShopItemKind.h"
#include "Game/Window/Hud/ShopWindow/ShopItemViewHost.h"

FutureItemButton::FutureItemButton()
    : Button(kWindowName)
{
    // These are types OnPressed has no case for; left and right are left as they are.
    for (ButtonPressType type : {ButtonPressType::Enter, ButtonPressType::Middle, ButtonPressType::Other})
        DisablePressType(type);
}

void FutureItemButton::Bind(FutureItemsWindow& owner_, int32_t index_, ShopItemButtonDef& def_)
{
    owner = &owner_;
    index = index_;
    def = &def_;
}

Entity* FutureItemButton::GetItem() const
{
    // Button 2 on page 1 asks for place 1 * 7 + 2 = 9 of the whole list. ItemAt answers null past
    // the end, which is what leaves the rest of a part-filled last page empty.
    return owner != nullptr ? owner->ItemAt(owner->PageIndex() * FutureItemsWindow::kButtonCount + index) : nullptr;
}

void FutureItemButton::OnRender(const WindowRenderContext& context)
{
    Entity* item = GetItem();
    if (item == nullptr || context.painter == nullptr)
        return;
    const IItemDef& itemDef = *item->IItem()->Def();
    const BrushState state = InteractionState(Area(), context, IsEnabled());
    // An item can only have come through owner, so owner needs no check of its own from here on.
    ShopItemHintsCommonDef& looks = owner->Shop().ItemCommonDef().itemHints;
    RenderBrushInRectWithState(context, itemDef.icon.GetBrush(), Area(), state);
    BrushId& overlay =
        ShopItemKindOf(itemDef) == ShopItemKind::Consumable ? looks.consumableOverlay : looks.normalOverlay;
    // Drawn after the icon so that it lies on top of it.
    RenderBrushInRectWithState(context, overlay.GetBrush(), Area(), state);
}

void FutureItemButton::OnParentAreaChanged()
{
    if (def != nullptr)
        ApplyLayout(def->layout);
}

bool FutureItemButton::OnMouseButtonPressed(const MouseButtonEvent& event)
{
    Entity* item = GetItem();
    // An empty place still takes the event, but the base class never sees it, so no button press
    // starts there.
    if (item == nullptr)
        return true;
    ShopItemViewHost& shop = owner->Shop();
    if (shop.Context() == ShopWindowContext::FrontEnd && event.button == MouseButton::Left)
    {
        // This only notes a candidate, as isDragging is not set here. The source of -1 tells the
        // receiving guide slot to write the item in, not to swap two slots.
        ItemGuideItemDragContext& drag = shop.DragContext();
        drag._item = item;
        drag.sourceGuide = -1;
        drag.sourceSlot = -1;
        drag.pressPosition = event.Cursor();
    }
    // The base class still gets the press after the candidate is noted, so the same press can end
    // as a click that selects the item.
    Button::OnMouseButtonPressed(event);
    return true;
}

bool FutureItemButton::OnMouseDoubleClicked(const MouseButtonEvent& event)
{
    Entity* item = GetItem();
    if (item != nullptr && event.button == MouseButton::Left)
        owner->Shop().PurchaseItem(item);
    return true;
}

void FutureItemButton::OnPressed(ButtonPressType pressType)
{
    Entity* item = GetItem();
    if (item == nullptr)
        return;
    if (pressType == ButtonPressType::Left)
        owner->Shop().SelectItem(item, -1, -1);
    else if (pressType == ButtonPressType::Right)
        owner->Shop().PurchaseItem(item);
}

void FutureItemButton::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    Entity* item = GetItem();
    if (item != nullptr)
        ShopItemCard::FillProxy(card, owner->Shop(), item, Area().top);
}
