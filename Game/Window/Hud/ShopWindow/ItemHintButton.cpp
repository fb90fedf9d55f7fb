/*
 * Draws one recommended item and turns clicks on it into shop calls. The button holds no item of
 * its own: rendering, clicks and the info card each ask GetItem, which goes through the owning
 * ItemHintsWindow to the guide selected at that moment. A step to another guide therefore shows at
 * the next draw without any update here. Bind has to come first, since until then there is no
 * owner and GetItem gives null.
 */
#include "Game/Window/Hud/ShopWindow/ItemHintButton.h"

#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PurchaseItemQuery.h"
#include "Game/Window/Hud/ShopWindow/ItemHintsWindow.h"
#include "Game/Window/Hud/ShopWindow/ShopItemButtonDef.h"
#include "Game/Window/Hud/ShopWindow/ShopItemCard.h"
#include "Game/Window/Hud/ShopWindow/ShopItemCommonDef.h"
#include "Game/Window/Hud/ShopWindow/ShopItemKind.h"
#include "Game/Window/Hud/ShopWindow/ShopItemViewHost.h"

ItemHintButton::ItemHintButton()
    : Button(kWindowName)
{
    // OnPressed acts on left and right presses only, so the other kinds are switched off at the
    // source.
    for (ButtonPressType type : {ButtonPressType::Enter, ButtonPressType::Middle, ButtonPressType::Other})
        DisablePressType(type);
}

void ItemHintButton::Bind(ItemHintsWindow& owner_, int32_t index_, ShopItemButtonDef& def_)
{
    // Only the addresses are kept. The window that binds the button also holds it and the
    // definition as members, so their lifetimes match.
    owner = &owner_;
    index = index_;
    def = &def_;
}

Entity* ItemHintButton::GetItem() const
{
    // Null before Bind as well as for an empty place. A non-null result thus proves that owner is
    // set, which is why the callers use owner without a check of their own.
    return owner != nullptr ? owner->GetHintItem(index) : nullptr;
}

void ItemHintButton::OnRender(const WindowRenderContext& context)
{
    Entity* item = GetItem();
    if (item == nullptr || context.painter == nullptr)
        return;
    Entity* player = owner->Shop().ActivePlayer();
    if (!ASSERT_AS(player != nullptr && player->IPlayer() != nullptr, "activePlayer != NULL"))
        return;
    PlayerItems& items = player->IPlayer()->items;
    // The query is built for the slot the item would go to, and serves both the purchase check and
    // the owned count below.
    const PurchaseItemQuery query = items.CreatePurchaseQuery(item, items.FindFreeSlot(item));
    // The gold price alone does not grey a recommendation out: every other rule does.
    const bool purchasable = query.CanPurchase(true, false);
    const IItemDef& itemDef = *item->IItem()->Def();
    const BrushState state = InteractionState(Area(), context, IsEnabled());
    ShopItemHintsCommonDef& looks = owner->Shop().ItemCommonDef().itemHints;
    const ShopItemKind kind = ShopItemKindOf(itemDef);
    const float scale = LayoutScale();
    const Color color = WindowColor();
    PaintBatch batch(context.painter, "ItemHintButton");
    // The icon goes into the batch before its overlay, so the overlay lies on top. Only the icon
    // turns to Disabled when the item cannot be bought; the overlay keeps the interaction state,
    // so a greyed item still answers to the cursor.
    batch.AddBrush(PaintBrush(Area(), color, itemDef.icon.GetBrush(),
                              static_cast<int32_t>(purchasable ? state : BrushState::Disabled), scale,
                              PaintBrush::kModeWithRotation));
    // The owned overlay takes its own layout within the button, while the normal one covers the
    // whole area. Exactly one of the two is drawn.
    if (query.alreadyOwnedCount > 0)
        batch.AddBrush(PaintBrush(
            looks.ownedOverlayLayout.CalculateArea(Area(), scale), color,
            ShopItemKindBrush(kind, looks.ownedOverlay, looks.ownedActiveOverlay, looks.ownedConsumableOverlay)
                .GetBrush(),
            static_cast<int32_t>(state), scale, PaintBrush::kModeWithRotation));
    else
        batch.AddBrush(PaintBrush(
            Area(), color,
            ShopItemKindBrush(kind, looks.normalOverlay, looks.activeOverlay, looks.consumableOverlay).GetBrush(),
            static_cast<int32_t>(state), scale, PaintBrush::kModeWithRotation));
    context.painter->PaintBatch(batch);
    // An item whose icon has no brush is not counted, though its overlay was still drawn.
    if (itemDef.icon.GetBrush() != nullptr)
        owner->CountDrawnHint();
}

void ItemHintButton::OnParentAreaChanged()
{
    // An unbound button has no layout to apply and keeps its area.
    if (def != nullptr)
        ApplyLayout(def->layout);
}

bool ItemHintButton::OnMouseDoubleClicked(const MouseButtonEvent& event)
{
    Entity* item = GetItem();
    if (item != nullptr && event.button == MouseButton::Left)
        owner->Shop().PurchaseItem(item);
    // Reported as handled even without an item or for another button.
    return true;
}

void ItemHintButton::OnPressed(ButtonPressType pressType)
{
    Entity* item = GetItem();
    if (item == nullptr)
        return;
    if (pressType == ButtonPressType::Left)
        owner->Shop().SelectItem(item, -1, -1);
    else if (pressType == ButtonPressType::Right)
        owner->Shop().PurchaseItem(item);
}

void ItemHintButton::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    Entity* item = GetItem();
    if (item != nullptr)
        ShopItemCard::FillProxy(card, owner->Shop(), item, Area().top);
}
