/*
 * Checks what a tile sees in the vision bitmaps of a built grid, first on small hand-laid maps and
 * then on a random one against an independent walk of single lines. A map is filled with walls and
 * grass, built once, and only then asked: Sees answers for one pair of tiles, while the
 * DetectVision of a tile shows which bitmaps it holds. LineByLineVision is the yardstick for the
 * random map, tracing lines from a tile to the rim of the range and marking what they reach. Day
 * and night are two states of the same grid, with indices 0 and 1.
 */
#include "Game/World/Detect/DetectVision.h"

#include "Support/DetectGridMap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

TEST(DetectVisionTest, AWallIsSeenButNothingBehindIt)
{
    DetectGridMap map;
    map.AddWall(12, 10, 12, 10);
    map.Build();
    EXPECT_TRUE(map.Sees(10, 10, 11, 10));
    EXPECT_TRUE(map.Sees(10, 10, 12, 10));
    EXPECT_FALSE(map.Sees(10, 10, 13, 10));
    EXPECT_FALSE(map.Sees(10, 10, 20, 10));
    // Beside the wall's shadow the view runs on to the range's rim, and no further.
    EXPECT_TRUE(map.Sees(10, 10, 10, 25));
    // The range reaches 15 tiles straight along z: 10 + 15 = 25 is still seen, 26 is not.
    EXPECT_FALSE(map.Sees(10, 10, 10, 26));
    // The wall itself sees nothing.
    EXPECT_EQ(map.grid.GetVision(map.Index(12, 10)).Bitmap(WorldDayNightState::Night), nullptr);
    EXPECT_FALSE(map.Sees(12, 10, 12, 10));
}

TEST(DetectVisionTest, ThroughADiagonalGapExactlyOneTileBeyondIsSeen)
{
    // The line towards (14, 14) steps from (11, 11) to (12, 12) between two walls that touch only
    // at their corners. That step is blocked, but an open tile entered by a blocked step is still
    // shown, so the view ends before (13, 13) and not before (12, 12).
    DetectGridMap map;
    map.AddWall(12, 11, 12, 11);
    map.AddWall(11, 12, 11, 12);
    map.Build();
    EXPECT_TRUE(map.Sees(10, 10, 11, 11));
    EXPECT_TRUE(map.Sees(10, 10, 12, 12));
    EXPECT_FALSE(map.Sees(10, 10, 13, 13));
    EXPECT_FALSE(map.Sees(10, 10, 14, 14));
}

TEST(DetectVisionTest, AViewerInGrassSeesItsOwnPatchButNotIntoAnother)
{
    DetectGridMap map;
    // Patches 0 to 7, of which 2 and 7 touch.
    for (int32_t patch = 0; patch < 8; ++patch)
    {
        const int32_t x = patch == 7 ? 14 : 2 * patch;
        const int32_t z = patch == 7 ? 8 : 2;
        // A patch's index follows the order of adding, which the asserts below confirm for patches
        // 2 and 7. The corners given to Tiles are both included: patch 2 spans x 8 to 13 and patch
        // 7 starts at 14, with no open tile between them.
        map.Add(WorldPolygonType::PermanentGrass,
                patch == 2 ? DetectGridMap::Tiles(8, 8, 13, 10) : DetectGridMap::Tiles(x, z, x + 2, z + 2));
    }
    map.Build();
    ASSERT_EQ(map.State(9, 9, WorldDayNightState::Day).grassIndex, 2);
    ASSERT_EQ(map.State(15, 9, WorldDayNightState::Day).grassIndex, 7);
    EXPECT_TRUE(map.Sees(9, 9, 13, 9));
    EXPECT_TRUE(map.Sees(9, 9, 12, 10));
    EXPECT_FALSE(map.Sees(9, 9, 14, 9));
    EXPECT_FALSE(map.Sees(9, 9, 15, 9));
    // From open ground the patch's edge tile is not seen, nor anything inside.
    EXPECT_FALSE(map.Sees(9, 12, 9, 10));
    EXPECT_FALSE(map.Sees(9, 12, 9, 9));
    EXPECT_TRUE(map.Sees(9, 12, 9, 11));
}

