// A quest-win panel's definition: the panel's keys, then the place of its icon
// ("questWinIconLayout").
#pragma once

#include "Core/Window/WindowLayout.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class QuestWinPanelDef : public ScreenPanelDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("questWinIconLayout", questWinIconLayout);
    }

    WindowLayout questWinIconLayout;
};
