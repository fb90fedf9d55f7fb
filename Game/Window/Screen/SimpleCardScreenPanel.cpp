/*
 * Fills the info card from the panel's own definition: the card's renderer is first anchored to
 * the panel's current area, then handed on to draw the simple card.
 */
#include "Game/Window/Screen/SimpleCardScreenPanel.h"

#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"

SimpleCardScreenPanel::SimpleCardScreenPanel(const char* name_)
    : ScreenPanel(name_, simpleCardPanelDef)
{
}

SimpleCardScreenPanel::~SimpleCardScreenPanel() = default;

void SimpleCardScreenPanel::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::Bottom, Area());
    // The -1 stands for no game input.
    GameInfoCardRenderer::RenderSimpleCard(simpleCardPanelDef.simpleCardDef,
                                           {renderer, GameInfoCardTitleType::Standard, -1});
}
