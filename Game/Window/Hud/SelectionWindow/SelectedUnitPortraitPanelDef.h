// The selected unit's portrait panel's definition: the panel's keys, then the place of the unit's
// selection icon ("portraitLayout"), the place of the frame over it ("overlayLayout") and that
// frame ("overlay").
#pragma once

#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class SelectedUnitPortraitPanelDef : public ScreenPanelDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("portraitLayout", portraitLayout);
        io.Object("overlayLayout", overlayLayout);
        io.Field("overlay", overlay);
    }

    WindowLayout portraitLayout;
    WindowLayout overlayLayout;
    BrushId overlay;
};
