// Where a glyph dragged from a glyph button is dropped: the window that holds the glyph buttons
// moves the glyph to the slot under the point.
#pragma once

#include <cstdint>

struct Point;

class GlyphDropTarget
{
public:
    // The glyph of glyphSlot released at point, in screen pixels.
    virtual void DropGlyphOnPoint(const Point& point, int32_t glyphSlot) = 0;

protected:
    ~GlyphDropTarget() = default;
};
