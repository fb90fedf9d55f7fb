#include "Game/World/Detect/DetectVision.h"

#include "Core/Type/Pool.h"
#include "Core/Utility/Output.h"
#include "Game/World/Detect/DayNightIndex.h"
#include "Game/World/Detect/DetectBlockingLayer.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/Detect/DetectRange.h"
#include "Game/World/Detect/DetectVisionPaths.h"

#include <cstdlib>
#include <cstring>

namespace
{
// Whether the step from prev to point is blocked for a viewer in the source grass patch: a
// blocking tile unless it is the viewer's own patch, or a diagonal squeeze between two blocking
// side tiles that the viewer's patch does not open.
bool IsBlockedStep(const DetectBlockingLayer& layer, const BlockingState& state, const Point& point, const Point& prev,
                   int32_t sourceGrassIndex)
{
    if (state.isBlocking)
        return !(state.grassIndex == sourceGrassIndex && state.grassIndex != -1);
    const bool isDiagonal = std::abs(point.x - prev.x) == 1 && std::abs(point.y - prev.y) == 1;
    if (!isDiagonal)
        return false;
    const Point firstSide(prev.x, point.y);
    const Point secondSide(point.x, prev.y);
    if (!layer.IsInside(firstSide) || !layer.IsInside(secondSide))
        return false;
    const BlockingState& first = layer.At(firstSide);
    const BlockingState& second = layer.At(secondSide);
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

void DetectVision::CalculateVision(WorldDayNightState state, const DetectGrid& grid, int32_t tileIndex,
                                   const DetectVisionPaths& paths, Pool& pool)
{
    if (!IsTracedState(state))
        return;
    const int32_t stateIndex = DayNightIndex(state);
    const Point source = Point::FromGridIndex(grid.TileCounts(), tileIndex);
    const BlockingState& sourceState = grid.BlockingAt(source, stateIndex);
    if (sourceState.IsHardBlocker())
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
        TracePaths(DetectBlockingLayer(grid, stateIndex), paths, source, sourceState.grassIndex, bitmap);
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
    // The tile and the blocked flag of each step of the line being walked, by depth.
    Point lineTiles[kMaxDetectVisionRadius + 1];
    bool wasBlocked[kMaxDetectVisionRadius + 1] = {};
    const DynamicVector<DetectVisionPaths::Step>& steps = paths.Steps();
    for (int32_t i = 0; i < steps.Count();)
    {
        const DetectVisionPaths::Step& step = steps[i];
        if (!ASSERT(step.depth >= 0 && step.depth <= kMaxDetectVisionRadius))
            return;
        const Point point(source.x + step.offset.x, source.y + step.offset.y);
        bool isBlocked = false;
        if (layer.IsInside(point))
        {
            const BlockingState& state = layer.At(point);
            const bool wasPrevBlocked = step.depth > 0 && wasBlocked[step.depth - 1];
            isBlocked =
                step.depth > 0 && IsBlockedStep(layer, state, point, lineTiles[step.depth - 1], sourceGrassIndex);
            const bool stopsHere = (wasPrevBlocked && !state.isBlocking) || (isBlocked && state.grassIndex != -1);
            if (!stopsHere)
                Mark(bitmap, point);
            if (state.grassType == BlockingState::kNightGrass)
                hasNightGrassInView = true;
            if (stopsHere)
            {
                i = step.end;
                continue;
            }
        }
        lineTiles[step.depth] = point;
        wasBlocked[step.depth] = isBlocked;
        ++i;
    }
}

void DetectVision::CentreOn(const Point& source)
{
    tile = source;
    offset = Point(kMaxDetectVisionRadius - source.x, kMaxDetectVisionRadius - source.y);
}

void DetectVision::Mark(uint8_t* bitmap, const Point& point) const
{
    const int32_t x = point.x + offset.x;
    const int32_t y = point.y + offset.y;
    if (x >= 0 && x < kBitmapSide && y >= 0 && y < kBitmapSide)
        bitmap[y * kBitmapSide + x] = 1;
}

bool DetectVision::IsVisible(const Point& target, WorldDayNightState state) const
{
    const uint8_t* bitmap = visionGrids[DayNightIndex(state)];
    if (bitmap == nullptr && DayNightIndex(state) == 0)
        bitmap = visionGrids[1];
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
