/*
 * Places one glyph button on the purchase panel's grid, paints it in three layers, fills its info
 * card and forwards presses. The button itself keeps only a definition index and a grid index;
 * look, grid, player and purchase rules are asked from the panel each time, so changes there show
 * without updating the button. Glyph() turns the definition index into the proxy entity that
 * painting and the card work with.
 */
#include "Game/Window/Hud/HeroBottomBar/GlyphButton.h"

#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowAnchors.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PurchaseItemQuery.h"
#include "Game/Window/Hud/HeroBottomBar/QuickGlyphPurchasePanel.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardItemRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"

GlyphButton::GlyphButton(QuickGlyphPurchasePanel& panel_, int32_t glyphDefIndex_, int32_t buttonIndex_)
    : ScreenButton(kWindowName)
    , panel(panel_)
    , glyphDefIndex(glyphDefIndex_)
    , buttonIndex(buttonIndex_)
{
    // The place comes from the grid in OnParentAreaChanged, not from a layout of the button's own.
    GetDef().isLayoutSetByCode = true;
}

Entity* GlyphButton::Glyph() const
{
    // The index is validated before GetDef is called with it. Callers that may have no glyph ask
    // HasGlyph first, since reaching this check with -1 is reported.
    if (!ASSERT_AS(glyphDefIndex != -1, "_glyphDefIndex != -1") || g_entityDefSystem == nullptr ||
        !g_entityDefSystem->IsEntityDefIndexValid(glyphDefIndex))
        return nullptr;
    Entity* proxy = g_entityDefSystem->GetDef(glyphDefIndex)->proxyEntity;
    // Callers use IItem() on the result without checking it again, so a proxy that is no item must
    // not get past this line.
    return proxy != nullptr && proxy->IItem() != nullptr ? proxy : nullptr;
}

void GlyphButton::OnParentAreaChanged()
{
    const GlyphButtonSharedDef& shared = panel.GetPanelDef().glyphButtonSharedDef;
    const int32_t perRow = shared.maxGlyphsPerRow;
    // With 4 buttons a row, index 6 gives column 6 % 4 = 2 and row 6 / 4 = 1. The test for at
    // least 1 also keeps a zero from being divided by; everything then lies in row 0.
    const int32_t column = perRow >= 1 ? buttonIndex % perRow : buttonIndex;
    const int32_t row = perRow >= 1 ? buttonIndex / perRow : 0;
    WindowLayout layout;
    layout.isValid = true;
    layout.anchors = WindowAnchors(WindowAnchors::Sides::TopLeft);
    // These are definition units; ApplyLayout turns them into the area. A topLeftBegin.x of 10 and
    // a stride.x of 50 put column 2 at 110.
    layout.margins.left = shared.topLeftBegin.x + shared.stride.x * column;
    layout.margins.top = shared.topLeftBegin.y + shared.stride.y * row;
    layout.size = shared.size;
    ApplyLayout(layout);
}

void GlyphButton::OnRender(const WindowRenderContext& context)
{
    if (context.painter == nullptr)
        return;
    Entity* glyph = HasGlyph() ? Glyph() : nullptr;
    bool allowed = false;
    // Both must hold: the purchase query accepts the cost and the panel counts the glyph as
    // available. With no glyph the button stays not allowed and is painted as disabled.
    if (glyph != nullptr)
        allowed = panel.PurchaseQuery(glyph).CanPurchaseAtCost() && panel.IsGlyphAvailable(glyph);
    const int32_t state = static_cast<int32_t>(InteractionState(Area(), context, IsEnabled() && allowed));
    const GlyphButtonSharedDef& shared = panel.GetPanelDef().glyphButtonSharedDef;
    const float scale = LayoutScale();
    PaintBatch batch(context.painter, "QuickGlyphButton");
    batch.AddBrush(
        PaintBrush(Area(), WindowColor(), shared.underlay.GetBrush(), state, scale, PaintBrush::kModeWithRotation));
    // The layers are added from back to front: underlay, icon, overlay. An empty button passes a
    // null brush for its icon but keeps the other two.
    batch.AddBrush(PaintBrush(shared.iconLayout.CalculateArea(Area(), scale), WindowColor(),
                              glyph != nullptr ? glyph->IItem()->Def()->icon.GetBrush() : nullptr, state, scale,
                              PaintBrush::kModeWithRotation));
    batch.AddBrush(
        PaintBrush(Area(), WindowColor(), shared.overlay.GetBrush(), state, scale, PaintBrush::kModeWithRotation));
    context.painter->PaintBatch(batch);
}

void GlyphButton::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    Entity* glyph = HasGlyph() ? Glyph() : nullptr;
    const Entity* player = panel.ActivePlayer();
    if (glyph == nullptr || player == nullptr)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    // The card is anchored to the parent's area when there is one, so it keeps one place while the
    // cursor moves between sibling buttons.
    renderer.SetAnchor(GameInfoCardAnchorType::BottomRight, Parent() != nullptr ? Parent()->Area() : Area());
    GameInfoCardItemRenderer itemCard(renderer);
    itemCard.SetItem(glyph);
    itemCard.SetItemLevel(&player->IPlayer()->items.proxyAllGlyphItems);
    itemCard.Render();
}

void GlyphButton::OnPressed(ButtonPressType pressType)
{
    ScreenButton::OnPressed(pressType);
    panel.OnGlyphPressed(*this);
}
