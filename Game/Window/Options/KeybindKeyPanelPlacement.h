// Where the key panels of a key-binding group go ("keyPanel"): "topLeftBegin", the first panel's
// top-left corner inside its group panel, "size", one panel's size, and "stride", the vertical step
// from one panel to the next; all unscaled.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"

#include <cstdint>

class KeybindKeyPanelPlacement : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Point("topLeftBegin", topLeftBegin);
        io.Size("size", size);
        io.Int("stride", stride);
    }

    Point topLeftBegin;
    Size size;
    int32_t stride = 0;
};
