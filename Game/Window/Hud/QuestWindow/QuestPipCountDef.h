// A quest kind's pip status: where its icon and pip rows go ("layoutData") and how the pips look
// ("renderData"); held in the quest kind's own data.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/UserInterface/PipCountRenderData.h"
#include "Game/Window/Hud/QuestWindow/QuestPipCountLayoutDef.h"

class QuestPipCountDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("layoutData", layoutData);
        io.Object("renderData", renderData);
    }

    QuestPipCountLayoutDef layoutData;
    PipCountRenderData renderData;
};
