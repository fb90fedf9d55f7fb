// A styled panel's definition: "layout" (unless set by code) and "underlay" (unless the panel draws
// none of its own); a panel has no style.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Game/Window/Screen/ScreenComponentDef.h"

class ScreenPanelDef : public ScreenComponentDef
{
public:
    ScreenPanelDef()
        : ScreenComponentDef(ScreenStyleComponentType::None)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
    }
    template <typename Io>
    void VisitPanelKeys(Io& io)
    {
        VisitComponentKeys(io);
        if (!omitUnderlayKey)
            io.Field("underlay", underlay);
    }

    // Set by a derived panel that draws no underlay of its own, before the definition is read.
    bool omitUnderlayKey = false;
    BrushId underlay;
};
