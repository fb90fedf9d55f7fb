// One entry of the painter's queue: the kind of a paint record and its index
// in the pool of that kind.
#pragma once

#include <cstdint>

struct PaintItem
{
    // The painter's kinds: 1 batch, 2 text, 3 line, 4 rectangle, 5 rectangle border, 6 brush,
    // 7 render-state event, 8 triangle; -1 for an empty entry.
    int32_t kind = -1;
    int32_t index = -1;

    bool operator==(const PaintItem& other) const { return kind == other.kind && index == other.index; }
};
