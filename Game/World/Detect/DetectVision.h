// What one tile sees, by day and by night: a 32 x 32 bitmap around the tile (its own tile is cell
// (15, 15)) traced once per map against the detection grid's blocking layer. Most tiles keep only
// the night bitmap: a day bitmap is made only where night grass is in view, the one thing that
// differs by day. The bitmaps come from the grid's pool; the cell is never archived.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Type/FixedArray.h"
#include "Game/World/WorldEnums.h"

#include <cstdint>

class DetectBlockingLayer;
class DetectVisionPaths;
class Pool;

class DetectVision
{
public:
    static constexpr int32_t kBitmapSide = 32;
    static constexpr int32_t kBitmapSize = kBitmapSide * kBitmapSide;

    // Traces the state's bitmap of the tile from layer, the grid's blocking layer of that state,
    // along paths, the lines to the rim of the vision range. A hard blocker gets none, nor does a
    // day without night grass in the night's view. Night must be traced before day.
    void CalculateVision(WorldDayNightState state, const DetectBlockingLayer& layer, int32_t tileIndex,
                         const DetectVisionPaths& paths, Pool& pool);
    // Gives the tile at source the state's bitmap (kBitmapSize cells of 0 or 1) that a trace made
    // before for an equal blocking layer, as CalculateVision would: night first, whose trace tells
    // whether night grass is in view.
    void RestoreVision(WorldDayNightState state, const Point& source, bool nightGrassInView, const uint8_t* cells,
                       Pool& pool);
    // Whether the tile sees target in the state: day falls back to the night bitmap; without one,
    // nothing is seen.
    bool IsVisible(const Point& target, WorldDayNightState state) const;
    // The bitmap IsVisible reads in the state (day falls back to night), or null when nothing is seen.
    const uint8_t* SeenBitmap(WorldDayNightState state) const;
    // Tile coordinate + offset = cell of the bitmaps.
    const Point& Offset() const { return offset; }
    // Gives both bitmaps back to the pool and empties the cell.
    void ReleaseVision(Pool& pool);

    // The state's own bitmap, or null.
    const uint8_t* Bitmap(WorldDayNightState state) const;
    // The tile of the cell; (-1, -1) while empty.
    const Point& Tile() const { return tile; }
    bool HasNightGrassInView() const { return hasNightGrassInView; }

private:
    // The cell belongs to the tile at source, which sits at the bitmaps' centre cell.
    void CentreOn(const Point& source);
    // A cleared bitmap from the pool for the state, which must have none yet; null on failure
    // (reported).
    uint8_t* TakeBitmap(int32_t stateIndex, Pool& pool);
    // Walks every line from source, marking what it sees in bitmap: a line ends after a blocked
    // step that stops it.
    void TracePaths(const DetectBlockingLayer& layer, const DetectVisionPaths& paths, const Point& source,
                    int32_t sourceGrassIndex, uint8_t* bitmap);

    FixedArray<uint8_t*, kWorldDayNightStateCount> visionGrids;
    Point tile{-1, -1};
    // Tile coordinate + offset = bitmap coordinate.
    Point offset;
    bool hasNightGrassInView = false;
};
