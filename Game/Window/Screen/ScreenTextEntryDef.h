// A styled text entry's definition: "layout" (unless set by code), "style" (a TextEntry style) and
// "hintText", the text shown while the entry is empty.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringId.h"
#include "Game/Window/Screen/ScreenComponentDef.h"

class ScreenTextEntryDef : public ScreenComponentDef
{
public:
    ScreenTextEntryDef()
        : ScreenComponentDef(ScreenStyleComponentType::TextEntry)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitComponentKeys(io);
        io.Field("hintText", hintText);
    }

    StringId hintText;
};
