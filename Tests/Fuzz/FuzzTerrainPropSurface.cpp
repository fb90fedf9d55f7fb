/*
 * Loads three prop surfaces from fuzzed items over one fixed terrain, then queries each for ground
 * heights and ray hits. The terrain's own two items are built here, so the fuzzed bytes go only
 * into the prop items. The order matters: write the items under the data root, load the terrain,
 * load the surfaces with its tile counts, query, clear, then count the pool. The pool is declared
 * before the surfaces and so outlives them.
 */
#include "Fuzz/FuzzTerrainPropSurface.h"

#include "Core/Math/Ray.h"
#include "Core/Type/Pool.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzInput.h"
#include "Game/Terrain/PropSurfaceTriangle.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/Terrain/TerrainSurface.h"
#include "Game/World/WorldPackage.h"
#include "Support/ScopedPropSurfaceTrianglePool.h"

#include <cmath>
#include <string>

namespace
{
const char* const kItemNames[] = {TerrainPropSurface::kPhysicsItemName, TerrainPropSurface::kDecalsItemName,
                                  TerrainPropSurface::kUIItemName};
}

void FuzzTerrainPropSurface(const uint8_t* data, size_t size)
{
    // A triangle off the map is reported as the surfaces report it.
    FuzzOutputScope output({"false"});
    FuzzInput input(data, size);
    FuzzDataRoot root;
    ScopedPropSurfaceTrianglePool pool;
    const std::string folder = "World/Fuzz/";
    const std::string properties = "TXT\r\nversionNumber 0\r\ntileCounts 4, 3\r\nminCameraY 1\r\n";
    // Every corner at 1.
    std::string flat(5 * 4 * 2, '\0');
    // Each corner is two bytes, the low one first: 100 and 0 make the stored value 100, a height
    // of 1. 4 x 3 tiles need 5 x 4 corners, hence 40 bytes.
    for (size_t i = 0; i < flat.size(); i += 2)
        flat[i] = 100;
    if (!FUZZ_CHECK(!root.Write(folder + TerrainSurface::kPropertiesItemName,
                                reinterpret_cast<const uint8_t*>(properties.data()), properties.size())
                         .empty()) ||
        !FUZZ_CHECK(!root.Write(folder + TerrainSurface::kHeightGridItemName,
                                reinterpret_cast<const uint8_t*>(flat.data()), flat.size())
                         .empty()))
        return;
    for (int32_t i = 0; i < 3; ++i)
    {
        size_t itemSize = 0;
        const uint8_t* item = input.TakeBytes(i < 2 ? input.TakeUInt16() : input.Remaining(), itemSize);
        if (!FUZZ_CHECK(!root.Write(folder + kItemNames[i], item, itemSize).empty()))
            return;
    }

    const WorldPackage package("Fuzz");
    TerrainSurface terrain;
    terrain.LoadProperties(package);
    // The grid's size follows from the tile counts, so the properties have to be loaded first.
    terrain.LoadHeightGrid(terrain.GetTileCounts(), package);
    TerrainPropSurface surfaces[] = {TerrainPropSurface(terrain), TerrainPropSurface(terrain),
                                     TerrainPropSurface(terrain)};
    for (int32_t i = 0; i < 3; ++i)
        surfaces[i].Load(terrain.GetTileCounts(), package, kItemNames[i]);

    // Two points well inside the map, one just short of its far corner at (4, 3), one with a
    // negative x and one that is not a number.
    const float samples[][2] = {{0.5f, 0.5f}, {2.25f, 1.75f}, {3.99f, 2.99f}, {-1.0f, 1.0f}, {NAN, 1.0f}};
    // Straight down from above, a shallow slant that starts outside the map, and a ray with no
    // direction at all.
    const Ray rays[] = {{Vector3(1.5f, 50.0f, 1.5f), Vector3(0.0f, -1.0f, 0.0f)},
                        {Vector3(-1.0f, 2.0f, 1.5f), Vector3(1.0f, -0.05f, 0.1f)},
                        {Vector3(2.0f, 3.0f, 0.0f), Vector3(0.0f, 0.0f, 0.0f)}};
    for (TerrainPropSurface& surface : surfaces)
    {
        int32_t checksum = 0;
        surface.GetChecksum(checksum);
        for (const auto& sample : samples)
        {
            // The ground never sinks below the terrain, and a finite point has a finite ground.
            const Vector3 ground = surface.GetGroundPosition(sample[0], sample[1]);
            // Comparisons with NaN are false, so the negated less-than lets a NaN ground pass for
            // the NaN sample, where a plain >= would fail it.
            if (!FUZZ_CHECK(!(ground.y < terrain.GetHeight(sample[0], sample[1]))) ||
                !FUZZ_CHECK(!std::isfinite(sample[0]) || std::isfinite(ground.y)))
                return;
        }
        for (const Ray& ray : rays)
        {
            const TerrainRayHit hit = surface.RayCast(ray);
            if (!FUZZ_CHECK(!hit.HasHit() || (std::isfinite(hit.GetDistance()) && hit.GetDistance() >= 0.0f)))
                return;
        }
        surface.Clear();
    }
    // Each surface has been cleared by now, so a triangle still counted here was not given back to
    // the pool.
    FUZZ_CHECK(pool.Get().ObjectCount() == 0);
}
