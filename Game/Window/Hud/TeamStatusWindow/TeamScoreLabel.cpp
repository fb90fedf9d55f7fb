/*
 * Answers the label's text and card callbacks from the owning window. The text is the owner's
 * score rounded down, the card the one in the owner's score label definition; both are fetched at
 * each call, so the label keeps no score.
 */
#include "Game/Window/Hud/TeamStatusWindow/TeamScoreLabel.h"

#include "Core/Utility/Output.h"
#include "Game/Window/Hud/TeamStatusWindow/TeamStatusWindow.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"

#include <cmath>
#include <cstdio>

TeamScoreLabel::TeamScoreLabel(TeamStatusWindow& owner_)
    : ScreenLabel(kWindowName)
    , owner(owner_)
{
    SetTextCallback(this);
    SetInfoCardCallback(this);
}

TeamScoreLabel::~TeamScoreLabel()
{
    SetTextCallback(nullptr);
    SetInfoCardCallback(nullptr);
}

void TeamScoreLabel::FillText(const Window&, char* buffer, int32_t capacity) const
{
    // "%.0f" alone rounds to nearest and would print 7.6 as 8; floor first makes it 7.
    std::snprintf(buffer, static_cast<size_t>(capacity), "%.0f", std::floor(owner.TeamScore()));
}

void TeamScoreLabel::FillGameInfoCard(Window& window, GameInfoCard& card, const Point&)
{
    if (!ASSERT_AS(&window == this, "label == this"))
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::Bottom, Area());
    GameInfoCardRenderer::RenderSimpleCard(owner.GetScoreLabelDef().infoCardDef, {renderer});
}
