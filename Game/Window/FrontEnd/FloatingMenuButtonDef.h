// How one action's button of the floating menu looks: its icon ("icon", a brush looked up again
// whenever the brush system's generation moves on) and its caption ("text"). Empty until read.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"

class FloatingMenuButtonDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("icon", icon);
        io.Field("text", text);
    }

    BrushId icon;
    StringId text;
};
