// One of the ornaments at the two ends of the hero bottom bar ("BottomBarEndCap"): its underlay
// painted over its area. The bar shows or hides both by the player's display setting.
#pragma once

#include "Core/Window/Window.h"
#include "Game/Window/Hud/HeroBottomBar/BottomBarEndCapDef.h"

class BottomBarEndCap : public Window
{
public:
    static constexpr const char* kWindowName = "BottomBarEndCap";

    BottomBarEndCap()
        : Window(kWindowName)
    {
    }

    void OnParentAreaChanged() override;
    void OnRender(const WindowRenderContext& context) override;

    BottomBarEndCapDef& GetDef() { return def; }

private:
    BottomBarEndCapDef def;
};
