// The shade over the hero's portrait while the active hero waits to respawn
// ("RespawnOverlayPanel"): it covers the share of the panel that the remaining time is of the
// whole respawn time, shrinking downwards, with the end cap riding on its top edge, and the
// seconds left counted up to a whole number over the whole panel. Nothing while the hero lives.
// A remaining time beyond the whole (a level change while dead) covers the panel and no more; a
// time no integer holds shows no countdown.
#pragma once

#include "Game/Window/Hud/HeroStatusWindow/RespawnOverlayPanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

class Hud;

class RespawnOverlayPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "RespawnOverlayPanel";

    // owner: not owned, may be null.
    explicit RespawnOverlayPanel(const Hud* owner);
    ~RespawnOverlayPanel() override;

    void OnRender(const WindowRenderContext& context) override;

    RespawnOverlayPanelDef& GetDef() { return def; }

private:
    const Hud* owner;
    RespawnOverlayPanelDef def;
};
