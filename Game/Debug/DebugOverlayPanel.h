// One small text panel of the debug overlay: where it sits (a corner of the overlay and the pixels
// from its edges), its backing and the coloured lines of the current frame. It remembers the widest
// line it ever held, so a panel never shrinks and its neighbours do not jitter.
#pragma once

#include "Core/Render/Color.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Window/WindowAnchors.h"

#include <cstdint>

class DebugOverlayPanel
{
public:
    // At most 255 characters a line.
    static constexpr int32_t kLineCapacity = 256;

    struct Line
    {
        FixedString<kLineCapacity> text;
        Color color;
    };

    DebugOverlayPanel() = default;
    // Without a background colour nothing is drawn behind the lines.
    DebugOverlayPanel(WindowAnchors::Sides anchor, int32_t offsetX, int32_t offsetY);
    DebugOverlayPanel(WindowAnchors::Sides anchor, int32_t offsetX, int32_t offsetY, const Color& background);

    WindowAnchors::Sides anchor = WindowAnchors::Sides::TopLeft;
    // Pixels from the anchored edges.
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    bool drawBackground = false;
    Color backgroundColor;
    DynamicVector<Line> lines;
    // Pixels: the widest line ever measured.
    int32_t maxLineWidth = 0;
};
