/*
 * Shows one glyph slot of a player. SetupSlot binds the cell to a row, a look and an index; after
 * that Glyph() looks the item up anew for each draw and each card, so a changed glyph appears
 * without any notice to the cell. Until SetupSlot runs, the cell draws only what its base panel
 * draws and adds nothing to a card.
 */
#include "Game/Window/Hud/ScoreWindow/ScoreWindowGlyphPanel.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowGlyphPanelDef.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowTeamMemberPanel.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardItemRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"

ScoreWindowGlyphPanel::ScoreWindowGlyphPanel()
    : ScoreWindowCell("GlyphPanel")
{
}

ScoreWindowGlyphPanel::~ScoreWindowGlyphPanel() = default;

void ScoreWindowGlyphPanel::SetupSlot(const ScoreWindowTeamMemberPanel* row, const ScoreWindowGlyphPanelDef* look,
                                      int32_t index)
{
    // Only pointers are kept, so the row and the look must outlive their use by this cell.
    owner = row;
    def = look;
    slotIndex = index;
}

Entity* ScoreWindowGlyphPanel::Glyph() const
{
    const Entity* player = owner != nullptr ? owner->Player() : nullptr;
    // The player is tested first, so a cell that is not set up, whose index is still -1, returns
    // null without reaching the index check.
    if (player == nullptr ||
        !ASSERT_AS(slotIndex >= 0 && slotIndex < PlayerItems::kMaxGlyphItemSlotsPerPlayer, "IsIndexValid(i)"))
        return nullptr;
    return player->IPlayer()->items.glyphItems.GetItemAtButton(slotIndex);
}

Brush* ScoreWindowGlyphPanel::UnderlayBrush()
{
    // The look shared by the slots supplies the underlay; the panel's own is used only until a
    // look is set.
    return def != nullptr ? def->underlay.GetBrush() : ScreenPanel::UnderlayBrush();
}

void ScoreWindowGlyphPanel::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    if (def == nullptr)
        return;
    const Entity* glyph = Glyph();
    // A missing glyph, an entity without an item part and an item without a definition all end as
    // null here and are drawn as an empty slot.
    const IItemDef* itemDef = glyph != nullptr && glyph->IItem() != nullptr ? glyph->IItem()->Def() : nullptr;
    if (itemDef != nullptr)
    {
        PaintBrushIn(context, Area(), itemDef->icon);
        // A level the glyph's table lacks draws the slot without a level brush.
        const int32_t level = glyph->IItem()->Level();
        // With three level brushes, levels 0 to 2 are valid; level 3 fails the check and leaves
        // just the icon.
        if (ASSERT_AS(level >= 0 && level < itemDef->levelOverlays.values.Count(), "IsIndexValid(i)"))
            PaintBrushIn(context, Area(), itemDef->levelOverlays.values[level]);
    }
    else
    {
        PaintBrushIn(context, Area(), def->emptySlotOverlay);
    }
    // Painted last, so it lies over the glyph and the empty slot alike.
    PaintBrushIn(context, Area(), def->glyphSlotOverlay);
}

void ScoreWindowGlyphPanel::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    if (def == nullptr)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::TopRight, Area());
    Entity* glyph = Glyph();
    // An empty slot still gets a card, holding only the look's description.
    if (glyph == nullptr)
    {
        renderer.AddText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                         def->emptySlotInfoCardDesc.GetText());
        return;
    }
    GameInfoCardItemRenderer itemRenderer(renderer);
    itemRenderer.SetWorldItem(glyph);
    itemRenderer.Render();
}
