// One small text panel of the debug overlay: its backing and the coloured lines of the current
// frame (where it sits is the overlay's definition's). It remembers the widest line it ever held,
// so a panel never shrinks and its neighbours do not jitter.
#pragma once

#include "Core/Render/Color.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"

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

    // Nothing is drawn behind the lines.
    DebugOverlayPanel() = default;
    explicit DebugOverlayPanel(const Color& background);

    bool drawBackground = false;
    Color backgroundColor;
    DynamicVector<Line> lines;
    // Pixels: the widest line ever measured.
    int32_t maxLineWidth = 0;
};
