// One team's row of portraits in the hero overview ("HeroOverviewTeamPanel"): the team's name over
// its underlay and five member buttons, those of the shown players marked with an overlay.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewTeamMemberButton.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewTeamPanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class Entity;
class Hud;
class HeroOverviewWindow;

class HeroOverviewTeamPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "HeroOverviewTeamPanel";
    static constexpr int32_t kMemberCount = HeroOverviewTeamPanelDef::kMemberCount;

    // teamIndex: 0 or 1.
    HeroOverviewTeamPanel(const Hud* hud, HeroOverviewWindow& window, int32_t teamIndex);
    ~HeroOverviewTeamPanel() override;
    HeroOverviewTeamPanel(const HeroOverviewTeamPanel&) = delete;
    HeroOverviewTeamPanel& operator=(const HeroOverviewTeamPanel&) = delete;

    // The client world's team of the panel's index; null without a world, reported outside 0..1.
    Entity* Team() const;
    int32_t TeamIndex() const { return teamIndex; }
    HeroOverviewWindow& OverviewWindow() const { return window; }
    HeroOverviewTeamMemberButton& Button(int32_t index) { return buttons[index]; }

    void OnRender(const WindowRenderContext& context) override;
    void OnRenderAfterChildren(const WindowRenderContext& context) override;

    HeroOverviewTeamPanelDef& GetDef() { return def; }

private:
    static FixedArray<ScreenButtonDef*, kMemberCount> ButtonDefs(
        FixedArray<HeroOverviewTeamMemberButton, kMemberCount>& buttons);

    const Hud* hud;
    HeroOverviewWindow& window;
    int32_t teamIndex;
    FixedArray<HeroOverviewTeamMemberButton, kMemberCount> buttons;
    HeroOverviewTeamPanelDef def{ButtonDefs(buttons)};
};
