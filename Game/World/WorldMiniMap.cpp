/*
 * Holds the mini map's terrain texture and converts between mini-map points and world positions. A
 * loaded texture has to go back through ReleaseTerrainTexture before the next load and before the
 * destructor. The conversions are static and need only the terrain's tile counts; both flip the
 * vertical axis, because screen y grows downwards while tile rows grow towards the top.
 */
#include "Game/World/WorldMiniMap.h"

#include "Core/Data/DataSystem.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Size.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Terrain/TerrainSurface.h"
#include "Game/World/World.h"
#include "Game/World/WorldPackage.h"

WorldMiniMap::~WorldMiniMap()
{
    ASSERT_AS(terrainTexture == nullptr, "terrainTexture == NULL");
}

void WorldMiniMap::LoadTerrainTexture(const WorldPackage& package)
{
    if (g_textureSystem == nullptr)
        return;
    Stream* stream = package.FindDataToReadIfPresent(kItemName);
    if (stream == nullptr)
        return;
    if (ASSERT_AS(terrainTexture == nullptr, "terrainTexture == NULL"))
        terrainTexture = g_textureSystem->CreateStreamTexture(stream);
    // Reached whether or not a texture was made, so the stream is closed in both cases.
    g_dataSystem->CloseStream(stream);
}

void WorldMiniMap::ReleaseTerrainTexture()
{
    if (terrainTexture == nullptr)
        return;
    if (g_textureSystem != nullptr)
        g_textureSystem->ReleaseTexture(terrainTexture);
    // Cleared even when the texture system is already gone, since the destructor asserts on this
    // pointer.
    terrainTexture = nullptr;
}

Vector3 WorldMiniMap::CursorToWorldPosition(const Point& cursorPos, const Rect& area, const World& world)
{
    // Outside the area the tile would be guessed from a fraction outside 0 to 1, or from no area at all.
    if (!ASSERT_AS(area.Contains(cursorPos), "area.IsPointWithin(cursorPos)"))
        return Vector3(0.0f, 0.0f, 0.0f);
    const TerrainSurface& terrainSurface = world.GetTerrainSurface();
    const Size& tileCounts = terrainSurface.GetTileCounts();
    const float fx = static_cast<float>(cursorPos.x - area.left) / static_cast<float>(area.right - area.left);
    const float fy = static_cast<float>(cursorPos.y - area.top) / static_cast<float>(area.bottom - area.top);
    // On 100 by 100 tiles and a 200 by 200 area at (0, 0), the cursor (50, 0) gives tile (25, 99),
    // the top row, and (50, 199) gives tile (25, 0), the bottom row.
    const Point tileCoord(static_cast<int32_t>(static_cast<float>(tileCounts.width) * fx),
                          tileCounts.height - static_cast<int32_t>(static_cast<float>(tileCounts.height) * fy) - 1);
    // A terrain without tiles gives the tile (0, -1), which is turned away here.
    const bool isTileCoordValid =
        tileCoord.x >= 0 && tileCoord.x < tileCounts.width && tileCoord.y >= 0 && tileCoord.y < tileCounts.height;
    if (!ASSERT_AS(isTileCoordValid, "worldClient->world.terrainSurface.IsTileCoordValid(tileCoord)"))
        return Vector3(0.0f, 0.0f, 0.0f);
    return terrainSurface.GetTileCenter(tileCoord);
}

namespace
{
// The share of the tiles before tileCoord; a side without tiles has no share to give.
float TileFraction(int32_t tileCoord, int32_t tileCount)
{
    return tileCount > 0 ? static_cast<float>(tileCoord) / static_cast<float>(tileCount) : 0.0f;
}
} // namespace

Point WorldMiniMap::WorldToMiniMapPixel(const Vector3& position, const Size& pixelSize, const World& world)
{
    const Size& tileCounts = world.GetTerrainSurface().GetTileCounts();
    // Floor comes before the cast because a cast alone rounds towards zero: x = -0.5 has to count
    // as tile -1, off the map, and not as tile 0.
    const float fx = TileFraction(static_cast<int32_t>(Floor(position.x)), tileCounts.width);
    const float fz = TileFraction(static_cast<int32_t>(Floor(position.z)), tileCounts.height);
    // On 101 by 101 pixels and 100 by 100 tiles, x = 50.7 and z = 0 give the fractions 0.5 and 0,
    // so the pixel is (50, 100), on the bottom row.
    return Point(static_cast<int32_t>(static_cast<float>(pixelSize.width - 1) * fx),
                 pixelSize.height - 1 - static_cast<int32_t>(static_cast<float>(pixelSize.height - 1) * fz));
}
