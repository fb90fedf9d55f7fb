/*
 * Feeds fuzzed properties and a fuzzed height grid to one terrain surface and checks what it
 * reports afterwards. The tile counts read from the properties drive the rest: they size the grid,
 * decide whether the height bytes can count as read, and place some of the sample points. The
 * properties must therefore load before the grid. A failed check on the counts or the grid size
 * ends the run, since the later steps compute with them.
 */
#include "Fuzz/FuzzTerrainSurface.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzInput.h"
#include "Game/Terrain/TerrainSurface.h"
#include "Game/World/WorldPackage.h"

#include <cmath>
#include <string>

namespace
{
// The highest height a stored 16-bit value can stand for.
constexpr float kMaxHeight = 655.35f + 0.01f;

// NaN and both infinities fail the first test; the upper bound is 65535 hundredths plus a little
// slack for rounding.
bool IsHeight(float height)
{
    return std::isfinite(height) && height >= 0.0f && height <= kMaxHeight;
}
}

void FuzzTerrainSurface(const uint8_t* data, size_t size)
{
    // A file may give no tiles at all; the surface then reports it and stays empty.
    FuzzOutputScope output({"tileCounts.width > 0 && tileCounts.height > 0"});
    FuzzInput input(data, size);
    FuzzDataRoot root;
    size_t propertiesSize = 0;
    const uint8_t* propertiesBytes = input.TakeBytes(input.TakeUInt16(), propertiesSize);
    size_t heightGridSize = 0;
    const uint8_t* heightGridBytes = input.TakeBytes(input.Remaining(), heightGridSize);
    const std::string folder = "World/Fuzz/";
    if (!FUZZ_CHECK(
            !root.Write(folder + TerrainSurface::kPropertiesItemName, propertiesBytes, propertiesSize).empty()) ||
        !FUZZ_CHECK(!root.Write(folder + TerrainSurface::kHeightGridItemName, heightGridBytes, heightGridSize).empty()))
        return;

    const WorldPackage package("Fuzz");
    TerrainSurface surface;
    surface.LoadProperties(package);
    surface.LoadHeightGrid(surface.GetTileCounts(), package);

    const Size& tileCounts = surface.GetTileCounts();
    if (!FUZZ_CHECK(tileCounts.width >= 0 && tileCounts.width <= TerrainSurface::kMaxTileCount) ||
        !FUZZ_CHECK(tileCounts.height >= 0 && tileCounts.height <= TerrainSurface::kMaxTileCount))
        return;
    // The grid has a corner at each end of every tile, or nothing.
    const Size& gridSize = surface.GetHeightGridSize();
    const bool hasTiles = tileCounts.width > 0 && tileCounts.height > 0;
    // 4 x 3 tiles need a 5 x 4 grid; if either count is zero, the grid must equal a default Size.
    if (!FUZZ_CHECK(hasTiles ? gridSize == Size(tileCounts.width + 1, tileCounts.height + 1) : gridSize == Size()))
        return;
    // Heights only come whole from a file of the exact size.
    const bool isGridRead = hasTiles && heightGridSize == static_cast<size_t>(gridSize.width) * gridSize.height * 2;
    const float width = static_cast<float>(tileCounts.width);
    const float height = static_cast<float>(tileCounts.height);
    const float samples[][2] = {{0.0f, 0.0f},    {0.5f, 0.25f},          {width * 0.5f, height * 0.5f},
                                {width, height}, {width - 0.01f, 0.99f}, {-1.0f, 0.5f},
                                {NAN, 1.0f},     {INFINITY, -INFINITY}};
    for (const auto& sample : samples)
    {
        const float ground = surface.GetHeight(sample[0], sample[1]);
        // For 4 x 3 tiles the item must hold exactly 40 bytes. With 39 or 41, each sample has to
        // give 0, so a partly read grid would be noticed.
        if (!FUZZ_CHECK(IsHeight(ground)) || !FUZZ_CHECK(isGridRead || ground == 0.0f))
            return;
    }
    // Without tiles the last column would be -1, so the centre queries run only when there are
    // some.
    if (hasTiles)
    {
        const Vector3 center = surface.GetCenter();
        FUZZ_CHECK(IsHeight(center.y) && center.x == width * 0.5f && center.z == height * 0.5f);
        FUZZ_CHECK(IsHeight(surface.GetTileCenter(Point(tileCounts.width - 1, 0)).y));
    }
}
