/*
 * Draws one player's identity anew on each render, from what the details panel returns at that
 * moment. The portrait and the hero's name come from the avatar, the player's name and team from
 * the player, and the level from its last detected state. Every place is computed from the panel's
 * area and layout scale, and the only thing kept between renders is the level's text.
 */
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewIdentityPanel.h"

#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewHeroDetailsPanel.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewHeroDetailsPanelSharedDef.h"

#include <cstdio>

HeroOverviewIdentityPanel::HeroOverviewIdentityPanel(const Hud* hud_, HeroOverviewHeroDetailsPanel& detailsPanel_)
    : ScreenPanel(kWindowName)
    , hud(hud_)
    , detailsPanel(detailsPanel_)
{
    trapsMouseInput = false;
}

HeroOverviewIdentityPanel::~HeroOverviewIdentityPanel() = default;

void HeroOverviewIdentityPanel::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    // Cleared ahead of the early returns, so a pass that draws no level leaves no old text behind.
    levelText[0] = '\0';
    const Entity* player = detailsPanel.Player();
    if (context.painter == nullptr)
        return;
    const Entity* hero = player != nullptr ? player->IPlayer()->avatar.Hero() : nullptr;
    if (hero == nullptr || hero->IUnit() == nullptr)
        return;
    HeroOverviewIdentityPanelSharedDef& look = detailsPanel.SharedDef().identityPanelSharedDef;
    const IPlayer& part = *player->IPlayer();
    const float scale = LayoutScale();
    // The underlay is drawn before the portrait so that it lies beneath it.
    RenderBrushInRect(context, look.portraitUnderlay.GetBrush(),
                      look.portraitUnderlayLayout.CalculateArea(Area(), scale));
    const UnitSkinGroupDef* group = hero->IUnit()->skins.GetCurrentSkinGroupDef();
    // Without a current skin group only the portrait is left out; the names and the level still
    // follow.
    if (group != nullptr)
        RenderBrushInRect(context, group->ui.smallWideIcon.GetBrush(),
                          look.portraitLayout.CalculateArea(Area(), scale));
    RenderText(look.heroNameLayout.CalculateArea(Area(), scale), look.heroNameFont, context, part.avatar.GetHeroName());
    const PaintTextParams nameColor(part.teamIndex == 0 ? look.team0PlayerNameColor : look.team1PlayerNameColor);
    RenderTextWithEffects(look.playerNameLayout.CalculateArea(Area(), scale), look.playerNameFont, context,
                          part.name.GetBuffer(), nameColor);
    RenderBrushInRect(context, look.levelUnderlay.GetBrush(), look.levelUnderlayLayout.CalculateArea(Area(), scale));
    // The level shows one higher than stored: a HeroLevel() of 4 gives "5". The buffer's 16
    // characters hold any 32-bit number, whose longest form takes 11 and the terminator.
    std::snprintf(levelText, sizeof(levelText), "%d", part.lastDetectedState.HeroLevel() + 1);
    RenderText(look.levelTextLayout.CalculateArea(Area(), scale), look.levelTextFont, context, levelText);
}
