/*
 * Shows the glyph in one slot as a usable ability, with an icon, a card and drag and drop. Nearly
 * everything starts from GlyphItem, which looks the slot up through the client's active player on
 * each call, and from AreGlyphsEnabled, which overrides the slot's content when the game mode has
 * no glyphs. A drag begins in StartDragging, lives in the client's cursor action and ends in
 * OnDragReleased.
 */
#include "Game/Window/Hud/HeroBottomBar/UseGlyphAbilityButton.h"

#include "Core/Math/Size.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Input/GameInputId.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/Window/Hud/HeroBottomBar/GlyphDropTarget.h"
#include "Game/Window/Hud/HeroBottomBar/UseGlyphAbilityButtonSharedDef.h"
#include "Game/Window/Hud/UseAbilityButtonSharedDef.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardInputMappingRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardItemRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"

namespace
{
Brush* DisabledByScriptOverlay()
{
    // Serves as both icon and underlay, so a slot in a mode without glyphs looks the same whether
    // or not it is filled.
    return g_worldConst != nullptr ? g_worldConst->userInterface.disabledByScriptGlyphSlotOverlay.GetBrush() : nullptr;
}
} // namespace

Entity* UseGlyphAbilityButton::GlyphItem() const
{
    WorldClient* client = GetWorldClient();
    const Entity* player = client != nullptr ? client->GetActivePlayer().GetPlayer() : nullptr;
    if (player == nullptr || player->IPlayer() == nullptr)
        return nullptr;
    return player->IPlayer()->items.glyphItems.GetItemAtButton(glyphSlotIndex);
}

bool UseGlyphAbilityButton::AreGlyphsEnabled() const
{
    WorldClient* client = GetWorldClient();
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    // A missing client, world or script counts as glyphs being disabled, so the button then shows
    // the disabled look.
    return world != nullptr && world->GetScript() != nullptr && world->GetScript()->AreGlyphsEnabled();
}

Entity* UseGlyphAbilityButton::GetAbility() const
{
    const Entity* glyph = GlyphItem();
    return glyph != nullptr && glyph->IItem() != nullptr ? glyph->IItem()->Ability() : nullptr;
}

Brush* UseGlyphAbilityButton::GetIcon()
{
    // Tested before the slot is looked at, so a glyph already in the slot does not show its icon.
    if (!AreGlyphsEnabled())
        return DisabledByScriptOverlay();
    const Entity* glyph = GlyphItem();
    // While its glyph is being dragged the slot falls through to the empty overlay, as though the
    // glyph had left it.
    if (glyph != nullptr && glyph->IItem() != nullptr && !IsDragging())
        return glyph->IItem()->Def()->icon.GetBrush();
    return g_worldConst != nullptr ? g_worldConst->userInterface.emptyGlyphSlotOverlay.GetBrush() : nullptr;
}

Brush* UseGlyphAbilityButton::GetEmptyUnderlay()
{
    if (!AreGlyphsEnabled())
        return DisabledByScriptOverlay();
    return sharedDef != nullptr ? sharedDef->emptyAbilityUnderlay.GetBrush() : nullptr;
}

int32_t UseGlyphAbilityButton::GetInputIndex() const
{
    // Only slots 0 and 1 have an input; another index is reported and gives -1.
    switch (glyphSlotIndex)
    {
    case 0:
        return static_cast<int32_t>(GameInputId::UseGlyphAbility0);
    case 1:
        return static_cast<int32_t>(GameInputId::UseGlyphAbility1);
    default:
        ASSERT_AS(false, "false");
        return -1;
    }
}

void UseGlyphAbilityButton::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    GameInfoCardRenderer& renderer = card.GetRenderer();
    // Set ahead of the early returns, so the card is anchored to the button whichever content
    // follows.
    renderer.SetAnchor(GameInfoCardAnchorType::MainViewBottomLeft, Area());
    if (glyphSharedDef == nullptr)
        return;
    // The disabled card comes before the input lookup and names no key, since the slot cannot be
    // used in this mode.
    if (!AreGlyphsEnabled())
    {
        GameInfoCardRenderer::RenderSimpleCard(glyphSharedDef->disabledByScriptInfoCardDef, {renderer});
        return;
    }
    const int32_t input = GetInputIndex();
    Entity* glyph = GlyphItem();
    if (glyph == nullptr)
    {
        GameInfoCardRenderer::RenderSimpleCard(glyphSharedDef->emptyInfoCardDef,
                                               {renderer, GameInfoCardTitleType::Standard, input});
        return;
    }
    GameInfoCardItemRenderer itemCard(renderer);
    itemCard.SetWorldItem(glyph);
    // The chain needs no null checks: a glyph was found, and GlyphItem finds one only through a
    // client, a player and its IPlayer().
    itemCard.SetItemLevel(&GetWorldClient()->GetActivePlayer().GetPlayer()->IPlayer()->items.proxyAllGlyphItems);
    itemCard.Render();
    GameInfoCardInputMappingRenderer::AddInputMapping(renderer, input);
}

bool UseGlyphAbilityButton::CanStartDragging() const
{
    WorldClient* client = GetWorldClient();
    // A recording being played back must not be changed by hand, so dragging is refused then.
    return client != nullptr && client->GetWorld() != nullptr && client->GetActivePlayer().GetPlayer() != nullptr &&
           !client->GetRecordPlaybacker().IsPlaybacking();
}

void UseGlyphAbilityButton::StartDragging()
{
    if (!ASSERT_AS(CanStartDragging(), "CanStartDragging()"))
        return;
    const Rect& area = Area();
    const int32_t width = area.right - area.left;
    const int32_t height = area.bottom - area.top;
    // The grab point is the press measured from the button's centre. For an area from (100, 200)
    // to (164, 264) the size is 64 by 64 and the centre (132, 232), so a press at (140, 226) gives
    // a grab of (8, -6).
    const Point centre(area.left + width / 2, area.top + height / 2);
    const Point grab(PressPoint().x - centre.x, PressPoint().y - centre.y);
    GetWorldClient()->GetCursorAction().EnterItemDragState(ItemType::Glyph, glyphSlotIndex, grab, Size(width, height));
}

bool UseGlyphAbilityButton::OnDragReleased(const Point& point)
{
    WorldClient* client = GetWorldClient();
    if (client == nullptr)
        return true;
    CursorAction& action = client->GetCursorAction();
    // The drag may have ended by other means before the release; then there is nothing to drop,
    // and the cursor's present state is left alone.
    if (action.GetCurrentState() != &action.GetItemDragState())
        return true;
    // The drop comes before the cancel, while the drag state is still current. Without a drop
    // target the release just ends the drag.
    if (dropTarget != nullptr)
        dropTarget->DropGlyphOnPoint(point, glyphSlotIndex);
    // Asked after the drop, which may already have brought the cursor back to its default state.
    if (!action.IsInDefaultState())
        action.CancelToDefaultState();
    return true;
}
