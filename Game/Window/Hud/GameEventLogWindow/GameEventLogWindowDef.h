// The game event log's definition: its area in the HUD ("layout") and the look its entries share
// ("sharedDef").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/GameEventLogWindow/GameEventLogEventSharedDef.h"

class GameEventLogWindowDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("layout", layout);
        io.Object("sharedDef", sharedDef);
    }

    WindowLayout layout;
    GameEventLogEventSharedDef sharedDef;
};
