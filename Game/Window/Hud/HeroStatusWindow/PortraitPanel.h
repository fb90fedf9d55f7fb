// The hero status window's portrait ("PortraitPanel"): the active hero's overview icon of its
// current skin group stretched over the panel, no underlay; it never takes the mouse.
#pragma once

#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class Hud;

class PortraitPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "PortraitPanel";

    // owner: not owned, may be null.
    explicit PortraitPanel(const Hud* owner);
    ~PortraitPanel() override;

    void OnRender(const WindowRenderContext& context) override;

    // The frames in which the portrait was drawn with its brush found.
    int32_t DrawCount() const { return drawCount; }

private:
    const Hud* owner;
    int32_t drawCount = 0;
    ScreenPanelDef def;
};
