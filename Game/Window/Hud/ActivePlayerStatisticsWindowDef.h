// The statistics window's definition: the panel's keys, then "overlayLayout" (read and kept; the
// overlays cover the whole window), the "glassOverlay" and "frameOverlay" brushes, the statistic
// windows' shared look and the four statistic windows' own definitions, which those windows own.
#pragma once

#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/ActivePlayerStatisticWindowDef.h"
#include "Game/Window/Hud/ActivePlayerStatisticWindowSharedDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class ActivePlayerStatisticsWindowDef : public ScreenPanelDef
{
public:
    ActivePlayerStatisticsWindowDef(ActivePlayerStatisticWindowDef& killWindow_,
                                    ActivePlayerStatisticWindowDef& deathWindow_,
                                    ActivePlayerStatisticWindowDef& assistWindow_,
                                    ActivePlayerStatisticWindowDef& minionKillsWindow_)
        : killWindow(killWindow_)
        , deathWindow(deathWindow_)
        , assistWindow(assistWindow_)
        , minionKillsWindow(minionKillsWindow_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("overlayLayout", overlayLayout);
        io.Field("glassOverlay", glassOverlay);
        io.Field("frameOverlay", frameOverlay);
        io.Object("activePlayerStatisticWindowSharedDef", activePlayerStatisticWindowSharedDef);
        io.Object("killWindow", killWindow);
        io.Object("deathWindow", deathWindow);
        io.Object("assistWindow", assistWindow);
        io.Object("minionKillsWindow", minionKillsWindow);
    }

    WindowLayout overlayLayout;
    BrushId glassOverlay;
    BrushId frameOverlay;
    ActivePlayerStatisticWindowSharedDef activePlayerStatisticWindowSharedDef;
    ActivePlayerStatisticWindowDef& killWindow;
    ActivePlayerStatisticWindowDef& deathWindow;
    ActivePlayerStatisticWindowDef& assistWindow;
    ActivePlayerStatisticWindowDef& minionKillsWindow;
};
