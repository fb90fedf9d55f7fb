#include "Game/Window/Hud/ScoreWindow/ScoreWindowHeroKitPanel.h"

ScoreWindowHeroKitPanel::ScoreWindowHeroKitPanel()
    : ScoreWindowCell("HeroKitPanel")
{
}

ScoreWindowHeroKitPanel::~ScoreWindowHeroKitPanel() = default;
