/*
 * Gives the overlay's definition its defaults and one Visit for any archive direction, so that the
 * field names and their order are written down only once.
 */
#include "Game/Debug/DebugOverlayWindowDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(DebugOverlayWindowDef)

DebugOverlayWindowDef::DebugOverlayWindowDef()
{
    layout.isValid = true;
    layout.anchors = WindowAnchors(WindowAnchors::Sides::All);
}

template <typename Io>
void DebugOverlayWindowDef::Visit(Io& io)
{
    io.Object("layout", layout);
    for (int32_t i = 0; i < kDebugOverlayPanelIdCount; ++i)
        io.Object(ToString(static_cast<DebugOverlayPanelId>(i)), panelLayouts[i]);
}
