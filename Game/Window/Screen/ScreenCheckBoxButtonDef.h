// A styled check box's definition: "layout" (unless set by code), "style" (a CheckBox style) and
// "text", the caption beside the icon (none for an empty id).
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringId.h"
#include "Game/Window/Screen/ScreenComponentDef.h"

class ScreenCheckBoxButtonDef : public ScreenComponentDef
{
public:
    ScreenCheckBoxButtonDef()
        : ScreenComponentDef(ScreenStyleComponentType::CheckBox)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitComponentKeys(io);
        io.Field("text", text);
    }

    StringId text;
};
