// A fixed-text filter's definition: the styled panel's keys, then "text", its label.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringId.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class TextAdvancedFilterPanelDef : public ScreenPanelDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Field("text", text);
    }

    StringId text;
};
