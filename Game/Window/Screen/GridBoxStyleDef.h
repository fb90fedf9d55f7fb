// The look of a styled grid box: how many items a row holds, where the first sits, their size and
// stride, the rows' height, the scroll bar, and the margins of the item area.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowMargins.h"

#include <cstdint>

class GridBoxStyleDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("maxItemsPerRow", maxItemsPerRow);
        io.Point("itemTopLeftOffset", itemTopLeftOffset);
        io.Size("itemSize", itemSize);
        io.Int("itemStride", itemStride);
        io.Int("rowHeight", rowHeight);
        io.Int("scrollBarWidth", scrollBarWidth);
        io.Int("scrollBarMinThumbHeight", scrollBarMinThumbHeight);
        io.Int("scrollBarThumbIconHeight", scrollBarThumbIconHeight);
        io.Field("scrollBarUnderlay", scrollBarUnderlay);
        io.Field("scrollBarThumbUnderlay", scrollBarThumbUnderlay);
        io.Field("scrollBarThumbIcon", scrollBarThumbIcon);
        io.Field("itemContainerMargins", itemContainerMargins);
    }

    int32_t maxItemsPerRow = 0;
    Point itemTopLeftOffset;
    Size itemSize;
    int32_t itemStride = 0;
    int32_t rowHeight = 0;
    int32_t scrollBarWidth = 0;
    int32_t scrollBarMinThumbHeight = 0;
    int32_t scrollBarThumbIconHeight = 0;
    BrushId scrollBarUnderlay;
    BrushId scrollBarThumbUnderlay;
    BrushId scrollBarThumbIcon;
    WindowMargins itemContainerMargins;
};
