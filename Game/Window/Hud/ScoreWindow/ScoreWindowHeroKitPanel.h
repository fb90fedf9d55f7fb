// A score row's hero kit cell ("HeroKitPanel"): its underlay, then the three attribute pip bars of
// the kit the row's seat brought into the match; its card is that kit's card.
#pragma once

#include "Game/Window/Hud/ScoreWindow/ScoreWindowCell.h"

class HeroKitAttributeBarsRenderData;

class ScoreWindowHeroKitPanel : public ScoreWindowCell
{
public:
    ScoreWindowHeroKitPanel();
    ~ScoreWindowHeroKitPanel() override;

    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    void SetLook(const HeroKitAttributeBarsRenderData* look) { def = look; }
    const HeroKitAttributeBarsRenderData* Look() const { return def; }

private:
    const HeroKitAttributeBarsRenderData* def = nullptr;
};
