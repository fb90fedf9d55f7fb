// A toggle button's definition: the button's keys, then "iconWhenActive" and "textWhenActive".
#pragma once

#include "Game/Window/Screen/ScreenButtonDef.h"

class ScreenToggleButtonDef : public ScreenButtonDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitButtonKeys(io);
        io.Field("iconWhenActive", iconWhenActive);
        io.Field("textWhenActive", textWhenActive);
    }

    BrushId iconWhenActive;
    StringId textWhenActive;
};
