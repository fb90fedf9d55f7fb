// One mouse-cursor image as the cursor hands it out: loaded by name, selected and destroyed through
// the cursor. The hot spot is the pixel of the image, from its top left, that the mouse points with.
#pragma once

#include "Core/Math/Point.h"

class CursorIcon
{
public:
    explicit CursorIcon(const Point& hotSpot)
        : hotSpot(hotSpot)
    {
    }
    virtual ~CursorIcon() = default;
    CursorIcon(const CursorIcon&) = delete;
    CursorIcon& operator=(const CursorIcon&) = delete;

    const Point& GetHotSpot() const { return hotSpot; }

private:
    Point hotSpot;
};
