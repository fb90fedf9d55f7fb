/*
 * Ties one button of the glyph upgrade row to its slot. Bind must come first, since the slide
 * state, the active player and the purchase panel are all reached through the row; an unbound
 * button answers with defaults and ignores presses. Slide questions go to the row's slide, so the
 * buttons of a row share one opening time.
 */
#include "Game/Window/Hud/HeroBottomBar/UpgradeGlyphButton.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Input/GameInputId.h"
#include "Game/Window/Hud/HeroBottomBar/QuickGlyphPurchasePanel.h"
#include "Game/Window/Hud/HeroBottomBar/UpgradeGlyphButtonsPanel.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"

void UpgradeGlyphButton::Bind(UpgradeGlyphButtonsPanel& owner, int32_t glyphSlot, const SimpleCardDef& card)
{
    panel = &owner;
    index = glyphSlot;
    // The card is kept by address and must stay alive for as long as cards are filled from it.
    cardDef = &card;
}

bool UpgradeGlyphButton::IsOpening() const
{
    return panel != nullptr && panel->Slide().IsOpening();
}

float UpgradeGlyphButton::UpgradeableSinceTime() const
{
    return panel != nullptr ? panel->Slide().OpenedTime() : 0.0f;
}

Entity* UpgradeGlyphButton::GetAbility() const
{
    const Entity* player = panel != nullptr ? panel->ActivePlayer() : nullptr;
    // IPlayer() needs no check here, because the row's ActivePlayer returns null for a player
    // without one.
    const Entity* glyph = player != nullptr ? player->IPlayer()->items.glyphItems.GetItemAtButton(index) : nullptr;
    return glyph != nullptr && glyph->IItem() != nullptr ? glyph->IItem()->Ability() : nullptr;
}

bool UpgradeGlyphButton::CanUpgrade() const
{
    const Entity* player = panel != nullptr ? panel->ActivePlayer() : nullptr;
    // This true does not enable the button by itself: the row's IsButtonEnabled refuses a missing
    // player before it asks here.
    if (player == nullptr)
        return true;
    const Entity* glyph = player->IPlayer()->items.glyphItems.GetItemAtButton(index);
    // An empty slot takes a base glyph.
    return glyph == nullptr || player->IPlayer()->items.CanPurchaseAnyFutureItem(glyph);
}

void UpgradeGlyphButton::OnPressed(ButtonPressType)
{
    // CanUpgrade is asked again at the press, since it also answers true without a player.
    if (panel == nullptr || !CanUpgrade() || panel->Slide().IsAnimating() || !panel->AreGlyphsEnabled())
        return;
    // Once the purchase panel is visible, the row's next Update wants the row closed.
    if (QuickGlyphPurchasePanel* purchasePanel = panel->GetQuickGlyphPurchasePanel())
        purchasePanel->Open(index);
}

void UpgradeGlyphButton::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::MainViewBottomLeft, Area());
    // Slot 0 takes the first toggle input and slot 1 the second; another slot is reported and
    // keeps -1, and the card is still rendered.
    int32_t input = -1;
    if (index == 0)
        input = static_cast<int32_t>(GameInputId::ToggleQuickGlyphPurchasePanel0);
    else if (index == 1)
        input = static_cast<int32_t>(GameInputId::ToggleQuickGlyphPurchasePanel1);
    else
        ASSERT_AS(false, "false");
    if (cardDef != nullptr)
        GameInfoCardRenderer::RenderSimpleCard(*cardDef, {renderer, GameInfoCardTitleType::Standard, input});
}
