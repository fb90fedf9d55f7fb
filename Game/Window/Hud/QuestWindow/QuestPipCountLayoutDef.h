// Where a quest kind that counts in pips places its objective icon and its two pip rows inside the
// quest status panel; held in the quest kind's own data.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Window/WindowLayout.h"

class QuestPipCountLayoutDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("iconLayout", iconLayout);
        io.Object("primaryPipCountLayout", primaryPipCountLayout);
        io.Object("secondaryPipCountLayout", secondaryPipCountLayout);
    }

    WindowLayout iconLayout;
    WindowLayout primaryPipCountLayout;
    WindowLayout secondaryPipCountLayout;
};
