// The look of a row of pips of which the first few are lit (ability levels): the rectangles of
// the underlay, the pips and the overlay, the gap between pips and the four brushes.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowLayout.h"

#include <cstdint>

class PipBarRenderData : public Archivable
{
public:
    // "underlayLayout", "pipsLayout", "overlayLayout", "pipSpacing", "underlay", "pipUnderlay",
    // "pipIcon", "overlay".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout underlayLayout;
    WindowLayout pipsLayout;
    WindowLayout overlayLayout;
    // Pixels between neighbouring pips.
    int32_t pipSpacing = 0;
    BrushId underlay;
    BrushId pipUnderlay;
    BrushId pipIcon;
    BrushId overlay;

private:
    template <typename Io>
    void Visit(Io& io);
};
