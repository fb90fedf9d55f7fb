#include "Game/World/Detect/DetectVision.h"

#include "Core/Type/Pool.h"
#include "Core/Utility/Output.h"
#include "Game/World/Detect/DayNightIndex.h"
#include "Game/World/Detect/DetectBlockingLayer.h"
#include "Game/World/Detect/DetectRange.h"
#include "Game/World/Detect/DetectVisionPaths.h"

#include <cstdlib>
#include <cstring>

namespace
{
// Whether step, onto cell, is blocked for a viewer in the source grass patch: a blocking tile unless
// it is the viewer's own patch, or a diagonal squeeze between two blocking side tiles that the
// viewer's patch does not open. source is the viewing tile's cell.
bool IsBlockedStep(const DetectBlockingLayer::Cell* source, int32_t stride, const DetectBlockingLayer::Cell& cell,
                   const DetectVisionPaths::Step& step, int32_t sourceGrassIndex)
{
    if (cell.isBlocking)
        return !(cell.grassIndex == sourceGrassIndex && cell.grassIndex != -1);
    if (!step.isDiagonal)
        return false;
    // A side tile off the map lies in the margin, which never blocks.
    const DetectBlockingLayer::Cell& first = source[step.firstSideOffset.x + step.firstSideOffset.y * stride];
    const DetectBlockingLayer::Cell& second = source[step.secondSideOffset.x + step.secondSideOffset.y * stride];
    if (!first.isBlocking || !second.isBlocking)
        return false;
    if (sourceGrassIndex == -1)
        return true;
    if (first.grassIndex == sourceGrassIndex)
        return false;
    return second.grassIndex != sourceGrassIndex;
}

// Day and night have bitmaps of their own; any other state is a caller's fault (reported).
bool IsTracedState(WorldDayNightState state)
{
    return ASSERT(state == WorldDayNightState::Day || state == WorldDayNightState::Night);
}
} // namespace

void DetectVision::CalculateVision(WorldDayNightState state, const DetectBlockingLayer& layer, int32_t tileIndex,
                                   const DetectVisionPaths& paths, Pool& pool)
{
    if (!IsTracedState(state))
        return;
    const int32_t stateIndex = DayNightIndex(state);
    const Size& tileCounts = layer.TileCounts();
    if (!ASSERT_AS(tileIndex >= 0 && tileIndex < tileCounts.width * tileCounts.height,
                   "tileIndex >= 0 && tileIndex < tileCounts.width * tileCounts.height"))
        return;
    const Point source = Point::FromGridIndex(tileCounts, tileIndex);
    const DetectBlockingLayer::Cell& sourceCell = *layer.CellOf(source);
    if (sourceCell.isBlocking && sourceCell.grassIndex == -1)
        return;
    if (!ASSERT_AS(visionGrids[stateIndex] == NULL, "visionGrid == NULL"))
        return;
    if (state == WorldDayNightState::Night)
    {
        CentreOn(source);
    }
    else if (!hasNightGrassInView)
    {
        // Day lookups read the night bitmap: nothing differs by day.
        return;
    }
    uint8_t* bitmap = TakeBitmap(stateIndex, pool);
    if (bitmap != nullptr)
        TracePaths(layer, paths, source, sourceCell.grassIndex, bitmap);
}

void DetectVision::RestoreVision(WorldDayNightState state, const Point& source, bool nightGrassInView,
                                 const uint8_t* cells, Pool& pool)
{
    if (!IsTracedState(state))
        return;
    const int32_t stateIndex = DayNightIndex(state);
    if (!ASSERT_AS(visionGrids[stateIndex] == NULL, "visionGrid == NULL"))
        return;
    if (state == WorldDayNightState::Night)
    {
        CentreOn(source);
        hasNightGrassInView = nightGrassInView;
    }
    uint8_t* bitmap = TakeBitmap(stateIndex, pool);
    if (bitmap != nullptr)
        std::memcpy(bitmap, cells, kBitmapSize);
}

uint8_t* DetectVision::TakeBitmap(int32_t stateIndex, Pool& pool)
{
    uint8_t* bitmap = static_cast<uint8_t*>(pool.Allocate(kBitmapSize));
    if (!ASSERT_AS(bitmap != NULL, "visionGrid != NULL"))
        return nullptr;
    visionGrids[stateIndex] = bitmap;
    std::memset(bitmap, 0, kBitmapSize);
    return bitmap;
}

void DetectVision::TracePaths(const DetectBlockingLayer& layer, const DetectVisionPaths& paths, const Point& source,
                              int32_t sourceGrassIndex, uint8_t* bitmap)
{
    // Whether the step walked last at each depth was blocked, one slot down: a step's parent is the
    // last step walked one shallower, and the viewing tile's slot 0 is never set.
    bool wasBlocked[kMaxDetectVisionRadius + 2] = {};
    const DetectBlockingLayer::Cell* const sourceCell = layer.CellOf(source);
    const int32_t stride = layer.Stride();
    const DetectVisionPaths::Step* const steps = paths.Steps().Begin();
    const int32_t stepCount = paths.Steps().Count();
    for (int32_t i = 0; i < stepCount;)
    {
        const DetectVisionPaths::Step& step = steps[i];
        const DetectBlockingLayer::Cell& cell = sourceCell[step.offset.x + step.offset.y * stride];
        // The viewing tile's own step is never blocked: it is open or the viewer's own grass.
        bool isBlocked = false;
        if (cell.isInside)
        {
            isBlocked = IsBlockedStep(sourceCell, stride, cell, step, sourceGrassIndex);
            const bool stopsHere = (wasBlocked[step.depth] && !cell.isBlocking) || (isBlocked && cell.grassIndex != -1);
            if (cell.isNightGrass)
                hasNightGrassInView = true;
            if (stopsHere)
            {
                i = step.end;
                continue;
            }
            bitmap[step.bitmapCell] = 1;
        }
        wasBlocked[step.depth + 1] = isBlocked;
        ++i;
    }
}

void DetectVision::CentreOn(const Point& source)
{
    tile = source;
    offset = Point(kMaxDetectVisionRadius - source.x, kMaxDetectVisionRadius - source.y);
}

const uint8_t* DetectVision::SeenBitmap(WorldDayNightState state) const
{
    const uint8_t* bitmap = visionGrids[DayNightIndex(state)];
    if (bitmap == nullptr && DayNightIndex(state) == 0)
        bitmap = visionGrids[1];
    return bitmap;
}

bool DetectVision::IsVisible(const Point& target, WorldDayNightState state) const
{
    const uint8_t* bitmap = SeenBitmap(state);
    if (bitmap == nullptr)
        return false;
    const int32_t x = target.x + offset.x;
    const int32_t y = target.y + offset.y;
    if (x < 0 || x >= kBitmapSide || y < 0 || y >= kBitmapSide)
        return false;
    return bitmap[y * kBitmapSide + x] != 0;
}

void DetectVision::ReleaseVision(Pool& pool)
{
    for (int32_t i = 0; i < kWorldDayNightStateCount; ++i)
    {
        if (visionGrids[i] != nullptr)
            pool.Release(visionGrids[i]);
        visionGrids[i] = nullptr;
    }
    tile = Point(-1, -1);
    offset = Point();
    hasNightGrassInView = false;
}

const uint8_t* DetectVision::Bitmap(WorldDayNightState state) const
{
    return visionGrids[DayNightIndex(state)];
}
