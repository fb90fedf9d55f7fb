// One day/night state of the detection grid's blocking layer with its bounds checked once: vision
// traces every tile's lines at each map load, and a checked lookup per step was most of that time.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Utility/Output.h"
#include "Game/World/Detect/BlockingState.h"
#include "Game/World/Detect/DetectGrid.h"

#include <cstdint>

class DetectBlockingLayer
{
public:
    // A grid whose layer is not the size of its tiles, or a state out of range, reads as empty.
    DetectBlockingLayer(const DetectGrid& grid, int32_t stateIndex_)
        : cells(grid.BlockingGrid().Cells())
        , stateIndex(stateIndex_)
    {
        const Size& layerSize = grid.BlockingGrid().GetSize();
        const bool isValid =
            ASSERT(layerSize.width == grid.TileCounts().width && layerSize.height == grid.TileCounts().height) &&
            ASSERT(BlockingStates::IsIndexValid(stateIndex));
        width = isValid ? layerSize.width : 0;
        height = isValid ? layerSize.height : 0;
    }

    bool IsInside(const Point& tile) const { return tile.x >= 0 && tile.y >= 0 && tile.x < width && tile.y < height; }
    // tile must be inside.
    const BlockingState& At(const Point& tile) const { return cells[tile.x + tile.y * width][stateIndex]; }

private:
    const BlockingStates* cells;
    int32_t stateIndex;
    int32_t width = 0;
    int32_t height = 0;
};
