// The quest status panel's definition: the panel's keys, then the looks the quest kinds draw with
// ("commonDef").
#pragma once

#include "Game/Window/Hud/QuestWindow/QuestStatusPanelCommonDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class QuestStatusPanelDef : public ScreenPanelDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("commonDef", commonDef);
    }

    QuestStatusPanelCommonDef commonDef;
};
