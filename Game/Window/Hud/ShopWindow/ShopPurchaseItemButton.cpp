/*
 * Draws the buy button and passes its press on to the shop. The selected item, the active player
 * and the waived-cost state are asked of the shop each time, so enabling, price, card and press
 * follow the current selection with nothing cached here. Painting works out the rectangles first,
 * shifts them if the button is pressed, and then sends underlay, icon, caption, gold icon and
 * price as one batch.
 */
#include "Game/Window/Hud/ShopWindow/ShopPurchaseItemButton.h"

#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PurchaseItemQuery.h"
#include "Game/Window/Hud/ShopWindow/ShopItemViewHost.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/Screen/ButtonStyleDef.h"
#include "Game/Window/Screen/ScreenLayoutArea.h"
#include "Game/World/WorldConst.h"

namespace
{
// Shifts a rectangle without resizing it: 10, 20, 110, 60 moved by 1, 2 becomes 11, 22, 111, 62.
Rect Moved(const Rect& rect, const Point& offset)
{
    return Rect(rect.left + offset.x, rect.top + offset.y, rect.right + offset.x, rect.bottom + offset.y);
}
} // namespace

ShopPurchaseItemButton::ShopPurchaseItemButton(ShopItemViewHost& shop_)
    : ScreenButton(kWindowName, purchaseDef)
    , shop(shop_)
{
}

// The purchase is judged with the slot FindFreeSlot gives for this item.
// ShopTransactions::PurchaseItem builds the same query before it sends its command, so the two
// must change together or the button's look and the outcome of a press will disagree.
bool ShopPurchaseItemButton::IsEnabled() const
{
    if (!ScreenButton::IsEnabled())
        return false;
    Entity* player = shop.ActivePlayer();
    Entity* item = shop.GetSelectedProxyItem();
    if (player == nullptr || item == nullptr)
        return false;
    const PlayerItems& items = player->IPlayer()->items;
    return items.CreatePurchaseQuery(item, items.FindFreeSlot(item)).CanPurchaseAtCost();
}

// Picks the text in order of precedence: waived costs win even when nothing is selected, then
// comes the missing selection, then the item's cost. g_worldConst must be set, since the fixed
// texts come from it.
void ShopPurchaseItemButton::GetPriceText(char* buffer, int32_t capacity) const
{
    const UserInterfaceConstData& constants = g_worldConst->userInterface;
    Entity* player = shop.ActivePlayer();
    Entity* item = shop.GetSelectedProxyItem();
    if (shop.AreItemCostsWaived())
    {
        StringCopy(buffer, static_cast<size_t>(capacity), constants.noCostPriceText.GetText());
        return;
    }
    if (item == nullptr)
    {
        StringCopy(buffer, static_cast<size_t>(capacity), constants.noItemSelectedPriceText.GetText());
        return;
    }
    // Without a player the cost is 0, so a selected item reads as free. A positive cost is printed
    // with no decimals and rounded to the nearest whole number: 299.6 gives 300.
    const float cost = player != nullptr ? player->IPlayer()->items.GetPurchasePrice(item, true).GetGold() : 0.0f;
    if (cost > 0.0f)
        StringPrint(buffer, static_cast<size_t>(capacity), "%.*f", 0, static_cast<double>(cost));
    else
        StringCopy(buffer, static_cast<size_t>(capacity), constants.noCostPriceText.GetText());
}

void ShopPurchaseItemButton::OnRender(const WindowRenderContext& context)
{
    ButtonStyleDef* style = ButtonStyle();
    // A button without a style has no layouts or offsets to paint with and is skipped silently,
    // while a missing painter is reported.
    if (style == nullptr || !ASSERT(context.painter != NULL))
        return;
    const float scale = LayoutScale();
    const float textScale = TextScale();
    Rect area = Area();
    Rect iconArea = ScreenLayoutArea(style->iconLayout, Area(), scale);
    Rect captionArea = ScreenLayoutArea(purchaseDef.buyForTextLayout, Area(), scale);
    Rect goldArea = ScreenLayoutArea(purchaseDef.goldIconLayout, Area(), scale);
    Rect priceArea = ScreenLayoutArea(purchaseDef.itemPriceLayout, Area(), scale);
    const BrushState state = InteractionState(Area(), context, IsEnabled());
    // The layouts above were all worked out from the unshifted Area(), so each part moves by its
    // own offset alone and not by the underlay's as well.
    if (state == BrushState::Pressed)
    {
        area = Moved(area, style->underlayOffsetWhenPressed);
        iconArea = Moved(iconArea, style->iconOffsetWhenPressed);
        goldArea = Moved(goldArea, style->iconOffsetWhenPressed);
        captionArea = Moved(captionArea, style->textOffsetWhenPressed);
        priceArea = Moved(priceArea, style->textOffsetWhenPressed);
    }
    char caption[kTextCapacity];
    GetText(caption, kTextCapacity);
    char price[kTextCapacity];
    GetPriceText(price, kTextCapacity);
    const PaintTextParams effects(TextColor());
    const Color color = WindowColor();
    const int32_t brushState = static_cast<int32_t>(state);

    PaintBatch batch(context.painter, kWindowName);
    batch.AddBrush(PaintBrush(area, color, UnderlayBrush(), brushState, scale, PaintBrush::kModeWithRotation));
    batch.AddBrush(PaintBrush(iconArea, color, IconBrush(), brushState, scale, PaintBrush::kModeWithRotation));
    batch.AddTextWithEffects(effects, purchaseDef.buyForFont.fontId.GetFont(), caption, textScale,
                             FontRect(captionArea), purchaseDef.buyForFont.fontStyle);
    batch.AddBrush(
        PaintBrush(goldArea, color, purchaseDef.goldIcon.GetBrush(), brushState, scale, PaintBrush::kModeWithRotation));
    batch.AddTextWithEffects(effects, purchaseDef.itemPriceFont.fontId.GetFont(), price, textScale, FontRect(priceArea),
                             purchaseDef.itemPriceFont.fontStyle);
    context.painter->PaintBatch(batch);
}

void ShopPurchaseItemButton::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    // While costs are in force the card is left unfilled.
    if (!shop.AreItemCostsWaived())
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::MainViewBottomRight, Area());
    GameInfoCardRenderer::RenderSimpleCard(purchaseDef.ignoreCostSimpleInfoCardDef, {renderer});
}

void ShopPurchaseItemButton::OnPressed(ButtonPressType)
{
    PlayPressedSound();
    Entity* item = shop.GetSelectedProxyItem();
    // IsEnabled already needs a selection, so a press that arrives without one is reported and
    // dropped.
    if (!ASSERT_AS(item != nullptr, "shopWindow->GetSelectedProxyItem() != NULL"))
        return;
    shop.PurchaseItem(item);
}
