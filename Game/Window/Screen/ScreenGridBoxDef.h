// A styled grid box's definition: "layout" (unless set by code) and "style" (a GridBox style).
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Screen/ScreenComponentDef.h"

class ScreenGridBoxDef : public ScreenComponentDef
{
public:
    ScreenGridBoxDef()
        : ScreenComponentDef(ScreenStyleComponentType::GridBox)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitComponentKeys(io);
    }
};
