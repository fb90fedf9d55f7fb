// The quest window's time bar: the panel's keys, the bar's place ("barLayout"), its look during a
// quest and before one ("duringQuestBarRenderData", "beforeQuestBarRenderData"), and the glow laid
// over it ("glowOverlayLayout", "beforeQuestGlowOverlay", "duringQuestGlowOverlay").
#pragma once

#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowLayout.h"
#include "Game/UserInterface/CompositeBarRenderData.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class QuestTimeLimitPanelDef : public ScreenPanelDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("barLayout", barLayout);
        io.Object("duringQuestBarRenderData", duringQuestBarRenderData);
        io.Object("beforeQuestBarRenderData", beforeQuestBarRenderData);
        io.Object("glowOverlayLayout", glowOverlayLayout);
        io.Field("beforeQuestGlowOverlay", beforeQuestGlowOverlay);
        io.Field("duringQuestGlowOverlay", duringQuestGlowOverlay);
    }

    WindowLayout barLayout;
    CompositeBarRenderData duringQuestBarRenderData;
    CompositeBarRenderData beforeQuestBarRenderData;
    WindowLayout glowOverlayLayout;
    BrushId beforeQuestGlowOverlay;
    BrushId duringQuestGlowOverlay;
};
