// A score row's level cell ("HeroLevelLabel"): the row's hero's level counted from 1, or 1 without
// a player or hero.
#pragma once

#include "Game/Window/Screen/ScreenLabel.h"

class ScoreWindowTeamMemberPanel;

class ScoreWindowHeroLevelLabel : public ScreenLabel
{
public:
    ScoreWindowHeroLevelLabel();
    ~ScoreWindowHeroLevelLabel() override;

    void GetText(char* buffer, int32_t capacity) const override;

    void SetOwner(const ScoreWindowTeamMemberPanel* row) { owner = row; }

private:
    const ScoreWindowTeamMemberPanel* owner = nullptr;
};
