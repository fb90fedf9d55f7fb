/*
 * Builds the panel variant that has a backing, switching its drawing on.
 */
#include "Game/Debug/DebugOverlayPanel.h"

DebugOverlayPanel::DebugOverlayPanel(const Color& background)
    : drawBackground(true)
    , backgroundColor(background)
{
}
