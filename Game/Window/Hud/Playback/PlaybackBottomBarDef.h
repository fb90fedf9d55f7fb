// The replay bar's definition, the root of "Hud-PlaybackBottomBar": the panel's keys, then the
// definitions of its viewpoint window ("heroWindow"), its time window ("timeWindow") and its HUD
// button ("toggleInGameHudVisibilityButton"), in that order. The children own their definitions.
#pragma once

#include "Game/Window/Screen/ScreenPanelDef.h"

class PlaybackBottomBarDef : public ScreenPanelDef
{
public:
    // Each outlives this.
    PlaybackBottomBarDef(Archivable& heroWindow_, Archivable& timeWindow_, Archivable& hudButton_)
        : heroWindow(heroWindow_)
        , timeWindow(timeWindow_)
        , hudButton(hudButton_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("heroWindow", heroWindow);
        io.Object("timeWindow", timeWindow);
        io.Object("toggleInGameHudVisibilityButton", hudButton);
    }

private:
    Archivable& heroWindow;
    Archivable& timeWindow;
    Archivable& hudButton;
};
