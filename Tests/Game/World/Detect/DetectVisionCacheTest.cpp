#include "Game/World/Detect/DetectVisionCache.h"

#include "Core/Type/Pool.h"
#include "Support/DetectGridMap.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
constexpr int32_t kSide = 40;

bool AreBitmapsEqual(const uint8_t* a, const uint8_t* b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    return std::memcmp(a, b, DetectVision::kBitmapSize) == 0;
}

// Every tile's vision, as cellAt(tileIndex) gives it, holds what the traced grid's tile holds.
template <typename CellAt>
void ExpectSameVision(const DetectGrid& traced, const CellAt& cellAt)
{
    int32_t dayViews = 0;
    for (int32_t i = 0; i < kSide * kSide; ++i)
    {
        const DetectVision& expected = traced.GetVision(i);
        const DetectVision& actual = cellAt(i);
        ASSERT_EQ(actual.Tile(), expected.Tile()) << i;
        ASSERT_EQ(actual.HasNightGrassInView(), expected.HasNightGrassInView()) << i;
        for (const WorldDayNightState state : {WorldDayNightState::Night, WorldDayNightState::Day})
            ASSERT_TRUE(AreBitmapsEqual(actual.Bitmap(state), expected.Bitmap(state))) << i;
        dayViews += expected.Bitmap(WorldDayNightState::Day) != nullptr ? 1 : 0;
    }
    // Both kinds of cell were compared.
    EXPECT_GT(dayViews, 0);
}

// A vision grid of its own, as a detection grid keeps one, that gives its bitmaps back.
struct OwnVision
{
    OwnVision()
    {
        pool.Setup(DetectVision::kBitmapSize, 2 * kSide * kSide);
        vision.SetSize(Size(kSide, kSide));
    }
    ~OwnVision()
    {
        for (int32_t i = 0; i < vision.ElementCount(); ++i)
            vision[i].ReleaseVision(pool);
        pool.Teardown();
    }

    Pool pool{"testVisionPool", false};
    DynamicGrid<DetectVision> vision;
};
} // namespace

TEST(DetectVisionCacheTest, EqualLayersTakeTheTracedBitmapsAndAChangedTileTracesAnew)
{
    DetectGridMap traced(kSide, kSide);
    DetectGridMap again(kSide, kSide);
    DetectGridMap changed(kSide, kSide);
    // Busy enough that some tiles keep a day view.
    for (DetectGridMap* each : {&traced, &again, &changed})
        each->AddRandomLayers(20261229, 60);
    traced.Build();
    // One more wall on a tile the busy layers leave open.
    Point open(-1, -1);
    for (int32_t i = 0; i < kSide * kSide && open.x < 0; ++i)
    {
        if (!traced.grid.GetBlockingState(i, WorldDayNightState::Night).isBlocking)
            open = Point::FromGridIndex(Size(kSide, kSide), i);
    }
    ASSERT_GE(open.x, 0);
    changed.AddWall(open.x, open.y, open.x, open.y);

    {
        OwnVision own;
        ASSERT_TRUE(DetectVisionCache::Shared().Restore(traced.grid.BlockingGrid(), own.vision, own.pool));
        ExpectSameVision(traced.grid, [&](int32_t i) -> const DetectVision& { return own.vision[i]; });
        // The same bitmaps taken from the pool as the trace took.
        EXPECT_EQ(own.pool.ObjectCount(), traced.grid.VisionPool().ObjectCount());
    }
    // A grid built on equal layers starts with the same vision.
    again.Build();
    ExpectSameVision(traced.grid, [&](int32_t i) -> const DetectVision& { return again.grid.GetVision(i); });
    EXPECT_EQ(again.grid.VisionPool().ObjectCount(), traced.grid.VisionPool().ObjectCount());
    // Layers that differ in one tile are traced anew: the new wall sees nothing.
    changed.Build();
    const int32_t wall = changed.Index(open.x, open.y);
    EXPECT_NE(traced.grid.GetVision(wall).Bitmap(WorldDayNightState::Night), nullptr);
    EXPECT_EQ(changed.grid.GetVision(wall).Bitmap(WorldDayNightState::Night), nullptr);
}

TEST(DetectVisionCacheTest, AGridPaintedAgainKeepsItsVisionOnlyWhileItsLayersStayEqual)
{
    DetectGridMap map(kSide, kSide);
    DetectGridMap reference(kSide, kSide);
    for (DetectGridMap* each : {&map, &reference})
        each->AddRandomLayers(20261230, 60);
    map.Build();
    reference.Build();
    // The next match on the same map: the grid keeps what it holds, which is what a trace gives.
    map.Build();
    ExpectSameVision(reference.grid, [&](int32_t i) -> const DetectVision& { return map.grid.GetVision(i); });
    EXPECT_EQ(map.grid.VisionPool().ObjectCount(), reference.grid.VisionPool().ObjectCount());

    // A wall more on an open tile: the same grid traces anew, as a grid built on those layers does.
    Point open(-1, -1);
    for (int32_t i = 0; i < kSide * kSide && open.x < 0; ++i)
    {
        if (!map.grid.GetBlockingState(i, WorldDayNightState::Night).isBlocking)
            open = Point::FromGridIndex(Size(kSide, kSide), i);
    }
    ASSERT_GE(open.x, 0);
    DetectGridMap walled(kSide, kSide);
    walled.AddRandomLayers(20261230, 60);
    for (DetectGridMap* each : {&map, &walled})
    {
        each->AddWall(open.x, open.y, open.x, open.y);
        each->Build();
    }
    EXPECT_EQ(map.grid.GetVision(map.Index(open.x, open.y)).Bitmap(WorldDayNightState::Night), nullptr);
    ExpectSameVision(walled.grid, [&](int32_t i) -> const DetectVision& { return map.grid.GetVision(i); });
    EXPECT_EQ(map.grid.VisionPool().ObjectCount(), walled.grid.VisionPool().ObjectCount());
}
