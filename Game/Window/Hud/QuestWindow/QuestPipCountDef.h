// A quest kind's pip status: where its icon and pip rows go ("layoutData") and how the pips look
// ("renderData"); held in the quest kind's own data.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/UserInterface/PipCountRenderData.h"
#include "Game/Window/Hud/QuestWindow/QuestPipCountLayoutDef.h"

class QuestPipCountDef : public Archivable
{
public:
    // Defined out of line: a header the simulation's definitions include keeps the field readers
    // out of their units.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    QuestPipCountLayoutDef layoutData;
    PipCountRenderData renderData;

private:
    template <typename Io>
    void Visit(Io& io);
};
