// A toggle button's definition: the button's keys, then "enabledText" and "disabledText", the
// texts shown while its setting is true and false.
#pragma once

#include "Core/String/StringId.h"
#include "Game/Window/Screen/ScreenButtonDef.h"

class BoolSettingToggleButtonDef : public ScreenButtonDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitButtonKeys(io);
        io.Field("enabledText", enabledText);
        io.Field("disabledText", disabledText);
    }

    StringId enabledText;
    StringId disabledText;
};
