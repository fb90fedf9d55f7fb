// The mini map of the loaded world package: its image, and the conversions between a point of the
// mini map on screen and the position on the ground it shows. The mini map's top is the world's far
// side (largest z), as the fog-of-war texture's top row is.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector3.h"

class Texture;
class World;
class WorldPackage;

class WorldMiniMap
{
public:
    static constexpr const char* kItemName = "worldMiniMap.worldMiniMap";

    WorldMiniMap() = default;
    // Released by now (reported otherwise).
    ~WorldMiniMap();
    WorldMiniMap(const WorldMiniMap&) = delete;
    WorldMiniMap& operator=(const WorldMiniMap&) = delete;

    // The package's image as a texture of the texture system, when there is a texture system (a
    // client that draws) and the package holds one; else none, and the mini map shows nothing.
    void LoadTerrainTexture(const WorldPackage& package);
    void ReleaseTerrainTexture();
    Texture* GetTerrainTexture() const { return terrainTexture; }

    // cursorPos lies in area, the mini map's rectangle on screen. The centre of the tile under it,
    // with the terrain's height there; (0, 0, 0), reported, for a point outside the area or a
    // world without that tile.
    static Vector3 CursorToWorldPosition(const Point& cursorPos, const Rect& area, const World& world);
    // The pixel, on a mini map of pixelSize, of the tile under position (its x and z). Not clamped:
    // a position off the map gives a pixel off the mini map. Along a side without tiles every
    // position counts as on the first pixel of that side.
    static Point WorldToMiniMapPixel(const Vector3& position, const Size& pixelSize, const World& world);

private:
    Texture* terrainTexture = nullptr;
};
