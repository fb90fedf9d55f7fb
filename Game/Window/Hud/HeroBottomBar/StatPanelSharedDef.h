// The look shared by the quick overview's six stat panels: where the attribute's icon and its value
// go in a panel's area ("iconLayout", "textLayout") and the value's font ("textFont").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

class StatPanelSharedDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("iconLayout", iconLayout);
        io.Object("textLayout", textLayout);
        io.Object("textFont", textFont);
    }

    WindowLayout iconLayout;
    WindowLayout textLayout;
    FontRef textFont;
};
