// The colour over a score row while the local player does not see the row's hero
// ("NotDetectedOverlayPanel"): one rectangle of its definition's colour over its area.
#pragma once

#include "Core/Window/Window.h"
#include "Game/Window/Hud/ScoreWindow/NotDetectedOverlayPanelDef.h"

class NotDetectedOverlayPanel : public Window
{
public:
    NotDetectedOverlayPanel();
    ~NotDetectedOverlayPanel() override;

    bool IgnoresMouse(const Point& point) const override;
    void OnParentAreaChanged() override;
    void OnRender(const WindowRenderContext& context) override;

    NotDetectedOverlayPanelDef& GetDef() { return def; }

private:
    NotDetectedOverlayPanelDef def;
};
