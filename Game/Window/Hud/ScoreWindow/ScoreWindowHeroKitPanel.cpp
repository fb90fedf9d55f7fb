#include "Game/Window/Hud/ScoreWindow/ScoreWindowHeroKitPanel.h"

#include "Core/Window/WindowRenderContext.h"
#include "Game/UserInterface/HeroKitAttributeBars.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowTeamMemberPanel.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardHeroKitRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/PlayerSlots/PlayerSlot.h"

namespace
{
// A match has one kit a seat and no kit pages; its maxima are not known to the client.
constexpr int32_t kMatchKitPageIndex = 0;
constexpr int32_t kNoMaximum = -1;
} // namespace

ScoreWindowHeroKitPanel::ScoreWindowHeroKitPanel()
    : ScoreWindowCell("HeroKitPanel")
{
}

ScoreWindowHeroKitPanel::~ScoreWindowHeroKitPanel() = default;

void ScoreWindowHeroKitPanel::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    const PlayerSlot* slot = owner != nullptr ? owner->Slot() : nullptr;
    if (slot == nullptr || def == nullptr || context.painter == nullptr)
        return;
    HeroKitAttributeBars bars(Area(), *def);
    bars.layoutScale = LayoutScale();
    bars.tint = WindowColor();
    HeroKitAttributeBars::Render(bars, *context.painter, slot->_heroState._heroKit);
}

void ScoreWindowHeroKitPanel::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    const PlayerSlot* slot = owner != nullptr ? owner->Slot() : nullptr;
    if (slot == nullptr)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::TopLeft, Area());
    // The card renderer holds its own copy, so the card does not follow the seat while it is built.
    GameInfoCardHeroKitRenderer(renderer, slot->_heroState._heroKit)
        .RenderHeroKit(kMatchKitPageIndex, kNoMaximum, kNoMaximum);
}
