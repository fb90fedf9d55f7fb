#include "Game/Debug/DebugOverlayPanel.h"

DebugOverlayPanel::DebugOverlayPanel(WindowAnchors::Sides anchor, int32_t offsetX, int32_t offsetY)
    : anchor(anchor)
    , offsetX(offsetX)
    , offsetY(offsetY)
{
}

DebugOverlayPanel::DebugOverlayPanel(WindowAnchors::Sides anchor, int32_t offsetX, int32_t offsetY,
                                     const Color& background)
    : anchor(anchor)
    , offsetX(offsetX)
    , offsetY(offsetY)
    , drawBackground(true)
    , backgroundColor(background)
{
}
