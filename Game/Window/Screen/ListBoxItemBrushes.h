// The brushes of one kind of list-box item (first, middle or last), plain and selected.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"

class ListBoxItemBrushes : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("underlay", underlay);
        io.Field("selectedUnderlay", selectedUnderlay);
        io.Field("overlay", overlay);
        io.Field("selectedOverlay", selectedOverlay);
    }

    BrushId underlay;
    BrushId selectedUnderlay;
    BrushId overlay;
    BrushId selectedOverlay;
};
