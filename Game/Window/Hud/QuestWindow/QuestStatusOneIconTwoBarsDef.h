// Where a quest status panel shows an objective icon beside two bars (commonly one per team), and
// each bar's look.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Window/WindowLayout.h"
#include "Game/UserInterface/CompositeBarRenderData.h"

class QuestStatusOneIconTwoBarsDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("iconLayout", iconLayout);
        io.Object("primaryBarLayout", primaryBarLayout);
        io.Object("secondaryBarLayout", secondaryBarLayout);
        io.Object("primaryBarRenderData", primaryBarRenderData);
        io.Object("secondaryBarRenderData", secondaryBarRenderData);
    }

    WindowLayout iconLayout;
    WindowLayout primaryBarLayout;
    WindowLayout secondaryBarLayout;
    CompositeBarRenderData primaryBarRenderData;
    CompositeBarRenderData secondaryBarRenderData;
};
