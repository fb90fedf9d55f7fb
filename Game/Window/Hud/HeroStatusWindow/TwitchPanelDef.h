// The viewer counter's definition: the panel's keys, then its label's ("viewersLabel", which the
// label owns) and the viewer text's format ("viewersTextFormat", the count its parameter).
#pragma once

#include "Core/String/StringId.h"
#include "Game/Window/Screen/ScreenLabelDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class TwitchPanelDef : public ScreenPanelDef
{
public:
    // viewersLabel outlives this.
    explicit TwitchPanelDef(ScreenLabelDef& viewersLabel_)
        : viewersLabel(viewersLabel_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("viewersLabel", viewersLabel);
        io.Field("viewersTextFormat", viewersTextFormat);
    }

    ScreenLabelDef& viewersLabel;
    StringId viewersTextFormat;
};
