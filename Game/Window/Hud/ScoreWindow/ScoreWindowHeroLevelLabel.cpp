/*
 * Prints the level of the row's hero as a decimal number, looked up through the row on each
 * GetText call.
 */
#include "Game/Window/Hud/ScoreWindow/ScoreWindowHeroLevelLabel.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowTeamMemberPanel.h"

#include <cstdio>

ScoreWindowHeroLevelLabel::ScoreWindowHeroLevelLabel()
    : ScreenLabel("HeroLevelLabel")
{
}

ScoreWindowHeroLevelLabel::~ScoreWindowHeroLevelLabel() = default;

void ScoreWindowHeroLevelLabel::GetText(char* buffer, int32_t capacity) const
{
    if (owner == nullptr)
    {
        // A label that was given no row keeps the base label's text.
        ScreenLabel::GetText(buffer, capacity);
        return;
    }
    const Entity* hero = owner->Hero();
    // Level() counts from 0, so a stored 4 prints as 5.
    const int32_t level = hero != nullptr ? hero->IUnit()->experience.Level() + 1 : 1;
    std::snprintf(buffer, static_cast<size_t>(capacity), "%d", level);
}
