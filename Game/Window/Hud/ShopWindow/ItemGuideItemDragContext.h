// The item being dragged in the front end's shop towards an item guide: set by a left press on an
// item (the source guide and slot -1 for an item of the catalogue or the recipe views), dragging
// once the cursor has left the press point far enough, emptied by the next left release.
#pragma once

#include "Core/Math/Point.h"

#include <cstdint>

class Entity;

struct ItemGuideItemDragContext
{
    void Clear() { *this = ItemGuideItemDragContext(); }

    bool isDragging = false;
    Point pressPosition;
    Entity* _item = nullptr;
    int32_t sourceGuide = -1;
    int32_t sourceSlot = -1;
};
