// A styled list box's definition: "layout" (unless set by code) and "style" (a ListBox style).
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Screen/ScreenComponentDef.h"

class ScreenListBoxDef : public ScreenComponentDef
{
public:
    ScreenListBoxDef()
        : ScreenComponentDef(ScreenStyleComponentType::ListBox)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitComponentKeys(io);
    }
};
