// The overlay over a row whose hero the local player does not see: its "layout" and its colour
// ("overlayColor", opaque white by default).
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Color.h"
#include "Core/Window/WindowLayout.h"

class NotDetectedOverlayPanelDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("layout", layout);
        io.Color("overlayColor", overlayColor);
    }

    WindowLayout layout;
    Color overlayColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
};
