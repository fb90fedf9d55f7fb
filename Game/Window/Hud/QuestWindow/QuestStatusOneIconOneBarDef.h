// Where a quest status panel shows an objective icon beside one bar, and the bar's look.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Window/WindowLayout.h"
#include "Game/UserInterface/CompositeBarRenderData.h"

class QuestStatusOneIconOneBarDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("iconLayout", iconLayout);
        io.Object("barLayout", barLayout);
        io.Object("barRenderData", barRenderData);
    }

    WindowLayout iconLayout;
    WindowLayout barLayout;
    CompositeBarRenderData barRenderData;
};
