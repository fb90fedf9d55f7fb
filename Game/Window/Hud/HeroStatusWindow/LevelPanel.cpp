/*
 * Draws the base panel first and then the hero's level as text on top, so the number is never
 * hidden by the underlay. The hero is looked up again at each render, and no pointer to it is
 * kept.
 */
#include "Game/Window/Hud/HeroStatusWindow/LevelPanel.h"

#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/HeroStatusWindow/HeroStatusPanelOwner.h"

#include <cstdio>

LevelPanel::LevelPanel(const Hud* owner_)
    : ScreenPanel(kWindowName, def)
    , owner(owner_)
{
    trapsMouseInput = false;
    ignoresMouse = true;
}

LevelPanel::~LevelPanel() = default;

void LevelPanel::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    const Entity* hero = HeroStatusActiveHero(owner);
    if (hero == nullptr || hero->IUnit() == nullptr)
        return;
    char text[16];
    // The stored level counts from 0, so a stored 4 is shown as 5.
    std::snprintf(text, sizeof(text), "%d", hero->IUnit()->experience.Level() + 1);
    RenderText(def.textLayout.CalculateArea(Area(), LayoutScale()), def.textFont, context, text);
}
