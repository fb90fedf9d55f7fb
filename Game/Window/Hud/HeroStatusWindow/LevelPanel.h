// The active hero's experience level, counted from 1, over the panel's underlay ("LevelPanel");
// the underlay alone without a hero. It never takes the mouse.
#pragma once

#include "Game/Window/Hud/HeroStatusWindow/LevelPanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

class Hud;

class LevelPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "LevelPanel";

    // owner: not owned, may be null.
    explicit LevelPanel(const Hud* owner);
    ~LevelPanel() override;

    void OnRender(const WindowRenderContext& context) override;

    LevelPanelDef& GetDef() { return def; }

private:
    const Hud* owner;
    LevelPanelDef def;
};
