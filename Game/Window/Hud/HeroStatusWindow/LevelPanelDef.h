// The level panel's definition: the panel's keys, then the level number's place and font
// ("textLayout", "textFont").
#pragma once

#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class LevelPanelDef : public ScreenPanelDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("textLayout", textLayout);
        io.Object("textFont", textFont);
    }

    WindowLayout textLayout;
    FontRef textFont;
};