TEST(DetectVisionTest, OnlyATileThatSeesNightGrassKeepsADayView)
{
    DetectGridMap map;
    map.Add(WorldPolygonType::NightGrass, DetectGridMap::Tiles(20, 10, 22, 12));
    map.Build();
    // The grass starts five tiles from the near viewer. The far one is 18 columns and 16 rows away
    // from it, both beyond the range of 15.
    const DetectVision& near = map.grid.GetVision(map.Index(15, 11));
    const DetectVision& far = map.grid.GetVision(map.Index(2, 28));
    EXPECT_TRUE(near.HasNightGrassInView());
    EXPECT_NE(near.Bitmap(WorldDayNightState::Day), nullptr);
    EXPECT_FALSE(far.HasNightGrassInView());
    EXPECT_EQ(far.Bitmap(WorldDayNightState::Day), nullptr);
    // By day the grass is open ground; by night it hides what is inside.
    EXPECT_TRUE(map.Sees(15, 11, 21, 11, WorldDayNightState::Day));
    EXPECT_FALSE(map.Sees(15, 11, 21, 11, WorldDayNightState::Night));
    // Without a day view, day looks through the night's.
    EXPECT_TRUE(map.Sees(2, 28, 3, 28, WorldDayNightState::Day));
    EXPECT_EQ(map.Sees(2, 28, 3, 28, WorldDayNightState::Day), map.Sees(2, 28, 3, 28, WorldDayNightState::Night));
}

namespace
{
// Vision as one walk per line to the rim, step by step, the way the shared tree of lines must
// reproduce it: marks the tiles (tx, tz) that (x, z) sees in a bitmap over the whole map.
class LineByLineVision
{
public:
    LineByLineVision(const DetectGrid& grid_, int32_t stateIndex_)
        : grid(grid_)
        , stateIndex(stateIndex_)
    {
    }

    // Only ever sets entries of seen and raises the flag, so the caller passes a bitmap of false
    // with one entry per map tile, and a flag that starts as false.
    void Trace(const Point& source, std::vector<bool>& seen, bool& hasNightGrassInView) const
    {
        const DynamicVector<DetectRangeRow>& rows = grid.VisionRange().Rows();
        const int32_t middle = rows.Count() / 2;
        const auto traceTo = [&](int32_t x, int32_t y) {
            TraceLine(source, Point(source.x + x, source.y + y), seen, hasNightGrassInView);
        };
        for (int32_t i = 0; i < rows.Count(); ++i)
        {
            const DetectRangeRow& row = rows[i];
            const int32_t rightX = row.startX + row.count - 1;
            // A row of one tile is its own rim and needs no outer neighbour, which the first and
            // the last row do not have. The middle row meets the rim only at its two ends.
            if (row.count == 1 || i == middle)
            {
                traceTo(row.startX, row.y);
                if (i == middle)
                    traceTo(rightX, row.y);
                continue;
            }
            // The rim part of a row reaches in to where the next row outwards begins. If this row
            // runs from -5 to 5 and the outer one from -3 to 3, lines go to -5, -4, -3 and to 5,
            // 4, 3; the tiles between get no line of their own.
            const DetectRangeRow& outer = rows[i < middle ? i - 1 : i + 1];
            for (int32_t x = row.startX; x <= outer.startX; ++x)
                traceTo(x, row.y);
            for (int32_t x = rightX; x >= outer.startX + outer.count - 1; --x)
                traceTo(x, row.y);
        }
    }

private:
    bool IsInside(const Point& p) const { return grid.IsInside(p); }
    const BlockingState& At(const Point& p) const { return grid.BlockingAt(p, stateIndex); }

    bool IsBlockedStep(const Point& point, const Point& prev, int32_t sourceGrassIndex) const
    {
        const BlockingState& state = At(point);
        // Of the blocking tiles, only grass of the viewer's own patch lets the view on. The check
        // for -1 is needed because a wall and a viewer on open ground both carry -1 and would
        // otherwise pass as one patch.
        if (state.isBlocking)
            return !(state.grassIndex == sourceGrassIndex && state.grassIndex != -1);
        if (std::abs(point.x - prev.x) != 1 || std::abs(point.y - prev.y) != 1)
            return false;
        // The two tiles flanking a diagonal step. An open tile is blocked only if both of them
        // block.
        const Point first(prev.x, point.y);
        const Point second(point.x, prev.y);
        if (!IsInside(first) || !IsInside(second) || !At(first).isBlocking || !At(second).isBlocking)
            return false;
        if (sourceGrassIndex == -1)
            return true;
        // For a viewer in grass, one flank of its own patch is enough to keep the corner open.
        return At(first).grassIndex != sourceGrassIndex && At(second).grassIndex != sourceGrassIndex;
    }

