#include "Game/World/Detect/DetectVision.h"

#include "Core/Type/Pool.h"
#include "Core/Utility/Output.h"
#include "Game/World/Detect/DayNightIndex.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/Detect/DetectRange.h"

#include <cstdlib>
#include <cstring>

namespace
{
// Whether the step from prev to point is blocked for a viewer in the source grass patch: a
// blocking tile unless it is the viewer's own patch, or a diagonal squeeze between two blocking
// side tiles that the viewer's patch does not open.
bool IsBlockedStep(const DetectGrid& grid, int32_t stateIndex, const Point& point, const Point& prev,
                   int32_t sourceGrassIndex)
{
    ASSERT_AS(!(point == prev), "tile != prevTile");
    const BlockingState& state = grid.BlockingAt(point, stateIndex);
    if (state.isBlocking)
        return !(state.grassIndex == sourceGrassIndex && state.grassIndex != -1);
    const bool isDiagonal = std::abs(point.x - prev.x) == 1 && std::abs(point.y - prev.y) == 1;
    if (!isDiagonal)
        return false;
    const Point firstSide(prev.x, point.y);
    const Point secondSide(point.x, prev.y);
    if (!grid.IsInside(firstSide) || !grid.IsInside(secondSide))
        return false;
    const BlockingState& first = grid.BlockingAt(firstSide, stateIndex);
    const BlockingState& second = grid.BlockingAt(secondSide, stateIndex);
    if (!first.isBlocking || !second.isBlocking)
        return false;
    if (sourceGrassIndex == -1)
        return true;
    if (first.grassIndex == sourceGrassIndex)
        return false;
    return second.grassIndex != sourceGrassIndex;
}
} // namespace

void DetectVision::CalculateVision(WorldDayNightState state, const DetectGrid& grid, int32_t tileIndex,
                                   const DetectRange& range, Pool& pool)
{
    if (state != WorldDayNightState::Day && state != WorldDayNightState::Night)
    {
        ASSERT(false);
        return;
    }
    const int32_t stateIndex = DayNightIndex(state);
    const Point source = Point::FromGridIndex(grid.TileCounts(), tileIndex);
    const BlockingState& sourceState = grid.BlockingAt(source, stateIndex);
    if (sourceState.IsHardBlocker())
        return;
    if (!ASSERT_AS(visionGrids[stateIndex] == NULL, "visionGrid == NULL"))
        return;
    if (state == WorldDayNightState::Night)
    {
        tile = source;
        offset = Point(kMaxDetectVisionRadius - source.x, kMaxDetectVisionRadius - source.y);
    }
    else if (!hasNightGrassInView)
    {
        // Day lookups read the night bitmap: nothing differs by day.
        return;
    }
    uint8_t* bitmap = static_cast<uint8_t*>(pool.Allocate(kBitmapSize));
    if (!ASSERT_AS(bitmap != NULL, "visionGrid != NULL"))
        return;
    visionGrids[stateIndex] = bitmap;
    std::memset(bitmap, 0, kBitmapSize);
    ASSERT_AS(range.Radius() <= kMaxDetectVisionRadius, "visionRange.Radius() <= MaxDetectVisionRadius");

    // Lines to the rim of the disc cover its inside.
    const DynamicVector<DetectRangeRow>& rows = range.Rows();
    const int32_t middle = rows.Count() / 2;
    const auto traceTo = [&](int32_t offsetX, int32_t offsetY) {
        TraceLine(grid, stateIndex, Point(source.x + offsetX, source.y + offsetY), sourceState.grassIndex, bitmap);
    };
    for (int32_t i = 0; i < rows.Count(); ++i)
    {
        const DetectRangeRow& row = rows[i];
        const int32_t rightX = row.startX + row.count - 1;
        if (row.count == 1)
        {
            traceTo(row.startX, row.y);
            continue;
        }
        if (i == middle)
        {
            traceTo(row.startX, row.y);
            traceTo(rightX, row.y);
            continue;
        }
        const int32_t outerIndex = i < middle ? i - 1 : i + 1;
        if (!ASSERT(rows.IsIndexValid(outerIndex)))
            continue;
        const DetectRangeRow& outer = rows[outerIndex];
        for (int32_t x = row.startX; x <= outer.startX; ++x)
            traceTo(x, row.y);
        const int32_t outerRightX = outer.startX + outer.count - 1;
        for (int32_t x = rightX; x >= outerRightX; --x)
            traceTo(x, row.y);
    }
}

void DetectVision::TraceLine(const DetectGrid& grid, int32_t stateIndex, const Point& target, int32_t sourceGrassIndex,
                             uint8_t* bitmap)
{
    const Point source = tile;
    const bool isSteep = std::abs(target.y - source.y) > std::abs(target.x - source.x);
    const int32_t majorFrom = isSteep ? source.y : source.x;
    const int32_t majorTo = isSteep ? target.y : target.x;
    const int32_t minorFrom = isSteep ? source.x : source.y;
    const int32_t minorTo = isSteep ? target.x : target.y;
    const int32_t majorDelta = std::abs(majorTo - majorFrom);
    const int32_t minorDelta = std::abs(minorTo - minorFrom);
    const int32_t majorStep = majorTo >= majorFrom ? 1 : -1;
    const int32_t minorStep = minorTo >= minorFrom ? 1 : -1;
    int32_t error = majorDelta / 2;
    int32_t minor = minorFrom;
    bool wasPrevBlocked = false;
    Point prev = source;
    for (int32_t major = majorFrom;; major += majorStep)
    {
        const Point point = isSteep ? Point(minor, major) : Point(major, minor);
        bool isBlocked = false;
        if (grid.IsInside(point))
        {
            const BlockingState& state = grid.BlockingAt(point, stateIndex);
            isBlocked = !(point == source) && IsBlockedStep(grid, stateIndex, point, prev, sourceGrassIndex);
            const bool stopsHere = (wasPrevBlocked && !state.isBlocking) || (isBlocked && state.grassIndex != -1);
            if (!stopsHere)
                Mark(bitmap, point);
            if (state.grassType == BlockingState::kNightGrass)
                hasNightGrassInView = true;
            if (stopsHere)
                return;
        }
        if (major == majorTo)
            return;
        error -= minorDelta;
        if (error < 0)
        {
            minor += minorStep;
            error += majorDelta;
        }
        wasPrevBlocked = isBlocked;
        prev = point;
    }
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
