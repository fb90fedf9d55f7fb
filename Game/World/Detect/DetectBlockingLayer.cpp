/*
 * Copies one state of the grid into a padded cell array. Every cell is first appended with its
 * defaults, which suit the margin, and then the map's own tiles are overwritten.
 */
#include "Game/World/Detect/DetectBlockingLayer.h"

#include "Core/Utility/Output.h"
#include "Game/World/Detect/BlockingState.h"
#include "Game/World/Detect/DetectGrid.h"

DetectBlockingLayer::DetectBlockingLayer(const DetectGrid& grid, int32_t stateIndex)
{
    const Size& layerSize = grid.BlockingGrid().GetSize();
    const bool isValid =
        ASSERT(layerSize.width == grid.TileCounts().width && layerSize.height == grid.TileCounts().height) &&
        ASSERT(BlockingStates::IsIndexValid(stateIndex)) && layerSize.width > 0 && layerSize.height > 0;
    // tileCounts is left unset, which is how CalculateVision recognises a layer it must not trace.
    if (!isValid)
        return;
    tileCounts = layerSize;
    stride = tileCounts.width + 2 * kMargin;
    const int32_t paddedCount = stride * (tileCounts.height + 2 * kMargin);
    cells.SetMaxCount(paddedCount, false);
    for (int32_t i = 0; i < paddedCount; ++i)
        cells.PushBack();
    const BlockingStates* states = grid.BlockingGrid().Cells();
    for (int32_t y = 0; y < tileCounts.height; ++y)
    {
        // Skips the top and left margins: with a margin of 3 and a map 10 wide the stride is 16,
        // and tile (0, 0) is cell 3 + 3 * 16 = 51.
        Cell* row = cells.Begin() + kMargin + (y + kMargin) * stride;
        for (int32_t x = 0; x < tileCounts.width; ++x)
        {
            const BlockingState& state = states[x + y * tileCounts.width][stateIndex];
            row[x].grassIndex = state.grassIndex;
            row[x].isBlocking = state.isBlocking;
            row[x].isNightGrass = state.grassType == BlockingState::kNightGrass;
            row[x].isInside = true;
        }
    }
}