    void TraceLine(const Point& source, const Point& target, std::vector<bool>& seen, bool& hasNightGrassInView) const
    {
        const int32_t sourceGrassIndex = At(source).grassIndex;
        const bool isSteep = std::abs(target.y - source.y) > std::abs(target.x - source.x);
        const int32_t majorFrom = isSteep ? source.y : source.x;
        const int32_t majorTo = isSteep ? target.y : target.x;
        const int32_t minorDelta = std::abs((isSteep ? target.x : target.y) - (isSteep ? source.x : source.y));
        const int32_t majorDelta = std::abs(majorTo - majorFrom);
        const int32_t majorStep = majorTo >= majorFrom ? 1 : -1;
        const int32_t minorStep = (isSteep ? target.x >= source.x : target.y >= source.y) ? 1 : -1;
        // Integer line stepping: the minor axis moves whenever the error falls below zero. With a
        // major distance of 5 and a minor one of 2 the error starts at 2, and the minor offsets
        // along the line are 0, 0, 1, 1, 2, 2.
        int32_t error = majorDelta / 2;
        int32_t minor = isSteep ? source.x : source.y;
        bool wasPrevBlocked = false;
        Point prev = source;
        for (int32_t major = majorFrom;; major += majorStep)
        {
            const Point point = isSteep ? Point(minor, major) : Point(major, minor);
            bool isBlocked = false;
            // Tiles off the map are walked over without marking or blocking. Both coordinates move
            // in one direction only, so a line that has left the map does not come back.
            if (IsInside(point))
            {
                const BlockingState& state = At(point);
                isBlocked = !(point == source) && IsBlockedStep(point, prev, sourceGrassIndex);
                // After a blocked step the line ends at the first tile that does not block, so
                // several wall tiles in a row are all marked. Grass that blocks ends the line at
                // once and stays unmarked.
                const bool stopsHere = (wasPrevBlocked && !state.isBlocking) || (isBlocked && state.grassIndex != -1);
                if (!stopsHere)
                    seen[point.x + point.y * grid.TileCounts().width] = true;
                // Noted before the line stops: night grass that ends the view is not seen itself,
                // yet it counts as in view.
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

    const DetectGrid& grid;
    int32_t stateIndex;
};
} // namespace

// Walls, grass patches of both kinds touching and overlapping at random, and the map's edges: every
// tile's bitmaps must hold exactly what walking each line to the rim on its own sees.
TEST(DetectVisionTest, EveryTileSeesWhatWalkingEachLineOnItsOwnSees)
{
    const int32_t side = 40;
    DetectGridMap map(side, side);
    map.AddRandomLayers(20261219, 60);
    map.Build();

    int32_t tilesWithADayView = 0;
    for (int32_t z = 0; z < side; ++z)
    {
        for (int32_t x = 0; x < side; ++x)
        {
            const DetectVision& vision = map.grid.GetVision(map.Index(x, z));
            if (map.State(x, z, WorldDayNightState::Night).IsHardBlocker())
            {
                EXPECT_EQ(vision.Bitmap(WorldDayNightState::Night), nullptr);
                continue;
            }
            std::vector<bool> night(side * side, false);
            std::vector<bool> day(side * side, false);
            bool hasNightGrassInView = false;
            bool unused = false;
            LineByLineVision(map.grid, 1).Trace(Point(x, z), night, hasNightGrassInView);
            LineByLineVision(map.grid, 0).Trace(Point(x, z), day, unused);
            // Asserts rather than expectations in these loops: 1600 tiles squared are 2,560,000
            // pairs, and one mismatch is enough to stop at.
            ASSERT_EQ(vision.HasNightGrassInView(), hasNightGrassInView) << x << ", " << z;
            tilesWithADayView += hasNightGrassInView ? 1 : 0;
            for (int32_t tz = 0; tz < side; ++tz)
            {
                for (int32_t tx = 0; tx < side; ++tx)
                {
                    const int32_t index = tx + tz * side;
                    ASSERT_EQ(map.Sees(x, z, tx, tz, WorldDayNightState::Night), night[index])
                        << x << ", " << z << " to " << tx << ", " << tz;
                    // A tile without night grass in view holds no day bitmap, so its day answers
                    // must equal the night walk and not the day walk.
                    ASSERT_EQ(map.Sees(x, z, tx, tz, WorldDayNightState::Day),
                              hasNightGrassInView ? day[index] : night[index])
                        << x << ", " << z << " to " << tx << ", " << tz;
                }
            }
        }
    }
    // The map is busy enough that both kinds of view occur.
    EXPECT_GT(tilesWithADayView, 0);
    EXPECT_LT(tilesWithADayView, side * side);
}
