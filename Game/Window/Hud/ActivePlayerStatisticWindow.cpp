/*
 * Draws one match statistic of the active player and fills its hover card. The number is read
 * afresh from the world's statistics at each render, through the HUD that the parent window holds,
 * so a HUD set later on the parent is picked up without further notice. The kind given at
 * construction picks the statistic, while layouts and font come from the parent's definition.
 */
#include "Game/Window/Hud/ActivePlayerStatisticWindow.h"

#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Hud/ActivePlayerStatisticsWindow.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/Statistic/WorldStatisticType.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

#include <cstdio>

// The base is handed def before that member is constructed, so the base constructor must not read
// its contents.
ActivePlayerStatisticWindow::ActivePlayerStatisticWindow(ActivePlayerStatisticsWindow& parent_, int32_t kind_)
    : ScreenPanel(kWindowName, def)
    , parent(parent_)
    , kind(kind_)
{
    trapsMouseInput = false;
}

ActivePlayerStatisticWindow::~ActivePlayerStatisticWindow() = default;

void ActivePlayerStatisticWindow::GetValueText(DynamicString& text) const
{
    text.Clear();
    const Hud* owner = parent.GetOwner();
    WorldClient* client = owner != nullptr ? owner->GetWorldClient() : nullptr;
    World* world = client != nullptr ? client->GetWorld() : nullptr;
    // The text was cleared first, so each early return from here on leaves it empty and OnRender
    // draws no number.
    if (world == nullptr || client->GetActivePlayer().GetPlayer() == nullptr)
        return;
    const int32_t playerIndex = client->GetActivePlayer().PlayerIndex();
    if (playerIndex == -1)
        return;
    WorldStatisticType statistic = WorldStatisticType::Invalid;
    switch (kind)
    {
    case 0:
        statistic = WorldStatisticType::HeroKills;
        break;
    case 1:
        if (client->GetActivePlayer().HeroUnit() == nullptr)
            return;
        statistic = WorldStatisticType::HeroDeaths;
        break;
    case 2:
        statistic = WorldStatisticType::HeroKillAssists;
        break;
    case 3:
        statistic = WorldStatisticType::NonHeroKills;
        break;
    default:
        ASSERT(false);
        return;
    }
    const float value = world->Statistics().GetPlayerValue(playerIndex, statistic);
    // Written as a negated test so that NaN, which fails every comparison, is turned away along
    // with negative values.
    if (!(value >= 0.0f))
        return;
    // Rounded by the format; a figure beyond any match's still fits the buffer.
    char number[64];
    // A value of 2.7 prints as "3". Infinity fails the comparison and becomes 1.0e30 as well,
    // whose 31 digits fit the 64 characters with the terminator.
    std::snprintf(number, sizeof(number), "%.*f", 0, static_cast<double>(value < 1.0e30f ? value : 1.0e30f));
    text.Append(number);
}

void ActivePlayerStatisticWindow::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    ActivePlayerStatisticWindowSharedDef& shared = parent.GetDef().activePlayerStatisticWindowSharedDef;
    RenderBrushInRect(context, def.icon.GetBrush(), shared.iconLayout.CalculateArea(Area(), LayoutScale()));
    GetValueText(shownText);
    if (!shownText.IsEmpty())
        RenderText(shared.textLayout.CalculateArea(Area(), LayoutScale()), shared.font, context, shownText.GetBuffer());
}

void ActivePlayerStatisticWindow::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    const Hud* owner = parent.GetOwner();
    WorldClient* client = owner != nullptr ? owner->GetWorldClient() : nullptr;
    // Asks for neither a world nor a hero, so the card can still explain a statistic whose number
    // is empty.
    if (client == nullptr || client->GetActivePlayer().GetPlayer() == nullptr)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::MainViewBottomLeft, Area());
    renderer.AddTitle(GameInfoCardTitleType::Standard, def.icon.GetBrush(), def.heroToolTipName.GetText());
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                              def.heroToolTipDesc.GetText());
    renderer.AddSectionGap();
}
