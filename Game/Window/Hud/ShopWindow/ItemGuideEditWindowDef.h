// One item guide editor's definition: the panel's keys, then its name entry ("nameEntry"), whose
// place comes from the editors' shared "nameEntryLayout" and not from a layout of its own.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Screen/ScreenPanelDef.h"
#include "Game/Window/Screen/ScreenTextEntryDef.h"

class ItemGuideEditWindowDef : public ScreenPanelDef
{
public:
    ItemGuideEditWindowDef() { nameEntry.isLayoutSetByCode = true; }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("nameEntry", nameEntry);
    }

    ScreenTextEntryDef nameEntry;
};
