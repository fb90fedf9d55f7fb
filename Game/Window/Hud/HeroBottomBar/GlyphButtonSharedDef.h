// What the quick glyph purchase panel's glyph buttons share: their button style, their grid (the
// first button's place, the step to the next, the size, the buttons a row, below 1 one row), and
// the underlay, overlay and icon place of their look.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Screen/ScreenStyle.h"

#include <cstdint>

class GlyphButtonSharedDef : public Archivable
{
public:
    // "buttonStyle", "stride", "topLeftBegin", "size", "maxGlyphsPerRow", "underlay", "overlay",
    // "iconLayout".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    ScreenStyle buttonStyle{ScreenStyleComponentType::Button};
    Point stride;
    Point topLeftBegin;
    Point size;
    int32_t maxGlyphsPerRow = 0;
    BrushId underlay;
    BrushId overlay;
    WindowLayout iconLayout;

private:
    template <typename Io>
    void Visit(Io& io);
};
