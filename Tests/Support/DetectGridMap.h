// A small map for tests of the detection grid: polygons laid tile by tile and a grid of its own
// (without a world, so in no day/night state, seen as day) built from them.
#pragma once

#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/Detect/DetectVisionCache.h"
#include "Game/World/WorldPolygons.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"

#include <algorithm>
#include <cstdint>
#include <random>

class DetectGridMap
{
public:
    explicit DetectGridMap(int32_t width = 32, int32_t height = 32, World* world = nullptr)
        : grid(world)
    {
        // Every map's vision is traced, never taken from an equal map an earlier test built.
        DetectVisionCache::Shared().Clear();
        grid.Setup(Size(width, height));
    }

    ~DetectGridMap() { grid.Teardown(); }

    // A rectangle of whole tiles, from (x0, z0) to (x1, z1) inclusive, on the ground.
    static WorldPolygonInstance Tiles(int32_t x0, int32_t z0, int32_t x1, int32_t z1)
    {
        // A blocker covers a tile only with all four corners strictly inside its crossing test.
        const float margin = 0.01f;
        WorldPolygonInstance instance;
        const float left = static_cast<float>(x0) - margin;
        const float bottom = static_cast<float>(z0) - margin;
        const float right = static_cast<float>(x1 + 1) + margin;
        const float top = static_cast<float>(z1 + 1) + margin;
        for (const Vector2& corner :
             {Vector2(left, bottom), Vector2(right, bottom), Vector2(right, top), Vector2(left, top)})
            instance.polygon.vertices.PushBack(corner);
        return instance;
    }

    WorldPolygonInstance& Add(WorldPolygonType type, const WorldPolygonInstance& instance)
    {
        WorldPolygonInstances& list = polygons.Instances(type);
        list.Add(instance);
        return list[list.Count() - 1];
    }
    void AddWall(int32_t x0, int32_t z0, int32_t x1, int32_t z1)
    {
        Add(WorldPolygonType::NavMeshBlocker, Tiles(x0, z0, x1, z1));
    }

    // count rectangles of up to 4 x 4 tiles at places drawn from seed: walls, permanent and night
    // grass in turn, touching and overlapping at random.
    void AddRandomLayers(uint32_t seed, int32_t count)
    {
        const Size& size = grid.TileCounts();
        std::minstd_rand random(seed);
        for (int32_t i = 0; i < count; ++i)
        {
            const int32_t x = static_cast<int32_t>(random() % static_cast<uint32_t>(size.width));
            const int32_t z = static_cast<int32_t>(random() % static_cast<uint32_t>(size.height));
            const int32_t width = static_cast<int32_t>(random() % 4);
            const int32_t height = static_cast<int32_t>(random() % 4);
            const WorldPolygonType type = i % 3 == 0   ? WorldPolygonType::NavMeshBlocker
                                          : i % 3 == 1 ? WorldPolygonType::PermanentGrass
                                                       : WorldPolygonType::NightGrass;
            Add(type, Tiles(x, z, std::min(x + width, size.width - 1), std::min(z + height, size.height - 1)));
        }
    }

    void Build(WorldGroundMaterialType ground = WorldGroundMaterialType::Dirt)
    {
        OutputCapture capture;
        grid.CreateBlockingStateAndGroundMaterialAndDetectGrids(polygons, skirt, ground);
    }

    int32_t Index(int32_t x, int32_t z) const { return x + z * grid.TileCounts().width; }
    const BlockingState& State(int32_t x, int32_t z, WorldDayNightState state) const
    {
        return grid.GetBlockingState(Index(x, z), state);
    }
    // Whether the tile at (x, z) sees (tx, tz).
    bool Sees(int32_t x, int32_t z, int32_t tx, int32_t tz, WorldDayNightState state = WorldDayNightState::Day) const
    {
        return grid.GetVision(Index(x, z)).IsVisible(Point(tx, tz), state);
    }

    PoolRegistryScope pools;
    WorldPolygons polygons;
    // The navigation mesh's skirt strips, on the ground; none unless a test lays them.
    DetectGrid::SkirtPolygons skirt;
    DetectGrid grid;
};
