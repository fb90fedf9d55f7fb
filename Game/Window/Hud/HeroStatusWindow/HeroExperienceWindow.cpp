/*
 * Draws the active hero's level progress as a bar and fills the matching info card. Both paths
 * look the hero up anew through HeroStatusActiveHero, so a change of hero needs no notification,
 * and both do without one.
 */
#include "Game/Window/Hud/HeroStatusWindow/HeroExperienceWindow.h"

#include "Core/Render/Color.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/UserInterface/CompositeBar.h"
#include "Game/UserInterface/CompositeBarValues.h"
#include "Game/Window/Hud/HeroStatusWindow/HeroStatusPanelOwner.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardHeroRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"

// def is a member and is not constructed yet when the base class receives it, so the base
// constructor may keep the reference but must not read through it.
HeroExperienceWindow::HeroExperienceWindow(const Hud* owner_)
    : ScreenPanel(kWindowName, def)
    , owner(owner_)
{
}

HeroExperienceWindow::~HeroExperienceWindow() = default;

void HeroExperienceWindow::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    Entity* hero = HeroStatusActiveHero(owner);
    if (hero != nullptr && hero->IUnit() != nullptr && context.painter != nullptr)
    {
        CompositeBar bar(Area(), def.barRenderData);
        bar.layoutScale = LayoutScale();
        CompositeBarValues values;
        // Progress is given against a maximum of 1, so 0.25 stands for a quarter of the level.
        values.current = hero->IUnit()->experience.LevelProgress();
        values.maximum = 1.0f;
        values.maximumShownInText = 1.0f;
        CompositeBar::RenderBar(bar, values, *context.painter);
        // Only the count depends on the underlay brush; the bar has been rendered either way.
        if (def.barRenderData.underlay.GetBrush() != nullptr)
            ++barDrawCount;
    }
    RenderDebugOutline(context, Area(), Color::FromColorId(ColorId::Pink));
}

void HeroExperienceWindow::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    Entity* hero = HeroStatusActiveHero(owner);
    if (hero == nullptr)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    // The hero renderer below works on this same renderer, so the anchor is in place before it
    // writes the card.
    renderer.SetAnchor(GameInfoCardAnchorType::TopRight, Area());
    GameInfoCardHeroRenderer heroCard(renderer);
    heroCard.hero = hero;
    heroCard.RenderExperience();
}
