// The hero status window's experience bar ("HeroExperienceWindow"): over its underlay, the active
// hero's progress towards its next level as a composite bar filling the window; its card explains
// the hero's experience. Nothing but the underlay without a hero.
#pragma once

#include "Game/Window/Hud/HeroStatusWindow/HeroExperienceWindowDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

class Hud;

class HeroExperienceWindow : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "HeroExperienceWindow";

    // owner: not owned, may be null.
    explicit HeroExperienceWindow(const Hud* owner);
    ~HeroExperienceWindow() override;

    void OnRender(const WindowRenderContext& context) override;
    // With a hero: anchored top right at the window, the hero renderer's experience card.
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    HeroExperienceWindowDef& GetDef() { return def; }
    // The frames in which the bar was drawn with its underlay brush found.
    int32_t BarDrawCount() const { return barDrawCount; }

private:
    const Hud* owner;
    HeroExperienceWindowDef def;
    int32_t barDrawCount = 0;
};
