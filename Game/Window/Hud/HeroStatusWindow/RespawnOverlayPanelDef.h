// The respawn overlay's definition: the panel's keys without an underlay, then the end cap riding
// on the shade ("endCap", "endCapLayout" inside the shade), the shade's colour ("overlayColor",
// opaque white unless given) and the countdown's place and font ("textLayout", "textFont").
#pragma once

#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Render/Color.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class RespawnOverlayPanelDef : public ScreenPanelDef
{
public:
    RespawnOverlayPanelDef() { omitUnderlayKey = true; }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Field("endCap", endCap);
        io.Object("endCapLayout", endCapLayout);
        io.Color("overlayColor", overlayColor);
        io.Object("textLayout", textLayout);
        io.Object("textFont", textFont);
    }

    BrushAnimationId endCap;
    WindowLayout endCapLayout;
    Color overlayColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    WindowLayout textLayout;
    FontRef textFont;
};
