// One of a multi-layout panel's alternatives: where it sits ("layout") and what it draws there
// ("underlay").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowLayout.h"

class MultiLayoutData : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("layout", layout);
        io.Field("underlay", underlay);
    }

    WindowLayout layout;
    BrushId underlay;
};
