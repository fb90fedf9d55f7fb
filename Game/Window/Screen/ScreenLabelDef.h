// A styled label's definition: "layout", "style" (a Label style) and "text", the last only while
// the label has no text callback.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringId.h"
#include "Game/Window/Screen/ScreenComponentDef.h"

class ScreenLabelDef : public ScreenComponentDef
{
public:
    ScreenLabelDef()
        : ScreenComponentDef(ScreenStyleComponentType::Label)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitComponentKeys(io);
        if (!hasTextCallback)
            io.Field("text", text);
    }

    // Kept by the label as its text callback comes and goes.
    bool hasTextCallback = false;
    StringId text;
};
