/*
 * Shows a player's last detected items in two passes over the shared look's places, inventory
 * first and then glyphs. Drawing and the info card's hit test resolve slots through the same two
 * helpers and compute the same rectangles, so a card belongs to the item drawn under the cursor.
 * The helpers turn a missing player, a slot out of range or an entity without an item definition
 * into null, which both paths treat as an empty slot.
 */
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewItemSummaryPanel.h"

#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewHeroDetailsPanel.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewHeroDetailsPanelSharedDef.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardItemRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/WorldConst.h"

#include <algorithm>

namespace
{
// Accepts null and entities that are no items, so a lookup's result can be passed in unchecked.
const IItemDef* SummaryItemDef(const Entity* item)
{
    const IItem* part = item != nullptr ? item->IItem() : nullptr;
    return part != nullptr ? part->Def() : nullptr;
}

// The last detected state's item in an inventory or glyph place; places the state has not are null.
Entity* SummaryInventoryItem(const Entity* player, int32_t slot)
{
    // The slot numbers come from the look's layout lists, whose lengths are set apart from the
    // state's, so they are checked here before they index it.
    if (player == nullptr || slot < 0 || slot >= PlayerLastDetectedState::kInventoryCount)
        return nullptr;
    Entity* item = player->IPlayer()->lastDetectedState.InventoryProxy(slot);
    // A non-null result has an item definition, which lets FillGameInfoCard read isConsumable
    // without another check.
    return SummaryItemDef(item) != nullptr ? item : nullptr;
}

// Follows the inventory helper's rules, with the glyph places' own limit.
Entity* SummaryGlyphItem(const Entity* player, int32_t slot)
{
    if (player == nullptr || slot < 0 || slot >= PlayerLastDetectedState::kGlyphCount)
        return nullptr;
    Entity* glyph = player->IPlayer()->lastDetectedState.GlyphProxy(slot);
    return SummaryItemDef(glyph) != nullptr ? glyph : nullptr;
}
} // namespace

HeroOverviewItemSummaryPanel::HeroOverviewItemSummaryPanel(const Hud* hud_, HeroOverviewHeroDetailsPanel& detailsPanel_)
    : ScreenPanel(kWindowName)
    , hud(hud_)
    , detailsPanel(detailsPanel_)
{
    trapsMouseInput = false;
}

HeroOverviewItemSummaryPanel::~HeroOverviewItemSummaryPanel() = default;

HeroOverviewItemSummaryPanelSharedDef& HeroOverviewItemSummaryPanel::SharedDef() const
{
    return detailsPanel.SharedDef().itemSummaryPanelSharedDef;
}

int32_t HeroOverviewItemSummaryPanel::DrawnInventorySlotCount()
{
    const int32_t consumables = g_worldConst != nullptr ? g_worldConst->userInterface.consumableItemSlotCount : 0;
    // With 8 places and 2 consumable slots this gives 6. The clamp keeps a constant above 8 at 0
    // and a negative one at 8; without world constants all places count.
    return std::clamp(PlayerLastDetectedState::kInventoryCount - consumables, 0,
                      PlayerLastDetectedState::kInventoryCount);
}

void HeroOverviewItemSummaryPanel::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    if (context.painter == nullptr)
        return;
    const HeroOverviewItemSummaryPanelSharedDef& look = SharedDef();
    const Entity* player = detailsPanel.Player();
    const float scale = LayoutScale();
    // Takes the smaller count so that the index stays inside the layouts: 6 slots with 4 layouts
    // draw 4.
    const int32_t inventoryCount = std::min(DrawnInventorySlotCount(), look.inventoryItemLayouts.Count());
    for (int32_t i = 0; i < inventoryCount; ++i)
    {
        const IItemDef* item = SummaryItemDef(SummaryInventoryItem(player, i));
        // Without a player every lookup is null, so the panel still shows its places with the
        // empty icon.
        Brush* icon = item != nullptr ? item->icon.GetBrush() : look.emptyInventoryItemSlotIcon.GetBrush();
        RenderBrushInRect(context, icon, look.inventoryItemLayouts[i].CalculateArea(Area(), scale));
    }
    for (int32_t i = 0; i < look.glyphLayouts.Count(); ++i)
    {
        const Rect slot = look.glyphLayouts[i].CalculateArea(Area(), scale);
        const Entity* glyph = SummaryGlyphItem(player, i);
        const IItemDef* glyphDef = SummaryItemDef(glyph);
        if (glyphDef == nullptr)
        {
            RenderBrushInRect(context, look.emptyGlyphSlotIcon.GetBrush(), slot);
            continue;
        }
        RenderBrushInRect(context, glyphDef->icon.GetBrush(), slot);
        // A glyph definition was found, so the player is not null here.
        const int32_t level = player->IPlayer()->lastDetectedState.GlyphLevel(i);
        // The level indexes the overlays directly; one outside the list fails the check and leaves
        // the icon without an overlay.
        if (ASSERT_AS(glyphDef->levelOverlays.values.IsIndexValid(level), "IsIndexValid(i)"))
            RenderBrushInRect(context, glyphDef->levelOverlays.values[level].GetBrush(), slot);
    }
}

void HeroOverviewItemSummaryPanel::FillGameInfoCard(GameInfoCard& card, const Point& cursor)
{
    Entity* player = detailsPanel.Player();
    if (player == nullptr)
        return;
    const HeroOverviewItemSummaryPanelSharedDef& look = SharedDef();
    const float scale = LayoutScale();
    Entity* item = nullptr;
    bool isGlyph = false;
    Rect slot;
    // The loop ends at the first hit, before slot can be overwritten, so slot still holds the
    // hit's rectangle when the card is anchored.
    for (int32_t i = 0; i < look.inventoryItemLayouts.Count() && item == nullptr; ++i)
    {
        Entity* candidate = SummaryInventoryItem(player, i);
        // Consumables are skipped by the item's own flag here, whereas OnRender leaves out the
        // last places by count.
        if (candidate == nullptr || SummaryItemDef(candidate)->isConsumable)
            continue;
        slot = look.inventoryItemLayouts[i].CalculateArea(Area(), scale);
        if (slot.Contains(cursor))
            item = candidate;
    }
    // Runs only if no inventory item was hit, so an inventory item wins where places overlap.
    for (int32_t i = 0; i < look.glyphLayouts.Count() && item == nullptr; ++i)
    {
        Entity* candidate = SummaryGlyphItem(player, i);
        if (candidate == nullptr)
            continue;
        slot = look.glyphLayouts[i].CalculateArea(Area(), scale);
        if (slot.Contains(cursor))
        {
            item = candidate;
            isGlyph = true;
        }
    }
    if (item == nullptr)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::BottomRight, slot);
    GameInfoCardItemRenderer itemCard(renderer);
    itemCard.SetItem(item);
    // Only a glyph's card is given a level source, the player's glyph items; an inventory item's
    // card renders without one.
    if (isGlyph)
        itemCard.SetItemLevel(&player->IPlayer()->items.proxyAllGlyphItems);
    itemCard.Render();
}
