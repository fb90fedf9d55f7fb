// One texture cut into a grid of equal cells, each cell a frame brush of a flip-book animation.
// The atlas holds a counted reference to its texture while set up.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"

#include <cstdint>

class Texture;

struct BrushAtlas
{
    BrushAtlas() = default;
    // The texture was given back first (reported otherwise).
    ~BrushAtlas() { ASSERT_AS(texture == nullptr, "texture == NULL"); }
    BrushAtlas(const BrushAtlas&) = delete;
    BrushAtlas& operator=(const BrushAtlas&) = delete;

    FixedString<256> textureName;
    // The grid the cell walk wraps in.
    int32_t columnCount = 0;
    int32_t rowCount = 0;
    // Cells run along a row first; false: down a column first.
    bool cacheRowFirst = true;
    // The first cell's top-left corner, pixels.
    Point startTopLeft;
    // One cell, pixels.
    Size size;
    // The step from one cell to the next in each direction, pixels.
    Size stride;
    // Null until set up.
    Texture* texture = nullptr;
};
