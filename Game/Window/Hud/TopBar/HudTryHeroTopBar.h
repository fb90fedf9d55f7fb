// The try-hero mode's top bar: both teams with two members each, without team scores, and the
// try-hero panel's practice buttons between them (read under "tryHeroPanel" after the team keys).
#pragma once

#include "Game/Window/Hud/TopBar/HudTopBarTeamPanel.h"
#include "Game/Window/Hud/TryHeroPanel/TryHeroPanel.h"

#include <cstdint>

class HudTryHeroTopBar : public HudTopBarTeamPanel
{
public:
    static constexpr const char* kWindowName = "HudTryHeroTopBar";
    static constexpr const char* kSetName = "Hud-TryHeroTopBar";
    static constexpr int32_t kTeamMemberCount = 2;
    static constexpr bool kHasTeamScoreLabels = false;

    // owner outlives the bar.
    explicit HudTryHeroTopBar(const Hud* owner);
    ~HudTryHeroTopBar() override;
    HudTryHeroTopBar(const HudTryHeroTopBar&) = delete;
    HudTryHeroTopBar& operator=(const HudTryHeroTopBar&) = delete;

    int32_t MaxTeamMemberCount() const override { return kTeamMemberCount; }

    // The textures of the frame, the team windows, the panel's underlay and its buttons' icons.
    void LoadModeTextures();

    TryHeroPanel& GetTryHeroPanel() { return tryHeroPanel; }

private:
    TryHeroPanel tryHeroPanel;
};
