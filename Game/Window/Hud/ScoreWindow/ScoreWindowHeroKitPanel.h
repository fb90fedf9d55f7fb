// A score row's hero kit cell ("HeroKitPanel"): its underlay. The kit's three attribute pip bars and
// its card are drawn by the hero kit card's renderer, which this cell does not hold yet.
#pragma once

#include "Game/Window/Hud/ScoreWindow/ScoreWindowCell.h"

class HeroKitAttributeBarsRenderData;

class ScoreWindowHeroKitPanel : public ScoreWindowCell
{
public:
    ScoreWindowHeroKitPanel();
    ~ScoreWindowHeroKitPanel() override;

    void SetLook(const HeroKitAttributeBarsRenderData* look) { def = look; }
    const HeroKitAttributeBarsRenderData* Look() const { return def; }

private:
    const HeroKitAttributeBarsRenderData* def = nullptr;
};
