// The look every item slot of an item guide editor shares: its "underlay".
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"

class ItemGuideEditWindowItemButtonSharedDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("underlay", underlay);
    }

    BrushId underlay;
};
