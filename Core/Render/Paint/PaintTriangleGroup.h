// A queued run of triangles drawn as one paint entry: the first of them in the painter's triangle
// pool and how many follow it there.
#pragma once

#include <cstdint>

struct PaintTriangleGroup
{
    int32_t first = 0;
    int32_t count = 0;
};
