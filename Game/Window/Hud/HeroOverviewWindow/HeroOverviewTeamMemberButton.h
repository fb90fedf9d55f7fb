// A portrait button of a team panel ("HeroOverviewTeamMemberButton"): the hero of the team's
// member at its index, which a press shows in a details panel. Without a member it has no icon
// and a press does nothing.
#pragma once

#include "Game/Window/Screen/ScreenButton.h"

#include <cstdint>

class Entity;
class Hud;
class HeroOverviewTeamPanel;

class HeroOverviewTeamMemberButton : public ScreenButton
{
public:
    static constexpr const char* kWindowName = "HeroOverviewTeamMemberButton";

    HeroOverviewTeamMemberButton();
    ~HeroOverviewTeamMemberButton() override;
    HeroOverviewTeamMemberButton(const HeroOverviewTeamMemberButton&) = delete;
    HeroOverviewTeamMemberButton& operator=(const HeroOverviewTeamMemberButton&) = delete;

    // By the team panel that holds it, before it shows.
    void Assign(const Hud* owningHud, HeroOverviewTeamPanel* panel, int32_t index);

    // The member of the panel's team at the button's index; null past the team's count.
    Entity* Player() const;
    int32_t MemberIndex() const { return memberIndex; }

    // The press sound, then the window's choice of the player.
    void OnPressed(ButtonPressType pressType) override;
    // The hero's "smallWideIcon"; null without a player or hero.
    Brush* IconBrush() override;

private:
    const Hud* hud = nullptr;
    HeroOverviewTeamPanel* teamPanel = nullptr;
    int32_t memberIndex = -1;
};
