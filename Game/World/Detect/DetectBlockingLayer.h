// One day/night state of the detection grid's blocking layer, copied once per trace into compact
// cells with a margin of the vision radius around the map: vision traces every tile's lines at
// each map load, and a bounds check, a day/night lookup and a diagonal test per step were most of
// that time. Every tile a line from a tile of the map reaches, and the side tiles of its diagonal
// steps, lie in the margin, which reads as outside: it neither blocks nor is seen.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/Detect/DetectRange.h"

#include <cstdint>

class DetectGrid;

class DetectBlockingLayer
{
public:
    // What a trace asks of one tile.
    struct Cell
    {
        // The grass patch, or -1.
        int32_t grassIndex = -1;
        bool isBlocking = false;
        bool isNightGrass = false;
        // False for the margin.
        bool isInside = false;
    };

    // Wide enough for any offset a line of the vision range takes, and for its side tiles.
    static constexpr int32_t kMargin = kMaxDetectVisionRadius + 1;

    // A grid whose layer is not the size of its tiles, or a state out of range, reads as empty.
    DetectBlockingLayer(const DetectGrid& grid, int32_t stateIndex);
    DetectBlockingLayer(const DetectBlockingLayer&) = delete;
    DetectBlockingLayer& operator=(const DetectBlockingLayer&) = delete;

    const Size& TileCounts() const { return tileCounts; }
    bool IsInside(const Point& tile) const
    {
        return tile.x >= 0 && tile.y >= 0 && tile.x < tileCounts.width && tile.y < tileCounts.height;
    }
    // The cell of tile, which must be inside; a cell's neighbour at offset (x, y) within kMargin is
    // at x + y * Stride() from it.
    const Cell* CellOf(const Point& tile) const
    {
        return cells.Begin() + (tile.x + kMargin) + (tile.y + kMargin) * stride;
    }
    int32_t Stride() const { return stride; }

private:
    Size tileCounts;
    int32_t stride = 0;
    DynamicVector<Cell> cells;
};
